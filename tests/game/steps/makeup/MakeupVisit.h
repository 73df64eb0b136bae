/// A visit of the first guest in the game's salon whose first stage is the make-up: a filler step, the highlighter,
/// then the eyeliner, with back allowed all along; another filler makes up the second stage.
#pragma once

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "game/managers/GameAudioManager.h"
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

    /// A filler, then the step of that class, which ends the first stage; the flight and the filler are over, and
    /// the step is entered.
    void EnterAlone(const char* step) {
        SetGuest({{{Work<1>(), true}, {Engine::Types::Find(step)}}, {{Work<2>()}}});
        StartAndFly();
        FinishFiller();
        ASSERT_EQ(Screen().Offered, "Next");
        Screen().Next();
    }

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

    /// Whether a sound source of the salon plays that clip now.
    static bool Plays(Code::ClipType clip) {
        const Code::GameAudioManager& audio = Code::GameAudioManager::Instance();
        const auto wanted = audio.GetClip(clip);
        const auto sources =
            audio.Root()->GetComponentsInChildren<Engine::AudioSource>(Engine::Search::IncludeInactive);
        return wanted && std::ranges::any_of(sources, [&](const Engine::Ref<Engine::AudioSource>& source) {
                   return source->Clip == wanted && source->IsPlaying();
               });
    }
};

}  // namespace Testing
