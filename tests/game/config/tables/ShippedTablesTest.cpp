/*
 * Loads the baked tables from the loose content folder and checks that the title rows count up
 * from level 1 without gaps, each with a text and a higher experience requirement than the row
 * before.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/Files.h"
#include "game/config/tables/Tables.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

/// The tables that the build baked from content/tables, read as the game reads them.
class ShippedTablesTest : public EngineTest {
protected:
    Code::Tables Load() const {
        return Code::Tables([this](const std::string& name) {
            return Code::ByteBuf(Engine::Files::Read(Folders.ContentDir / "loose" / (name + ".bytes")));
        });
    }
};

TEST_F(ShippedTablesTest, TitlesRiseFromLevelOneWithGrowingRequirements) {
    const Code::Tables tables = Load();
    const auto& titles = tables.TbActorInfo().DataList();
    ASSERT_FALSE(titles.empty());
    for (std::size_t i = 0; i < titles.size(); ++i) {
        EXPECT_EQ(titles[i]->Level, static_cast<int>(i) + 1);
        EXPECT_FALSE(titles[i]->Title.empty());
        // The first row is compared with 0, so even level 1 must ask for some experience.
        EXPECT_GT(titles[i]->ReqExp, i == 0 ? 0 : titles[i - 1]->ReqExp) << titles[i]->Title;
    }
}

}  // namespace
}  // namespace Testing
