/*
 * Drives the scene manager frame by frame against a scripted loading screen and a storage that
 * records when it is saved. The fixture writes three small templates and a settings file, starts
 * the content and registers the storage. Tests queue loads and unloads through Scenes(), advance
 * frames with Step or StepUntil, and read the results from Journal, Saves(), the log and the
 * world. A save is made as a queued load starts, so the number of saves tells how many loads have
 * begun.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/resources/ContentFixture.h"
#include "core/scenes/GameSceneManager.h"
#include "core/scenes/LoadingScreen.h"
#include "core/storage/StorageManager.h"
#include "engine/async/Wait.h"
#include "engine/base/Error.h"
#include "engine/base/Time.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

namespace Testing {
namespace {

using Core::GameSceneManager;
using Core::SceneLoadingState;
using namespace Engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// Stands in for the loading panel: comes up a frame after it is asked, keeps what it is handed, and finishes when
/// the test says so, as the real screen does once the player may go on.
class FakeLoadingScreen final : public Core::LoadingScreen {
public:
    // The attempt is counted before the throw, so a screen that cannot come up still gives Shows
    // == 1.
    Task<> Show() override {
        ++Shows;
        if (CannotShow) throw Error("the loading panel cannot be pushed");
        co_await NextFrame();
        IsUp = true;
    }

    // Only stores what the manager passes; nothing moves on until Finish. Info keeps the address
    // rather than a copy, so it reads the settings as they stand when the test looks, and it is
    // valid only as long as the object behind it lives.
    void BeginLoading(std::shared_ptr<SceneHandle> handle, const Core::SceneLoaderInfo& info,
                      const std::vector<std::string>& tips, std::function<void(float)> progress,
                      std::function<void()> complete) override {
        Handle = std::move(handle);
        Info = &info;
        Tips = tips;
        Progress = std::move(progress);
        Complete = std::move(complete);
    }

    void Close() override {
        ++Closes;
        IsUp = false;
    }

    // Zeroes the counts so that each case of a table is judged by itself. Info, Tips and the two
    // callbacks keep their old values.
    void Reset(bool cannotShow) {
        Shows = Closes = 0;
        IsUp = false;
        CannotShow = cannotShow;
        Handle = nullptr;
    }

    /// Lets the scene in, reports the end, and hides.
    void Finish() {
        // Needs a BeginLoading first, since Handle is dereferenced and Complete is called
        // unchecked. Resuming comes first so that the scene can activate before the end is
        // reported, and IsUp drops before Complete so that a completion callback finds the screen
        // already hidden.
        Handle->UnSuspend();
        if (Progress) Progress(1);
        IsUp = false;
        Complete();
    }

    int Shows = 0;
    int Closes = 0;
    bool IsUp = false;
    bool CannotShow = false;
    std::shared_ptr<SceneHandle> Handle;
    const Core::SceneLoaderInfo* Info = nullptr;
    std::vector<std::string> Tips;
    std::function<void(float)> Progress;
    std::function<void()> Complete;
};

/// Writes down the frame of every save.
class SaveWatch final : public Core::IStorage {
public:
    void Save() override { Frames.push_back(Time::Frame()); }

    std::vector<std::uint64_t> Frames;
};

class GameSceneManagerTest : public ContentFixture {
protected:
    GameSceneManagerTest() {
        for (const char* scene : {"Home", "Main", "Salon"}) {
            AddLoose(std::string(scene) + ".template",
                     Json{{"name", scene}, {"children", {{{"name", "Floor"}}}}}.dump());
        }
        AddSprite("LoadingMain", 4, 4);
        // Main alone has an entry of its own; any other scene has only the default settings to
        // fall back on, which the Salon part of the screen test relies on.
        Files::Write(Content() / "resources" / "GameSceneManagerSO.json",
                     Json{
                         {"_defaultLoadInfo", {{"Title", "Please wait"}}},
                         {"_sceneList",
                          {{{"SceneName", "Main"}, {"Title", "The salon"}, {"Backgrounds", {"Image_LoadingMain"}}}}},
                         {"_tipsList", {"Rinse first", "Dry last"}},
                     }
                         .dump());
        StartContent();
        // The manager gets a reference to a member of this fixture, so the destructor has to take
        // it out again before _saves is gone.
        StorageManager().RegisterStorage(_saves);
    }

    ~GameSceneManagerTest() override {
        if (const Ref<Core::StorageManager> storage = Core::StorageManager::Instance()) {
            storage->UnregisterStorage(_saves);
        }
    }

    static Core::StorageManager& StorageManager() { return *Core::StorageManager::Instance(); }
    static GameSceneManager& Scenes() {
        GameSceneManager& scenes = GameSceneManager::Instance();
        // Init runs on every access, so the first Scenes() call of a test sets the manager up. A
        // test that wants something loaded before the set-up has to do it ahead of that call.
        scenes.Init();
        return scenes;
    }
    static bool IsInWorld(const std::string& name) { return static_cast<bool>(Service<World>().FindScene(name)); }

    FakeLoadingScreen& InstallScreen() {
        auto screen = std::make_shared<FakeLoadingScreen>();
        InstallService<Core::LoadingScreen>(screen);
        return *screen;
    }

    /// Queues a load whose completion writes its name down.
    void Load(const std::string& name, bool withScreen, LoadSceneMode mode = LoadSceneMode::Single) {
        Scenes().LoadSceneAsync(name, mode, withScreen, false, nullptr, [this, name] { Journal.push_back(name); });
    }

    const std::vector<std::uint64_t>& Saves() const { return _saves.Frames; }

    std::vector<std::string> Journal;

private:
    SaveWatch _saves;
};

TEST_F(GameSceneManagerTest, QueuedLoadsStartOneAFrameInOrderAndReportTheirCompletion) {
    EXPECT_EQ(Scenes().State(), SceneLoadingState::None);
    EXPECT_EQ(Scenes().CurrentLoadSceneName(), "");
    Load("Home", false);
    Load("Main", false, LoadSceneMode::Additive);
    EXPECT_THAT(Saves(), IsEmpty());

    Step();
    EXPECT_EQ(Saves().size(), 1U);
    EXPECT_EQ(Scenes().State(), SceneLoadingState::Complete) << "a load without the screen counts once it is begun";
    ASSERT_TRUE(StepUntil([&] { return Journal.size() == 2; }));
    ASSERT_EQ(Saves().size(), 2U);
    // If Home's save fell in frame 10, Main's has to fall in frame 11: one load is started per
    // frame, with no idle frame between.
    EXPECT_EQ(Saves()[1], Saves()[0] + 1);
    EXPECT_THAT(Journal, ElementsAre("Home", "Main"));
    EXPECT_TRUE(Scenes().IsLoadScene("Home"));
    EXPECT_TRUE(Scenes().IsLoadScene("Main"));
    // Complete lasts until the manager runs again with an empty queue; that frame takes it back to
    // None.
    Step();
    EXPECT_EQ(Scenes().State(), SceneLoadingState::None);

    // Loaded already: refused, and nothing is queued. An empty name is not even refused.
    Load("Home", false);
    EXPECT_EQ(Logs.Take("已加载名为Home的场景，无法重复加载"), 1);
    Load("", false);
    Step(3);
    EXPECT_EQ(Saves().size(), 2U);
}

TEST_F(GameSceneManagerTest, BehindTheLoadingScreenTheNextTaskWaitsForTheScreen) {
    FakeLoadingScreen& screen = InstallScreen();
    std::vector<float> progress;
    Scenes().LoadSceneAsync(
        "Main", LoadSceneMode::Single, true, false, [&](float value) { progress.push_back(value); },
        [&] { Journal.push_back("Main"); });
    ASSERT_TRUE(StepUntil([&] { return screen.Handle != nullptr; }));
    EXPECT_TRUE(screen.IsUp);
    EXPECT_EQ(screen.Info->SceneName, "Main");
    EXPECT_EQ(screen.Info->Title, "The salon");
    ASSERT_EQ(screen.Info->Backgrounds.size(), 1U);
    EXPECT_TRUE(screen.Info->Backgrounds[0]);
    EXPECT_THAT(screen.Tips, ElementsAre("Rinse first", "Dry last"));

    // The load waits, suspended, for the screen; so does a task queued meanwhile, and the manager is not idle
    // although its queue was empty.
    Step(10);
    EXPECT_EQ(Scenes().State(), SceneLoadingState::Proceed);
    Load("Home", false, LoadSceneMode::Additive);
    Step(10);
    EXPECT_TRUE(screen.Handle->IsSuspended());
    EXPECT_FALSE(IsInWorld("Main"));
    EXPECT_EQ(Scenes().State(), SceneLoadingState::Proceed);
    EXPECT_EQ(Saves().size(), 1U);

    screen.Finish();
    // No Step comes between Finish and these checks: the template is already in, so resuming the
    // handle activates the scene within the call.
    EXPECT_TRUE(IsInWorld("Main"));
    EXPECT_THAT(Journal, ElementsAre("Main"));
    EXPECT_THAT(progress, ElementsAre(1.0f));
    EXPECT_EQ(Scenes().State(), SceneLoadingState::Complete);
    Step();
    EXPECT_EQ(Saves().size(), 2U) << "the next task starts in the frame after the screen is done";
    ASSERT_TRUE(StepUntil([&] { return Journal.size() == 2; }));
    EXPECT_EQ(screen.Closes, 0);

    // A scene without settings of its own is shown with the default ones, renamed after it.
    Scenes().LoadSceneAsync("Salon", true);
    // The old handle from Main would satisfy the wait below at once. Clearing it is in time
    // because a queued load does not reach the screen before the next frame.
    screen.Handle = nullptr;
    ASSERT_TRUE(StepUntil([&] { return screen.Handle != nullptr; }));
    EXPECT_EQ(screen.Info->SceneName, "Salon");
    EXPECT_EQ(screen.Info->Title, "Please wait");
    // Let go before its template is in, it activates once that is.
    screen.Finish();
    EXPECT_TRUE(StepUntil([&] { return IsInWorld("Salon"); }));
}

TEST_F(GameSceneManagerTest, AFailedTaskIsLoggedTakesTheScreenDownAndTheQueueGoesOn) {
    // Queues a load that must fail with Home behind it. Home being the sole line in Journal proves
    // both that the failure never reported completion and that the queue went on. Home is unloaded
    // at the end, because a scene that is still loaded would be refused in the next case.
    const auto failsAndGoesOn = [&](const std::string& scene, bool withScreen) {
        Journal.clear();
        Load(scene, withScreen);
        Load("Home", false, LoadSceneMode::Additive);
        ASSERT_TRUE(StepUntil([&] { return !Journal.empty(); }));
        EXPECT_THAT(Journal, ElementsAre("Home"));
        EXPECT_EQ(Logs.Take("场景" + scene + "加载失败"), 1);
        Scenes().TryUnLoadSceneAsync("Home");
        ASSERT_TRUE(StepUntil([&] { return !IsInWorld("Home"); }));
    };
    {
        SCOPED_TRACE("no loading screen at all");
        failsAndGoesOn("Main", true);
        EXPECT_EQ(Logs.Take("no loading screen"), 0) << "taken with the failure";
    }

    FakeLoadingScreen& screen = InstallScreen();
    // Close is expected only where the screen came up and the load then failed. Without a screen
    // there is nothing to close, and when Show throws the screen was asked for once but never came
    // up, which gives one show and no close.
    const struct {
        const char* name;
        const char* scene;
        bool withScreen;
        bool cannotShow;
        int closes;
    } cases[] = {
        {"a missing scene behind the screen", "Nowhere", true, false, 1},
        {"a missing scene without the screen", "Nowhere", false, false, 0},
        {"a screen that cannot come up", "Main", true, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        screen.Reset(c.cannotShow);
        failsAndGoesOn(c.scene, c.withScreen);
        EXPECT_EQ(screen.Shows, c.withScreen ? 1 : 0);
        EXPECT_EQ(screen.Closes, c.closes);
        EXPECT_FALSE(screen.IsUp);
    }
}

TEST_F(GameSceneManagerTest, ALoadThatIsRefusedOrFailsSaysWhyToItsCaller) {
    FakeLoadingScreen& screen = InstallScreen();
    const auto loadWithFailure = [&](const std::string& scene, bool withScreen) {
        // The failure line records whether the screen was still up at that moment. The expected
        // lines lack "behind the screen", so the screen has to be taken down before the caller is
        // told.
        Scenes().LoadSceneAsync(
            scene, withScreen, [this, scene] { Journal.push_back(scene + " loaded"); },
            [this, scene, &screen](const std::string& reason) {
                Journal.push_back(scene + " failed" + (screen.IsUp ? " behind the screen" : "") +
                                  (reason.empty() ? "" : " with a reason"));
            });
    };
    loadWithFailure("Nowhere", true);
    ASSERT_TRUE(StepUntil([&] { return !Journal.empty(); }));
    loadWithFailure("Nowhere", false);
    ASSERT_TRUE(StepUntil([&] { return Journal.size() == 2; }));
    EXPECT_EQ(Logs.Take("场景Nowhere加载失败"), 2);

    loadWithFailure("Home", false);
    ASSERT_TRUE(StepUntil([&] { return Journal.size() == 3; }));
    // Refused at once, since it is loaded.
    loadWithFailure("Home", false);
    // No frame is stepped after the refusal: the log line and the failure callback both come
    // within the call itself.
    EXPECT_EQ(Logs.Take("已加载名为Home的场景，无法重复加载"), 1);
    EXPECT_THAT(Journal, ElementsAre("Nowhere failed with a reason", "Nowhere failed with a reason", "Home loaded",
                                     "Home failed with a reason"));
}

TEST_F(GameSceneManagerTest, EveryRecordIsSavedBeforeEachLoadAndNotBeforeUnloads) {
    Load("Nowhere", false);
    Step();
    EXPECT_EQ(Saves().size(), 1U) << "saved although the package then refuses the load";
    EXPECT_TRUE(StepUntil([&] { return Logs.Take("场景Nowhere加载失败") == 1; }));
    Load("Home", false);
    ASSERT_TRUE(StepUntil([&] { return IsInWorld("Home"); }));
    EXPECT_EQ(Saves().size(), 2U);
    Scenes().TryUnLoadSceneAsync("Home", nullptr, [&] { Journal.push_back("unloaded"); });
    ASSERT_TRUE(StepUntil([&] { return !Journal.empty(); }));
    EXPECT_EQ(Saves().size(), 2U);
}

TEST_F(GameSceneManagerTest, UnloadsAndReloadsGoOnlyForListedScenes) {
    // Loaded before the manager was set up: the engine has it, the list does not.
    const Template early(Json{{"name", "Early"}}, nullptr);
    // Goes straight to the engine before the first Scenes() call, so the manager's set-up comes
    // too late to notice it.
    Service<World>().LoadScene("Early", early, LoadSceneMode::Additive);
    Scenes().TryUnLoadSceneAsync("Early");
    EXPECT_EQ(Logs.Take("已激活场景中不存在名为Early的场景，请检查"), 1);
    Scenes().TryUnLoadSceneAsync("Main");
    Step();
    EXPECT_TRUE(IsInWorld("Early"));

    // Not loaded: the reload skips the unload and loads it, additively and without the screen.
    Scenes().TryReLoadSceneAsync(
        "Salon", nullptr, [&] { Journal.push_back("Salon loaded"); }, nullptr,
        [&] { Journal.push_back("Salon unloaded"); });
    EXPECT_EQ(Logs.Take("已激活场景中不存在名为Salon的场景，跳过卸载"), 1);
    ASSERT_TRUE(StepUntil([&] { return IsInWorld("Salon"); }));
    EXPECT_TRUE(IsInWorld("Early"));

    // Listed: unloaded, then loaded again.
    const Ref<Scene> first = Service<World>().FindScene("Salon");
    Scenes().TryReLoadSceneAsync(
        "Salon", nullptr, [&] { Journal.push_back("Salon loaded"); }, nullptr,
        [&] { Journal.push_back("Salon unloaded"); });
    // The first line stems from the earlier reload, which skipped the unload and so wrote no
    // "Salon unloaded"; this reload adds the other two.
    ASSERT_TRUE(StepUntil([&] { return Journal.size() == 3; }));
    EXPECT_THAT(Journal, ElementsAre("Salon loaded", "Salon unloaded", "Salon loaded"));
    EXPECT_FALSE(first);
    EXPECT_TRUE(IsInWorld("Salon"));

    // Loaded by the engine itself since the set-up: listed, and the engine unloads it, as the package has no handle.
    const Template direct(Json{{"name", "Direct"}}, nullptr);
    Service<World>().LoadScene("Direct", direct, LoadSceneMode::Additive);
    ASSERT_TRUE(Scenes().IsLoadScene("Direct"));
    Scenes().TryUnLoadSceneAsync("Direct", nullptr, [&] { Journal.push_back("Direct unloaded"); });
    ASSERT_TRUE(StepUntil([&] { return Journal.size() == 4; }));
    EXPECT_FALSE(IsInWorld("Direct"));
    EXPECT_FALSE(Scenes().IsLoadScene("Direct"));
}

}  // namespace
}  // namespace Testing
