/// How the tests play the blemish steps (moles, scars, wounds, concealer), as a player would, with a finger on the
/// salon's screen. `F` is a visit fixture with the salon's camera, the guest and the clock.
#pragma once

#include <functional>
#include <span>
#include <string>

#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "game/painting/PaintSurface.h"
#include "game/steps/skin/FaceNevus.h"
#include "game/steps/skin/FaceScar.h"
#include "game/steps/skin/FaceWound.h"
#include "game/visit/BeautyProp.h"
#include "game/visit/CharacterController.h"
#include "game/visit/Finger.h"
#include "game/visit/GameController.h"

namespace Testing::BlemishPlay {

template <class F>
Finger FingerOn(F& t) {
    return Finger(t.Controller().Camera(), [&t] { t.Step(); });
}

/// The world rectangle that a display's sprite covers.
inline Engine::Rect BoundsOf(const Engine::SpriteRenderer& display) {
    const Engine::Rect local = display.GetSprite()->LocalBounds();
    const Engine::Vec3 at = display.GetTransform().Position();
    return {local.x + at.x, local.y + at.y, local.width, local.height};
}

/// Sweeps the finger back and forth over the rectangle, in rows `spacing` apart, until `done` says so after a row;
/// the finger stays down.
inline void Scrub(Finger& finger, Engine::Rect area, float spacing = 0.1f,
                  const std::function<bool()>& done = nullptr) {
    const auto path = Finger::Sweep({area.x, area.y}, {area.x + area.width, area.y + area.height}, spacing);
    for (std::size_t row = 0; row + 1 < path.size(); ++row) {
        finger.Stroke(std::span(path).subspan(row, 2));
        if (done && done()) return;
    }
}

// The moles.

template <class F>
Code::FaceNevusData& Nevus(F& t) {
    return *t.Guest().template Get<Code::FaceNevusData>();
}

template <class F>
Code::FaceNevusProp& Wand(F& t) {
    return *t.Controller().Props().template Get<Code::FaceNevusProp>();
}

/// The wand has slid in beside the rings (or the finger has it), so the finger may take it.
template <class F>
bool CanRemoveMoles(F& t) {
    const Code::FaceNevusProp& wand = Wand(t);
    const float travelled = glm::distance(wand.Holder->GetTransform().LocalPosition(), wand.HolderOriginPos);
    return wand.Holder->IsActiveInHierarchy() &&
           travelled >= glm::distance(wand.HolderTargetPos, wand.HolderOriginPos) - 1e-3f;
}

template <class F>
bool MoleShows(F& t, int mole) {
    return Nevus(t).NevusDrops[static_cast<std::size_t>(mole)]->GetObject().IsActiveInHierarchy();
}

/// Scrubs over one mole until it is gone; the finger stays down.
template <class F>
void EraseMole(F& t, Finger& finger, int mole) {
    Scrub(finger, BoundsOf(*Nevus(t).NevusDrops[static_cast<std::size_t>(mole)]), 0.1f,
          [&] { return !MoleShows(t, mole); });
}

/// Strokes inwards to the rim of one mole, taking a bite off it; the finger stays down.
template <class F>
void NibbleMole(F& t, Finger& finger, int mole) {
    const Engine::Rect bounds = BoundsOf(*Nevus(t).NevusDrops[static_cast<std::size_t>(mole)]);
    const Engine::Vec3 centre(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2, 0);
    const Engine::Vec3 path[] = {centre + Engine::Vec3(0.55f, 0, 0), centre + Engine::Vec3(0.38f, 0, 0)};
    finger.Stroke(path, 0.005f);
}

/// Waits for the wand, scrubs every mole away, lifts the finger and waits for the step to report done.
template <class F>
void FinishNevus(F& t) {
    ASSERT_TRUE(t.StepUntil([&] { return CanRemoveMoles(t); }, 4)) << "the wand never came";
    Finger finger = FingerOn(t);
    for (int mole = 0; mole < static_cast<int>(Nevus(t).NevusDrops.size()); ++mole) {
        for (int pass = 0; pass < 3 && MoleShows(t, mole); ++pass) EraseMole(t, finger, mole);
    }
    finger.Up();
    ASSERT_TRUE(t.StepUntil([&] { return !t.Screen().Offered.empty(); }, 2)) << "the step never reported done";
}

/// Which moles show ("M") and which are gone ("-"), in order.
template <class F>
std::string NevusLook(F& t) {
    std::string look;
    for (int mole = 0; mole < static_cast<int>(Nevus(t).NevusDrops.size()); ++mole)
        look += MoleShows(t, mole) ? 'M' : '-';
    return look;
}

// The scars.

template <class F>
Code::FaceScarData& Scar(F& t) {
    return *t.Guest().template Get<Code::FaceScarData>();
}

template <class F>
Code::FaceScarProp& Roller(F& t) {
    return *t.Controller().Props().template Get<Code::FaceScarProp>();
}

/// The world rectangle round what the display shows on one side of the face, the right of the screen (x > 0) or
/// the left: the texels that can be seen.
inline Engine::Rect InkOnSide(const Engine::SpriteRenderer& display, float middle, bool right) {
    const Engine::Sprite& sprite = *display.GetSprite();
    const auto texture = Code::PaintSurface::ReadableTexture(&display);
    const Engine::Vec2i size = texture->Size();
    const std::span<const Engine::Color32> texels = texture->GetPixels();
    const Engine::Vec3 at = display.GetTransform().Position();
    Engine::Vec2 low(1e9f);
    Engine::Vec2 high(-1e9f);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            if (texels[static_cast<std::size_t>(y * size.x + x)].a <= 2) continue;
            const Engine::Vec2 world =
                (Engine::Vec2(x, y) - sprite.PivotPixels()) / sprite.PixelsPerUnit() + Engine::Vec2(at);
            if ((world.x > middle) != right) continue;
            low = glm::min(low, world);
            high = glm::max(high, world);
        }
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

/// The scar on one side of the face, as far as it shows.
template <class F>
Engine::Rect ScarSide(F& t, Code::FaceScarStep side) {
    return InkOnSide(*Scar(t).ScarPaper, t.Guest().GetTransform().Position().x, side == Code::FaceScarStep::DrawRight);
}

/// Waits for the side's pass, then scrubs over its scar until the pass is over; the finger stays down.
template <class F>
void RollSide(F& t, Finger& finger, Code::FaceScarStep side) {
    ASSERT_TRUE(t.StepUntil([&] { return Scar(t).Step == side; }, 4)) << "the pass never came";
    for (int pass = 0; pass < 4 && Scar(t).Step == side; ++pass) {
        Scrub(finger, ScarSide(t, side), 0.1f, [&] { return Scar(t).Step != side; });
    }
    ASSERT_NE(Scar(t).Step, side) << "the pass never ended";
}

/// Strokes slowly in along one side's scar, as art/skin/Scar.svg draws it, from beyond its end to a quarter of its
/// length; the finger stays down.
template <class F>
void StrokeSeam(F& t, Finger& finger, Code::FaceScarStep side) {
    const bool right = side == Code::FaceScarStep::DrawRight;
    const Engine::Vec3 centre = right ? Engine::Vec3(2.05f, -1.9f, 0) : Engine::Vec3(-1.9f, -2.62f, 0);
    const float angle = glm::radians(right ? -22.0f : -12.0f);
    const Engine::Vec3 along(std::cos(angle), std::sin(angle), 0);
    const Engine::Vec3 origin = t.Guest().GetTransform().Position();
    const Engine::Vec3 path[] = {origin + centre - 0.85f * along, origin + centre - 0.62f * along};
    finger.Stroke(path, 0.005f);
}

/// Both passes, the finger lifted, and the camera home.
template <class F>
void FinishScar(F& t) {
    Finger finger = FingerOn(t);
    RollSide(t, finger, Code::FaceScarStep::DrawRight);
    RollSide(t, finger, Code::FaceScarStep::DrawLeft);
    finger.Up();
    ASSERT_TRUE(t.StepUntil([&] { return !t.Screen().Offered.empty(); }, 3)) << "the step never reported done";
}

/// Whether the scars show, and as which picture: the template's, or one the roller has worked on.
template <class F>
std::string ScarLook(F& t) {
    const auto& scars = Scar(t).ScarPaper;
    if (!scars->GetObject().IsActiveInHierarchy()) return "off";
    return scars->GetSprite() && scars->GetSprite()->Name() == "Image_Scar_Scars" ? "untreated" : "worked";
}

// The wound.

template <class F>
Code::FaceWoundData& Wound(F& t) {
    return *t.Guest().template Get<Code::FaceWoundData>();
}

template <class F>
Code::FaceWoundProp& Kit(F& t) {
    return *t.Controller().Props().template Get<Code::FaceWoundProp>();
}

/// The tweezers are out of the jar and the blood's ring shows.
template <class F>
bool CanWipe(F& t) {
    const Code::FaceWoundProp& kit = Kit(t);
    return kit.CleanHolder->IsActiveInHierarchy() && kit.CleanHolder->Parent() == &kit.GetObject() &&
           Wound(t).BloodTips->IsActiveInHierarchy();
}

/// The plaster has slid in and its outline shows over the graze.
template <class F>
bool CanPlaster(F& t) {
    const Code::FaceWoundProp& kit = Kit(t);
    const auto& backing = kit.PasteBase->GetTransform();
    return Wound(t).WoundTips->GetObject().IsActiveInHierarchy() && backing.GetObject().Parent() == &kit.GetObject() &&
           glm::distance(backing.LocalPosition(), kit.PasteTargetPos) < 1e-3f;
}

/// Waits for the tweezers, then scrubs over the blood until it is gone; the finger stays down.
template <class F>
void WipeBlood(F& t, Finger& finger) {
    ASSERT_TRUE(t.StepUntil([&] { return CanWipe(t); }, 5)) << "the tweezers never came";
    const auto gone = [&] { return !Wound(t).Blood->GetObject().IsActiveInHierarchy(); };
    for (int pass = 0; pass < 4 && !gone(); ++pass) Scrub(finger, BoundsOf(*Wound(t).Blood), 0.1f, gone);
    ASSERT_TRUE(gone()) << "the blood is still there";
}

/// Waits for the plaster, takes it by its pad and drags it onto the graze; the finger stays down.
template <class F>
void DragPlaster(F& t, Finger& finger) {
    ASSERT_TRUE(t.StepUntil([&] { return CanPlaster(t); }, 3)) << "the plaster never came";
    finger.Up();
    const Engine::Vec3 path[] = {Kit(t).PasteBase->GetTransform().Position(),
                                 Wound(t).WoundTips->GetTransform().Position()};
    finger.Stroke(path, 0.08f);
}

/// Wipes, plasters, lifts the finger and waits for the step to report done.
template <class F>
void FinishWound(F& t) {
    Finger finger = FingerOn(t);
    WipeBlood(t, finger);
    DragPlaster(t, finger);
    finger.Up();
    ASSERT_TRUE(t.StepUntil([&] { return !t.Screen().Offered.empty(); }, 3)) << "the step never reported done";
}

/// What shows of the graze and the blood.
template <class F>
std::string WoundLook(F& t) {
    const bool graze = Wound(t).Wound->GetObject().IsActiveInHierarchy();
    const bool blood = Wound(t).Blood->GetObject().IsActiveInHierarchy();
    if (graze && blood) return "graze and blood";
    if (graze) return "graze";
    return blood ? "blood" : "clean";
}

}  // namespace Testing::BlemishPlay
