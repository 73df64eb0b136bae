/*
 * Checks how lock elements in an SVG text are expanded into plain shapes. Most tests compare the
 * expanded text; the first also renders it and probes the alpha of single points, to see that the
 * shape follows the spine. Each drawing is made by one helper, which fixes the line that the body
 * starts on and defines the gradients that the locks are filled with.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bake/Locks.h"
#include "bake/SvgRender.h"
#include "engine/base/Error.h"

namespace Testing {
namespace {

using Bake::ExpandLocks;
using ::testing::HasSubstr;
using ::testing::Not;

std::string Svg(const std::string& body) {
    return "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 300 100'>\n"
           "<defs><linearGradient id='hair'><stop stop-color='#7a4127'/></linearGradient>"
           "<linearGradient id='sheen'><stop stop-color='#e0a46e'/></linearGradient></defs>\n" +
           body + "\n</svg>";
}

/// At a point of the drawing; nothing outside the cropped picture.
std::uint8_t AlphaAt(const Bake::RenderedImage& image, int x, int y) {
    // The picture is cropped, so a point of the drawing is shifted by the picture's origin to find
    // its pixel.
    const int column = x + image.OriginX, row = y + image.OriginY;
    if (column < 0 || row < 0 || column >= image.Width || row >= image.Height) return 0;
    // Four bytes a pixel, row by row, with alpha as the last. The cast comes first so that the
    // product is computed in the wider type.
    return image.Rgba[(static_cast<std::size_t>(row) * image.Width + column) * 4 + 3];
}

TEST(LocksTest, ALockIsFourPassesAroundItsSpine) {
    const std::string svg = Svg("<lock id='L' class='front' spine='10 50 0, 150 50 40, 290 50 0' seed='4'/>");
    const std::string expanded = ExpandLocks(svg, "a.svg");
    EXPECT_THAT(expanded, HasSubstr("<g id=\"L\" class=\"front\">"));
    for (const char* pass : {"lockBase", "lockSheen", "lockDark", "lockLight"}) {
        EXPECT_THAT(expanded, HasSubstr(std::string("class=\"") + pass + "\"")) << pass;
    }
    EXPECT_THAT(expanded, HasSubstr("fill=\"url(#hair)\""));
    EXPECT_THAT(expanded, HasSubstr("fill=\"url(#sheen)\""));
    EXPECT_THAT(expanded, Not(HasSubstr("<lock")));
    EXPECT_TRUE(expanded.starts_with(svg.substr(0, svg.find("<lock")))) << "what lies around it is kept";

    // The lock is as wide as its spine says in the middle and tapers to its ends.
    const Bake::RenderedImage image = Bake::RenderSvg({.Svg = expanded, .Layer = "L", .File = "a.svg"});
    // The spine passes (150, 50) with a width of 40, so the lock covers about y = 30 to 70 there:
    // 33 is inside and 28 outside.
    EXPECT_GT(AlphaAt(image, 150, 50), 200);
    EXPECT_GT(AlphaAt(image, 150, 33), 200) << "within the 40 units of its width";
    EXPECT_EQ(AlphaAt(image, 150, 28), 0) << "and no further";
    EXPECT_NEAR(image.Height, 40, 2) << "the picture is cropped to it";
    // This point is 15 units above the spine. It would be inside the lock at its full half width
    // of 20, but not this close to the end.
    EXPECT_EQ(AlphaAt(image, 40, 35), 0) << "narrower near the tip";
    EXPECT_NEAR(image.Width, 280, 4) << "from end to end of the spine";
}

TEST(LocksTest, TheSameSeedDrawsTheSameStrands) {
    const auto lock = [](const std::string& seed) {
        return ExpandLocks(Svg("<lock spine='0 0 20, 100 80 60, 200 60 0' seed='" + seed + "'/>"), "a.svg");
    };
    EXPECT_EQ(lock("1"), lock("1"));
    EXPECT_NE(lock("1"), lock("2"));
}

TEST(LocksTest, TheNumberOfStrandsFollowsTheLock) {
    // Counts the strands in the dark pass. Each strand starts with its own move command, so the
    // number of 'M' between the class attribute and the end of the element is the number of
    // strands. Without a dark pass the count is 0.
    const auto paths = [](const std::string& lock) {
        const std::string expanded = ExpandLocks(Svg(lock), "a.svg");
        const std::size_t at = expanded.find("class=\"lockDark\"");
        if (at == std::string::npos) return 0L;
        const std::size_t end = expanded.find("/>", at);
        return static_cast<long>(
            std::count(expanded.begin() + static_cast<long>(at), expanded.begin() + static_cast<long>(end), 'M'));
    };
    // A given number wins over the one derived from the width: the same spine without it has 9
    // strands.
    EXPECT_EQ(paths("<lock spine='0 0 10, 100 0 140, 200 0 0' strands='5'/>"), 5);
    EXPECT_EQ(paths("<lock spine='0 0 10, 100 0 140, 200 0 0'/>"), 9) << "a broad lock has many";
    EXPECT_EQ(paths("<lock spine='0 0 10, 100 0 30, 200 0 0'/>"), 2) << "a thin one few";
    const std::string bare = ExpandLocks(Svg("<lock spine='0 0 10, 100 0 30, 200 0 0' strands='0'/>"), "a.svg");
    EXPECT_THAT(bare, HasSubstr("lockBase"));
    EXPECT_THAT(bare, Not(HasSubstr("lockSheen"))) << "a fold or a crease is the lock alone";
}

TEST(LocksTest, LeavesCommentsAndOtherElementsAlone) {
    // The lock in the comment has only one point and would raise an error if it were read. The
    // locket checks that the whole element name is compared and not just its beginning.
    const std::string svg = Svg("<!-- <lock spine='0 0 1'/> --><locket x='1'/><rect width='4' height='4'/>");
    EXPECT_EQ(ExpandLocks(svg, "a.svg"), svg);
}

TEST(LocksTest, ABadLockIsNamedWithItsLine) {
    // In the case of two numbers, the message quotes the point as it stands after the comma, with
    // its leading space.
    const struct {
        const char* What;
        std::string Lock;
        const char* Error;
    } cases[] = {
        {"not empty", "<lock spine='0 0 1, 9 9 0'></lock>", "a.svg:3: a lock is one empty element"},
        {"no spine", "<lock seed='1'/>", "a.svg:3: a lock needs a spine"},
        {"one point", "<lock spine='0 0 10'/>", "a.svg:3: a spine has two points at the least"},
        {"two numbers", "<lock spine='0 0 10, 5 5'/>", "a.svg:3: a spine's point is \"x y width\", not \" 5 5\""},
        {"a negative width", "<lock spine='0 0 10, 5 5 -1'/>", "a.svg:3: a lock's width cannot be below 0"},
        {"an open value", "<lock spine='0 0 10/>", "a.svg:3: a lock's attribute is not closed"},
    };
    for (const auto& c : cases) {
        try {
            ExpandLocks(Svg(c.Lock), "a.svg");
            ADD_FAILURE() << c.What << ": no error";
        } catch (const Engine::Error& error) {
            EXPECT_THAT(error.what(), HasSubstr(c.Error)) << c.What;
        }
    }
}

}  // namespace
}  // namespace Testing
