/// A visit of the first guest in the game's salon whose first stage is the skin care: a filler step, then the face
/// wash, with back allowed; another filler makes up the second stage.
#pragma once

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "game/managers/GameAudioManager.h"
#include "game/steps/skin/SkinPlay.h"
#include "game/visit/VisitFixture.h"

namespace Testing {

class SkinVisit : public VisitFixture {
public:
    using VisitFixture::Controller;
    using VisitFixture::Guest;
    using VisitFixture::Screen;
    using VisitFixture::Step;
    using VisitFixture::StepSeconds;
    using VisitFixture::StepUntil;

    /// The flight and the filler are over, and the skin step `step` is entered.
    void StartSkin(const char* step) {
        SetGuest({{{Work<1>(), true}, {Engine::Types::Find(step), true}}, {{Work<2>()}}});
        StartAndFly();
        FinishFiller();
        ASSERT_EQ(Screen().Offered, "Next");
        Screen().Next();
    }

    void FinishFiller() { StepSeconds(1 + WorkStep<1>::WorkTime + 0.2f); }

    void WaitForList() {
        ASSERT_TRUE(StepUntil([&] { return Screen().Strategy != nullptr; }, 3));
    }

    Code::Fsm_BaseBeautyPropNode& Tested() const { return NodeAt(0, 1); }
};

}  // namespace Testing
