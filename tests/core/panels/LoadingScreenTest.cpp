/*
 * Follows the loading screen from its first frame to its closing, against a fake scene load whose
 * progress and activation the tests set by hand. The fixture registers a panel template, pushes
 * the screen and hands it the load together with callbacks that record the last progress and count
 * completions. Each frame advances the fake first and the game second, so a scene let go in one
 * frame comes in at the next. The order under test is bar full, flash, scene let go, scene in,
 * completion and screen closed, with the release moved to the start for a real load that needs no
 * player. The last test goes through the scene manager and a real scene instead of the fake.
 */
#include "core/panels/UILoading.h"
#include "core/panels/UILoadingScreen.h"
#include "core/panels/UIManagerFixture.h"
#include "core/scenes/GameSceneManager.h"
#include "engine/scene/World.h"

namespace Testing {
namespace {

using Core::LoadingType;
using Core::SceneSkipType;
using Default::PanelA;
using Default::PanelB;
using Engine::Json;

// Anchors in opposite corners and no extra size make a node fill its parent. Nested nodes built
// this way all cover the full screen, which is why a tap in the middle reaches the loading button.
Json Stretched() {
    return {{"type", "RectTransform"},
            {"fields", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}}}};
}

// Components are given by type name alone and keep their default fields.
Json Node(const std::string& name, std::vector<std::string> components, std::vector<Json> children = {}) {
    Json list = Json::array();
    for (const std::string& type : components) list.push_back({{"type", type}});
    return {{"name", name}, {"transform", Stretched()}, {"components", list}, {"children", Json(children)}};
}

/// A scene load as the package gives it: it loads in `LoadTime` seconds, waits to be let go, then comes in one
/// frame later and becomes the active scene.
class FakeSceneLoad {
public:
    // Runs from 0 to 1 and is set by the tests. The scene cannot come in below 1, even after it
    // was let go.
    float LoadedShare = 0;
    /// Keeps the scene out although it was let go, as a slow activation would.
    bool IsHeld = false;
    bool IsReleased = false;
    bool IsDone = false;
    // Counted besides the flag, so that letting the scene go twice is noticed.
    int Releases = 0;

    // The functions capture this object and read its fields at each call, so the fake must outlive
    // the handle. As a fixture member it lasts for the whole test.
    Core::SceneLoad Handle() {
        return {.Progress = [this] { return LoadedShare; },
                .IsDone = [this] { return IsDone; },
                .Activate =
                    [this] {
                        IsReleased = true;
                        ++Releases;
                    }};
    }

    /// A frame of the package's work.
    void Advance() {
        // All four conditions are needed: the last one keeps the scene from being loaded again on
        // every later frame.
        if (IsReleased && !IsHeld && LoadedShare >= 1 && !IsDone) {
            IsDone = true;
            auto& world = Engine::Service<Engine::World>();
            // Loaded beside the scene that is already there, then made the active one.
            world.SetActiveScene(world.LoadScene("Next", *_scene, Engine::LoadSceneMode::Additive));
        }
    }

    // Needed between the rounds of a test: a load left done would never bring its scene in again,
    // and the releases would add up.
    void Reset() {
        LoadedShare = 0;
        IsHeld = IsReleased = IsDone = false;
        Releases = 0;
    }

private:
    std::shared_ptr<Engine::Template> _scene = std::make_shared<Engine::Template>(Json{{"name", "Next"}}, nullptr);
};

class LoadingScreenTest : public UIManagerTest {
protected:
    LoadingScreenTest() {
        // Names and nesting have to match the paths that the tests look up, spelling included.
        AddTemplate(
            "UILoading",
            {{"name", "UILoading"},
             {"transform", Stretched()},
             {"components", {{{"type", "Core.UILoading"}}}},
             {"children",
              {Node("Background", {}, {Node("Img_Background", {"Image"}), Node("Img_Vignette", {"Image"})}),
               Node("Tmp_Title", {"Label"}, {Node("Tmp_Title1", {"Label"})}), Node("Tmp_Description", {"Label"}),
               Node("Progress", {},
                    {Node("Slider_Progress", {"Slider"},
                          {Node("Tmp_LoadingTitle", {"Label"}), Node("Tmp_LoadingPregress", {"Label"})}),
                     Node("Tmp_TipsText", {"Label"}), Node("Tmp_SkipKey", {"Label"})}),
               Node("Btn_Loading", {"Image", "Button"}), Node("Img_Flash", {"CanvasGroup"})}}});
        // Used by the scene manager test alone, which loads it by the name Main.
        AddLoose("Main.template", Json{{"name", "Main"}, {"children", {{{"name", "Floor"}}}}}.dump());
        Start(R"(, {"AssemblyName": "Core.UILoading", "Path": "UILoading", "UILayer": "Mask"})");
    }

    /// Puts the screen up and hands it the load.
    Engine::Ref<Core::UILoading> Begin(SceneSkipType skip, LoadingType loading) {
        Info.SkipType = skip;
        Info.LoadingType = loading;
        // A timed bar takes two seconds, so one second stands for half of it. A real load follows
        // the reported share instead.
        Info.FakeLoadingTime = 2;
        Info.Title = "The salon";
        const auto screen = Push<Core::UILoading>();
        screen->BeginLoading(
            Load.Handle(), Info, {"Tip one", "Tip two"}, [this](float value) { Reported = value; },
            [this] { ++Completions; });
        return screen;
    }

    /// Steps the game and the fake package together.
    void Run(float seconds) {
        // Goes in whole frames. The fake moves before the game, so what the screen does in one
        // step reaches the package in the next round.
        for (float t = 0; t < seconds; t += FrameTime) {
            Load.Advance();
            Step();
        }
    }

    // The path starts below the panel's own object and must lead to a label, as neither result is
    // checked.
    static std::string Text(const Core::UILoading& screen, const char* path) {
        return screen.GetObject().Find(path)->GetComponent<Engine::Label>()->Text();
    }

    static bool IsShown(const Core::UILoading& screen, const char* path) {
        return screen.GetObject().Find(path)->IsActiveInHierarchy();
    }

    Core::SceneLoaderInfo Info;
    FakeSceneLoad Load;
    // Starts outside the range of progress, so a callback that never ran cannot pass for a bar at
    // zero.
    float Reported = -1;
    int Completions = 0;
};

TEST_F(LoadingScreenTest, ATimedLoadFillsTheBarFlashesAndClosesOnlyItselfOnceTheSceneIsIn) {
    const auto below = Push<PanelA>();
    WireClose(*below);
    const auto screen = Begin(SceneSkipType::InstantComplete, LoadingType::Fake);
    // A panel pushed while the screen is up comes on top of the stack, yet is drawn below the screen.
    const auto over = Push<PanelB>();

    Run(1);
    EXPECT_NEAR(screen->Progress(), 0.5f, 0.05f);
    EXPECT_NEAR(Reported, 0.5f, 0.05f);
    EXPECT_EQ(Text(*screen, "Tmp_Title"), "The salon");
    // The screen takes every tap meanwhile.
    Tap(CloseButton);
    // PanelA is still merely paused, so the tap on its wired close button did not get through.
    EXPECT_EQ(below->State(), Core::UIPanelState::Pause);

    // The load is complete and 2.1 seconds have passed, just beyond the two of the bar. The flash
    // has begun but not ended, so nothing has been let go yet.
    Load.LoadedShare = 1;
    Run(1.1f);
    EXPECT_EQ(Text(*screen, "Progress/Slider_Progress/Tmp_LoadingPregress"), "100%");
    EXPECT_EQ(Text(*screen, "Progress/Slider_Progress/Tmp_LoadingTitle"), "Loading. . .");
    EXPECT_EQ(Load.Releases, 0);
    EXPECT_EQ(Completions, 0);

    // The flash takes a second; then the scene may come in, and only then does the screen go.
    Run(1.1f);
    EXPECT_EQ(Load.Releases, 1);
    EXPECT_TRUE(Load.IsDone);
    EXPECT_EQ(Completions, 1);
    EXPECT_EQ(screen->State(), Core::UIPanelState::Hide);
    EXPECT_EQ(over->State(), Core::UIPanelState::Show);
    // PanelB was pushed after the screen and is still on top, so closing the screen took it out
    // from below and left the rest of the stack alone.
    Engine::Ref<PanelB> top;
    EXPECT_TRUE(Manager().TryPeek(top));
    // Another second of frames must not report the end again.
    Run(1);
    EXPECT_EQ(Completions, 1);
}

TEST_F(LoadingScreenTest, AButtonOrAnyTouchLetsTheSceneInOnceTheBarIsFull) {
    struct Case {
        SceneSkipType Skip;
        const char* Prompt;
        bool HasButton;
    };
    for (const Case& c :
         {Case{SceneSkipType::Button, "点击按钮进入继续", true}, Case{SceneSkipType::AnyKey, "点击屏幕继续", false}}) {
        SCOPED_TRACE(c.Prompt);
        Load.Reset();
        Completions = 0;
        Load.LoadedShare = 1;
        const auto screen = Begin(c.Skip, LoadingType::Fake);
        // Just past the two seconds of the bar, when the prompt has to be up.
        Run(2.2f);
        EXPECT_TRUE(IsShown(*screen, "Progress/Tmp_SkipKey"));
        EXPECT_EQ(Text(*screen, "Progress/Tmp_SkipKey"), c.Prompt);
        EXPECT_EQ(IsShown(*screen, "Btn_Loading"), c.HasButton);
        // Three seconds are longer than the flash, so a scene that is still held back is waiting
        // for the player and not for a timer.
        Run(3);
        EXPECT_EQ(Load.Releases, 0);

        // Both taps land on the button: a second one changes nothing.
        Tap({360, 640});
        Tap({360, 640});
        // Covers the flash of one second and the frames in which the scene comes in and the screen
        // closes.
        Run(1.2f);
        EXPECT_EQ(Load.Releases, 1);
        EXPECT_EQ(Completions, 1);
        EXPECT_EQ(screen->State(), Core::UIPanelState::Hide);
    }
}

// With an instant skip the scene is let go inside BeginLoading, before any frame has run. With a
// button it stays held until the tap, however far the load has come.
TEST_F(LoadingScreenTest, ARealLoadIsFollowedByTheBar) {
    struct Case {
        SceneSkipType Skip;
        /// Let go at once, or only when the player goes on.
        int ReleasesAtStart;
    };
    for (const Case& c : {Case{SceneSkipType::InstantComplete, 1}, Case{SceneSkipType::Button, 0}}) {
        SCOPED_TRACE(static_cast<int>(c.Skip));
        Load.Reset();
        Completions = 0;
        const auto screen = Begin(c.Skip, LoadingType::Async);
        EXPECT_EQ(Load.Releases, c.ReleasesAtStart);
        Load.LoadedShare = 0.6f;
        // Gives the bar ample time to catch up with the share. It then has to stand at 0.6 and not
        // creep on towards the end.
        Run(6);
        EXPECT_NEAR(screen->Progress(), 0.6f, 0.02f);
        EXPECT_FALSE(screen->IsFinishLoad());

        Load.LoadedShare = 1;
        Run(6);
        // Without a player the six seconds also cover the flash and the closing. The button round
        // is full by now but reports nothing until the tap.
        if (c.Skip == SceneSkipType::Button) {
            EXPECT_TRUE(screen->IsFinishLoad());
            EXPECT_EQ(Completions, 0);
            Tap({360, 640});
            Run(1.2f);
        }
        EXPECT_TRUE(Load.IsDone);
        EXPECT_EQ(Completions, 1);
        EXPECT_EQ(screen->State(), Core::UIPanelState::Hide);
    }
}

TEST_F(LoadingScreenTest, TheCompletionWaitsForTheSceneEvenWhenTheLoadIsLetGoAtOnce) {
    const auto screen = Begin(SceneSkipType::InstantComplete, LoadingType::Async);
    // The bar is full, the flash is over, and still the scene is not in.
    Load.LoadedShare = 1;
    // The load was let go at the start, so holding it here separates being let go from being in.
    // Completion has to depend on the second.
    Load.IsHeld = true;
    Run(8);
    EXPECT_TRUE(screen->IsFinishLoad());
    EXPECT_EQ(Completions, 0);
    EXPECT_EQ(screen->State(), Core::UIPanelState::Show);
    Load.IsHeld = false;
    // A few frames are enough, since only the arrival of the scene was still awaited.
    Run(0.1f);
    EXPECT_EQ(Completions, 1);
    EXPECT_EQ(screen->State(), Core::UIPanelState::Hide);
}

TEST_F(LoadingScreenTest, TheSceneManagerLoadsBehindTheScreenAndHearsOfTheEndOnceTheSceneIsIn) {
    // Written before Init, so that the list and the tip are in place when the manager starts.
    Engine::Files::Write(Content() / "resources" / "GameSceneManagerSO.json", Json{{"_sceneList",
                                                                                    {{{"SceneName", "Main"},
                                                                                      {"Title", "The salon"},
                                                                                      {"SkipType", "InstantComplete"},
                                                                                      {"LoadingType", "Fake"},
                                                                                      {"FakeLoadingTime", 1}}}},
                                                                                   {"_tipsList", {"Rinse first"}}}
                                                                                  .dump());
    auto& scenes = Core::GameSceneManager::Instance();
    scenes.Init();
    const auto* screen = dynamic_cast<Core::UILoadingScreen*>(Engine::FindService<Core::LoadingScreen>());
    ASSERT_TRUE(screen) << "the UI manager installs the loading screen";

    std::vector<std::string> journal;
    scenes.LoadSceneAsync(
        "Main", Engine::LoadSceneMode::Single, true, false, [&](float value) { Reported = value; },
        [&] { journal.push_back(Engine::Service<Engine::World>().ActiveScene().Name()); });
    // The panel does not have to be up when the call returns, so the test steps until there is
    // one.
    ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(screen->Panel()); }, 2));
    // Kept, because its state is still read after the screen has closed.
    const Engine::Ref<Core::UILoading> panel = screen->Panel();
    EXPECT_EQ(Text(*panel, "Tmp_Title"), "The salon");
    EXPECT_EQ(Text(*panel, "Progress/Tmp_TipsText"), "Rinse first");

    ASSERT_TRUE(StepUntil([&] { return !journal.empty(); }, 5));
    // The end is heard once, with the scene in and active, as the screen goes.
    EXPECT_THAT(journal, testing::ElementsAre("Main"));
    EXPECT_EQ(panel->State(), Core::UIPanelState::Hide);
    EXPECT_FLOAT_EQ(Reported, 1);
    // The scene was loaded in Single mode, yet the root of the UI is still there afterwards.
    EXPECT_TRUE(Manager().Root());
    StepSeconds(1);
    EXPECT_EQ(journal.size(), 1u);
}

}  // namespace
}  // namespace Testing
