/*
 * Opens a hidden display, starts the package, resource and UI managers on the baked content and
 * photographs the message box and the loading screen. SetUp has to bring these up in order, since
 * the panels and the wall behind them are loaded through the layers started before. The tests run
 * coroutines on a host component, step time until a panel has settled and call Shoot, which saves
 * a PNG and returns the picture. Few properties are asserted; the pictures themselves are meant
 * for the eye.
 */
#include <memory>

#include "core/CoreTypes.h"
#include "core/panels/UILoading.h"
#include "core/panels/UIManager.h"
#include "core/panels/UIMsg.h"
#include "core/resources/ResManager.h"
#include "engine/base/Environment.h"
#include "engine/base/Files.h"
#include "engine/base/Service.h"
#include "engine/graphics/Display.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/PixelTexture.h"
#include "engine/input/Input.h"
#include "engine/package/PackageManager.h"
#include "engine/ui/Image.h"
#include "loader/Init.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

using Engine::Color32;
using Engine::Vec2;

/// The shipped panels, drawn from the baked content on an off-screen display of the reference size. Each picture is
/// also written to shots/panels/ beside the content, to be looked at.
class PanelLookTest : public EngineTest {
protected:
    void SetUp() override {
        // The comma expression registers the types once per process, however many tests run SetUp.
        static const bool registered = (Core::RegisterTypes(), true);
        (void)registered;
        // Turns a display that will not open into a readable failure. A fatal failure in SetUp
        // also keeps GoogleTest from running the test body.
        try {
            Engine::Display::Open({.Title = "Panels", .Size = {720, 1280}, .Hidden = true});
        } catch (const std::exception& failure) {
            FAIL() << "The panels are drawn with OpenGL ES 3 off screen (Mesa), which failed: " << failure.what();
        }
        // The package over the baked loose files, as the editor simulation has it.
        auto& packages = Engine::Service<Engine::PackageManager>();
        packages.Initialize();
        // The result is checked without stepping a frame, so the initialization has to be complete
        // when the call returns.
        const auto initialized = packages.CreatePackage("DefaultPackage").InitializeAsync({});
        ASSERT_TRUE(initialized->IsSucceeded()) << initialized->Error();
        Engine::SceneObject::Create("Boot").AddComponent<Core::Init>();
        Core::ResManager::Instance().Init();
        // Must come before the wall is made, because the wall is placed under the Low layer that
        // the manager provides.
        Manager().Init();
        // The salon's wall stands in for whatever screen the panels come over.
        auto& wall = Engine::SceneObject::Create<Engine::RectTransform>(
            "Wall", &Manager().LayerRoot(Core::UILayer::Low)->GetObject());
        auto& rect = dynamic_cast<Engine::RectTransform&>(wall.GetTransform());
        // Anchors at opposite corners and no extra size stretch the wall over its whole layer.
        rect.SetAnchors(Vec2(0), Vec2(1));
        rect.SetSizeDelta(Vec2(0));
        wall.AddComponent<Engine::Image>().SetSprite(
            Core::ResManager::Instance().SyncLoadAsset<Engine::Sprite>("Image_LoadingBackground"));
    }

    static Core::UIManager& Manager() { return Core::UIManager::Instance(); }

    // Steps one frame first, so the picture contains what the test has just changed. The name
    // becomes the file name: "Loading" is written to shots/panels/Loading.png.
    std::shared_ptr<Engine::PixelTexture> Shoot(const std::string& name) {
        Step();
        auto picture = Engine::Service<Engine::Graphics>().CaptureScreen();
        const Engine::Path file =
            Engine::Service<Engine::Environment>().ContentDir.parent_path() / "shots" / "panels" / (name + ".png");
        Engine::Files::Write(file, picture->EncodePng());
        return picture;
    }

    /// Screen pixels from the bottom-left, as the captures have them.
    static Color32 At(const Engine::PixelTexture& picture, Vec2 point) {
        return picture.GetPixel(static_cast<int>(point.x), static_cast<int>(point.y));
    }

    // The lower bounds fall from red to blue, as in a warm light tone: (250, 235, 220) passes,
    // while (240, 235, 220) fails on red.
    static bool IsCream(Color32 c) { return c.r > 245 && c.g > 230 && c.b > 215; }
};

TEST_F(PanelLookTest, TheMessageBoxShowsACreamCardWithCandyButtons) {
    // Empty until the box is answered, which keeps "no answer yet" apart from a refusal. The
    // coroutine writes to it by reference.
    std::optional<bool> answer;
    Engine::SceneObject::Create("Host").AddComponent<Engine::Component>().Run([&]() -> Engine::Task<> {
        answer = co_await Manager().ShowMsg("Veylin has a new guest waiting. Open the salon now?", "Open", "Later",
                                            "New guest");
    });
    StepSeconds(0.5f);
    const auto shown = Shoot("MessageBox");
    EXPECT_TRUE(IsCream(At(*shown, {360, 560})));

    // Held down, the button dips.
    auto& fingers = Engine::Service<Engine::Input>();
    const Vec2 yes{230, 520};
    // The touch is held for 0.1 s so that the pressed look can be photographed, then lifted at the
    // same point to count as a click.
    fingers.InjectTouchDown(0, yes);
    StepSeconds(0.1f);
    Shoot("MessageBoxPressed");
    fingers.InjectTouchUp(0, yes);
    // Gives the release and the waiting coroutine frames to run in before the answer is read; the
    // first button's label stands for true.
    Step(2);
    EXPECT_EQ(answer, true);
    // Lets the first box go away before the second is asked for.
    StepSeconds(0.3f);

    bool informed = false;
    Engine::SceneObject::Create("Host").AddComponent<Engine::Component>().Run([&]() -> Engine::Task<> {
        co_await Manager().ShowMsg("Your photo was saved to the album.");
        informed = true;
    });
    StepSeconds(0.5f);
    // No touch has been injected for this message, so waiting for a box without button labels must
    // end by itself and not hang on a tap.
    ASSERT_TRUE(informed);
    Shoot("MessageBoxOk");
}

TEST_F(PanelLookTest, TheLoadingScreenShowsTheSceneTheBarAndThePrompt) {
    Engine::Ref<Core::UILoading> screen;
    Engine::SceneObject::Create("Host").AddComponent<Engine::Component>().Run(
        [&]() -> Engine::Task<> { screen = co_await Manager().AsyncPush<Core::UILoading>(101); });
    // Waits until the push has delivered the panel, for a limited time; stopping here keeps the
    // calls on screen below from using an empty handle.
    ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(screen); }, 2));

    Core::SceneLoaderInfo info;
    info.Title = "Veylin's Salon";
    info.Title1 = "Opening the doors";
    info.Description = "Fresh towels, warm lights and a chair that is waiting for its first guest.";
    info.SkipType = Core::SceneSkipType::Button;
    // With fake loading the bar runs on FakeLoadingTime, here 2 s, and not on the callbacks passed
    // below.
    info.LoadingType = Core::LoadingType::Fake;
    info.FakeLoadingTime = 2;
    float loaded = 0;
    // The callbacks report no progress and never finish, so whatever the bar shows comes from the
    // fake time. They hold loaded by reference, which therefore has to outlive the loading.
    screen->BeginLoading(
        {.Progress = [&] { return loaded; }, .IsDone = [] { return false; }, .Activate = [] {}}, info,
        {"Tip: drag the brush slowly for an even blush.", "Tip: tap a finished step to see it again."});
    // 1.2 s of the 2 s is 60 percent of the time; the bound of 0.4 leaves room for a bar that does
    // not run evenly.
    StepSeconds(1.2f);
    const auto loading = Shoot("Loading");
    EXPECT_GT(screen->Progress(), 0.4f);
    // 2.7 s in total, past the 2 s of fake loading, so the screen must call itself finished
    // although IsDone still says false.
    StepSeconds(1.5f);
    Shoot("LoadingDone");
    EXPECT_TRUE(screen->IsFinishLoad());
    (void)loading;
}

}  // namespace
}  // namespace Testing
