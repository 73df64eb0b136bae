/// How the tests play the skin-care steps, as a player would, with a finger on the salon's screen: smear the mask
/// over the face, then drag across the screen to peel it. `F` is a visit fixture with the salon's camera, the guest
/// and the clock.
#pragma once

#include <span>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/graphics/Display.h"
#include "engine/scene/SceneObject.h"
#include "game/steps/skin/EyeBag.h"
#include "game/steps/skin/FaceClean.h"
#include "game/steps/skin/FaceMask.h"
#include "game/steps/skin/FaceSwell.h"
#include "game/steps/skin/FaceWash.h"
#include "game/steps/skin/NoseBlackhead.h"
#include "game/visit/BeautyProp.h"
#include "game/visit/CharacterController.h"
#include "game/visit/Finger.h"
#include "game/visit/GameController.h"

namespace Testing::SkinPlay {

template <class F>
Finger FingerOn(F& t) {
    return Finger(t.Controller().Camera(), [&t] { t.Step(); });
}

/// A drag across the middle of the screen, from left to right, a little longer than the peel needs, in `goes`
/// strokes with the finger lifted between them; the finger ends up.
template <class F>
void DragToPeel(F& t, int goes = 1) {
    const Engine::Vec2 screen(Engine::ScreenSize());
    const float y = screen.y * 0.55f;
    const float from = screen.x * 0.3f;
    const float length = Code::PeelDrag::Distance() * 1.15f;
    for (int go = 0; go < goes; ++go) {
        const float start = from + length * static_cast<float>(go) / static_cast<float>(goes);
        const float end = from + length * static_cast<float>(go + 1) / static_cast<float>(goes);
        Engine::Service<Engine::Input>().InjectTouchDown(0, {start, y});
        t.Step();
        for (int frame = 1; frame <= 12; ++frame) {
            Engine::Service<Engine::Input>().InjectTouchMove(0, {start + (end - start) * frame / 12.0f, y});
            t.Step();
        }
        Engine::Service<Engine::Input>().InjectTouchUp(0, {end, y});
        t.Step();
    }
}

// The face mask.

template <class F>
Code::FaceMaskProp& Mask(F& t) {
    return *t.Controller().Props().template Get<Code::FaceMaskProp>();
}
template <class F>
Code::FaceMaskData& MaskData(F& t) {
    return *t.Guest().template Get<Code::FaceMaskData>();
}

/// The applicator is in play: the hint over the face shows.
template <class F>
bool CanSmear(F& t) {
    const auto& tips = MaskData(t).Tips;
    return tips && tips->IsActiveInHierarchy();
}

/// Waits for the applicator, then sweeps it over the mask row after row until the mask is on, or `rows` rows are
/// swept; the finger stays down.
template <class F>
void Smear(F& t, Finger& finger, int rows = 1000) {
    ASSERT_TRUE(t.StepUntil([&] { return CanSmear(t); }, 6)) << "the applicator never came";
    const Engine::Rect bounds = Mask(t).MaskSprite->GetSprite()->LocalBounds();
    const auto path = Finger::Sweep({bounds.x + 0.2f, bounds.y + 0.2f},
                                    {bounds.x + bounds.width - 0.2f, bounds.y + bounds.height - 0.2f}, 0.55f);
    for (std::size_t row = 0; row + 1 < path.size() && static_cast<int>(row / 2) < rows; ++row) {
        finger.Stroke(std::span(path).subspan(row, 2), 0.12f);
        if (!CanSmear(t)) return;
    }
}

/// Smears the mask on, waits until it can be peeled, and peels it; waits for the step to report and the mask to be
/// gone.
template <class F>
void FinishFaceMask(F& t) {
    Finger finger = FingerOn(t);
    Smear(t, finger);
    finger.Up();
    ASSERT_TRUE(t.StepUntil([&] { return !CanSmear(t); }, 1)) << "smearing never ended";
    t.StepSeconds(0.6f);
    DragToPeel(t);
    ASSERT_TRUE(t.StepUntil([&] { return !t.Screen().Offered.empty(); }, 3)) << "the step never reported done";
    ASSERT_TRUE(t.StepUntil([&] { return !Mask(t).MaskSprite->GetObject().IsActiveSelf(); }, 2)) << "the mask stayed";
}

/// What the mask did to the face: the marks it takes away, and whether the mask still shows.
template <class F>
std::string FaceMaskLook(F& t) {
    const auto shown = [](const auto& part) { return part && part->GetObject().IsActiveInHierarchy(); };
    std::string look = shown(MaskData(t).Wrinkle) ? "lines" : "smooth";
    look += shown(MaskData(t).AcneMark) ? ", spots" : ", clear";
    if (shown(Mask(t).MaskSprite)) look += ", mask on";
    return look;
}

// The nose strip.

template <class F>
Code::NoseBlackheadProp& Strip(F& t) {
    return *t.Controller().Props().template Get<Code::NoseBlackheadProp>();
}
template <class F>
Code::NoseBlackheadData& NoseData(F& t) {
    return *t.Guest().template Get<Code::NoseBlackheadData>();
}

/// The strip waits in hand to be taken.
template <class F>
bool CanPlaceStrip(F& t) {
    const auto& holder = Strip(t).Holder;
    return holder && holder->IsActiveInHierarchy() && NoseData(t).Trigger->GetObject().IsActiveInHierarchy();
}

/// Takes the strip where it waits and drags it onto the nose; the finger ends up.
template <class F>
void PlaceStrip(F& t) {
    ASSERT_TRUE(t.StepUntil([&] { return CanPlaceStrip(t); }, 4)) << "the strip never came";
    Finger finger = FingerOn(t);
    const Engine::Vec3 from = Strip(t).Holder->GetTransform().Position();
    const Engine::Vec3 path[] = {from, NoseData(t).Trigger->GetTransform().Position()};
    finger.Stroke(path, 0.1f);
    finger.Up();
    t.Step();
}

/// Holds a finger down for that many seconds, once the strip can be pressed.
template <class F>
void PressStrip(F& t, float seconds) {
    ASSERT_TRUE(t.StepUntil([&] { return Strip(t).Point->GetObject().IsActiveInHierarchy(); }, 3)) << "not laid on";
    t.StepSeconds(0.6f);
    Finger finger = FingerOn(t);
    finger.Down({0.5f, -2.6f, 0});
    t.StepSeconds(seconds);
    finger.Up();
    t.Step();
}

/// Lays the strip on, presses it dry, and peels it; waits for the step to report and the strip to be gone.
template <class F>
void FinishNoseStrip(F& t) {
    PlaceStrip(t);
    PressStrip(t, Strip(t).PressDuration + 0.1f);
    t.StepSeconds(0.6f);
    DragToPeel(t);
    ASSERT_TRUE(t.StepUntil([&] { return !t.Screen().Offered.empty(); }, 4)) << "the step never reported done";
    ASSERT_TRUE(t.StepUntil([&] { return !Strip(t).NoseStrip->GetObject().IsActiveSelf(); }, 2)) << "the strip stayed";
}

/// The blackheads, and the strip on the nose with its alpha.
template <class F>
std::string NoseStripLook(F& t) {
    std::string look = NoseData(t).Blackhead->IsActiveInHierarchy() ? "blackheads" : "clear";
    const auto& strip = Strip(t).NoseStrip;
    if (strip->GetObject().IsActiveInHierarchy() && strip->GetColor().a > 0) {
        look += fmt::format(", strip {:.2f}", strip->GetColor().a);
    }
    return look;
}

// The eye bags.

template <class F>
Code::EyeBagProp& Patches(F& t) {
    return *t.Controller().Props().template Get<Code::EyeBagProp>();
}
template <class F>
Code::EyeBagData& BagData(F& t) {
    return *t.Guest().template Get<Code::EyeBagData>();
}

/// The patch of that side (true: the right of the screen) waits to be put on: its area listens.
template <class F>
bool CanPlacePatch(F& t, bool right) {
    const auto& area = right ? BagData(t).EyeBagRect_R : BagData(t).EyeBagRect_L;
    return area->GetObject().IsActiveInHierarchy();
}

/// Waits for the patch of that side, then drags it to the area `ontoRight` names; the finger ends up.
template <class F>
void PlacePatch(F& t, bool right, bool ontoRight) {
    ASSERT_TRUE(t.StepUntil([&] { return CanPlacePatch(t, right); }, 4)) << "the patch never came";
    const auto& patch = right ? Patches(t).Patch_R : Patches(t).Patch_L;
    const auto& area = ontoRight ? BagData(t).EyeBagRect_R : BagData(t).EyeBagRect_L;
    Finger finger = FingerOn(t);
    const Engine::Vec3 path[] = {patch->GetTransform().Position(), area->GetTransform().Position()};
    finger.Stroke(path, 0.1f);
    finger.Up();
    t.Step();
}

/// Puts both patches on, waits until they lie, and peels them; waits for the step to report.
template <class F>
void FinishEyeBag(F& t) {
    PlacePatch(t, true, true);
    PlacePatch(t, false, false);
    ASSERT_TRUE(t.StepUntil([&] { return BagData(t).Step == Code::EyeBagStep::OnPatched; }, 4)) << "not patched";
    DragToPeel(t);
    ASSERT_TRUE(t.StepUntil([&] { return !t.Screen().Offered.empty(); }, 4)) << "the step never reported done";
}

/// The bags, and each patch that shows.
template <class F>
std::string EyeBagLook(F& t) {
    const auto shown = [](const auto& part) { return part && part->GetObject().IsActiveInHierarchy(); };
    const auto bag = [&](const auto& part) { return shown(part) && part->GetColor().a > 0.01f; };
    std::string look = bag(BagData(t).EyeBag_R) ? "bag R" : "smooth R";
    look += bag(BagData(t).EyeBag_L) ? ", bag L" : ", smooth L";
    if (shown(Patches(t).Patch_R)) look += ", patch R";
    if (shown(Patches(t).Patch_L)) look += ", patch L";
    return look;
}

// The face wash.

template <class F>
Code::FaceWashData& Wash(F& t) {
    return *t.Guest().template Get<Code::FaceWashData>();
}
template <class F>
Code::FaceWashProp& Bottles(F& t) {
    return *t.Controller().Props().template Get<Code::FaceWashProp>();
}

/// The spots still to squeeze on.
template <class F>
std::vector<Engine::Ref<Engine::SceneObject>> OpenSpots(F& t) {
    std::vector<Engine::Ref<Engine::SceneObject>> open;
    for (const auto& tip : Wash(t).Tips) {
        if (tip->GetObject().IsActiveInHierarchy()) open.emplace_back(&tip->GetObject());
    }
    return open;
}

/// The bottle can be moved: it is shown and no squeeze runs.
template <class F>
bool CanSqueeze(F& t) {
    const auto& holder = Bottles(t).Holder;
    return holder && holder->IsActiveInHierarchy() && !OpenSpots(t).empty();
}

/// Drags the bottle from where it stands until its nozzle is over the spot, lifts the finger and waits for the
/// drop and the rest after it.
template <class F>
void SqueezeOn(F& t, const Engine::SceneObject& spot) {
    ASSERT_TRUE(t.StepUntil([&] { return CanSqueeze(t); }, 3)) << "the bottle never came";
    const Engine::Vec3 from = Bottles(t).Holder->GetTransform().Position();
    const Engine::Vec3 to = spot.GetTransform().Position() - Bottles(t).BottleOffset();
    Finger finger = FingerOn(t);
    const Engine::Vec3 path[] = {from, to};
    finger.Stroke(path, 0.08f);
    finger.Up();
    t.StepSeconds(1);
}

/// Squeezes a drop on every spot left. A carry may pass over another spot on its way, which then takes the drop,
/// so it goes on until none is left.
template <class F>
void SqueezeTheRest(F& t) {
    for (int tries = 0; tries < 20; ++tries) {
        const auto open = OpenSpots(t);
        if (open.empty()) return;
        SqueezeOn(t, *open.front());
        if (::testing::Test::HasFatalFailure()) return;
    }
    FAIL() << "spots left unsqueezed";
}

/// Picks the cleanser and squeezes a drop on every spot.
template <class F>
void SqueezeAll(F& t, int item) {
    t.WaitForList();
    t.Screen().Tap(item);
    SqueezeTheRest(t);
}

/// The hands are in, waiting for a finger.
template <class F>
bool CanRub(F& t) {
    const auto& hands = Bottles(t).Hands;
    return hands && hands->IsActiveInHierarchy();
}

/// Holds a finger on the face for that many seconds of game time, then lifts it.
template <class F>
void Rub(F& t, float seconds) {
    Finger finger = FingerOn(t);
    finger.Down({0, -1, 0});
    t.StepSeconds(seconds);
    finger.Up();
    t.Step();
}

/// The sponge is in.
template <class F>
bool CanWipe(F& t) {
    const auto& sponge = Bottles(t).Trigger;
    return sponge && sponge->IsActiveInHierarchy();
}

/// Sweeps the sponge over the lather, row after row, until it is gone or `rows` rows are wiped; the finger stays.
template <class F>
void Wipe(F& t, Finger& finger, int rows = 1000) {
    ASSERT_TRUE(t.StepUntil([&] { return CanWipe(t); }, 3)) << "the sponge never came";
    const auto& foam = Wash(t).FoamPaper;
    const Engine::Rect bounds = foam->GetSprite()->LocalBounds();
    const Engine::Vec3 at = foam->GetTransform().Position();
    const auto path = Finger::Sweep({at.x + bounds.x, at.y + bounds.y},
                                    {at.x + bounds.x + bounds.width, at.y + bounds.y + bounds.height}, 0.5f);
    for (std::size_t row = 0; row + 1 < path.size() && static_cast<int>(row / 2) < rows; ++row) {
        finger.Stroke(std::span(path).subspan(row, 2), 0.15f);
        if (!foam->GetObject().IsActiveInHierarchy()) return;
    }
}

/// The whole wash: pick, squeeze, rub, wipe, lift.
template <class F>
void FinishWash(F& t, int item = 0) {
    SqueezeAll(t, item);
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_TRUE(t.StepUntil([&] { return CanRub(t); }, 2)) << "the hands never came";
    Rub(t, Bottles(t).PressDuration + 0.1f);
    Finger finger = FingerOn(t);
    Wipe(t, finger);
    finger.Up();
    ASSERT_TRUE(t.StepUntil([&] { return !t.Screen().Offered.empty(); }, 2)) << "the wash never reported done";
}

/// The acne's alpha and what of the wash shows.
template <class F>
std::string WashLook(F& t) {
    const Code::FaceWashData& wash = Wash(t);
    return fmt::format("acne {:.2f}{}{}", wash.AcneMark->GetColor().a,
                       wash.AcneMark->GetObject().IsActiveInHierarchy() ? "" : " hidden",
                       wash.FoamPaper->GetObject().IsActiveInHierarchy() ? ", foam" : "");
}

// The cleansing.

template <class F>
Code::FaceCleanData& Clean(F& t) {
    return *t.Guest().template Get<Code::FaceCleanData>();
}
template <class F>
Code::FaceCleanProp& Pad(F& t) {
    return *t.Controller().Props().template Get<Code::FaceCleanProp>();
}

/// The pad is sprayed and may be rubbed: the hint shows.
template <class F>
bool CanClean(F& t) {
    const auto& pad = Pad(t).Holder;
    return pad && pad->IsActiveInHierarchy() && t.Screen().Fingers[static_cast<int>(Code::EFingerPath::Loop)];
}

/// Circles the finger over `at` for that many seconds of game time; the finger stays down.
template <class F>
void Circle(F& t, Finger& finger, Engine::Vec3 at, float seconds) {
    const int frames = static_cast<int>(seconds * 60);  // the tests step 60 frames a second
    if (!finger.IsDown()) finger.Down(at);
    for (int frame = 1; frame <= frames; ++frame) {
        const float angle = static_cast<float>(frame) * 0.35f;
        finger.MoveTo(at + Engine::Vec3(0.6f * std::cos(angle), 0.4f * std::sin(angle), 0));
        t.Step();
    }
}

/// Waits for the spraying, then rubs the right cheek with the pad until the step reports done.
template <class F>
void FinishClean(F& t) {
    ASSERT_TRUE(t.StepUntil([&] { return CanClean(t); }, 5)) << "the pad was never sprayed";
    Finger finger = FingerOn(t);
    Circle(t, finger, {2.0f, -1.9f, 0}, Pad(t).CleanDuration + 0.3f);
    finger.Up();
    ASSERT_TRUE(t.StepUntil([&] { return !t.Screen().Offered.empty(); }, 1)) << "the cleansing never reported done";
}

/// What the player sees of the dirt: its alpha, or "clean" once it is gone or hidden.
template <class F>
std::string CleanLook(F& t) {
    const auto& dirt = Clean(t).FaceDirt.front();
    const float alpha = dirt->GetObject().IsActiveInHierarchy() ? dirt->GetColor().a : 0;
    return alpha > 0 ? fmt::format("dirt {:.2f}", alpha) : "clean";
}

// The swelling.

template <class F>
Code::FaceSwellData& Swell(F& t) {
    return *t.Guest().template Get<Code::FaceSwellData>();
}
template <class F>
Code::FaceSwellProp& SwellTools(F& t) {
    return *t.Controller().Props().template Get<Code::FaceSwellProp>();
}

/// Drags the ice bag from where it waits onto the swelling, and lifts the finger.
template <class F>
void LayIceBag(F& t) {
    ASSERT_TRUE(t.StepUntil([&] { return Swell(t).Step == Code::FaceSwellStep::OnIceBag; }, 4)) << "no ice bag";
    Finger finger = FingerOn(t);
    const Engine::Vec3 path[] = {SwellTools(t).IceBag->GetTransform().Position(),
                                 Swell(t).SwellRect->GetTransform().Position()};
    finger.Stroke(path, 0.08f);
    finger.Up();
    t.Step();
}

/// Lays the bag on, waits for the device, and rubs the swelling with it until the step reports done.
template <class F>
void FinishSwell(F& t) {
    LayIceBag(t);
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_TRUE(t.StepUntil([&] { return Swell(t).Step == Code::FaceSwellStep::OnDevice; }, 4)) << "no device";
    Finger finger = FingerOn(t);
    Circle(t, finger, Swell(t).SwellRect->GetTransform().Position(), SwellTools(t).DeviceCounter + 0.3f);
    finger.Up();
    ASSERT_TRUE(t.StepUntil([&] { return !t.Screen().Offered.empty(); }, 3)) << "the swelling never reported done";
}

/// What the player sees of the swelling: its shading's alpha, or "gone".
template <class F>
std::string SwellLook(F& t) {
    const auto& mask = Swell(t).SwellMask;
    if (!mask->GetObject().IsActiveInHierarchy()) return "gone";
    return fmt::format("swollen {:.2f}", mask->GetColor().a);
}

}  // namespace Testing::SkinPlay
