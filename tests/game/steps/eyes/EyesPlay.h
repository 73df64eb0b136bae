/// How the tests play the eye steps, as a player would, with a finger on the salon's screen: drag each lash tool onto
/// the eye while its guide shows. `F` is a visit fixture with the salon's camera, the guest and the clock.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "game/steps/eyes/EyeLash.h"
#include "game/visit/BeautyProp.h"
#include "game/visit/CharacterController.h"
#include "game/visit/Finger.h"
#include "game/visit/GameController.h"

namespace Testing::EyesPlay {

template <class F>
Finger FingerOn(F& t) {
    return Finger(t.Controller().Camera(), [&t] { t.Step(); });
}

// The eyelashes.

template <class F>
Code::EyeLashData& EyeLash(F& t) {
    return *t.Guest().template Get<Code::EyeLashData>();
}

template <class F>
Code::EyeLashProp& LashTools(F& t) {
    return *t.Controller().Props().template Get<Code::EyeLashProp>();
}

/// The placement (0 to 3) whose guide shows, or -1.
template <class F>
int GuideShown(F& t) {
    const auto& tips = EyeLash(t).Tips;
    for (std::size_t k = 0; k < tips.size(); ++k) {
        if (tips[k] && tips[k]->GetObject().IsActiveInHierarchy()) return static_cast<int>(k);
    }
    return -1;
}

/// Waits for the placement's guide, then drags its tool from where it waits onto the guide and lifts the finger.
template <class F>
void DragLash(F& t, int placement) {
    ASSERT_TRUE(t.StepUntil([&] { return GuideShown(t) == placement; }, 3)) << "placement " << placement;
    const Engine::Vec3 from = EyeLash(t).HolderPos[static_cast<std::size_t>(placement)];
    const Engine::Vec3 to = EyeLash(t).Tips[static_cast<std::size_t>(placement)]->Position();
    Finger finger = FingerOn(t);
    const Engine::Vec3 path[] = {from, to};
    finger.Stroke(path, 0.08f);
    finger.Up();
    t.Step();
}

/// Picks the style, sets on all four placements and waits for the camera to come home.
template <class F>
void FinishEyeLash(F& t, int item) {
    t.WaitForList();
    t.Screen().Tap(item);
    for (int placement = 0; placement < Code::EyeLashData::Placements; ++placement) DragLash(t, placement);
    ASSERT_TRUE(t.StepUntil([&] { return !t.Screen().Offered.empty(); }, 5)) << "the step never reported done";
}

/// What each placement shows: the new lashes' picture, or "own".
template <class F>
std::string EyeLashLook(F& t) {
    std::string look;
    const Code::EyeLashData& data = EyeLash(t);
    for (int k = 0; k < Code::EyeLashData::Placements; ++k) {
        const auto& fresh = data.EyeLashes[static_cast<std::size_t>(k)];
        const auto& own = data.EyeLashesInit[static_cast<std::size_t>(k)];
        if (!look.empty()) look += ", ";
        if (fresh->GetObject().IsActiveSelf() && fresh->GetSprite()) {
            look += fresh->GetSprite()->Name();
        } else {
            look += own->GetObject().IsActiveSelf() ? "own" : "none";
        }
    }
    return look;
}

}  // namespace Testing::EyesPlay
