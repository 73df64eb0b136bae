#include "engine/graphics/SpriteRenderer.h"
#include "game/visit/CharacterController.h"
#include "game/visit/EyeController.h"
#include "game/visit/SalonFixture.h"

namespace Testing {
namespace {

using Engine::SceneObject;
using Engine::Vec2;

/// The baked guests against the rig's landmarks (world units, y up), so that every item and tool made for the rig
/// fits each guest.
class GuestRigTest : public SalonFixture {
protected:
    static Engine::Rect Bounds(const SceneObject& guest, const std::string& layer) {
        const Engine::Ref<SceneObject> found = guest.Find(layer);
        if (!found) throw Engine::Error("the rig has no {}", layer);
        const auto* sprite = found->TryGet<Engine::SpriteRenderer>();
        if (!sprite || !sprite->GetSprite()) throw Engine::Error("{} shows no sprite", layer);
        const Engine::Bounds box = *sprite->WorldBounds();
        return Engine::Rect::FromCorners(Vec2(box.Min()), Vec2(box.Max()));
    }
};

TEST_F(GuestRigTest, EveryGuestsLayersStandOnTheRigsLandmarks) {
    for (const char* address : {"Guest_1"}) {
        SCOPED_TRACE(address);
        const SceneObject& guest = AddGuest(address);
        const struct {
            const char* Layer;
            float Left, Bottom, Right, Top;
        } layers[] = {
            // The face is widest at ±3.2 and ends at the chin, -4.5.
            {"Face", -3.2f, -4.5f, 3.2f, 3.4f},
            // Both eyes, 1.6 × 0.75 about (±1.5, -0.5), with the lash line and crease above them.
            {"Eyes/EyeWhites", -2.4f, -0.95f, 2.4f, -0.05f},
            {"Eyes/EyeClose", -2.55f, -1.0f, 2.55f, 0.25f},
            // The brows about y 0.55, the nose's shade about its tip at (0, -2), the mouth 1.9 wide about (0, -3.05).
            {"Brows", -2.55f, 0.25f, 2.55f, 0.75f},
            {"Nose", -0.85f, -2.75f, 0.85f, 0.25f},
            {"Lips", -1.05f, -3.5f, 1.05f, -2.6f},
            // Shoulders at y -6.8, the body's end at -14.
            {"Body", -5.35f, -14.0f, 5.35f, -3.0f},
        };
        for (const auto& expected : layers) {
            const Engine::Rect box = Bounds(guest, expected.Layer);
            EXPECT_NEAR(box.x, expected.Left, 0.1f) << expected.Layer;
            EXPECT_NEAR(box.y, expected.Bottom, 0.1f) << expected.Layer;
            EXPECT_NEAR(box.x + box.width, expected.Right, 0.1f) << expected.Layer;
            EXPECT_NEAR(box.y + box.height, expected.Top, 0.1f) << expected.Layer;
        }
        const Engine::Rect hair = Bounds(guest, "Hair_F");
        EXPECT_NEAR(hair.y + hair.height, 4.9f, 0.4f) << "the top of the hair, strays included";
    }
}

TEST_F(GuestRigTest, TheGuestsEyesCloseOverTheirLashes) {
    SceneObject& guest = AddGuest("Guest_1");
    auto& model = *guest.TryGet<Code::CharacterController>();
    ASSERT_TRUE(model.EyeController);
    ASSERT_TRUE(model.Chat);
    Code::EyeController& eyes = *model.EyeController;
    const SceneObject& closed = *guest.Find("Eyes/EyeClose");
    const SceneObject& lids = *guest.Find("Eyes/EyeLids");
    const SceneObject& lashes = *guest.Find("Eyes/Lashes");
    EXPECT_TRUE(eyes.IsOpen());
    EXPECT_FALSE(closed.IsActiveSelf());

    eyes.EyeClosing();
    EXPECT_FALSE(eyes.IsOpen());
    EXPECT_TRUE(closed.IsActiveSelf());
    EXPECT_FALSE(lids.IsActiveSelf());
    EXPECT_FALSE(lashes.IsActiveSelf());

    eyes.EyeOpening();
    EXPECT_TRUE(eyes.IsOpen());
    EXPECT_FALSE(closed.IsActiveSelf());
    EXPECT_TRUE(lids.IsActiveSelf() && lashes.IsActiveSelf());
    EXPECT_EQ(eyes.GetObject().Find("Irises")->TryGet<Engine::SpriteRenderer>()->SortingOrder(), 360)
        << "the irises move beneath the face";
}

}  // namespace
}  // namespace Testing
