/// A visit of the first guest in the game's salon whose first stage is the make-up: a filler step, the highlighter,
/// then the eyeliner, with back allowed all along; another filler makes up the second stage.
#pragma once

#include <initializer_list>
#include <vector>

#include "game/steps/makeup/MakeupPlay.h"
#include "game/visit/VisitFixture.h"

namespace Testing {

class MakeupVisit : public VisitFixture {
public:
    using VisitFixture::Controller;
    using VisitFixture::Guest;
    using VisitFixture::Screen;
    using VisitFixture::Step;
    using VisitFixture::StepUntil;

    /// The flight and the filler are over, and the highlighter is entered.
    void StartMakeup() {
        SetGuest({{{Work<1>(), true},
                   {Engine::Types::Find("Code.Fsm_FaceHighLight"), true},
                   {Engine::Types::Find("Code.Fsm_EyeLine")}},
                  {{Work<2>()}}});
        StartAndFly();
        FinishFiller();
        ASSERT_EQ(Screen().Offered, "Next");
        Screen().Next();
    }

    /// The flight and the filler are over, and the first of these steps (by class name) is entered; the filler and
    /// they make up the first stage, each offering back into the one before.
    void StartSteps(std::initializer_list<const char*> steps) {
        std::vector<Node> stage{{Work<1>(), true}};
        for (const char* step : steps) stage.push_back({Engine::Types::Find(step), true});
        SetGuest({stage, {{Work<2>()}}});
        StartAndFly();
        FinishFiller();
        ASSERT_EQ(Screen().Offered, "Next");
        Screen().Next();
    }

    /// The list of a choice step, once its camera move is over.
    void WaitForList() {
        ASSERT_TRUE(StepUntil([&] { return Screen().Strategy != nullptr; }, 3));
    }

    void FinishFiller() { StepSeconds(1 + WorkStep<1>::WorkTime + 0.2f); }

    /// Finishes the highlighter and enters the eyeliner.
    void EnterEyeLine() {
        StartMakeup();
        MakeupPlay::FinishHighLight(*this);
        ASSERT_EQ(Screen().Offered, "Next+Back");
        Screen().Next();
    }

    Code::Fsm_FaceHighLight& HighLighter() const { return NodeAs<Code::Fsm_FaceHighLight>(0, 1); }
    Code::Fsm_EyeLine& EyeLiner() const { return NodeAs<Code::Fsm_EyeLine>(0, 2); }
    Code::FaceHighLightProp& Brush() const { return *Controller().Props().Get<Code::FaceHighLightProp>(); }
    Code::EyeLineProp& Pen() const { return *Controller().Props().Get<Code::EyeLineProp>(); }
};

}  // namespace Testing
