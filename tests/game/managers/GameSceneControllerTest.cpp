/*
 * Sends ChangeScene events to the scene controller and checks what they leave behind: the current
 * scene's name, the game state, the current guest, the scene data and the audio sources lent out.
 * Start writes bare scenes, installs a loading screen that does not wait for a tap, sets the
 * managers up and shows Home. An event is acted on before the call that sends it returns, while
 * the load it begins takes frames. Tests therefore read some values straight after Change and
 * others after Settle, and the listener gathers the guests whose arrival in the salon was
 * announced.
 */
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/events/EventManager.h"
#include "core/resources/ContentFixture.h"
#include "core/scenes/GameSceneManager.h"
#include "core/scenes/LoadingScreen.h"
#include "engine/base/Json.h"
#include "engine/scene/World.h"
#include "game/config/ConstantPool.h"
#include "game/config/UserEventDefine.h"
#include "game/data/FixtureTables.h"
#include "game/data/GameDataManager.h"
#include "game/managers/GameAudioManager.h"
#include "game/managers/GameManager.h"
#include "game/managers/GameSceneController.h"

namespace Testing {
namespace {

using Code::E_GameState;
using Code::GameSceneController;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// Lets every scene in as soon as it is loaded, as the real screen does once the player taps.
class InstantLoadingScreen final : public Core::LoadingScreen {
public:
    Engine::Task<> Show() override { co_return; }
    void BeginLoading(std::shared_ptr<Engine::SceneHandle> handle, const Core::SceneLoaderInfo&,
                      const std::vector<std::string>&, std::function<void(float)>,
                      std::function<void()> complete) override {
        // Lets the scene go on at once, so no load waits for a player.
        handle->UnSuspend();
        // The handle keeps this callback, so a shared pointer in it would hold the handle alive
        // through itself. A load that failed does not call `complete`, which is reported for
        // scenes that are really in.
        handle->OnCompleted([loading = std::weak_ptr(handle), complete] {
            if (const auto loaded = loading.lock(); loaded && loaded->IsSucceeded()) complete();
        });
    }
    void Close() override {}
};

class GameSceneControllerTest : public ContentFixture {
protected:
    /// This content has no home panel, so each arrival home fails to show it; these tests look at the scenes.
    ~GameSceneControllerTest() override { Logs.Take("the panel registry has no panel UIHome"); }

    /// The home scene shown as the start-up leaves it, and the salon unless it is to be missing.
    void Start(bool withSalon = true) {
        for (const char* scene : {"Home", "Main"}) {
            // Without its template the salon is a known scene that fails to load, which is not the
            // same as an unknown name.
            if (std::string(scene) == "Main" && !withSalon) continue;
            AddLoose(std::string(scene) + ".template", Engine::Json{{"name", scene}}.dump());
        }
        // The data hub shows its hints with this.
        AddLoose("RedDot.template", R"({"name": "RedDot", "layer": "UI",
            "transform": {"type": "RectTransform", "fields": {"sizeDelta": [24, 24]}}})");
        StartContent();
        // Goes in before the scene manager's Init and the first load, so that the loads of these
        // tests meet this screen.
        Engine::InstallService<Core::LoadingScreen>(std::make_shared<InstantLoadingScreen>());
        Core::GameSceneManager::Instance().Init();
        // Guest 1 has the one row, yet the tests visit 7 and 8: the id is stored and announced
        // without needing a row.
        Code::GameDataManager::Instance().SetUp(FixtureTables{.Titles = Titles({0}), .Guests = {Guest(1, 0)}}.Build());
        Code::GameManager::Instance().Init();
        Controller().Init();
        // Goes straight to the scene manager and not by an event, so the controller does not count
        // Home as its current scene.
        Core::GameSceneManager::Instance().LoadSceneAsync("Home", Engine::LoadSceneMode::Single, false);
        EXPECT_TRUE(StepUntilReal([] { return IsShown("Home"); }));
        Core::EventManager::Instance().AddListener<Code::UserEventDefine::EnterGameScene>(
            Core::EventListener([this](const Core::IEventMessage& message) {
                // The listener is registered for this type alone. Any other message would make the
                // reference cast throw std::bad_cast and not be misread.
                const auto& entered = dynamic_cast<const Code::UserEventDefine::EnterGameScene&>(message);
                Entered.push_back(entered.characterID);
            }));
    }

    static GameSceneController& Controller() { return GameSceneController::Instance(); }
    static bool IsShown(const std::string& scene) {
        return static_cast<bool>(Engine::Service<Engine::World>().FindScene(scene));
    }
    static E_GameState State() { return Code::GameManager::Instance().GameState; }
    static int CurrentGuest() {
        // The fallback of -1 tells a guest that was never stored from a real id.
        return Code::GameDataManager::Instance().GlobalData().GetData(Code::ConstantPool::CurGuestId, -1);
    }

    static void Change(const std::string& scene, int guest) {
        Code::UserEventDefine::ChangeScene::SendEventMessage(scene, guest);
    }
    /// Waits until the scene manager has nothing left to do.
    void Settle() {
        ASSERT_TRUE(
            StepUntilReal([] { return Core::GameSceneManager::Instance().State() == Core::SceneLoadingState::None; }));
        // A few more frames for what follows once the manager reports that it is done.
        Step(3);
    }
    void ChangeAndSettle(const std::string& scene, int guest) {
        Change(scene, guest);
        Settle();
    }

    std::vector<int> Entered;
};

TEST_F(GameSceneControllerTest, ScenesSwitchByName) {
    Start();
    // Empty, not "Home": nothing has gone through the controller yet.
    EXPECT_FALSE(Controller().CurrentSceneName());

    // At start-up the home scene is shown but is not the current one: a change to it is taken.
    ChangeAndSettle("Home", 0);
    EXPECT_EQ(Controller().CurrentSceneName(), "Home");
    EXPECT_EQ(State(), E_GameState::Home);

    ChangeAndSettle("Main", 7);
    EXPECT_TRUE(IsShown("Main"));
    EXPECT_FALSE(IsShown("Home"));
    EXPECT_EQ(State(), E_GameState::Playing);
    EXPECT_EQ(CurrentGuest(), 7);
    EXPECT_THAT(Entered, ElementsAre(7));

    // From the salon to the salon again goes by the home scene.
    Change("Home2Main", 8);
    // This is the name of the trip, not of a scene: it is current from the moment the change is
    // taken until the salon is in, when it gives way to "Main".
    EXPECT_EQ(Controller().CurrentSceneName(), "Home2Main");
    // Waits for the second arrival and not for the manager to fall idle, since this trip goes
    // through two scenes.
    ASSERT_TRUE(StepUntilReal([&] { return Entered.size() == 2; }));
    EXPECT_EQ(Controller().CurrentSceneName(), "Main");
    EXPECT_TRUE(IsShown("Main"));
    EXPECT_EQ(State(), E_GameState::Playing);
    EXPECT_EQ(CurrentGuest(), 8);
    EXPECT_THAT(Entered, ElementsAre(7, 8));

    ChangeAndSettle("Home", 0);
    EXPECT_TRUE(IsShown("Home"));
    EXPECT_EQ(State(), E_GameState::Home);
    EXPECT_EQ(CurrentGuest(), 8) << "only a visit changes the current guest";
}

TEST_F(GameSceneControllerTest, AChangeToTheCurrentOrToAnUnknownSceneIsRefusedAndKeepsTheSceneData) {
    Start();
    ChangeAndSettle("Main", 7);
    Controller().SetSceneData(Code::ConstantPool::Game_Camera, 5);

    Change("Main", 9);
    EXPECT_EQ(Logs.Take("场景Main已加载,无法重复加载"), 1);
    Change("Salon", 9);
    EXPECT_EQ(Logs.Take("场景Salon不存在"), 1);
    // Frames in which a load begun by mistake would show itself.
    Step(5);
    EXPECT_EQ(Controller().CurrentSceneName(), "Main");
    // Data that had been cleared would give the fallback 0. Likewise the guest is still 7 and not
    // the 9 that both refused changes carried, so a refusal comes before anything is stored.
    EXPECT_EQ(Controller().GetSceneData(Code::ConstantPool::Game_Camera, 0), 5);
    EXPECT_EQ(CurrentGuest(), 7);
    EXPECT_THAT(Entered, ElementsAre(7));
}

TEST_F(GameSceneControllerTest, AnAcceptedChangeClearsTheSceneDataBeforeTheLoad) {
    Start();
    ChangeAndSettle("Main", 7);
    Controller().SetSceneData(Code::ConstantPool::Game_Camera, 5);
    // The second value for the same key replaces the first.
    Controller().SetSceneData(Code::ConstantPool::Game_Camera, 6);
    EXPECT_EQ(Controller().GetSceneData(Code::ConstantPool::Game_Camera, 0), 6);

    Change("Home", 0);
    // Read straight after the event, with no frame stepped, so the clearing cannot be the work of
    // the finished load. Without a fallback the result is an empty optional; with one, it is the
    // fallback.
    EXPECT_FALSE(Controller().GetSceneData(Code::ConstantPool::Game_Camera).has_value());
    EXPECT_EQ(Controller().GetSceneData(Code::ConstantPool::Game_Camera, 0), 0);
}

TEST_F(GameSceneControllerTest, SourcesLentInTheSceneGoBackToTheAudioManagerAtTheNextChange) {
    Start();
    Code::GameAudioManager& audio = Code::GameAudioManager::Instance();
    audio.SetUp(Code::GameDataManager::Instance().AudioData());
    ASSERT_TRUE(StepUntilReal([&] { return audio.Initialized(); }));
    // Only sources are borrowed here: the clips and the mixer may be missing.
    Logs.Take("could not be loaded");
    Logs.Take("The mixer");
    ChangeAndSettle("Main", 7);

    const Engine::Ref<Engine::AudioSource> kept = Controller().RequestSource();
    const Engine::Ref<Engine::AudioSource> returned = Controller().RequestSource();
    ASSERT_TRUE(kept && returned);
    Controller().RecycleSource(returned);
    // Taken with one source back and the other still lent, so the next change should add exactly
    // one. If the source returned by hand were given back again, the count would rise by two.
    const std::size_t idleBeforeChange = audio.CountIdle();

    Change("Home", 0);
    EXPECT_EQ(audio.CountIdle(), idleBeforeChange + 1) << "the source kept is back";
    Settle();
    ChangeAndSettle("Main", 8);
    // The controller forgets its sources when it gives them back; otherwise this second change
    // would return `kept` again and raise the count.
    EXPECT_EQ(audio.CountIdle(), idleBeforeChange + 1) << "and only once";
}

TEST_F(GameSceneControllerTest, ASalonThatFailsToLoadLeadsBackHome) {
    Start(/*withSalon=*/false);
    // Home becomes the current scene first, so that the failed visit has to change the name back.
    ChangeAndSettle("Home", 0);
    ChangeAndSettle("Main", 7);
    EXPECT_EQ(Logs.Take("场景Main加载失败"), 2) << "the scene manager's line and the controller's";
    EXPECT_EQ(Controller().CurrentSceneName(), "Home");
    EXPECT_EQ(State(), E_GameState::Home);
    EXPECT_TRUE(IsShown("Home"));
    // An arrival is announced for a salon that is in, not for one that was merely asked for.
    EXPECT_THAT(Entered, IsEmpty());

    // The home screen is the current scene again, so the next visit is taken.
    Change("Main", 8);
    // The guest and the scene name change when the visit is taken, before the load has failed.
    // Straight after Change they read 8 and "Main", and the failure then turns the name back to
    // "Home".
    EXPECT_EQ(CurrentGuest(), 8);
    EXPECT_EQ(Controller().CurrentSceneName(), "Main");
    Settle();
    EXPECT_EQ(Logs.Take("场景Main加载失败"), 2);
    EXPECT_EQ(Controller().CurrentSceneName(), "Home");
}

}  // namespace
}  // namespace Testing
