/*
 * Registers the Java classes that the ads code needs to place a view, and keeps the state behind
 * them: the content view in a service and the screen's size in an atomic. The main thread
 * refreshes the size each frame, and `getWidth` and `getHeight` read it from whatever thread calls
 * them. Views that are added or removed are recorded under the content view's mutex and then told
 * of it through their own Java methods.
 */
#include "desktop/sdk/AndroidViews.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "engine/base/Service.h"
#include "engine/graphics/Display.h"
#include "engine/scene/Runtime.h"
#include "engine/services/JavaBridge.h"
#include "sdk/ads/OverseasAdsJava.h"

namespace Desktop {

using Engine::JavaArgs;
using Engine::JavaObject;
using Engine::JavaValue;
namespace Java = SDK::OverseasAdsJava;

namespace {

/// Width and height in one word, so that any thread reads a pair that belongs together.
std::atomic<std::uint64_t> screenSize{0};

// Packs the width into the upper 32 bits and the height into the lower: 720×1280 is stored as 720
// · 2^32 + 1280. Going through 32 unsigned bits keeps a negative height from spreading its sign
// into the width.
void TakeScreenSize() {
    const Engine::Vec2i size = Engine::ScreenSize();
    screenSize =
        (static_cast<std::uint64_t>(static_cast<std::uint32_t>(size.x)) << 32) | static_cast<std::uint32_t>(size.y);
}

/// The launch's content view, which the activity finds by its id.
struct ContentViewHolder {
    JavaObject View;
};

/// The activity's content view: the views on it, in the order added.
struct ContentView {
    std::mutex Mutex;
    std::vector<JavaObject> Children;
};

// The class has to be registered before `New` can make an object of it by name.
JavaObject MakeContentView(Engine::JavaBridge& bridge) {
    bridge.RegisterClass(std::string(FrameLayoutClass),
                         Engine::JavaClass()
                             .Constructor([](JavaArgs) { return std::make_shared<ContentView>(); })
                             .Method("getWidth", [](const JavaObject&, JavaArgs) { return AndroidScreenSize().x; })
                             .Method("getHeight", [](const JavaObject&, JavaArgs) { return AndroidScreenSize().y; })
                             .Method("addView",
                                     [](const JavaObject& self, JavaArgs args) {
                                         const auto view = args[0].As<JavaObject>();
                                         {
                                             // The lock covers the list alone and is released
                                             // before the view is called. A view's method that
                                             // came back to the content view would otherwise wait
                                             // for a mutex that its own thread holds.
                                             auto& content = self.State<ContentView>();
                                             const std::scoped_lock lock(content.Mutex);
                                             if (std::ranges::find(content.Children, view) != content.Children.end()) {
                                                 throw Engine::Error("the view is on the content view already");
                                             }
                                             content.Children.push_back(view);
                                         }
                                         // The layout goes before the attachment: the banner's
                                         // view only stores its gravity on the first call and asks
                                         // to be drawn on the second.
                                         if (args.Size() > 1) view.Call("setLayoutParams", args[1]);
                                         view.Call("onAttachedToWindow");
                                     })
                             .Method("removeView", [](const JavaObject& self, JavaArgs args) {
                                 const auto view = args[0].As<JavaObject>();
                                 {
                                     auto& content = self.State<ContentView>();
                                     const std::scoped_lock lock(content.Mutex);
                                     const auto found = std::ranges::find(content.Children, view);
                                     // A view that is not on the list is passed over, so it never
                                     // hears of a detachment that did not happen.
                                     if (found == content.Children.end()) return;
                                     content.Children.erase(found);
                                 }
                                 view.Call("onDetachedFromWindow");
                             }));
    return bridge.New(FrameLayoutClass);
}

}  // namespace

// A single atomic load, so the width and the height come from the same reading of the screen.
Engine::Vec2i AndroidScreenSize() {
    const std::uint64_t size = screenSize;
    return {static_cast<int>(size >> 32), static_cast<int>(size & 0xffffffffu)};
}

JavaObject FindViewById(int id) {
    // Null until `RegisterAndroidViews` has made the holder; the content view's id then gives a
    // null object as well.
    const ContentViewHolder* holder = Engine::FindService<ContentViewHolder>();
    return id == ContentViewId && holder ? holder->View : JavaObject();
}

void RegisterAndroidViews(Engine::JavaBridge& bridge) {
    // Taken at once, because the hook only runs with the frames and the size would read 0×0 until
    // the first of them.
    TakeScreenSize();
    Engine::Runtime::Current().AddHook(Engine::Phase::Input, TakeScreenSize);
    Engine::Service<ContentViewHolder>().View = MakeContentView(bridge);

    bridge.RegisterClass(std::string(Java::Build), Engine::JavaClass().StaticField("BRAND", DeviceBrand));
    bridge.RegisterClass(std::string(Java::View), Engine::JavaClass()
                                                      .StaticField("VISIBLE", ViewVisible)
                                                      .StaticField("INVISIBLE", ViewInvisible)
                                                      .StaticField("GONE", ViewGone));
    bridge.RegisterClass(std::string(Java::RId), Engine::JavaClass().StaticField("content", ContentViewId));
    bridge.RegisterClass(
        std::string(Java::ViewGroupLayoutParams),
        Engine::JavaClass().StaticField("MATCH_PARENT", MatchParent).StaticField("WRAP_CONTENT", WrapContent));
    bridge.RegisterClass(std::string(Java::Gravity), Engine::JavaClass()
                                                         .StaticField("TOP", GravityTop)
                                                         .StaticField("BOTTOM", GravityBottom)
                                                         .StaticField("CENTER_HORIZONTAL", GravityCenterHorizontal));
    // The third argument is optional: (-1, -2, 80) asks for the full width, the view's own height
    // and the bottom edge, while (-1, -2) leaves the gravity at 0.
    bridge.RegisterClass(std::string(Java::FrameLayoutLayoutParams), Engine::JavaClass().Constructor([](JavaArgs args) {
        return std::make_shared<FrameLayoutParams>(
            FrameLayoutParams{args[0].As<int>(), args[1].As<int>(), args.Size() > 2 ? args[2].As<int>() : 0});
    }));
}

}  // namespace Desktop
