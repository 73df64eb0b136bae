/*
 * Walks the home screen through its stories, tutorial, layout, buttons, red dots and debug keys. A
 * test describes a game with StartGame(), which must come before the screen is shown, because the
 * level, features, pending stories and gold decide what appears. Stories play first and the
 * tutorial overlay follows, so the story tests tap through before they look for it. Steps of
 * simulated time stand between actions to let slides, loads and message boxes finish.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/panels/UIMsg.h"
#include "engine/input/Input.h"
#include "game/config/ConstantPool.h"
#include "game/config/RedDotHint.h"
#include "game/data/GameSystemData.h"
#include "game/screens/HomeFixture.h"
#include "game/screens/RedDot.h"
#include "game/screens/RewardEffectMoveController.h"
#include "game/screens/UIGoldController.h"
#include "game/screens/UISetting.h"

namespace Testing {
namespace {

using Code::Feature;

class UIHomeTest : public HomeFixture {};

/// What each show of the home screen does with the stories and the tutorial, by the level of the guest unlocked
/// last.
struct StoryCase {
    const char* Name;
    // Fields that a case leaves out keep their defaults, and those it names must stand in the
    // order of their declaration.
    HomeGame Setup;
    /// The story that plays, if any.
    std::optional<int> Played;
    /// The button that the tutorial points at afterwards, if any.
    const char* Taught;
};

class HomeStoryTest : public HomeFixture, public ::testing::WithParamInterface<StoryCase> {};

TEST_P(HomeStoryTest, PlaysTheStoryDueAndThenTeachesItsButton) {
    const StoryCase& game = GetParam();
    StartGame(game.Setup);
    const Engine::Ref<Code::UIHome> home = ShowHome();
    ASSERT_TRUE(home);
    StepSeconds(0.5f);
    TapThroughStories();
    StepSeconds(0.5f);
    for (const int story : game.Setup.Stories) {
        // A story stops being pending when it has played, and the others must be left alone: at
        // the fifth level all four listed stories stay pending.
        EXPECT_EQ(IsPending(story), !game.Played || *game.Played != story) << "story " << story;
    }
    EXPECT_TRUE(home->Guest->GetObject().IsActiveSelf()) << "the guest group, once no story plays any more";
    const Engine::Ref<Code::UIGuide> guide = Guide();
    if (!game.Taught) {
        EXPECT_FALSE(guide) << "no tutorial";
        return;
    }
    ASSERT_TRUE(guide);
    ASSERT_TRUE(guide->Taught());
    EXPECT_EQ(guide->Taught()->GetObject().Name(), game.Taught);
    // The overlay closes by a tap on the taught button, so that button has to be visible or the
    // player would be stuck.
    EXPECT_TRUE(guide->Taught()->GetObject().IsActiveInHierarchy());
}

// Levels and gold are chosen on both sides of a rule. Story 3001 plays with 250 gold and stays
// pending with 199, and the level list or the collection is taught just where its feature shows
// the button.
INSTANTIATE_TEST_SUITE_P(
    Home, HomeStoryTest,
    ::testing::Values(
        StoryCase{"FirstLevelTeachesThePhone", {.Level = 1, .Stories = {1}}, 1, "Btn_Phone"},
        StoryCase{"SecondLevelTeachesTheLevelList",
                  {.Level = 2, .Features = Feature::GuestLevel, .Stories = {2001}},
                  2001,
                  "Btn_Level"},
        // The level list is hidden without its feature: an overlay over it could never be closed.
        StoryCase{"SecondLevelTeachesNothingWhenTheLevelListIsHidden", {.Level = 2, .Stories = {2001}}, 2001, nullptr},
        StoryCase{"FourthLevelTeachesTheRooms", {.Level = 4, .Stories = {5}}, 5, "Btn_Rooms"},
        StoryCase{"ASeenLevelStoryWithEnoughGoldPlaysTheRoomsStory",
                  {.Level = 2, .Features = Feature::LayoutReverse, .Stories = {3001}, .Gold = 250},
                  3001,
                  "Btn_Collect"},
        StoryCase{"TheRoomsStoryTeachesNothingWhenTheCollectionIsHidden",
                  {.Level = 2, .Stories = {3001}, .Gold = 250},
                  3001,
                  nullptr},
        StoryCase{"TooLittleGoldForTheRoomsStory", {.Level = 1, .Stories = {3001}, .Gold = 199}, std::nullopt, nullptr},
        StoryCase{
            "NoStoryAtTheFifthLevel", {.Level = 5, .Stories = {1, 2001, 3, 5}, .Gold = 150}, std::nullopt, nullptr}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(UIHomeTest, TheThirdLevelsStoryEndsByStartingTheVisit) {
    StartGame({.Level = 3, .Stories = {3}});
    // The push runs as a task of its own while the test goes on tapping, since this home screen
    // doesn't stay up to be handed back.
    Work.Run([]() -> Engine::Task<> { co_await Panels().AsyncPush<Code::UIHome>(); });
    StepSeconds(1);
    TapThroughStories();
    StepSeconds(0.5f);
    EXPECT_FALSE(IsPending(3));
    // The scene change carries the guest of the level, 3 here, and there is exactly one of it.
    EXPECT_EQ(SceneChanges, std::vector<std::string>{"Main 3"});
    Engine::Ref<Code::UIHome> home;
    EXPECT_FALSE(Panels().TryGetActivatePanel(home)) << "the home screen made way";
}

TEST_F(UIHomeTest, ShowsThePlayerAndTheGuestUnlockedLastAndReadsTheTitleAgainWhenOnTopAgain) {
    StartGame({.Level = 3});
    const Engine::Ref<Code::UIHome> home = ShowHome();
    ASSERT_TRUE(home);
    EXPECT_EQ(home->Tmp_Level->Text(), "level 3");
    EXPECT_EQ(home->Tmp_PlayerName->Text(), "Veylin");
    EXPECT_EQ(home->Tmp_PlayerTitle->Text(), "Eager Apprentice");
    EXPECT_EQ(home->CurCharacterID(), 3);
    // Showing the screen also stores the guest for other code to read. The fallback of 0 makes a
    // value that was not stored fail the check.
    EXPECT_EQ(Hub().GlobalData().GetData<int>(Code::ConstantPool::CurGuestId, 0), 3);
    EXPECT_EQ(home->Raw_Character->GetTexture(), Code::GameModelManager::Instance().GuestTexture());
    // The head picture arrives some frames later than the texts, so it is waited for.
    EXPECT_TRUE(StepUntil([&] { return home->Img_PlayerHead->GetSprite() != nullptr; }, 2));

    // A title earned in a screen above the home screen shows once that screen closes.
    const Engine::Ref<Code::UISetting> settings = Push<Code::UISetting>();
    ASSERT_TRUE(settings);
    // Changed while the settings cover the home screen. The title follows when the screen comes
    // back on top, so it is looked at after the pop.
    Hub().GameData().ActorLevel = 2;
    Panels().Pop();
    StepSeconds(0.5f);
    EXPECT_EQ(home->Tmp_PlayerTitle->Text(), "Friendly Stylist");
}

TEST_F(UIHomeTest, TheEdgesSlideInWhenShownAndOutWhenHidden) {
    StartGame({});
    Engine::Ref<Code::UIHome> home;
    Work.Run([&home]() -> Engine::Task<> { home = co_await Panels().AsyncPush<Code::UIHome>(); });
    // Waits just until the panel is handed over, so that the beginning of the slide can still be
    // seen.
    ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(home); }, 5));
    EXPECT_EQ(home->State(), Core::UIPanelState::OnShow);
    // The three edges start off their own sides: right and top at positive offsets, left at a
    // negative one. All of them come to rest at zero.
    EXPECT_GT(home->Right->AnchoredPosition().x, 100) << "the menu starts off the right edge";
    EXPECT_LT(home->Left->AnchoredPosition().x, -100);
    EXPECT_GT(home->Top->AnchoredPosition().y, 100);
    StepSeconds(home->Duration() + 0.1f);
    EXPECT_EQ(home->State(), Core::UIPanelState::Show);
    for (const Engine::Ref<Engine::RectTransform>& edge : {home->Top, home->Left, home->Right}) {
        EXPECT_NEAR(edge->AnchoredPosition().x, 0, 0.01f) << edge->GetObject().Name();
        EXPECT_NEAR(edge->AnchoredPosition().y, 0, 0.01f) << edge->GetObject().Name();
    }

    Panels().Pop();
    Step();
    // Hiding keeps the object active until the edges are out; switching it off at once would cut
    // the slide short.
    EXPECT_TRUE(home->GetObject().IsActiveSelf()) << "still sliding out";
    StepSeconds(home->Duration() + 0.1f);
    EXPECT_FALSE(home->GetObject().IsActiveSelf());
    // The menu is left off the edge.
    EXPECT_GT(home->Right->AnchoredPosition().x, 100);
}

/// Which list button shows, and which way the player's column runs, by the installation's feature set.
TEST_F(UIHomeTest, TheFeatureSetPicksTheListButtonAndTheLayout) {
    struct Case {
        Feature Features;
        bool Guest, Level, Collect, Reversed;
    };
    // The features are flags and act independently. GuestLevel swaps the guest button for the
    // level list, LayoutReverse adds the collection and turns the column round, and both together
    // do both.
    for (const Case& features :
         {Case{Feature::None, true, false, false, false}, Case{Feature::GuestLevel, false, true, false, false},
          Case{Feature::LayoutReverse, true, false, true, true},
          Case{Feature::GuestLevel | Feature::LayoutReverse, false, true, true, true}}) {
        // Printed with each failure, to tell which feature set it was.
        const int set = static_cast<int>(features.Features);
        StartGame({.Features = features.Features});
        const Engine::Ref<Code::UIHome> home = ShowHome();
        ASSERT_TRUE(home) << set;
        EXPECT_EQ(home->Btn_Guest->GetObject().IsActiveSelf(), features.Guest) << set;
        EXPECT_EQ(home->Btn_Level->GetObject().IsActiveSelf(), features.Level) << set;
        EXPECT_EQ(home->Btn_Collect->GetObject().IsActiveSelf(), features.Collect) << set;
        // Reversed, the VIP button comes above the player's head.
        StepSeconds(0.5f);
        // Larger y is higher up here.
        EXPECT_EQ(Middle(*home->Btn_VIP).y > Middle(*home->Img_PlayerHead).y, features.Reversed) << set;
        // The next set needs a game started anew, so the running one is quit and relaunched after
        // each pass.
        Quit();
        Relaunch();
    }
}

TEST_F(UIHomeTest, StartPlaysTheGuestUnlockedLastAndTheMenuButtonsAnswer) {
    StartGame({.Level = 2});
    // A visit begun before goes straight to the salon.
    Hub().GameData().TryGetGuestState(2);
    const Engine::Ref<Code::UIHome> home = ShowHome();
    ASSERT_TRUE(home);
    StepSeconds(0.5f);

    home->Btn_VIP->Press();
    StepSeconds(0.5f);
    EXPECT_EQ(MessageShown(), "VIP features are not available");
    Engine::Ref<Core::UIMsg> box;
    ASSERT_TRUE(Panels().TryGetActivatePanel(box));
    // Answered before the next button is pressed, so that the message read next is the new one and
    // not this box's.
    box->GetObject().Find("WhiteBoard/Btn_/Yes")->GetComponent<Engine::Button>()->Press();
    StepSeconds(0.5f);

    home->Btn_LevelUp->Press();
    StepSeconds(0.5f);
    EXPECT_EQ(MessageShown(), "Unlock more furniture to upgrade titles");
    ASSERT_TRUE(Panels().TryGetActivatePanel(box));
    EXPECT_FALSE(box->GetObject().Find("WhiteBoard/Btn_/No")->IsActiveSelf()) << "GO is the only answer";
    box->GetObject().Find("WhiteBoard/Btn_/Yes")->GetComponent<Engine::Button>()->Press();
    StepSeconds(0.5f);

    home->Btn_Album->Press();
    home->Btn_Guest->Press();
    // The list holds the two presses in their order and nothing else, so the VIP and level-up
    // buttons pressed earlier must not have reported a design event.
    EXPECT_EQ(Analytics->Designs, (std::vector<std::string>{"Button:Func:Album", "Button:Func:Guest"}));

    Part<Engine::Button>(*home, "Right/BtnBox/Btn_Setting")->Press();
    StepSeconds(0.5f);
    Engine::Ref<Code::UISetting> settings;
    EXPECT_TRUE(Panels().TryPeek(settings)) << "the settings button opens the settings";
    Panels().Pop();
    StepSeconds(0.5f);

    home->Btn_StartGame->Press();
    Step();
    EXPECT_EQ(SceneChanges, std::vector<std::string>{"Main 2"});
    // Starting the visit clears the whole panel stack, not just the home screen.
    EXPECT_TRUE(Panels().ActivatePanels().empty());
}

TEST_F(UIHomeTest, RedDotsSitOnTheirButtonsUntilTheScreenIsDestroyed) {
    StartGame({});
    Code::GameSystemData& hints = Hub().GameSystemData();
    // Recorded before the screen is shown, so the album's dot has to come up lit without a later
    // change to trigger it.
    hints.RecordRedDot(Code::RedDotHint::Picture2Album);
    Engine::Ref<Code::UIHome> home = ShowHome();
    ASSERT_TRUE(home);
    // Dots are placed some time after the screen is up, so the album's is waited for before the
    // loop looks at all three.
    ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(hints.PlacedDot(Code::RedDotHint::Picture2Album)); }, 2));
    for (const auto& [hint, button] : {std::pair{Code::RedDotHint::Home2Rooms, home->Btn_Rooms},
                                       std::pair{Code::RedDotHint::Picture2Album, home->Btn_Album},
                                       std::pair{Code::RedDotHint::Character2Guest, home->Btn_Guest}}) {
        const Engine::Ref<Engine::SceneObject> dot = hints.PlacedDot(hint);
        ASSERT_TRUE(dot);
        EXPECT_EQ(dot->Parent(), &button->GetObject());
        // Each of the three buttons gets a dot, but just the one whose hint was recorded is
        // switched on.
        EXPECT_EQ(dot->IsActiveSelf(), hint == Code::RedDotHint::Picture2Album);
        ASSERT_TRUE(dot->GetComponent<RedDot>());
        EXPECT_TRUE(dot->GetComponent<RedDot>()->Callback()) << "the dot keeps the handler that clears its hint";
    }
    Panels().Pop();
    // A popped panel is kept for its recycle time before it is destroyed, and the extra second is
    // a margin. The reference then turns empty, so the time has to be read from the panel
    // beforehand.
    StepSeconds(home->AutoRecycleTime() + 1);
    EXPECT_FALSE(home);
    EXPECT_FALSE(hints.PlacedDot(Code::RedDotHint::Picture2Album)) << "back in the pool";
}

TEST_F(UIHomeTest, TheDebugKeysFlyCoinsFromTheStartButtonAndPayForThem) {
    StartGame({});
    const Engine::Ref<Code::UIHome> home = ShowHome();
    ASSERT_TRUE(home);
    StepSeconds(0.5f);
    auto& keys = Engine::Service<Engine::Input>();
    // Down and up fall in separate frames, so the key is seen as pressed and then let go.
    keys.InjectKeyDown(Engine::Key::Q);
    Step();
    keys.InjectKeyUp(Engine::Key::Q);
    Step();
    EXPECT_GT(home->GoldController()->RewardEffectMoveController()->CountFlying(), 0);
    // The coins are on their way but nothing is paid yet; the gold is there once they have had
    // time to land.
    EXPECT_EQ(Gold(), 0);
    StepSeconds(3);
    EXPECT_EQ(Gold(), Code::UIHome::DebugGold);
}

}  // namespace
}  // namespace Testing
