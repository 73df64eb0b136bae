/// How the tests play the make-up steps, as a player would, with a finger on the salon's screen: brush the cheeks,
/// trace each liner while its guide shows. `F` is a visit fixture with the salon's camera, the guest and the clock.
#pragma once

#include <functional>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "game/steps/makeup/EyeBrowDrawing.h"
#include "game/steps/makeup/EyeBrowShaping.h"
#include "game/steps/makeup/EyeLine.h"
#include "game/steps/makeup/FaceBase.h"
#include "game/steps/makeup/FaceBlush.h"
#include "game/steps/makeup/FaceHighLight.h"
#include "game/steps/makeup/FaceShadow.h"
#include "game/visit/BeautyProp.h"
#include "game/visit/CharacterController.h"
#include "game/visit/Finger.h"
#include "game/visit/GameController.h"

namespace Testing::MakeupPlay {

template <class F>
Finger FingerOn(F& t) {
    return Finger(t.Controller().Camera(), [&t] { t.Step(); });
}

// The highlighter.

template <class F>
Code::FaceHighLightData& HighLight(F& t) {
    return *t.Guest().template Get<Code::FaceHighLightData>();
}

/// The brush is in play: its rings show.
template <class F>
bool CanBrush(F& t) {
    const auto& tips = HighLight(t).Tips;
    return tips && tips->IsActiveInHierarchy();
}

/// Circles the finger round a point of the face (the right cheekbone unless told) for that many seconds of game
/// time, then lifts it.
template <class F>
void Brush(F& t, float seconds, Engine::Vec2 around = {2.2f, -1.5f}) {
    Finger finger = FingerOn(t);
    const int frames = static_cast<int>(seconds * 60);  // the tests step 60 frames a second
    finger.Down({around.x, around.y, 0});
    for (int frame = 1; frame <= frames; ++frame) {
        const float angle = static_cast<float>(frame) * 0.35f;
        finger.MoveTo({around.x + 0.5f * std::cos(angle), around.y + 0.3f * std::sin(angle), 0});
        t.Step();
    }
    finger.Up();
    t.Step();
}

template <class F>
void FinishHighLight(F& t) {
    ASSERT_TRUE(t.StepUntil([&] { return CanBrush(t); }, 3)) << "the brush never came";
    Brush(t, t.Controller().Props().template Get<Code::FaceHighLightProp>()->BrushDuration + 0.2f);
    ASSERT_TRUE(t.StepUntil([&] { return !CanBrush(t); }, 1)) << "brushing never ended";
}

/// The highlight's alpha, and whether it shows.
template <class F>
std::string HighLightLook(F& t) {
    const auto& glow = HighLight(t).FaceHighLight;
    return fmt::format("{:.2f}{}", glow->GetColor().a, glow->GetObject().IsActiveInHierarchy() ? "" : " hidden");
}

// The blush.

template <class F>
Code::FaceBlushData& Blush(F& t) {
    return *t.Guest().template Get<Code::FaceBlushData>();
}

/// The blush brush is in play: its rings show.
template <class F>
bool CanBrushBlush(F& t) {
    const auto& tips = Blush(t).Tips;
    return tips && tips->IsActiveInHierarchy();
}

/// Picks the blush from the list, waits for the brush and brushes the right cheek until the step is done.
template <class F>
void FinishBlush(F& t, int item) {
    t.WaitForList();
    t.Screen().Tap(item);
    ASSERT_TRUE(t.StepUntil([&] { return CanBrushBlush(t); }, 3)) << "the brush never came";
    Brush(t, t.Controller().Props().template Get<Code::FaceBlushProp>()->BrushDuration + 0.2f, {2, -2.1f});
    ASSERT_TRUE(t.StepUntil([&] { return !t.Screen().Offered.empty(); }, 1)) << "the step never reported done";
}

/// The blush's picture and alpha, and whether it shows.
template <class F>
std::string BlushLook(F& t) {
    const auto& blush = Blush(t).FaceBlush;
    if (!blush->GetObject().IsActiveInHierarchy()) return "none";
    return fmt::format("{} {:.2f}", blush->GetSprite() ? blush->GetSprite()->Name() : "empty", blush->GetColor().a);
}

// The contour.

template <class F>
Code::FaceShadowData& Contour(F& t) {
    return *t.Guest().template Get<Code::FaceShadowData>();
}

/// The contour brush may work: its marks show.
template <class F>
bool CanBrushContour(F& t) {
    const auto& hint = Contour(t).MakeupBrush_Hint;
    return hint && hint->IsActiveInHierarchy();
}

/// Waits for the box to open and the brush to come, and brushes the right cheek hollow until the step is done.
template <class F>
void FinishContour(F& t) {
    ASSERT_TRUE(t.StepUntil([&] { return CanBrushContour(t); }, 4)) << "the brush never came";
    Brush(t, t.Controller().Props().template Get<Code::FaceShadowProp>()->PressDuration + 0.2f, {2.4f, -2.1f});
    ASSERT_TRUE(t.StepUntil([&] { return !t.Screen().Offered.empty(); }, 1)) << "the step never reported done";
}

/// The contour's alpha, and whether it shows.
template <class F>
std::string ContourLook(F& t) {
    const auto& shade = Contour(t).MakeUp;
    return fmt::format("{:.2f}{}", shade->GetColor().a, shade->GetObject().IsActiveInHierarchy() ? "" : " hidden");
}

// The foundation.

template <class F>
Code::FaceBaseData& Foundation(F& t) {
    return *t.Guest().template Get<Code::FaceBaseData>();
}

/// Whether the squeeze spot (0 up, 1 left, 2 right) waits for the bottle: its mark shows.
template <class F>
bool SpotWaits(F& t, int spot) {
    const auto& relay = Foundation(t).Triggers.at(static_cast<std::size_t>(spot));
    return relay && relay->GetObject().IsActiveInHierarchy();
}

/// Puts the finger on the spot as soon as its mark shows, holds it there until the drop is out, and lifts it.
template <class F>
void Squeeze(F& t, int spot) {
    ASSERT_TRUE(t.StepUntil([&] { return SpotWaits(t, spot); }, 4)) << "the spot never showed";
    Finger finger = FingerOn(t);
    const Engine::Vec3 at = Foundation(t).Triggers.at(static_cast<std::size_t>(spot))->GetTransform().Position();
    finger.Down(at);
    ASSERT_TRUE(t.StepUntil([&] { return !SpotWaits(t, spot); }, 3)) << "the bottle never reached the spot";
    const auto& drop = t.Controller().Props().template Get<Code::FaceBaseProp>()->LiquidFoundationBall.at(
        static_cast<std::size_t>(spot));
    ASSERT_TRUE(t.StepUntil([&] { return drop->GetObject().IsActiveSelf(); }, 2)) << "no drop came out";
    finger.Up();
    t.Step();
}

/// Squeezes the three drops, then blends them in with the sponge until the step is done.
template <class F>
void FinishFoundation(F& t) {
    for (const int spot : {0, 1, 2}) Squeeze(t, spot);
    ASSERT_TRUE(t.StepUntil([&] { return Foundation(t).Step == Code::FaceBaseStep::Smear; }, 1));
    t.StepSeconds(Code::Fsm_FaceBase::SqueezeWait + 0.1f);
    Brush(t, t.Controller().Props().template Get<Code::FaceBaseProp>()->PressDuration + 0.2f, {0, -1.6f});
    ASSERT_TRUE(t.StepUntil([&] { return !t.Screen().Offered.empty(); }, 1)) << "the step never reported done";
}

/// The marks' and the finished skin's alphas, and which show.
template <class F>
std::string FoundationLook(F& t) {
    const auto part = [](const Engine::Ref<Engine::SpriteRenderer>& layer) {
        return layer->GetObject().IsActiveInHierarchy() ? fmt::format("{:.2f}", layer->GetColor().a)
                                                        : std::string("off");
    };
    const Code::FaceBaseData& data = Foundation(t);
    return "freckles " + part(data.Fleck) + ", circles " + part(data.BlackEye) + ", skin " + part(data.CompleteFace);
}

// The eyeliner.

template <class F>
Code::EyeLineData& EyeLine(F& t) {
    return *t.Guest().template Get<Code::EyeLineData>();
}

/// The side (`TwoSidedDrawing::R` or `L`) can be drawn: its guide shows.
template <class F>
bool CanDraw(F& t, int side) {
    const auto& tips = side == Code::TwoSidedDrawing::R ? EyeLine(t).Tips_R : EyeLine(t).Tips_L;
    return tips && tips->IsActiveInHierarchy();
}

/// Traces back and forth over a painted display, row after row, while `going` holds and until `rows` rows are
/// traced; the finger stays down.
inline void Trace(Finger& finger, const Engine::SpriteRenderer& paper, const std::function<bool()>& going,
                  int rows = 1000) {
    const Engine::Rect bounds = paper.GetSprite()->LocalBounds();
    const auto path = Finger::Sweep({bounds.x, bounds.y}, {bounds.x + bounds.width, bounds.y + bounds.height}, 0.12f);
    for (std::size_t row = 0; row + 1 < path.size() && static_cast<int>(row / 2) < rows; ++row) {
        finger.Stroke(std::span(path).subspan(row, 2), 0.03f);
        if (!going()) return;
    }
}

/// Waits for the side's guide, then traces back and forth over its liner, row after row, until the side is done or
/// `rows` rows are traced; the finger stays down.
template <class F>
void DrawSide(F& t, Finger& finger, int side, int rows = 1000) {
    ASSERT_TRUE(t.StepUntil([&] { return CanDraw(t, side); }, 3)) << "the side never came";
    const auto& liner = side == Code::TwoSidedDrawing::R ? EyeLine(t).EyeLine_R : EyeLine(t).EyeLine_L;
    Trace(
        finger, *liner, [&] { return CanDraw(t, side); }, rows);
}

/// Picks the liner from the list, draws both eyes, lifts the finger and waits for the camera to come home.
template <class F>
void FinishEyeLine(F& t, int item) {
    t.WaitForList();
    t.Screen().Tap(item);
    Finger finger = FingerOn(t);
    DrawSide(t, finger, Code::TwoSidedDrawing::R);
    DrawSide(t, finger, Code::TwoSidedDrawing::L);
    finger.Up();
    ASSERT_TRUE(t.StepUntil([&] { return !t.Screen().Offered.empty(); }, 3)) << "the step never reported done";
}

/// What each liner shows: its picture, and whether it is on.
template <class F>
std::string EyeLineLook(F& t) {
    const auto side = [](const Engine::Ref<Engine::SpriteRenderer>& liner) -> std::string {
        if (!liner->GetObject().IsActiveInHierarchy()) return "off";
        return liner->GetSprite() ? liner->GetSprite()->Name() : "empty";
    };
    return "L " + side(EyeLine(t).EyeLine_L) + ", R " + side(EyeLine(t).EyeLine_R);
}

// The brow drawing.

template <class F>
Code::EyeBrowDrawingData& Brows(F& t) {
    return *t.Guest().template Get<Code::EyeBrowDrawingData>();
}

/// The brow (`TwoSidedDrawing::R` or `L`) can be drawn: its trail shows.
template <class F>
bool CanDrawBrow(F& t, int side) {
    const auto& tips = side == Code::TwoSidedDrawing::R ? Brows(t).Tips_R : Brows(t).Tips_L;
    return tips && tips->IsActiveInHierarchy();
}

/// Waits for the brow's trail, then traces over the brow until it is done or `rows` rows are traced.
template <class F>
void DrawBrow(F& t, Finger& finger, int side, int rows = 1000) {
    ASSERT_TRUE(t.StepUntil([&] { return CanDrawBrow(t, side); }, 3)) << "the brow never came";
    const auto& brow = side == Code::TwoSidedDrawing::R ? Brows(t).EyeBrowR : Brows(t).EyeBrowL;
    Trace(
        finger, *brow, [&] { return CanDrawBrow(t, side); }, rows);
}

/// Picks the brow from the list, draws both, and waits for the camera to come home (the finger may stay down).
template <class F>
void FinishBrows(F& t, int item) {
    t.WaitForList();
    t.Screen().Tap(item);
    Finger finger = FingerOn(t);
    DrawBrow(t, finger, Code::TwoSidedDrawing::R);
    DrawBrow(t, finger, Code::TwoSidedDrawing::L);
    finger.Up();
    ASSERT_TRUE(t.StepUntil([&] { return !t.Screen().Offered.empty(); }, 3)) << "the step never reported done";
}

/// What each drawn brow shows, and whether the mapping dots do.
template <class F>
std::string BrowLook(F& t) {
    const auto side = [](const Engine::Ref<Engine::SpriteRenderer>& brow) -> std::string {
        if (!brow->GetObject().IsActiveInHierarchy()) return "off";
        return brow->GetSprite() ? brow->GetSprite()->Name() : "empty";
    };
    const bool dots = Brows(t).EyebrowMark->GetObject().IsActiveInHierarchy();
    return "L " + side(Brows(t).EyeBrowL) + ", R " + side(Brows(t).EyeBrowR) + (dots ? ", dots" : "");
}

// The brow trimming.

template <class F>
Code::EyeBrowShapingData& Trim(F& t) {
    return *t.Guest().template Get<Code::EyeBrowShapingData>();
}

/// The brow (`TwoSidedDrawing::R` or `L`) can be trimmed: its ring shows.
template <class F>
bool CanTrim(F& t, int side) {
    const auto& tips = side == Code::TwoSidedDrawing::R ? Trim(t).Tips_R : Trim(t).Tips_L;
    return tips && tips->IsActiveInHierarchy();
}

/// Waits for the brow's ring, then sweeps over its strays until the side is done or `rows` rows are swept.
template <class F>
void TrimSide(F& t, Finger& finger, int side, int rows = 1000) {
    ASSERT_TRUE(t.StepUntil([&] { return CanTrim(t, side); }, 3)) << "the brow never came";
    const auto& strays = side == Code::TwoSidedDrawing::R ? Trim(t).EyeBrowInit_R : Trim(t).EyeBrowInit_L;
    Trace(
        finger, *strays, [&] { return CanTrim(t, side); }, rows);
}

/// Trims both brows, and waits for the camera to come home.
template <class F>
void FinishTrim(F& t) {
    Finger finger = FingerOn(t);
    TrimSide(t, finger, Code::TwoSidedDrawing::R);
    TrimSide(t, finger, Code::TwoSidedDrawing::L);
    finger.Up();
    ASSERT_TRUE(t.StepUntil([&] { return !t.Screen().Offered.empty(); }, 3)) << "the step never reported done";
}

/// Which strays show.
template <class F>
std::string TrimLook(F& t) {
    const auto side = [](const Engine::Ref<Engine::SpriteRenderer>& strays) -> std::string {
        return strays->GetObject().IsActiveInHierarchy() ? "strays" : "off";
    };
    return "L " + side(Trim(t).EyeBrowInit_L) + ", R " + side(Trim(t).EyeBrowInit_R);
}

}  // namespace Testing::MakeupPlay
