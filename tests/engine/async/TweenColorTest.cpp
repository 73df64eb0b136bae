#include <gmock/gmock.h>

#include "engine/async/ColorTweens.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;
using ::testing::FloatNear;

/// Stands for anything drawn in a colour, such as an image or a label.
struct Tinted {
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    Color color{0.2f, 0.4f, 0.6f, 1};
};

/// Stands for a group that fades what it holds.
struct Group {
    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = value; }
    float alpha = 1;
};

/// Both at once: its own alpha wins.
struct Both : Tinted, Group {};

// Each type must match one concept only, since a fade has to pick between the alpha accessors and
// the colour's alpha.
static_assert(HasColor<Tinted> && !HasAlpha<Tinted> && HasAlpha<Group> && !HasColor<Group>);

class TweenColorTest : public Testing::EngineTest {
protected:
    Scope scope;
};

TEST_F(TweenColorTest, FadesTouchOnlyTheAlpha) {
    Tinted tinted;
    Group group;
    Both both;
    // Linear makes the halfway values plain: 1 to 0 gives 0.5, and 1 to 0.5 gives 0.75.
    Tweens::Fade(scope, tinted, 0, 1).SetEase(Ease::Linear);
    Tweens::Fade(scope, group, 0.5f, 1).SetEase(Ease::Linear);
    Tweens::Fade(scope, both, 0, 1);
    StepSeconds(0.5f);
    EXPECT_THAT(tinted.color.a, FloatNear(0.5f, 1e-4f));
    EXPECT_EQ(tinted.color.WithAlpha(1), (Color{0.2f, 0.4f, 0.6f, 1}));
    EXPECT_THAT(group.alpha, FloatNear(0.75f, 1e-4f));
    StepSeconds(0.5f);
    EXPECT_EQ(tinted.color.a, 0);
    EXPECT_EQ(both.alpha, 0);
    // The fade went through SetAlpha, leaving the colour's own alpha as it was.
    EXPECT_EQ(both.color.a, 1);
}

TEST_F(TweenColorTest, AColourTweenAndAFadeShareATarget) {
    Tinted tinted;
    Tweens::ColorTo(scope, tinted, Color{1, 0, 0, 1}, 1);
    Tweens::Fade(scope, tinted, 0, 2).SetEase(Ease::Linear);
    StepSeconds(1);
    EXPECT_EQ(tinted.color.r, 1);
    EXPECT_THAT(tinted.color.a, FloatNear(0.5f, 1e-4f)) << "the fade's alpha wins over the colour's";
    EXPECT_TRUE(Tweens::IsTweening(tinted));
    // The colour tween finished at one second, so only the two-second fade is left to kill.
    EXPECT_EQ(Tweens::Kill(tinted), 1);
}

}  // namespace
