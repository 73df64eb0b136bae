/// A visit of the first guest in the game's salon whose first stage is the blemish care: a filler step, then the
/// blemish steps, with back allowed all along; another filler makes up the second stage.
#pragma once

#include "game/steps/skin/BlemishPlay.h"
#include "game/visit/VisitFixture.h"

namespace Testing {

class BlemishVisit : public VisitFixture {
public:
    using VisitFixture::Controller;
    using VisitFixture::Guest;
    using VisitFixture::Screen;
    using VisitFixture::Step;
    using VisitFixture::StepUntil;

    /// The flight and the filler are over, and the first blemish step is entered.
    void StartBlemishes() {
        SetGuest({{{Work<1>(), true},
                   {Engine::Types::Find("Code.Fsm_FaceNevus"), true},
                   {Engine::Types::Find("Code.Fsm_FaceScar"), true},
                   {Engine::Types::Find("Code.Fsm_FaceWound"), true},
                   {Work<3>(), true}},
                  {{Work<2>()}}});
        StartAndFly();
        FinishFiller();
        ASSERT_EQ(Screen().Offered, "Next");
        Screen().Next();
    }

    void FinishFiller() { StepSeconds(1 + WorkStep<1>::WorkTime + 0.2f); }

    /// Finishes the moles and enters the scars.
    void EnterScars() {
        StartBlemishes();
        BlemishPlay::FinishNevus(*this);
        ASSERT_EQ(Screen().Offered, "Next+Back");
        Screen().Next();
    }

    /// Finishes the moles and the scars, and enters the wound.
    void EnterWound() {
        EnterScars();
        BlemishPlay::FinishScar(*this);
        ASSERT_EQ(Screen().Offered, "Next+Back");
        Screen().Next();
    }

    Code::Fsm_FaceNevus& MoleStep() const { return NodeAs<Code::Fsm_FaceNevus>(0, 1); }
    Code::Fsm_FaceScar& ScarStep() const { return NodeAs<Code::Fsm_FaceScar>(0, 2); }
    Code::Fsm_FaceWound& WoundStep() const { return NodeAs<Code::Fsm_FaceWound>(0, 3); }
};

}  // namespace Testing
