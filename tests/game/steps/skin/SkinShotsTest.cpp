// The skin-care steps played by touch on phones of two shapes, drawn off screen: what the player must touch lies on
// screen, clear of the bottom where the item list sits and of the top where the step bar does; and pictures of
// each step before, during and after go to shots/steps/ beside the content, to be looked at.
#include <gtest/gtest.h>

#include "game/steps/StepShots.h"
#include "game/steps/skin/SkinVisit.h"

namespace Testing {
namespace {

using SkinShotsTest = StepShots<SkinVisit>;

/// The world square of that half-width about an object: what a finger must reach of it.
Engine::Rect Around(const Engine::SceneObject& object, float radius) {
    // The object's position is the centre of the square, so the lower corner lies one radius down
    // and left and each side is twice the radius: about (2, -1) with radius 0.5 the square is
    // {1.5, -1.5, 1, 1}. The depth z is dropped.
    const Engine::Vec3 at = object.GetTransform().Position();
    return {at.x - radius, at.y - radius, 2 * radius, 2 * radius};
}

TEST_P(SkinShotsTest, TheFaceMaskPlayedByTouch) {
    StartSkin({"Code.Fsm_FaceMask"});
    Code::FaceMaskProp& mask = SkinPlay::Mask(*this);
    StepSeconds(1.3f);
    Shoot("FaceMask-1-Before");
    StepSeconds(0.6f);
    Shoot("FaceMask-2-Opening");
    // The wait ends as soon as smearing is possible and fails after 4 seconds. ASSERT leaves the
    // test there, since the strokes below mean nothing before that moment.
    ASSERT_TRUE(StepUntil([&] { return SkinPlay::CanSmear(*this); }, 4));
    Shoot("FaceMask-3-Smear");
    ExpectClear(BoundsOf(*mask.MaskSprite), "the mask");
    ExpectClear(BoundsOf(*SkinPlay::MaskData(*this).Tips->GetComponent<Engine::SpriteRenderer>()), "the hint");
    // One finger serves both smears and is lifted only after the second, so picture 4 shows the
    // mask partly smeared.
    Finger finger = SkinPlay::FingerOn(*this);
    SkinPlay::Smear(*this, finger, 5);
    Shoot("FaceMask-4-During");
    SkinPlay::Smear(*this, finger);
    finger.Up();
    StepSeconds(0.6f);
    Shoot("FaceMask-5-Covered");
    SkinPlay::DragToPeel(*this);
    StepSeconds(0.5f);
    Shoot("FaceMask-6-Peeling");
    // A non-empty `Offered` is how the tests here learn that the step has reported done. The extra
    // second lets the picture settle before the last shot.
    ASSERT_TRUE(StepUntil([&] { return !Screen().Offered.empty(); }, 3));
    StepSeconds(1);
    Shoot("FaceMask-7-After");
}

TEST_P(SkinShotsTest, TheNoseStripPlayedByTouch) {
    StartSkin({"Code.Fsm_NoseBlackhead"});
    Code::NoseBlackheadProp& strip = SkinPlay::Strip(*this);
    ASSERT_TRUE(StepUntil([&] { return SkinPlay::CanPlaceStrip(*this); }, 4));
    Shoot("NoseStrip-1-Before");
    // Copied before the finger moves anything: the same point is checked for being clear and then
    // starts the stroke.
    const Engine::Vec3 held = strip.Holder->GetTransform().Position();
    ExpectClear({held.x - 0.3f, held.y - 0.3f, 0.6f, 0.6f}, "the strip in hand");
    const Engine::Vec3 nose = SkinPlay::NoseData(*this).Trigger->GetTransform().Position();
    ExpectClear({nose.x - 0.45f, nose.y - 0.45f, 0.9f, 0.9f}, "the nose area");
    Finger finger = SkinPlay::FingerOn(*this);
    // The stroke stops halfway to the nose for the picture and the finger lets go there, so the
    // strip still has to be laid by `PlaceStrip` from the start.
    const Engine::Vec3 path[] = {held, (held + nose) * 0.5f};
    finger.Stroke(path, 0.1f);
    Shoot("NoseStrip-2-Placing");
    finger.Up();
    SkinPlay::PlaceStrip(*this);
    ASSERT_TRUE(StepUntil([&] { return strip.Point->GetObject().IsActiveInHierarchy(); }, 3));
    StepSeconds(0.6f);
    Shoot("NoseStrip-3-Laid");
    // The finger stays down for 1.4 + 1.8 = 3.2 seconds in all, with the picture taken partway
    // through the press.
    finger.Down({0.5f, -2.6f, 0});
    StepSeconds(1.4f);
    Shoot("NoseStrip-4-Pressing");
    StepSeconds(1.8f);
    finger.Up();
    StepSeconds(0.6f);
    Shoot("NoseStrip-5-Dry");
    SkinPlay::DragToPeel(*this);
    StepSeconds(0.45f);
    Shoot("NoseStrip-6-Peeling");
    ASSERT_TRUE(StepUntil([&] { return !Screen().Offered.empty(); }, 4));
    StepSeconds(1);
    Shoot("NoseStrip-7-After");
}

TEST_P(SkinShotsTest, TheEyeBagsPlayedByTouch) {
    StartSkin({"Code.Fsm_EyeBag"});
    Code::EyeBagProp& patches = SkinPlay::Patches(*this);
    Code::EyeBagData& data = SkinPlay::BagData(*this);
    ASSERT_TRUE(StepUntil([&] { return SkinPlay::CanPlacePatch(*this, true); }, 4));
    Shoot("EyeBag-1-Before");
    ExpectClear(BoundsOf(*patches.Patch_R), "the right patch, waiting");
    ExpectClear(BoundsOf(*data.EyeBag_R), "the right eye bag");
    Finger finger = SkinPlay::FingerOn(*this);
    // The drag starts where the patch lies now, so its position is read before the stroke. Like
    // the nose strip, the patch is released short of its place and then placed properly.
    const Engine::Vec3 half[] = {patches.Patch_R->GetTransform().Position(), {2, -2.6f, 0}};
    finger.Stroke(half, 0.1f);
    Shoot("EyeBag-2-Dragging");
    finger.Up();
    SkinPlay::PlacePatch(*this, true, true);
    // The patches go on in turn: the left one is waited for only after the right one is placed,
    // and peeling starts once the step reaches `OnPatched`.
    ASSERT_TRUE(StepUntil([&] { return SkinPlay::CanPlacePatch(*this, false); }, 4));
    Shoot("EyeBag-3-RightOn");
    ExpectClear(BoundsOf(*patches.Patch_L), "the left patch, waiting");
    SkinPlay::PlacePatch(*this, false, false);
    ASSERT_TRUE(StepUntil([&] { return data.Step == Code::EyeBagStep::OnPatched; }, 4));
    Shoot("EyeBag-4-BothOn");
    SkinPlay::DragToPeel(*this);
    StepSeconds(0.45f);
    Shoot("EyeBag-5-Peeling");
    ASSERT_TRUE(StepUntil([&] { return !Screen().Offered.empty(); }, 4));
    Shoot("EyeBag-6-After");
}

TEST_P(SkinShotsTest, TheFaceWashPlayedByTouch) {
    StartSkin({"Code.Fsm_FaceWash"});
    WaitForList();
    Shoot("FaceWash-1-Before");
    // The bottle is picked from the list first, and a step runs before its position is measured.
    Screen().Tap(1);
    Step();
    Code::FaceWashProp& prop = SkinPlay::Bottles(*this);
    ExpectClear(Around(*prop.Holder, 0.3f), "the bottle");
    for (const auto& tip : SkinPlay::Wash(*this).Tips)
        ExpectClear(Around(tip->GetObject(), 0.3f), tip->GetObject().Name());
    // Only two tips are squeezed before the picture, so it shows the work half done;
    // `SqueezeTheRest` finishes it. The list must hold at least two tips.
    SkinPlay::SqueezeOn(*this, SkinPlay::Wash(*this).Tips[0]->GetObject());
    SkinPlay::SqueezeOn(*this, SkinPlay::Wash(*this).Tips[1]->GetObject());
    Shoot("FaceWash-2-Squeezing");
    SkinPlay::SqueezeTheRest(*this);
    ASSERT_TRUE(StepUntil([&] { return SkinPlay::CanRub(*this); }, 2));
    Finger finger = SkinPlay::FingerOn(*this);
    finger.Down({0, -1, 0});
    // The press lasts 0.6 + 0.5 = 1.1 times `PressDuration`, a little over what is asked. With a
    // duration of 2 seconds the picture comes at 1.2 and the finger lifts at 2.2.
    StepSeconds(prop.PressDuration * 0.6f);
    Shoot("FaceWash-3-Rubbing");
    StepSeconds(prop.PressDuration * 0.5f);
    finger.Up();
    ASSERT_TRUE(StepUntil([&] { return SkinPlay::CanWipe(*this); }, 2));
    ExpectClear(Around(*prop.Trigger, 0.5f), "the sponge");
    SkinPlay::Wipe(*this, finger, 5);
    Shoot("FaceWash-4-Wiping");
    SkinPlay::Wipe(*this, finger);
    finger.Up();
    ASSERT_TRUE(StepUntil([&] { return !Screen().Offered.empty(); }, 2));
    StepSeconds(0.6f);
    Shoot("FaceWash-5-After");
}

TEST_P(SkinShotsTest, TheCleansingPlayedByTouch) {
    StartSkin({"Code.Fsm_FaceClean"});
    ASSERT_TRUE(StepUntil([&] { return SkinPlay::Pad(*this).Water->IsActiveSelf(); }, 2));
    Shoot("FaceClean-1-Before");
    StepSeconds(1.8f);
    Shoot("FaceClean-2-Spraying");
    ASSERT_TRUE(StepUntil([&] { return SkinPlay::CanClean(*this); }, 3));
    ExpectClear(Around(*SkinPlay::Pad(*this).Holder, 0.5f), "the pad");
    Finger finger = SkinPlay::FingerOn(*this);
    // The two sides get 0.55 and 0.5 of `CleanDuration`, 1.05 together. Neither is enough alone,
    // so the step finishes only if the time on both adds up.
    SkinPlay::Circle(*this, finger, {2.0f, -1.9f, 0}, SkinPlay::Pad(*this).CleanDuration * 0.55f);
    Shoot("FaceClean-3-Rubbing");
    SkinPlay::Circle(*this, finger, {-2.0f, -1.9f, 0}, SkinPlay::Pad(*this).CleanDuration * 0.5f);
    finger.Up();
    ASSERT_TRUE(StepUntil([&] { return !Screen().Offered.empty(); }, 2));
    StepSeconds(0.6f);
    Shoot("FaceClean-4-After");
}

TEST_P(SkinShotsTest, TheSwellingPlayedByTouch) {
    StartSkin({"Code.Fsm_FaceSwell"});
    StepSeconds(1.2f);
    Shoot("FaceSwell-1-Before");
    // Each tool is checked and used only in its own phase: the ice bag at `OnIceBag`, the device
    // at `OnDevice`.
    ASSERT_TRUE(StepUntil([&] { return SkinPlay::Swell(*this).Step == Code::FaceSwellStep::OnIceBag; }, 3));
    ExpectClear(Around(*SkinPlay::SwellTools(*this).IceBag, 0.4f), "the ice bag");
    ExpectClear(Around(*SkinPlay::Swell(*this).SwellRect, 0.8f), "the swelling");
    SkinPlay::LayIceBag(*this);
    StepSeconds(0.8f);
    Shoot("FaceSwell-2-IceBag");
    ASSERT_TRUE(StepUntil([&] { return SkinPlay::Swell(*this).Step == Code::FaceSwellStep::OnDevice; }, 3));
    ExpectClear(Around(*SkinPlay::SwellTools(*this).Device, 0.4f), "the device");
    Finger finger = SkinPlay::FingerOn(*this);
    const Engine::Vec3 swelling = SkinPlay::Swell(*this).SwellRect->GetTransform().Position();
    // Both rounds circle the same point with the finger kept down, 1.5 + 1.8 = 3.3 seconds in all,
    // and the picture falls between them.
    SkinPlay::Circle(*this, finger, swelling, 1.5f);
    Shoot("FaceSwell-3-Device");
    SkinPlay::Circle(*this, finger, swelling, 1.8f);
    finger.Up();
    ASSERT_TRUE(StepUntil([&] { return !Screen().Offered.empty(); }, 3));
    StepSeconds(0.6f);
    Shoot("FaceSwell-4-After");
}

// Runs each test above once for every size from `PhoneSizes`; without it the parameterised tests
// would have no sizes to run on.
INSTANTIATE_TEST_SUITE_P(Phones, SkinShotsTest, PhoneSizes(), PhoneName);

}  // namespace
}  // namespace Testing
