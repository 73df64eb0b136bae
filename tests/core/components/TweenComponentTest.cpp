/*
 * Checks components that animate an object by themselves: three fades that swing a target's alpha,
 * and a rotator that turns a transform. The fades share one test body, fed by a table that pairs a
 * way to add the fade with a way to read its target's alpha. Time moves through the stepping
 * calls, and results are read from the target, not from the tween. Later checks build on the time
 * already stepped, so their order matters.
 */
#include <functional>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/CoreTypes.h"
#include "core/components/DoFade.h"
#include "core/components/TransformRotator.h"
#include "engine/async/Tween.h"
#include "engine/base/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

using namespace Core;
using Engine::SceneObject;

class TweenComponentTest : public EngineTest {
protected:
    TweenComponentTest() { Core::RegisterTypes(); }
};

/// One fade kind: how to put it on a new object, and how to read its target's alpha.
struct FadeKind {
    const char* Name;
    std::function<BaseTween&(SceneObject&)> Add;
    std::function<float(SceneObject&)> Alpha;
};

template <class Fade, class Target>
FadeKind Kind(const char* name) {
    return {name,
            [](SceneObject& object) -> BaseTween& {
                // The target goes on before the fade, so that the fade finds it there; a text fade
                // added without one logs that it has nothing to fade.
                object.AddComponent<Target>();
                return object.AddComponent<Fade>();
            },
            [](SceneObject& object) {
                // The canvas group is asked for its alpha directly, the other targets for the
                // alpha in their colour. The choice is made at compile time, so a target needs
                // just the call in its own branch.
                if constexpr (std::is_same_v<Target, Engine::CanvasGroup>) {
                    return object.TryGet<Target>()->Alpha();
                } else {
                    return object.TryGet<Target>()->GetColor().a;
                }
            }};
}

const FadeKind fades[] = {
    Kind<CanvasGroupDoFade, Engine::CanvasGroup>("CanvasGroupDoFade"),
    Kind<ImageDoFade, Engine::Image>("ImageDoFade"),
    Kind<TextDoFade, Engine::Label>("TextDoFade"),
};

TEST_F(TweenComponentTest, FadesSwingBetweenTheirAlphaAndNothingWhileEnabled) {
    for (const FadeKind& kind : fades) {
        SCOPED_TRACE(kind.Name);
        SceneObject& object = SceneObject::Create<Engine::RectTransform>(kind.Name);
        BaseTween& fade = kind.Add(object);
        EXPECT_EQ(fade.Duration(), 1) << "the default";
        StepSeconds(0.5f);
        EXPECT_NEAR(kind.Alpha(object), 0.5f, 0.02f) << "linear";
        StepSeconds(0.5f);
        EXPECT_NEAR(kind.Alpha(object), 0, 0.02f);
        StepSeconds(1);
        EXPECT_NEAR(kind.Alpha(object), 1, 0.02f) << "and back";
        // After this step 3.5 seconds have passed. Down and back takes 2, so the fade is 1.5 into
        // its second round: halfway up again from 0.
        StepSeconds(1.5f);
        EXPECT_NEAR(kind.Alpha(object), 0.5f, 0.02f) << "endlessly";

        // Disabling stops it where it is; enabled again, it swings between there and nothing.
        fade.SetEnabled(false);
        StepSeconds(0.5f);
        EXPECT_NEAR(kind.Alpha(object), 0.5f, 0.02f);
        fade.SetEnabled(true);
        StepSeconds(1);
        EXPECT_NEAR(kind.Alpha(object), 0, 0.02f);
        StepSeconds(1);
        EXPECT_NEAR(kind.Alpha(object), 0.5f, 0.02f);

        // So does hiding its object.
        object.SetActive(false);
        // Read after hiding and compared exactly, without the tolerance used above: the hidden
        // fade must not move the alpha at all.
        const float hidden = kind.Alpha(object);
        StepSeconds(0.5f);
        EXPECT_EQ(kind.Alpha(object), hidden);
        object.Destroy();
        Step();
    }
}

TEST_F(TweenComponentTest, DestroyingAFadeStopsEveryTweenOfItsTarget) {
    SceneObject& object = SceneObject::Create<Engine::RectTransform>("Hint");
    auto& image = object.AddComponent<Engine::Image>();
    auto& fade = object.AddComponent<ImageDoFade>();
    bool otherEnded = false;
    // A second tween on the same image, at 10 seconds too long to end by itself here. Its kill
    // callback thus shows that destroying the fade ended it.
    Engine::Tweens::ColorTo(Engine::Runtime::Current().Work(), image, {1, 0, 0, 1}, 10).OnKill([&] {
        otherEnded = true;
    });
    StepSeconds(0.25f);
    object.DestroyComponent(fade);
    Step();
    EXPECT_FALSE(Engine::Tweens::IsTweening(image));
    EXPECT_TRUE(otherEnded);
    const float alpha = image.GetColor().a;
    StepSeconds(0.5f);
    EXPECT_EQ(image.GetColor().a, alpha);
}

TEST_F(TweenComponentTest, ACanvasGroupFadeAddsTheGroupThatItNeeds) {
    SceneObject& object = SceneObject::Create<Engine::RectTransform>("Panel");
    auto& fade = object.AddComponent<CanvasGroupDoFade>();
    ASSERT_TRUE(fade.FadeTarget());
    EXPECT_EQ(fade.FadeTarget().Get(), object.TryGet<Engine::CanvasGroup>());
}

TEST_F(TweenComponentTest, AFadeWithNothingToFadeSaysSoAndDoesNothing) {
    SceneObject& object = SceneObject::Create<Engine::RectTransform>("Bare");
    object.AddComponent<TextDoFade>();
    EXPECT_EQ(Logs.Take("TextDoFade on Bare has nothing to fade"), 1);
    StepSeconds(1);
}

TEST_F(TweenComponentTest, ARotatorTurnsAboutItsOwnZInGameTime) {
    SceneObject& object = SceneObject::Create("Fan");
    object.GetTransform().SetLocalEulerAngles({90, 0, 0});
    auto& rotator = object.AddComponent<TransformRotator>();
    EXPECT_EQ(rotator.Speed(), 10);
    Step(1, 0.25f);
    Step(1, 0.25f);
    // Two frames of 0.25 seconds at 10 degrees a second make 5 degrees. The turn is multiplied on
    // the right, so it goes about the object's own z axis after the 90 degree tilt.
    const Engine::Quat expected =
        Engine::FromEuler({90, 0, 0}) * glm::angleAxis(glm::radians(5.0f), Engine::Vec3(0, 0, 1));
    EXPECT_NEAR(glm::dot(object.GetTransform().LocalRotation(), expected), 1, 1e-6f) << "2.5 degrees a frame";

    SceneObject& blade = SceneObject::Create("Blade");
    rotator.SetTarget(blade.GetTransform());
    Engine::Time::SetScale(0.5f);
    // 0.2 seconds at half scale are 0.1 seconds of game time, which at 10 degrees a second turn
    // the new target by 1 degree.
    Step(1, 0.2f);
    EXPECT_NEAR(blade.GetTransform().LocalEulerAngles().z, 1, 1e-4f) << "scaled time";
}

}  // namespace
}  // namespace Testing
