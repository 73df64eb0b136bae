/*
 * Checks how the progress record GameData is made from the tables and a possible save, and how
 * finished visits and experience change it. A test edits the rows and, where it needs one, writes
 * a save, and only then calls Load, because the two are merged when the record is created. After
 * that it works on the record directly, without GameDataManager.
 */
#include <memory>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/events/EventManager.h"
#include "engine/base/Json.h"
#include "engine/base/Service.h"
#include "engine/services/SaveFiles.h"
#include "game/config/RoomsEventDefine.h"
#include "game/data/FixtureTables.h"
#include "game/data/GameData.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

using Code::GameData;
using Code::GuestState;
using ::testing::ElementsAre;
using ::testing::Pair;
using Owned = std::map<int, std::map<int, bool>>;

class GameDataTest : public EngineTest {
protected:
    GameDataTest() {
        // In play are 3, 7 and 12; guest 20 belongs to the left-out group g8. Guest 7 leads to 20,
        // which gives a chain that ends at a guest out of play.
        rows.Guests = {Guest(12, 0), Guest(3, 7, "", 0, {{1, 2}, {3}}), Guest(7, 20), Guest(20, 0, "g8")};
        rows.Props = {Prop(1, "Wash", {{0, true}, {1, false}}), Prop(2, "Mask"),
                      Prop(3, "Lip", {{0, false}, {5, true}})};
        rows.Rooms = {Room(1, {{true, 0}, {false, 50}, {false, 30}}), Room(2, {{false, 40}, {false, 40}})};
        rows.Titles = Titles({10, 20, 30, 40, 50});
    }

    /// The record over the rows as they stand now.
    std::unique_ptr<GameData> Load() {
        // The tables and the guest view are members so that they outlive the record made from
        // them. A further Load replaces both, so drop a record from an earlier call before using
        // the new one.
        _tables = std::make_unique<Code::Tables>(rows.Build());
        // With false the guests of group g8 are out of play and those without a group are in.
        _guests = std::make_unique<Code::CharacterConfig>(*_tables, false);
        return GameData::Create(*_tables, *_guests);
    }

    /// What an earlier version of the game left in the save file.
    static void SaveBefore(const Engine::Json& saved) {
        auto& saves = Engine::Service<Engine::SaveFiles>();
        saves.SaveValue("DefaultKey", saved, "GameData", saves.MakeSettings());
    }

    FixtureTables rows;

private:
    std::unique_ptr<Code::Tables> _tables;
    std::unique_ptr<Code::CharacterConfig> _guests;
};

TEST_F(GameDataTest, AFirstStartUnlocksTheFirstGuestAndTakesItemsFurnitureAndTitleFromTheTables) {
    const auto data = Load();
    // Guest 3 has the lowest id in play, although guest 12 is the first row.
    EXPECT_THAT(data->UnlockCharactersID, ElementsAre(3));
    EXPECT_EQ(data->MaxUnlockedGuestId(), 3);
    EXPECT_EQ(data->GetGuestLevel(7), 5);
    EXPECT_EQ(data->BeautyPropUnlockInfoDict, (Owned{{1, {{0, true}, {1, false}}}, {3, {{0, false}, {5, true}}}}))
        << "a step without items has no entry";
    EXPECT_EQ(data->RoomsItemUnlockDict,
              (Owned{{1, {{0, true}, {1, false}, {2, false}}}, {2, {{0, false}, {1, false}}}}));
    // Room 1 starts with its owned item 0 selected; room 2 owns nothing, which is stored as -1.
    EXPECT_EQ(data->RoomsItemSelectDict, (std::map<int, int>{{1, 0}, {2, -1}}));
    EXPECT_EQ(data->ActorLevel, 1);
    EXPECT_EQ(data->ActorExpUp, 0);
    EXPECT_TRUE(data->GuestStateMap.empty());
    EXPECT_EQ(data->PlayCount, 0);
}

TEST_F(GameDataTest, AnOlderSaveGainsWhatTheTablesAddedAndKeepsWhatThePlayerOwns) {
    rows.Guests = {Guest(1, 2), Guest(2, 3), Guest(3, 0)};
    SaveBefore(
        {{"UnlockCharactersID", {0, 1, 2}},
         {"BeautyPropUnlockInfoDict", {{"1", {{"0", true}, {"1", true}}}, {"3", {{"0", true}}}, {"9", {{"4", true}}}}},
         {"RoomsItemUnlockDict", {{"1", {{"1", true}}}}},
         {"RoomsItemSelectDict", {{"1", 1}}},
         {"ActorLevel", 0},
         {"ActorExpUp", 7},
         {"PlayCount", 1}});
    const auto data = Load();
    // The saved ids 0, 1, 2 each move up by one.
    EXPECT_THAT(data->UnlockCharactersID, ElementsAre(1, 2, 3)) << "ids counted from 0 before";
    EXPECT_EQ(data->BeautyPropUnlockInfoDict,
              (Owned{{1, {{0, true}, {1, true}}}, {3, {{0, true}, {5, true}}}, {9, {{4, true}}}}))
        << "bought items stay, new ones come with the table's value, steps no longer in the table stay untouched";
    // Item 1 of room 1 stays bought although the table says false; the items and the room missing
    // from the save come from the table.
    EXPECT_EQ(data->RoomsItemUnlockDict,
              (Owned{{1, {{0, true}, {1, true}, {2, false}}}, {2, {{0, false}, {1, false}}}}));
    EXPECT_EQ(data->RoomsItemSelectDict, (std::map<int, int>{{1, 1}, {2, -1}}));
    // Level 0 is no row of the title table, so the record starts at level 1 and the saved 7
    // experience is dropped.
    EXPECT_EQ(data->ActorLevel, 1);
    EXPECT_EQ(data->ActorExpUp, 0) << "no title yet: the first one, from nothing";
    EXPECT_EQ(data->PlayCount, 1);
}

TEST_F(GameDataTest, SavedGuestsLevelsAndVisitPositionsTheTablesNoLongerHoldFallBackToTheNearestValidOnes) {
    SaveBefore(
        {{"UnlockCharactersID", {3, 5, 9, 7, 20}},
         {"GuestStateMap",
          {{"3",
            {{"fullIndex", 1}, {"halfIndex", 0}, {"aloneRecord", {{"5", 2}}}, {"multiRecord", Engine::Json::object()}}},
           {"7",
            {{"fullIndex", 0}, {"halfIndex", 1}, {"aloneRecord", {{"1", 4}}}, {"multiRecord", Engine::Json::object()}}},
           {"12",
            {{"fullIndex", -1},
             {"halfIndex", 0},
             {"aloneRecord", Engine::Json::object()},
             {"multiRecord", Engine::Json::object()}}},
           {"20",
            {{"fullIndex", 4},
             {"halfIndex", 0},
             {"aloneRecord", Engine::Json::object()},
             {"multiRecord", Engine::Json::object()}}},
           {"30", nullptr}}},
         {"ActorLevel", 9},
         {"ActorExpUp", 4},
         {"PlayCount", 1}});
    const auto data = Load();
    // One by one, 3, 5, 9, 7, 20 become 3, 3, 7, 7, 12; repeats are then merged and the ids
    // sorted.
    EXPECT_THAT(data->UnlockCharactersID, ElementsAre(3, 7, 12))
        << "5 lies as near 3 as 7 and takes the smaller; 9 is nearest 7; 20 is out of play and nearest 12";
    // There are five titles, so the saved level 9 comes down to the last one. Unlike with level 0,
    // the experience is kept.
    EXPECT_EQ(data->ActorLevel, 5);
    EXPECT_EQ(data->ActorExpUp, 4);
    EXPECT_EQ(data->PlayCount, 1);

    ASSERT_THAT(data->GuestStateMap, ::testing::SizeIs(4)) << "a saved null is dropped";
    // Position (1, 0) is step 3, the only step of the guest's second stage, so it is valid and
    // stays with its records.
    EXPECT_EQ(*data->GuestStateMap.at(3), (GuestState{.fullIndex = 1, .aloneRecord = {{5, 2}}}));
    EXPECT_EQ(*data->GuestStateMap.at(7), GuestState{}) << "guest 7 has one step: the visit starts over";
    // A negative stage index resets the visit as well.
    EXPECT_EQ(*data->GuestStateMap.at(12), GuestState{});
    EXPECT_EQ(data->GuestStateMap.at(20)->fullIndex, 4) << "a guest out of play is left alone";
}

TEST_F(GameDataTest, AVisitPositionIsMadeOnFirstUseAndOutlivesItsRemoval) {
    const auto data = Load();
    // The record and the caller share this object, so the change made through the pointer is seen
    // by the next lookup.
    const Code::GuestStatePtr state = data->TryGetGuestState(7);
    state->halfIndex = 2;
    EXPECT_EQ(data->TryGetGuestState(7), state);
    data->TryRemoveGuestState(7);
    // Removing a position that is already gone does nothing.
    data->TryRemoveGuestState(7);
    EXPECT_FALSE(data->GuestStateMap.contains(7));
    EXPECT_EQ(state->halfIndex, 2) << "the visit driver may still hold it";
    // Asking again after the removal makes a fresh position, not the one still held here.
    EXPECT_EQ(*data->TryGetGuestState(7), GuestState{});
}

TEST_F(GameDataTest, FinishingAVisitUnlocksTheNextGuestOnlyWhenItIsInPlayAndNew) {
    rows.Guests = {Guest(3, 7), Guest(7, 20), Guest(12, 0), Guest(20, 0, "g8")};
    struct Case {
        std::vector<int> unlocked;
        int finished;
        bool result;
        std::vector<int> after;
    };
    const Case cases[] = {
        {{3}, 3, true, {3, 7}},
        {{3, 7}, 3, false, {3, 7}},           // already unlocked
        {{3, 7}, 7, false, {3, 7}},           // leads to a guest out of play
        {{3, 7, 12}, 12, false, {3, 7, 12}},  // leads nowhere
        {{3}, 7, false, {3}},                 // not unlocked itself
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.finished);
        auto data = Load();
        data->UnlockCharactersID = c.unlocked;
        // Creates a position first, so the check below can see that finishing removes it whether
        // or not a guest is unlocked.
        data->TryGetGuestState(c.finished);
        EXPECT_EQ(data->TryUnlockNextGuest(c.finished), c.result);
        EXPECT_EQ(data->UnlockCharactersID, c.after);
        EXPECT_FALSE(data->GuestStateMap.contains(c.finished));
        // Each case loads a new record that counts from 0, and the finished visit counts even when
        // it unlocks nobody.
        EXPECT_EQ(data->PlayCount, 1);
    }

    auto data = Load();
    // Guest 20 is not in the view of guests in play, so looking her up fails.
    EXPECT_THROW(data->TryUnlockNextGuest(20), Code::KeyNotFoundException);
    data->PlayCount = 2;
    std::vector<int> counts;
    for (int i = 0; i < 3; ++i) {
        data->TryUnlockNextGuest(12);
        counts.push_back(data->PlayCount);
    }
    // The count runs from 0 to 3 and then starts again: from 2 it goes to 3, 0 and 1.
    EXPECT_THAT(counts, ElementsAre(3, 0, 1));
}

TEST_F(GameDataTest, ExperienceRaisesTheTitleOneLevelACallAndTheBarIsAnnouncedAfterEachLevelUp) {
    const auto data = Load();
    std::vector<std::pair<int, int>> announced;
    // The listener refers to the record and the list of this test, so it reads the values as they
    // are when the event is sent.
    Core::EventManager::Instance().AddListener<Code::RoomsEventDefine::RoomsItemUnlock>(Core::EventListener(
        [&](const Core::IEventMessage&) { announced.emplace_back(data->ActorLevel, data->ActorExpUp); }));

    data->ActorLevel = 3;
    data->ActorExpUp = 75;
    data->AddActorExp(0);
    // Level 3 needs 30, so 75 leaves 45 at level 4. That would cover the 40 for level 5 too, but a
    // call raises one level at most.
    EXPECT_THAT(announced, ElementsAre(Pair(3, 75), Pair(4, 45))) << "the excess is kept, enough for one more";
    announced.clear();
    data->AddActorExp(-5);
    // The negative amount takes nothing away: 45 - 40 = 5. Had it counted, 0 would be left.
    EXPECT_THAT(announced, ElementsAre(Pair(4, 45), Pair(5, 5)));
    // The share of the current requirement: 5 of the 50 that level 5 needs.
    EXPECT_FLOAT_EQ(data->GetActorExp(), 0.1f);

    announced.clear();
    data->AddActorExp(100);
    // There is no level-up, so only the first announcement is sent, with 5 + 100 = 105.
    EXPECT_THAT(announced, ElementsAre(Pair(5, 105))) << "the last level grows no further";
    // At the last level the share can pass 1: 105 / 50 = 2.1.
    EXPECT_FLOAT_EQ(data->GetActorExp(), 2.1f);
}

}  // namespace
}  // namespace Testing
