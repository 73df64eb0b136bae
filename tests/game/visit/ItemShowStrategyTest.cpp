#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/resources/ContentFixture.h"
#include "core/resources/ResManager.h"
#include "game/data/FixtureTables.h"
#include "game/data/GameDataManager.h"
#include "game/visit/MultipleStrategy.h"
#include "game/visit/SingleStrategy.h"

namespace Testing {
namespace {

/// Where each group of accessories goes: five groups, of which the test prop gives counts for three.
enum class Place { Ear, Nose, Neck, Head, Face };

/// Two guests, of the icon groups U1 and U3, and icons for every address that a strategy could ask for. Each icon
/// sprite is a picture whose width is its own number, so that a loaded icon tells which address it came from.
class ItemShowStrategyTest : public ContentFixture {
protected:
    static constexpr int U1Guest = 1;
    static constexpr int U3Guest = 3;

    ItemShowStrategyTest() {
        int width = 1;
        for (const std::string prefix : {"U1_Hair_", "U3_Hair_", "U1_Ear_", "U1_Neck_", "U1_Nose_"}) {
            for (int i = 0; i < 5; ++i) {
                AddSprite(prefix + std::to_string(i), width, 1);
                _widths[prefix + std::to_string(i)] = width++;
            }
        }
        AddLoose("RedDot.template", R"({"name": "RedDot", "layer": "UI", "transform": {"type": "RectTransform"}})");
        StartContent();
        FixtureTables tables;
        for (const auto& [id, group] : {std::pair{U1Guest, "U1"}, std::pair{U3Guest, "U3"}}) {
            Code::GuestInfo guest = Guest(id, 0, "", id);
            guest.UGroup = group;
            tables.Guests.push_back(guest);
        }
        Code::GameDataManager::Instance().SetUp(tables.Build());
        _hair = Prop(7, "Hair", {{0, true}, {1, false}, {2, true}});
        _hair.UCount = {{"U1", {4}}, {"U2", {3}}};
    }

    /// The addresses of the loaded icons, in list order.
    std::vector<std::string> Loaded(Code::IItemShowStrategy& strategy) {
        bool isLoaded = false;
        Engine::Scope scope;
        scope.Run([&]() -> Engine::Task<> {
            co_await strategy.LoadIcon();
            isLoaded = true;
        });
        EXPECT_TRUE(StepUntil([&] { return isLoaded; }, 5));
        std::vector<std::string> addresses;
        for (const std::shared_ptr<Engine::Sprite>& icon : strategy.IconList()) {
            std::string found = "none";
            for (const auto& [address, width] : _widths) {
                if (icon && static_cast<int>(icon->TextureRect().Size().x) == width) found = address;
            }
            addresses.push_back(found);
        }
        return addresses;
    }

    Code::PropInfo _hair;
    std::map<std::string, int> _widths;
};

TEST_F(ItemShowStrategyTest, TheSingleListsCountAndFindTheirIconsByGuestOrByProp) {
    // The guest's group in the prop's counts.
    Code::SingleStrategy byGuest(*Code::GameDataManager::Instance().CharacterConfig().Find(U1Guest), _hair, nullptr);
    EXPECT_EQ(Loaded(byGuest), (std::vector<std::string>{"U1_Hair_0", "U1_Hair_1", "U1_Hair_2", "U1_Hair_3"}));
    // A group without counts: one item per unlock entry, under its own group.
    Code::SingleStrategy other(*Code::GameDataManager::Instance().CharacterConfig().Find(U3Guest), _hair, nullptr);
    EXPECT_EQ(Loaded(other), (std::vector<std::string>{"U3_Hair_0", "U3_Hair_1", "U3_Hair_2"}));
    // For everyone alike: one item per unlock entry, under the first group of the counts.
    Code::SingleStrategy byProp(_hair, nullptr);
    EXPECT_EQ(Loaded(byProp), (std::vector<std::string>{"U1_Hair_0", "U1_Hair_1", "U1_Hair_2"}));
    EXPECT_EQ(byProp.SelectMode(), Code::SelectMode::Single);
}

TEST_F(ItemShowStrategyTest, TheGroupsOfAMultipleListFollowOneAnotherAndAGroupWithoutItemsKeepsItsNumber) {
    Code::PropInfo parts = Prop(8, "FacePart");
    parts.UCount = {{"U1", {2, 0, 3}}};
    std::vector<int> chosen;
    Code::MultipleStrategy strategy(*Code::GameDataManager::Instance().CharacterConfig().Find(U1Guest), parts,
                                    std::type_identity<Place>{}, [&](int item) { chosen.push_back(item); });
    EXPECT_EQ(Loaded(strategy),
              (std::vector<std::string>{"U1_Ear_0", "U1_Ear_1", "U1_Neck_0", "U1_Neck_1", "U1_Neck_2"}));
    const std::vector<std::pair<int, int>> places{{0, 0}, {0, 1}, {2, 0}, {2, 1}, {2, 2}};
    for (int item = 0; item < 5; ++item) {
        EXPECT_EQ(strategy.PathIndex(item), places[static_cast<std::size_t>(item)].first);
        EXPECT_EQ(strategy.ItemIndex(item), places[static_cast<std::size_t>(item)].second);
    }
    EXPECT_THROW(strategy.PathIndex(5), Engine::Error);

    // One pick per group: the screen records it in the strategy.
    int group = -1;
    EXPECT_FALSE(strategy.Multiple_CheckPropEnumIsSelect(3, group));
    EXPECT_EQ(group, 2);
    strategy.Multiple_SelectPropEnum(group, 3);
    EXPECT_TRUE(strategy.Multiple_CheckPropEnumIsSelect(4, group));
    strategy.Multiple_RemoveSelectPropEnum(group);
    EXPECT_TRUE(strategy.Multiple_Index().empty());
    strategy.SelectedBack()(4);
    EXPECT_EQ(chosen, std::vector<int>{4});
}

TEST_F(ItemShowStrategyTest, ReleaseGivesBackEachIcon) {
    Code::SingleStrategy strategy(_hair, nullptr);
    Loaded(strategy);
    std::vector<int> ids;
    for (const auto& icon : strategy.IconList()) ids.push_back(icon->InstanceId());
    ASSERT_EQ(ids.size(), 3u);
    for (const int id : ids) EXPECT_TRUE(Core::ResManager::Instance().IsRecorded(id));
    strategy.Release();
    EXPECT_TRUE(strategy.IconList().empty());
    for (const int id : ids) EXPECT_FALSE(Core::ResManager::Instance().IsRecorded(id));
}

}  // namespace
}  // namespace Testing
