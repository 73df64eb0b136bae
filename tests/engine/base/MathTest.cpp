/*
 * Pins down the conventions of the math helpers: hex color forms, the order and range of Euler
 * angles, and what rectangles, clamping and interpolation give for degenerate input. Rotations are
 * compared by their effect on a vector or by a quaternion dot product, because different angles
 * can describe the same turn.
 */
#include <gtest/gtest.h>

#include "engine/base/Math.h"

namespace {

using namespace Engine;

TEST(MathTest, ColorsReadFromHex) {
    struct Case {
        const char* text;
        std::optional<Color> expected;
    };
    // Short forms double each digit, so the 8 in "#0f08" is 0x88 = 136, and "#ff00" is four digits
    // with alpha 0, not a truncated long form. Five digits, a missing # or a non-hex digit give no
    // color.
    const Case cases[] = {
        {"#ff0000", Color{1, 0, 0, 1}},
        {"#00ff0080", Color{0, 1, 0, 128 / 255.0f}},
        {"#fFf", Color{1, 1, 1, 1}},
        {"#0f08", Color{0, 1, 0, 136 / 255.0f}},
        {"ff0000", std::nullopt},
        {"#ff00", Color{1, 1, 0, 0}},
        {"#ff000", std::nullopt},
        {"#gg0000", std::nullopt},
        {"", std::nullopt},
        {"#", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(Color::FromHex(c.text), c.expected) << c.text;
}

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], tolerance) << "axis " << i;
}

TEST(MathTest, EulerAnglesTurnAboutZThenXThenY) {
    // z 90 takes x to y, then x 90 takes y to z.
    ExpectNear(FromEuler({90, 0, 90}) * Vec3(1, 0, 0), {0, 0, 1});
    // x 90 takes y to z, then y 90 takes z to x.
    ExpectNear(FromEuler({90, 90, 0}) * Vec3(0, 1, 0), {1, 0, 0});
    ExpectNear(FromEuler({0, 0, 0}) * Vec3(1, 2, 3), {1, 2, 3});
}

TEST(MathTest, EulerAnglesComeBackInTheirRange) {
    const Vec3 cases[] = {{10, 20, 30}, {0, 0, 0}, {350, 5, 270}, {-30, -60, -90}, {45, 180, 10}, {300, 359, 1}};
    for (const Vec3 degrees : cases) {
        const Vec3 back = ToEuler(FromEuler(degrees));
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(back[i], 0);
            EXPECT_LT(back[i], 360);
        }
        // The same rotation, whichever angles describe it.
        const Quat a = FromEuler(degrees);
        const Quat b = FromEuler(back);
        // q and -q are the same rotation, so the dot product of equal turns may be 1 or -1.
        EXPECT_NEAR(std::abs(glm::dot(a, b)), 1, 1e-4) << degrees.x << " " << degrees.y << " " << degrees.z;
    }
    ExpectNear(ToEuler(FromEuler({10, 20, 30})), {10, 20, 30});
    // Negative angles come back one full turn higher, as -30 + 360 = 330.
    ExpectNear(ToEuler(FromEuler({-30, -60, -90})), {330, 300, 270});
    // Straight up or down, where y and z describe the same turn.
    for (const Vec3 degrees : {Vec3(90, 30, 0), Vec3(270, 40, 0), Vec3(90, 10, 20)}) {
        EXPECT_NEAR(std::abs(glm::dot(FromEuler(degrees), FromEuler(ToEuler(FromEuler(degrees))))), 1, 1e-4);
    }
}

TEST(MathTest, RectsAndClamps) {
    const Rect a{0, 0, 10, 10};
    // The last two numbers are a size, not a corner: the overlap runs from 5 to 10 on both axes,
    // so it is 5 by 5.
    EXPECT_EQ(a.Intersection({5, 5, 10, 10}), (Rect{5, 5, 5, 5}));
    // Rectangles that do not touch give a zero size, never a negative one.
    EXPECT_EQ(a.Intersection({20, 20, 1, 1}).Size(), Vec2(0, 0));
    EXPECT_EQ(Clamp(5, 3, 1), 3) << "crossed bounds: the lower one wins";
    // Equal ends would mean dividing by zero; the result is 0 instead.
    EXPECT_EQ(InverseLerp(2, 2, 5), 0);
}

}  // namespace
