/*
 * Checks the helpers for scene objects, components and engine objects against a running test
 * world. Most helpers accept an object or one of its components and hand the receiver back, so the
 * tests compare addresses as well as effects. Destruction and scene loading are observed through
 * Ref handles, which turn false once their target is gone, after Step or StepSeconds has moved the
 * world on. Plain references are used after such a step only where the object is expected to live.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/extensions/ComponentExtension.h"
#include "core/extensions/EngineObjectExtension.h"
#include "core/extensions/SceneObjectExtension.h"
#include "engine/base/Service.h"
#include "engine/base/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

using namespace Core;
using Engine::Ref;
using Engine::SceneObject;
using Engine::Vec3;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

class Marker final : public Engine::Component {};

class SceneObjectExtensionTest : public EngineTest {
protected:
    /// Cloning copies components through the type registry.
    SceneObjectExtensionTest() { Engine::Types::Add<Marker>(); }
};

TEST_F(SceneObjectExtensionTest, ShowAndHideSetTheObjectsOwnFlag) {
    SceneObject& parent = SceneObject::Create("Parent");
    SceneObject& child = SceneObject::Create("Child", &parent);
    Marker& marker = child.AddComponent<Marker>();

    EXPECT_EQ(&SceneObjectExtension::Hide(marker), &marker) << "the receiver, with its own type";
    EXPECT_FALSE(SceneObjectExtension::ActiveInHierarchy(child));
    // The child's own flag comes back on while its parent is off, which is the one state where
    // ActiveSelf and ActiveInHierarchy differ.
    SceneObjectExtension::Hide(parent);
    SceneObjectExtension::Show(child);
    EXPECT_TRUE(SceneObjectExtension::ActiveSelf(marker));
    EXPECT_FALSE(SceneObjectExtension::ActiveInHierarchy(marker)) << "its parent is hidden";
    // With a second argument the same name sets the flag. Turning the parent on is enough, as the
    // child's own flag is already on.
    SceneObjectExtension::ActiveInHierarchy(parent, true);
    EXPECT_TRUE(SceneObjectExtension::ActiveInHierarchy(marker));
}

TEST_F(SceneObjectExtensionTest, GetOrAddComponentAddsOnlyWhenNoneIsAlive) {
    SceneObject& object = SceneObject::Create("Holder");
    Marker& first = SceneObjectExtension::GetOrAddComponent<Marker>(object);
    EXPECT_EQ(&SceneObjectExtension::GetOrAddComponent<Marker>(object.GetTransform()), &first) << "component form";
    // From here on first is not used again: after Step its memory may be gone, so the next request
    // is judged by IsAlive and by what TryGet finds.
    object.DestroyComponent(first);
    Step();
    Marker& second = SceneObjectExtension::GetOrAddComponent<Marker>(object);
    EXPECT_TRUE(second.IsAlive());
    EXPECT_EQ(object.TryGet<Marker>(), &second);

    ComponentExtension::AddComponent<Marker>(second);
    ComponentExtension::AddComponent<Marker>(second);
    int markers = 0;
    // The comparison binds tighter than +=, so each Marker adds 1. The result is second plus the
    // two just added; the destroyed first must no longer be listed, or the count would be 4.
    for (const auto& component : object.Components()) markers += dynamic_cast<Marker*>(component.get()) != nullptr;
    EXPECT_EQ(markers, 3) << "AddComponent always adds";
}

TEST_F(SceneObjectExtensionTest, ComponentsFlagsAndRectangles) {
    SceneObject& plain = SceneObject::Create("Plain");
    // The template argument makes the object's transform a RectTransform, so the lookup from any
    // of its components must give that same transform, while an object with a plain one gives
    // null.
    SceneObject& ui = SceneObject::Create<Engine::RectTransform>("Ui");
    EXPECT_EQ(ComponentExtension::rectTransform(plain.GetTransform()), nullptr);
    EXPECT_EQ(ComponentExtension::rectTransform(ui.AddComponent<Marker>()), &ui.GetTransform());

    Marker& marker = plain.AddComponent<Marker>();
    EXPECT_EQ(&ComponentExtension::Enable(marker, false), &marker);
    EXPECT_FALSE(marker.IsEnabled());
    ComponentExtension::Enable(marker);
    EXPECT_TRUE(marker.IsEnabled());
    ComponentExtension::Disable(marker);
    EXPECT_FALSE(marker.IsEnabled());
}

TEST_F(SceneObjectExtensionTest, LayersAndMasks) {
    SceneObject& object = SceneObject::Create("Layered");
    SceneObjectExtension::Layer(object, 31);
    EXPECT_EQ(object.GetLayer(), static_cast<Engine::Layer>(31));
    // Layer n stands for bit n of the mask, so layer 31 is the top bit, 0x80000000. The unsigned
    // literal keeps that bit from being a sign.
    EXPECT_TRUE(SceneObjectExtension::IsInLayerMask(object, 0x8000'0000u));
    SceneObjectExtension::Layer(object.GetTransform(), "UI");
    EXPECT_EQ(object.GetLayer(), Engine::Layer::UI);
    EXPECT_THAT([&] { SceneObjectExtension::Layer(object, "Water"); },
                ThrowsMessage<Engine::Error>(HasSubstr("Water")));
    // Layers run from 0 to 31, so 32 is the first number refused. The message must carry the bad
    // value, as it must carry the unknown name above.
    EXPECT_THAT([&] { SceneObjectExtension::Layer(object, 32); }, ThrowsMessage<Engine::Error>(HasSubstr("32")));

    struct Case {
        int Layer;
        Engine::LayerMask Mask;
        bool In;
    };
    // The mask test takes the layer modulo 32 instead of refusing it: 33 becomes 1 and matches
    // 0b10 but not 0b1000, which is bit 3, and -1 becomes 31 and matches the top bit.
    const Case cases[] = {{0, 0, false},    {0, 1, true},        {31, 0x8000'0000u, true}, {30, 0x8000'0000u, false},
                          {33, 0b10, true}, {33, 0b1000, false}, {-1, 0x8000'0000u, true}};
    for (const Case& c : cases) EXPECT_EQ(LayerMaskUtility::IsInLayerMask(c.Layer, c.Mask), c.In) << c.Layer;
}

TEST_F(SceneObjectExtensionTest, GuardedDestroysSkipWhatIsGoneAndTheOthersThrow) {
    SceneObject& object = SceneObject::Create("Doomed");
    Marker& marker = object.AddComponent<Marker>();
    // Its memory lasts to the end of the frame, so it may still be named by reference until then.
    object.DestroyNow();
    // Stops the test here if the marker is alive, since every expectation below depends on its
    // being dead.
    ASSERT_FALSE(marker.IsAlive());

    EXPECT_EQ(&SceneObjectExtension::DestroyGameObjGracefully(marker), &marker);
    EXPECT_EQ(&EngineObjectExtension::DestroySelfGracefully(marker), &marker);
    SceneObjectExtension::DestroyGameObjAfterDelayGracefully(marker, 1);
    // A handle made from a dead component is false from the start, and the guarded call gives back
    // one that is false too.
    const Ref<Marker> gone = &marker;
    EXPECT_FALSE(SceneObjectExtension::DestroyGameObjGracefully(gone));
    Marker* none = nullptr;
    EXPECT_EQ(EngineObjectExtension::DestroySelfAfterDelayGracefully(none, 1), nullptr);

    // The unguarded forms throw on the same dead marker. No Step may be put before these lines,
    // because marker is still passed by reference.
    EXPECT_THROW(SceneObjectExtension::DestroyGameObj(marker), std::exception);
    EXPECT_THROW(EngineObjectExtension::DestroySelf(marker), std::exception);
    EXPECT_THROW(SceneObjectExtension::Show(marker), std::exception);
    EXPECT_THROW(EngineObjectExtension::DestroySelfAfterDelay(marker, 1), std::exception);
}

TEST_F(SceneObjectExtensionTest, DestroysTakeTheObjectOrTheComponentNowOrLater) {
    SceneObject& whole = SceneObject::Create("Whole");
    SceneObject& part = SceneObject::Create("Part");
    Marker& marker = part.AddComponent<Marker>();
    SceneObject& later = SceneObject::Create("Later");
    SceneObject& laterToo = SceneObject::Create("LaterToo");

    // The handles are taken while all four objects live, because the references to destroyed ones
    // must not be used after the first Step.
    const Ref<SceneObject> wholeRef = whole, partRef = part, laterRef = later, laterTooRef = laterToo;

    // DestroyGameObj given a component takes its whole object, while DestroySelf takes just what
    // it is given, here the marker and not part.
    SceneObjectExtension::DestroyGameObj(whole.GetTransform());
    EngineObjectExtension::DestroySelf(marker);
    EngineObjectExtension::DestroySelfAfterDelay(later, 1);
    SceneObjectExtension::DestroyGameObjAfterDelayGracefully(laterToo.AddComponent<Marker>(), 0.5f);
    Step();
    EXPECT_FALSE(wholeRef);
    ASSERT_TRUE(partRef) << "a component goes alone";
    EXPECT_EQ(part.TryGet<Marker>(), nullptr);

    // The 0.6 seconds pass the delay of 0.5 but not that of 1. The next 0.5 bring the total to at
    // least 1.1, which ends the longer one too.
    StepSeconds(0.6f);
    EXPECT_TRUE(laterRef);
    EXPECT_FALSE(laterTooRef);
    StepSeconds(0.5f);
    EXPECT_FALSE(laterRef);
}

TEST_F(SceneObjectExtensionTest, ClonesKeepTheLocalPlacementUnderTheirParentUnlessAskedToStay) {
    SceneObject& original = SceneObject::Create("Cell");
    original.GetTransform().SetLocalPosition({1, 2, 3});
    original.GetTransform().SetLocalScale(Vec3(2));
    Marker& marker = original.AddComponent<Marker>();
    SceneObject& list = SceneObject::Create("List");
    list.GetTransform().SetPosition({100, 0, 0});
    list.GetTransform().SetLocalScale(Vec3(4));

    // By default the local values are copied, so under a parent at x 100 with scale 4 the clone
    // stands at world (104, 8, 12).
    SceneObject& local = EngineObjectExtension::InstantiateWithParent(original, &list.GetTransform());
    EXPECT_EQ(local.Parent(), &list);
    EXPECT_EQ(local.GetTransform().LocalPosition(), Vec3(1, 2, 3));
    EXPECT_EQ(local.GetTransform().LocalScale(), Vec3(2));

    // With true the world placement is kept, so the local values must change: x becomes (1 - 100)
    // / 4 = -24.75 and the scale 2 / 4 = 0.5. That arithmetic may round, hence the tolerance.
    SceneObject& kept = EngineObjectExtension::InstantiateWithParent(original, &list, true);
    EXPECT_NEAR(glm::distance(kept.GetTransform().Position(), Vec3(1, 2, 3)), 0, 1e-4f);
    EXPECT_NEAR(glm::distance(kept.GetTransform().WorldScale(), Vec3(2)), 0, 1e-4f);

    // Given a component, the whole object is cloned and the matching component of the clone is
    // returned; the parent may be named by a component as well.
    Marker& copied = EngineObjectExtension::InstantiateWithParent(marker, &list.AddComponent<Marker>());
    EXPECT_NE(&copied, &marker);
    EXPECT_EQ(copied.GetObject().Parent(), &list) << "the same component of the copy";

    // The casts choose the overload, and the two nulls differ: a null Transform asks for a root, a
    // null SceneObject is an error.
    SceneObject& root =
        EngineObjectExtension::InstantiateWithParent(original, static_cast<Engine::Transform*>(nullptr));
    EXPECT_EQ(root.Parent(), nullptr) << "a null transform makes a root";
    EXPECT_THROW(EngineObjectExtension::InstantiateWithParent(original, static_cast<SceneObject*>(nullptr)),
                 std::exception);

    // This form takes a world position and rotation, so the parent's offset and scale must not
    // shift the result.
    SceneObject& placed =
        EngineObjectExtension::Instantiate(original, {5, 6, 7}, Engine::FromEuler({0, 0, 90}), &list.GetTransform());
    EXPECT_EQ(placed.Parent(), &list);
    EXPECT_NEAR(glm::distance(placed.GetTransform().Position(), Vec3(5, 6, 7)), 0, 1e-4f);
    EXPECT_NEAR(placed.GetTransform().EulerAngles().z, 90, 1e-3f);
}

TEST_F(SceneObjectExtensionTest, NamesAndObjectsKeptAcrossScenes) {
    SceneObject& object = SceneObject::Create("Old");
    Marker& marker = object.AddComponent<Marker>();
    // A component has no name of its own here: naming it renames its object, while an asset takes
    // the name itself.
    EXPECT_EQ(&EngineObjectExtension::SetName(marker, "New"), &marker);
    EXPECT_EQ(object.Name(), "New");
    auto asset = std::make_shared<Engine::TextAsset>("");
    EngineObjectExtension::SetName(*asset, "Photo");
    EXPECT_EQ(asset->Name(), "Photo");

    SceneObject& parent = SceneObject::Create("Parent");
    SceneObject& kept = SceneObject::Create("Kept", &parent);
    // The object starts as a child and must end as a root, so that it does not go with the old
    // parent when the scene is replaced.
    EngineObjectExtension::DontDestroyOnLoad(kept.GetTransform());
    const Engine::Template scene(Engine::Json{{"name", "Home"}}, {});
    const Ref<SceneObject> objectRef = object, keptRef = kept;
    Engine::Service<Engine::World>().LoadScene("Home", scene, Engine::LoadSceneMode::Single);
    Step();
    EXPECT_FALSE(objectRef);
    // An assertion, because the next line reads kept through its plain reference.
    ASSERT_TRUE(keptRef);
    EXPECT_EQ(kept.Parent(), nullptr);
}

}  // namespace
}  // namespace Testing
