/*
 * Checks the addresses that AssetPath builds for guest models, item icons and item sprites. They
 * are joined with underscores from fields of the guest and prop tables, which the fixture's
 * constructor hands to GameDataManager before each test. Unknown ids and empty parts still give an
 * address, in a shortened form.
 */
#include <gtest/gtest.h>

#include "game/config/AssetPath.h"
#include "game/config/ConstantPool.h"
#include "game/data/DataFixture.h"
#include "game/data/FixtureTables.h"
#include "game/data/GameDataManager.h"

namespace Testing {
namespace {

using Code::AssetPath;

class AssetPathTest : public DataFixture {
protected:
    AssetPathTest() {
        FixtureTables rows;
        rows.Guests = {Guest(1, 0, "", 2), Guest(2, 0, "g2", 3), Guest(3, 0, "g8", 4)};
        rows.Guests[1].UGroup = "u1";
        rows.Props = {Prop(10, "EyeLine"), Prop(11, "Blush")};
        // The flag under a guest's group decides whether the guest's index joins the sprite
        // address. The empty group can have a flag of its own.
        rows.Props[0].GIndex = {{"g2", true}, {"", true}};
        rows.Props[1].GIndex = {{"g2", false}};
        // Comes last, since Build has to see the finished rows.
        Code::GameDataManager::Instance().SetUp(rows.Build());
    }
};

TEST_F(AssetPathTest, AGuestsModelIsAddressedByItsGroupAndIndex) {
    EXPECT_EQ(AssetPath::GetGuestPrefabPath(1), "Guest_2");
    EXPECT_EQ(AssetPath::GetGuestPrefabPath(2), "Guest_g2_3");
    EXPECT_EQ(AssetPath::GetGuestPrefabPath(3), "Guest") << "g8 is out of play";
    EXPECT_EQ(AssetPath::GetGuestPrefabPath(99), "Guest");
}

TEST_F(AssetPathTest, ItemIconsAndSpritesJoinTheGuestsPartsWithTheStepsOwn) {
    EXPECT_EQ(AssetPath::GetPropIconPath(2, "EyeLine"), "u1_EyeLine_");
    EXPECT_EQ(AssetPath::GetPropIconPath(1, "EyeLine"), "EyeLine_");
    EXPECT_EQ(AssetPath::GetPropIconPath(2, ""), "u1_");
    EXPECT_EQ(AssetPath::GetPropIconPath(99, "EyeLine"), "_");

    const std::string eyeLine = Code::ConstantPool::EyeLinePrefix_L;
    // Group g2, index 3 because prop 10 has a true flag for g2, then the prefix and the number 4.
    EXPECT_EQ(AssetPath::GetPropItemPath(2, 10, eyeLine, 4), "g2_3_EyeLineL_4");
    EXPECT_EQ(AssetPath::GetPropItemPath(2, 11, eyeLine, 4), "g2_EyeLineL_4") << "the step's flag is false for g2";
    EXPECT_EQ(AssetPath::GetPropItemPath(1, 10, eyeLine, 4), "2_EyeLineL_4") << "the flag of the empty group";
    EXPECT_EQ(AssetPath::GetPropItemPath(1, 11, eyeLine, 4), "EyeLineL_4") << "no flag for the empty group";
    EXPECT_EQ(AssetPath::GetPropItemPath(2, 99, eyeLine, 4), "g2_EyeLineL_4");
    // An empty prefix takes the number with it.
    EXPECT_EQ(AssetPath::GetPropItemPath(2, 10, "", 4), "g2_3");
    // A negative number is raised to 0.
    EXPECT_EQ(AssetPath::GetPropItemPath(2, 10, eyeLine, -3), "g2_3_EyeLineL_0");
    EXPECT_EQ(AssetPath::GetPropItemPath(99, 10, eyeLine, 1), "EyeLineL_1");
}

}  // namespace
}  // namespace Testing
