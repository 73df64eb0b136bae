/// The home screen, its tutorial overlay and the settings over the baked content, with the managers they call: the
/// reward screens' set-up, the off-screen model renderer for the portrait, and a feature set chosen by the test.
/// The guests 1 to 5 lead one to the next; which of them are unlocked, which stories are still to be shown and the
/// gold are the test's.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/panels/UIManager.h"
#include "engine/async/Scope.h"
#include "engine/base/Service.h"
#include "engine/input/Input.h"
#include "engine/services/Preferences.h"
#include "game/config/ABTesting.h"
#include "game/config/Feature.h"
#include "game/managers/GameModelManager.h"
#include "game/screens/RewardFixture.h"
#include "game/screens/UIGuide.h"
#include "game/screens/UIHome.h"
#include "game/screens/UIStory.h"

namespace Testing {

/// How the game stands when the home screen is shown.
struct HomeGame {
    /// The guest unlocked last; the guests from 1 to it are unlocked.
    int Level = 1;
    Code::Feature Features = Code::Feature::None;
    /// The stories still to be shown.
    std::vector<int> Stories;
    int Gold = 0;
    Engine::Vec2i Screen{720, 1280};
};

class HomeFixture : public RewardFixture {
protected:
    static constexpr int GuestCount = 5;

    void SetUp() override {}

    static FixtureTables HomeTables(const std::vector<int>& stories) {
        FixtureTables tables;
        for (int id = 1; id <= GuestCount; ++id) {
            Code::GuestInfo guest = Guest(id, id < GuestCount ? id + 1 : 0, "g1", 1);
            guest.Name = "Guest" + std::to_string(id);
            tables.Guests.push_back(guest);
        }
        tables.Props.push_back(Prop(1, "FaceHighLight", {{0, true}}));
        for (const int story : stories) tables.Stories.push_back({.Id = story, .Content = "Once"});
        tables.Titles = {{.Level = 1, .Title = "Eager Apprentice", .ReqExp = 10},
                         {.Level = 2, .Title = "Friendly Stylist", .ReqExp = 20}};
        return tables;
    }

    /// Sets the game up as `game` says, the home screen not yet shown.
    void StartGame(const HomeGame& game) {
        Engine::Service<Engine::Preferences>().SetString(std::string(Code::ABTesting::PreferenceKey),
                                                         std::to_string(static_cast<int>(game.Features)));
        Start(HomeTables(game.Stories), game.Screen);
        Code::GameModelManager::Instance().Init();
        auto& unlocked = Hub().GameData().UnlockCharactersID;
        unlocked.clear();
        for (int id = 1; id <= game.Level; ++id) unlocked.push_back(id);
        if (game.Gold > 0) Hub().GoldData().AddGold(game.Gold, Code::GoldRewardType::Debug);
    }

    /// Pushes the home screen and lets it slide in.
    Engine::Ref<Code::UIHome> ShowHome() {
        Engine::Ref<Code::UIHome> home = Push<Code::UIHome>();
        StepSeconds(0.1f);
        return home;
    }

    /// Taps through the stories that the home screen plays, a tap on the story every quarter second, until none is
    /// on screen any more (at most `seconds` of game time).
    void TapThroughStories(float seconds = 60) {
        for (float waited = 0; waited < seconds; waited += 0.25f) {
            Engine::Ref<Code::UIStory> story;
            if (!Panels().TryGetActivatePanel(story)) return;
            const auto& board = story->GetObject().Find("BlackBoard")->GetTransform();
            TouchTap(dynamic_cast<const Engine::RectTransform&>(board).WorldRect().Center());
            StepSeconds(0.25f);
        }
        ADD_FAILURE() << "a story still plays after " << seconds << " s of taps";
    }

    /// The tutorial overlay on screen, or none.
    static Engine::Ref<Code::UIGuide> Guide() {
        Engine::Ref<Code::UIGuide> guide;
        Panels().TryGetActivatePanel(guide);
        return guide;
    }

    static bool IsPending(int story) {
        const auto& pending = Code::GameStoryManager::Instance().GameStoryData().WaitTriggers;
        const auto found = pending.find(story);
        return found != pending.end() && found->second;
    }

    /// Where the middle of a UI object is on the screen.
    static Engine::Vec2 Middle(const Engine::Component& part) {
        return dynamic_cast<const Engine::RectTransform&>(part.GetTransform()).WorldRect().Center();
    }

    /// Down and up, a frame each, as a finger taps; the event system takes it from there.
    void TouchTap(Engine::Vec2 at) {
        auto& fingers = Engine::Service<Engine::Input>();
        fingers.InjectTouchDown(0, at);
        Step();
        fingers.InjectTouchUp(0, at);
        Step();
    }

    /// Where a test runs its own waits.
    Engine::Scope Work;
};

}  // namespace Testing
