/// A visit of the first guest in the game's salon whose first stage is the eye treatments after a filler step, with
/// back allowed all along; another filler makes up the second stage.
#pragma once

#include "game/steps/eyes/EyesPlay.h"
#include "game/visit/VisitFixture.h"

namespace Testing {

class EyesVisit : public VisitFixture {
public:
    using VisitFixture::Controller;
    using VisitFixture::Guest;
    using VisitFixture::Screen;
    using VisitFixture::Step;
    using VisitFixture::StepUntil;

    /// The flight and the filler are over, and the eyelashes are entered.
    void StartEyes() {
        SetGuest({{{Work<1>(), true}, {Engine::Types::Find("Code.Fsm_EyeLash"), true}}, {{Work<2>()}}});
        StartAndFly();
        FinishFiller();
        ASSERT_EQ(Screen().Offered, "Next");
        Screen().Next();
    }

    void FinishFiller() { StepSeconds(1 + WorkStep<1>::WorkTime + 0.2f); }

    void WaitForList() {
        ASSERT_TRUE(StepUntil([&] { return Screen().Strategy != nullptr; }, 3));
    }

    Code::Fsm_EyeLash& Lashes() const { return NodeAs<Code::Fsm_EyeLash>(0, 1); }
};

}  // namespace Testing
