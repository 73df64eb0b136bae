/*
 * Exercises GameDataManager, which joins the tables, the saved records and the events of a
 * launched game. A test may first edit the fixture's rows or a preference, then calls SetUpHub,
 * which builds the tables from the rows as they stand, and from there acts on the hub's records
 * and checks values or the events sent. One test goes through Init instead, with table files in
 * the content folder. Saving is tested by launching again on the same data folder, after which the
 * hub has to be set up anew.
 */
#include <climits>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/events/EventManager.h"
#include "engine/base/Service.h"
#include "engine/services/Preferences.h"
#include "game/config/ABTesting.h"
#include "game/config/ConstantPool.h"
#include "game/config/RoomsEventDefine.h"
#include "game/config/UserEventDefine.h"
#include "game/data/DataFixture.h"
#include "game/data/FixtureTables.h"
#include "game/data/GameDataManager.h"
#include "game/data/GameStoryData.h"
#include "game/data/StoryStandIn.h"
#include "game/managers/GameStoryManager.h"
#include "sdk/SDKManager.h"

namespace Testing {
namespace {

using Code::GameDataManager;
using Code::UserEventDefine::ChangeScene;
using Code::UserEventDefine::GoldChange;
using ::testing::ElementsAre;
using ::testing::Pair;

class GameDataManagerTest : public DataFixture {
protected:
    // Only fills the rows and leaves the hub alone, so each test can still change them before the
    // set-up.
    GameDataManagerTest() {
        // The ids are out of order, so a sorted view can be told from table order. Guests[1] is
        // guest 2, the lowest id in play and so the one unlocked at first; guest 4 is in the group
        // that is normally left out.
        rows.Guests = {Guest(9, 0, "g1"), Guest(2, 5, "", 0, {{1, 3}, {1}}), Guest(5, 9, "g1"), Guest(4, 0, "g8")};
        rows.Props = {Prop(1, "Wash", {{0, true}}), Prop(3, "Lip", {{0, false}})};
        rows.Rooms = {Room(1, {{true, 0}, {false, 50}, {false, 30}}), Room(2, {{false, 40}, {false, 30}})};
        rows.Titles = Titles({10, 20});
        // Story 1002 and dialogue 5 each have two rows with another id between them, so lookups
        // must gather rows that are not neighbours.
        rows.Stories = {{.Id = 1002, .Content = "a"}, {.Id = 3001, .Content = "b"}, {.Id = 1002, .Content = "c"}};
        rows.Dialogues = {{.Id = 5, .Content = {"hi"}}, {.Id = 2, .Content = {"hello"}}, {.Id = 5, .Self = true}};
    }

    static GameDataManager& Hub() { return GameDataManager::Instance(); }
    void SetUpHub() { Hub().SetUp(rows.Build()); }

    /// The events of class `M` sent from now on, each as the text that `describe` makes of it.
    template <class M>
    std::shared_ptr<std::vector<std::string>> Watch(std::string (*describe)(const M&)) {
        // Shared between the caller and the listener, so the listener can still write to it after
        // the test has let go of its own pointer.
        auto seen = std::make_shared<std::vector<std::string>>();
        Core::EventManager::Instance().AddListener<M>(
            Core::EventListener([seen, describe](const Core::IEventMessage& message) {
                seen->push_back(describe(static_cast<const M&>(message)));
            }));
        return seen;
    }

    static std::string Describe(const ChangeScene& change) {
        return change.sceneName + " " + std::to_string(change.characterID);
    }
    static std::string Describe(const GoldChange& change) { return std::to_string(change.gold); }

    FixtureTables rows;
};

TEST_F(GameDataManagerTest, TheStartUpReadsTheTablesOfTheContentPackage) {
    for (const char* name : {"tbdialogueconfig", "tbstoryconfig", "tbactorinfo", "tbpropinfo", "tbroomsinfo"}) {
        AddLoose(std::string(name) + ".bytes", std::string(1, '\0'));
    }
    // One guest: id 3, every other field empty.
    AddLoose("tbguestinfo.bytes", std::string("\x01\x03") + std::string(13, '\0'));
    // Launches again once the table files are written, so the content path comes up with them in
    // place before Init reads them.
    Restart();
    Hub().Init();
    ASSERT_TRUE(Hub().Initialized());
    // The guest file is a count of 1, the id 3 and thirteen zero bytes, one for each remaining
    // field from NextUnlockId to the number of stages.
    EXPECT_EQ(Hub().CharacterConfig().GuestInfoMap().size(), 1u);
    EXPECT_EQ(Hub().GameData().MaxUnlockedGuestId(), 3);
}

TEST_F(GameDataManagerTest, TheGuestViewHoldsTheGuestsInPlayByAscendingId) {
    SetUpHub();
    std::vector<int> ids;
    for (const auto& [id, guest] : Hub().CharacterConfig().GuestInfoMap()) ids.push_back(id);
    EXPECT_THAT(ids, ElementsAre(2, 5, 9)) << "the group g8 is left out";
    // A first start unlocks the lowest id in play, not the first row, which is guest 9.
    EXPECT_EQ(Hub().GameData().UnlockCharactersID, std::vector<int>{2});
    // Compares addresses: the props are not filtered, so the view passes on the table's own map.
    EXPECT_EQ(&Hub().BeautyPropConfig().PropInfoMap(), &Hub().Tables().TbPropInfo().DataMap());

    // Both rows with id 5 come back in table order, although the row of dialogue 2 lies between
    // them.
    const auto lines = Hub().CharacterConfig().GetDialogueList(5);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]->Content, std::vector<std::string>{"hi"});
    EXPECT_TRUE(lines[1]->Self);
    // An id without dialogue gives an empty list, not an exception.
    EXPECT_TRUE(Hub().CharacterConfig().GetDialogueList(9).empty());
}

TEST_F(GameDataManagerTest, WithTheOlderGuestsTheGuestsWithoutAGroupAreLeftOutInstead) {
    // Has to be set before the hub is set up, because the guests in play are chosen there. Guest 4
    // of g8 then comes in and guest 2, which has no group, drops out.
    Engine::Service<Engine::Preferences>().SetString(Code::ABTesting::PreferenceKey, "2");
    SetUpHub();
    std::vector<int> ids;
    for (const auto& [id, guest] : Hub().CharacterConfig().GuestInfoMap()) ids.push_back(id);
    EXPECT_THAT(ids, ElementsAre(4, 5, 9));
}

TEST_F(GameDataManagerTest, AnswersFromTablesAndProgress) {
    SetUpHub();
    // The stages {1, 3} and {1} are joined into one list, and the repeated step keeps its second
    // place.
    EXPECT_THAT(Hub().GetCharacterStepNames(2), ElementsAre("Wash", "Lip", "Wash"));
    EXPECT_THROW(Hub().GetCharacterStepNames(4), Code::KeyNotFoundException) << "out of play";
    EXPECT_EQ(Hub().GetActorInfo()->Level, 1);
    // The title is looked up from the current level at each call, so writing the field is enough.
    Hub().GameData().ActorLevel = 2;
    EXPECT_EQ(Hub().GetActorInfo()->ReqExp, 20);
    EXPECT_FALSE(Hub().GlobalData().GetData(Code::ConstantPool::CurGuestId).has_value());
}

TEST_F(GameDataManagerTest, AnUpgradeIsAffordableFromTheCheapestFurnitureNotOwned) {
    SetUpHub();
    Code::GameGoldData& gold = Hub().GoldData();
    // The furniture not owned costs 50 and 30 in room 1 and 40 and 30 in room 2, so 29 is one
    // short of the cheapest.
    gold.AddGold(29, Code::GoldRewardType::Debug);
    EXPECT_FALSE(Hub().RoomsUpgrade());
    gold.AddGold(1, Code::GoldRewardType::Debug);
    EXPECT_TRUE(Hub().RoomsUpgrade()) << "exactly the price";

    auto& owned = Hub().GameData().RoomsItemUnlockDict;
    // Takes both items that cost 30. What is left costs 50 and 40, more than the 30 gold in hand.
    owned[1][2] = true;
    owned[2][1] = true;
    EXPECT_FALSE(Hub().RoomsUpgrade()) << "the cheapest left costs 40";
    for (auto& [room, items] : owned) {
        for (auto& [item, isOwned] : items) isOwned = true;
    }
    // With this much gold the price no longer matters, so the answer depends on ownership alone.
    gold.AddGold(1000, Code::GoldRewardType::Debug);
    EXPECT_FALSE(Hub().RoomsUpgrade()) << "everything is owned";
}

TEST_F(GameDataManagerTest, PlayMaxGoesToTheSalonWhenTheVisitHasBegunOrOpensWithATalk) {
    // Guest 2 is the only one unlocked, so PlayMax has to choose her and this flag decides how her
    // visit opens.
    rows.Guests[1].DialogueMain = false;
    SetUpHub();
    const auto changes = Watch<ChangeScene>(&Describe);
    Hub().PlayMax();
    EXPECT_TRUE(changes->empty()) << "a first visit without a salon talk begins with the phone chat";
    // The failed attempt to open the panel is the proof that the phone chat was chosen.
    EXPECT_EQ(Logs.Take("no panel UIDialogue"), 1) << "which these tables and loose files do not have";

    // Called for its side effect: asking for a position creates it, and from then on the visit
    // counts as begun.
    Hub().GameData().TryGetGuestState(2);
    Hub().PlayMax();
    EXPECT_THAT(*changes, ElementsAre("Main 2"));
}

TEST_F(GameDataManagerTest, AGuestWithASalonTalkStartsAtOnce) {
    rows.Guests[1].DialogueMain = true;
    SetUpHub();
    const auto changes = Watch<ChangeScene>(&Describe);
    Hub().PlayMax();
    EXPECT_THAT(*changes, ElementsAre("Main 2"));
}

TEST_F(GameDataManagerTest, AnAdIconRewardIsPaidInGold) {
    SetUpHub();
    const auto changes = Watch<GoldChange>(&Describe);
    SDK::SDKManager::ClaimVrexReward(25);
    SDK::SDKManager::ClaimVrexReward(25);
    EXPECT_EQ(Hub().GoldData().Gold(), 50);
    // The event carries the new total, not the amount added.
    EXPECT_THAT(*changes, ElementsAre("25", "50"));
}

TEST_F(GameDataManagerTest, GoldNeverGoesBelowZeroAndStopsAtTheLargestValue) {
    SetUpHub();
    Code::GameGoldData& gold = Hub().GoldData();
    const auto changes = Watch<GoldChange>(&Describe);
    gold.AddGold(30, Code::GoldRewardType::StepCompleteReward);
    EXPECT_FALSE(gold.CheckGoldEnough(31));
    // Spending 50 of 30 leaves 0 and not -20.
    gold.UseGold(50, Code::GoldUseType::BuyRoom);
    EXPECT_EQ(gold.Gold(), 0);
    gold.AddGold(INT_MAX, Code::GoldRewardType::ViewADReward);
    // The sum would overflow an int; the total stays at INT_MAX instead.
    gold.AddGold(INT_MAX, Code::GoldRewardType::ViewADReward);
    EXPECT_EQ(gold.Gold(), INT_MAX);
    EXPECT_TRUE(gold.CheckGoldEnough(INT_MAX));
    // Four calls give four events: the last one is sent even though the total did not change.
    EXPECT_THAT(*changes, ElementsAre("30", "0", std::to_string(INT_MAX), std::to_string(INT_MAX)));
}

TEST_F(GameDataManagerTest, EveryRecordSurvivesAQuitAndARelaunch) {
    SetUpHub();
    {
        // The values written below differ from what a fresh start over the same rows would give,
        // for example a second unlocked guest and items the tables mark as not owned, so finding
        // them again proves they came from the save.
        auto& data = Hub().GameData();
        data.UnlockCharactersID = {2, 5};
        data.BeautyPropUnlockInfoDict[3][0] = true;
        const auto state = data.TryGetGuestState(5);
        state->fullIndex = 0;
        state->halfIndex = 0;
        state->aloneRecord = {{11, 2}};
        state->multiRecord = {{12, {{0, 1}, {1, 3}}}};
        data.RoomsItemUnlockDict[2][0] = true;
        data.RoomsItemSelectDict[2] = 0;
        data.ActorLevel = 2;
        data.ActorExpUp = 7;
        data.PlayCount = 1;
        Hub().GoldData().AddGold(123, Code::GoldRewardType::Debug);
        Hub().AudioData().MusicVolume = -12.5f;
        Hub().AudioData().SoundVolume = -3;
        Hub().AudioData().VibrateIsOff = true;
        Hub().GameSystemData().RecordRedDot(Code::RedDotHint::Home2Rooms);
    }
    // Kept alive until after the quit, so that the record still exists when the records are saved.
    auto story = Code::GameStoryData::Create();
    story->RecordStoryID(1002);
    // Nothing saves by hand: the storage manager saves every record as the engine quits, the way the app ends.
    Quit();
    story.reset();
    Restart();

    // The same rows go in again, since the tables are not part of the save.
    SetUpHub();
    const auto& data = Hub().GameData();
    EXPECT_EQ(data.UnlockCharactersID, (std::vector<int>{2, 5}));
    EXPECT_TRUE(data.BeautyPropUnlockInfoDict.at(3).at(0));
    // The indexes are left out of the expected value because 0, the saved position, is also their
    // default.
    EXPECT_EQ(*data.GuestStateMap.at(5),
              (Code::GuestState{.aloneRecord = {{11, 2}}, .multiRecord = {{12, {{0, 1}, {1, 3}}}}}));
    EXPECT_TRUE(data.RoomsItemUnlockDict.at(2).at(0));
    EXPECT_EQ(data.RoomsItemSelectDict.at(2), 0);
    EXPECT_EQ(data.ActorLevel, 2);
    EXPECT_EQ(data.ActorExpUp, 7);
    EXPECT_EQ(data.PlayCount, 1);
    EXPECT_EQ(Hub().GoldData().Gold(), 123);
    // An exact comparison works, as -12.5 has an exact binary form and must come back unchanged.
    EXPECT_EQ(Hub().AudioData().MusicVolume, -12.5f);
    EXPECT_EQ(Hub().AudioData().SoundVolume, -3);
    EXPECT_TRUE(Hub().AudioData().VibrateIsOff);
    EXPECT_TRUE(Hub().GameSystemData().IsPending(Code::RedDotHint::Home2Rooms));
    // Story 1002 was recorded as shown and no longer waits; 3001 was not touched and still does.
    EXPECT_THAT(Code::GameStoryData::Create()->WaitTriggers, ElementsAre(Pair(1002, false), Pair(3001, true)));
}

TEST_F(GameDataManagerTest, TheSecondAndThirdTitlesPlayTheirStoryWhichRefreshesTheBarWhenItEnds) {
    // Three titles of 10 each, so every call with 10 below raises exactly one level.
    rows.Titles = Titles({10, 10, 10});
    SetUpHub();
    Code::GameStoryManager::Instance().Init();
    EndStoriesAtOnce();
    auto& data = Hub().GameData();
    // Notes the level at the moment of each event, which shows whether it came before or after the
    // level-up.
    const auto announced = std::make_shared<std::vector<int>>();
    Core::EventManager::Instance().AddListener<Code::RoomsEventDefine::RoomsItemUnlock>(
        Core::EventListener([announced, &data](const Core::IEventMessage&) { announced->push_back(data.ActorLevel); }));

    data.AddActorExp(10);
    EXPECT_THAT(*announced, ElementsAre(1, 2, 2)) << "at once, after the level-up, and when story 1002 has ended";
    EXPECT_FALSE(Code::GameStoryManager::Instance().GameStoryData().WaitTriggers.at(1002));

    announced->clear();
    // Reaching level 3 asks for story 1003, which has no rows. With no story to end, the third
    // refresh does not come and a log entry appears instead.
    data.AddActorExp(10);
    EXPECT_THAT(*announced, ElementsAre(2, 3)) << "the table has no story 1003";
    EXPECT_EQ(Logs.Take("重复剧情模式:1003"), 1);
}

TEST_F(GameDataManagerTest, StoriesStayPendingUntilShownOnce) {
    SetUpHub();
    auto story = Code::GameStoryData::Create();
    story->WaitTriggers[77] = true;  // a story the table has dropped since
    // One entry per story id: the two rows of 1002 share theirs.
    EXPECT_THAT(story->WaitTriggers, ElementsAre(Pair(77, true), Pair(1002, true), Pair(3001, true)));
    const auto lines = story->GetStoryList(1002);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]->Content, "a");
    EXPECT_EQ(lines[1]->Content, "c");
    EXPECT_TRUE(story->GetStoryList(5).empty());

    // An id without a story is refused and must not leave an entry behind.
    EXPECT_FALSE(story->RecordStoryID(5));
    EXPECT_FALSE(story->WaitTriggers.contains(5));
    EXPECT_TRUE(story->RecordStoryID(1002));
    // Recording a story a second time still succeeds and changes nothing.
    EXPECT_TRUE(story->RecordStoryID(1002));
    EXPECT_FALSE(story->WaitTriggers.at(1002));
    // Saved by hand here, because the record is released before the restart and would not be there
    // when the engine quits.
    story->Save();
    story.reset();

    rows.Stories.push_back({.Id = 2001});
    Restart();
    SetUpHub();
    // Loading merges the save with the table: the new story 2001 starts as waiting, 1002 stays
    // shown, and 77 is kept although no row has it.
    EXPECT_THAT(Code::GameStoryData::Create()->WaitTriggers,
                ElementsAre(Pair(77, true), Pair(1002, false), Pair(2001, true), Pair(3001, true)));
}

}  // namespace
}  // namespace Testing
