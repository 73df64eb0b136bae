/*
 * Checks how text cells of the tables become colours and types. Colours are written in HTML
 * notation or as numbers separated by commas, and types are looked up by their full name in the
 * engine's registry.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/GameTypes.h"
#include "game/Init.h"
#include "game/config/tables/ByteBuf.h"
#include "game/config/tables/ExternalTypeUtil.h"

namespace Testing {
namespace {

using Code::ExternalTypeUtil;
using Engine::Color;

TEST(ExternalTypeUtilTest, ReadsColourCells) {
    struct Case {
        const char* Text;
        Color Expected;
    };
    // In the short form each digit is doubled, so the alpha 8 of "#0f08" is 0x88, or 136. The list
    // form needs at least three numbers, takes alpha as 1 when there is no fourth, and ignores
    // parts after that.
    const Case cases[] = {
        {"", {0, 0, 0, 0}},
        {"#FF000080", {1, 0, 0, 128 / 255.0f}},
        {"#0f08", {0, 1, 0, 136 / 255.0f}},
        {"#336699", {0.2f, 0.4f, 0.6f, 1}},
        {"Orange", {1, 165 / 255.0f, 0, 1}},
        {"0.5,0.5,0.5", {0.5f, 0.5f, 0.5f, 1}},
        {" 0.1, 0.2 ,+0.3,0.4,junk", {0.1f, 0.2f, 0.3f, 0.4f}},
        {"1,0", {1, 1, 1, 1}},
        // Not HTML notation, and no commas: white.
        {"#12345", {1, 1, 1, 1}},
        {"sunset", {1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        const Color color = ExternalTypeUtil::NewColor(c.Text);
        EXPECT_NEAR(color.r, c.Expected.r, 1e-6) << c.Text;
        EXPECT_NEAR(color.g, c.Expected.g, 1e-6) << c.Text;
        EXPECT_NEAR(color.b, c.Expected.b, 1e-6) << c.Text;
        EXPECT_NEAR(color.a, c.Expected.a, 1e-6) << c.Text;
    }
}

TEST(ExternalTypeUtilTest, AColourPartThatIsNoNumberFails) {
    // With enough parts, a bad one throws instead of giving white. The empty part after the last
    // comma of "1,1," counts as a bad number.
    for (const char* text : {"0.5,rose,1", "1,1,", "1,1,1,0.5x"}) {
        EXPECT_THROW(ExternalTypeUtil::NewColor(text), Code::SerializationException) << text;
    }
}

TEST(ExternalTypeUtilTest, FindsTypesByFullNameOnly) {
    // Fills the registry; the lookup of "Code.Init" depends on it.
    Code::RegisterTypes();
    const Engine::TypeInfo* init = ExternalTypeUtil::NewType("Code.Init");
    ASSERT_NE(init, nullptr);
    // The same object is expected, so type infos can be compared by pointer.
    EXPECT_EQ(init, Engine::Types::Find(typeid(Code::Init)));
    EXPECT_EQ(ExternalTypeUtil::NewType("Init"), nullptr);
    EXPECT_EQ(ExternalTypeUtil::NewType("Code.Fsm_Nothing"), nullptr);
    EXPECT_EQ(ExternalTypeUtil::NewType(""), nullptr);
}

}  // namespace
}  // namespace Testing
