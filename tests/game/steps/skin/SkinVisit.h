/// A visit of the first guest in the game's salon whose first stage is a filler step, the skin-care steps given and
/// another filler, with back allowed all along; a third filler makes up the second stage.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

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

    /// The flight and the filler are over, and the first of `steps` ("Code.Fsm_…") is entered.
    void StartSkin(std::initializer_list<const char*> steps) {
        std::vector<Node> stage{{Work<1>(), true}};
        for (const char* step : steps) stage.push_back({Engine::Types::Find(step), true});
        stage.push_back({Work<3>()});
        SetGuest({stage, {{Work<2>()}}});
        StartAndFly();
        StepSeconds(1 + WorkStep<1>::WorkTime + 0.2f);
        ASSERT_EQ(Screen().Offered, "Next");
        Screen().Next();
    }

    void FinishFiller() { StepSeconds(1 + WorkStep<1>::WorkTime + 0.2f); }

    void WaitForList() {
        ASSERT_TRUE(StepUntil([&] { return Screen().Strategy != nullptr; }, 3));
    }

    /// The first skin step given to `StartSkin`.
    Code::Fsm_BaseBeautyPropNode& Tested() const { return NodeAt(0, 1); }
};

}  // namespace Testing
