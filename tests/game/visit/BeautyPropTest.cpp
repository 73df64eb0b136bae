/*
 * Checks how a rack component hides the tools beneath it and hands them out by component type. The
 * fixture builds the rack while it is inactive and activates it last, so each test begins with a
 * complete tree that has just been hidden. The tests fetch tools through the rack and compare them
 * with the components read straight from the scene objects.
 */
#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"
#include "game/visit/BeautyProp.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

using Engine::SceneObject;

class BrushProp final : public Code::BaseBeautyProp {};
class PencilProp final : public Code::BaseBeautyProp {};
class RazorProp final : public Code::BaseBeautyProp {};

/// A rack of two tools, as a scene brings it: the brush animated, the pencil in a case and without an animator.
class BeautyPropTest : public EngineTest {
protected:
    BeautyPropTest() {
        SceneObject& rack = SceneObject::Create("Rack");
        rack.SetActive(false);
        _brush = &SceneObject::Create("Brush", &rack);
        _brush->AddComponent<BrushProp>();
        _brush->AddComponent<Engine::Animator>();
        SceneObject& pencilCase = SceneObject::Create("Case", &rack);
        _pencil = &SceneObject::Create("Pencil", &pencilCase);
        _pencil->AddComponent<PencilProp>();
        _rack = &rack.AddComponent<Code::BeautyProp>();
        rack.SetActive(true);
    }

    Code::BeautyProp* _rack = nullptr;
    SceneObject* _brush = nullptr;
    SceneObject* _pencil = nullptr;
};

TEST_F(BeautyPropTest, HidesEveryToolAndFindsThemHiddenByType) {
    EXPECT_FALSE(_brush->IsActiveSelf());
    EXPECT_FALSE(_pencil->Parent()->IsActiveSelf());
    EXPECT_TRUE(_pencil->IsActiveSelf()) << "only the rack's own children are hidden";

    // The pencil is neither active in the scene nor a direct child of the rack, so this lookup has
    // to reach through its hidden case.
    const Engine::Ref<PencilProp> pencil = _rack->Get<PencilProp>();
    ASSERT_EQ(pencil.Get(), _pencil->TryGet<PencilProp>());
    EXPECT_EQ(_rack->Get<PencilProp>(), pencil);
    // A type that is not on the rack gives an empty reference, not an exception.
    EXPECT_FALSE(_rack->Get<RazorProp>());

    _rack->Get<BrushProp>()->Init();
    EXPECT_TRUE(_brush->IsActiveSelf()) << "bringing a tool in shows it";
}

TEST_F(BeautyPropTest, AToolWithoutAnAnimatorSaysSoEachTimeItIsAsked) {
    EXPECT_EQ(_rack->Get<BrushProp>()->BaseAnimator().Get(), _brush->TryGet<Engine::Animator>());
    const Engine::Ref<PencilProp> pencil = _rack->Get<PencilProp>();
    // Asked twice on purpose: the two log entries taken below show that a miss is reported per
    // call and not only the first time.
    EXPECT_FALSE(pencil->BaseAnimator());
    EXPECT_FALSE(pencil->BaseAnimator());
    EXPECT_EQ(Logs.Take("Prop root no Animator,Please do not use"), 2);
}

}  // namespace
}  // namespace Testing
