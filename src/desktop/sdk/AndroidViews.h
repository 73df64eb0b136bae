/// The desktop's stand-ins for Android's view system as the SDK layer calls it: the activity's content view, the
/// view constants, layout parameters and gravities, and the device's brand.
///
/// The content view stands for the whole screen. It tells the views added to it of their placement through their
/// own Java methods ("setLayoutParams", "onAttachedToWindow", "onDetachedFromWindow"), so that a stand-in that
/// makes views (the ads SDK's banner, say) draws them itself.
#pragma once

#include <string_view>

#include "engine/base/Math.h"

namespace Engine {
class JavaBridge;
class JavaObject;
}  // namespace Engine

namespace Desktop {

inline constexpr std::string_view DeviceBrand = "desktop";
inline constexpr std::string_view FrameLayoutClass = "android.widget.FrameLayout";

// Android's own values, which callers may compare against.
inline constexpr int ViewVisible = 0;
inline constexpr int ViewInvisible = 4;
inline constexpr int ViewGone = 8;
inline constexpr int ContentViewId = 0x01020002;
inline constexpr int MatchParent = -1;
inline constexpr int WrapContent = -2;
inline constexpr int GravityTop = 48;
inline constexpr int GravityBottom = 80;
inline constexpr int GravityCenterHorizontal = 1;

/// What a `android.widget.FrameLayout$LayoutParams` object holds.
struct FrameLayoutParams {
    int Width = WrapContent;
    int Height = WrapContent;
    int Gravity = 0;
};

/// Main thread, on a running engine: the screen's size, which the content view reports from any thread, is taken
/// at the start of every frame.
void RegisterAndroidViews(Engine::JavaBridge& bridge);

/// The activity's "findViewById": the content view for its id, null for any other. Main thread.
Engine::JavaObject FindViewById(int id);

/// The screen's size in pixels as the stand-ins last saw it. Any thread.
Engine::Vec2i AndroidScreenSize();

}  // namespace Desktop
