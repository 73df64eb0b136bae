/// The first node of every visit: the camera flies in from the side of the salon towards the guest, pausing halfway
/// for the salon talk on a guest's first visit, and then the driver enters the step at the saved cursor.
///
/// Its flight, its wait for the talk and its listener belong to its entry and end when it is left or the visit
/// ends. It hands over only once the make-over screen is open. Main thread only.
#pragma once

#include <memory>

#include "core/events/IEventMessage.h"
#include "core/state/BaseStateNode.h"
#include "engine/async/Scope.h"
#include "engine/async/Sequence.h"
#include "game/Code.h"

namespace Code {

class GameController;

class FsmGameStep0_MoveCharacter final : public BaseStateNode {
public:
    /// Seconds of the flight's parts: sideways to x 0, a rest, forwards to z -21, (the talk,) forwards to z -14.
    float Step0_0_MoveXDuration = 1;
    float Step0_1_AwaitTime = 1;
    float Step0_2_MoveZDuration = 0.8f;
    float Step0_3_MoveZDuration = 1.5f;

    /// Where the flight stops for the talk, and where it ends: the steps' overview.
    static constexpr float TalkZ = -21;
    static constexpr float EndZ = -14;

    /// Whether the talk plays in this flight.
    bool Dialogue() const { return _dialogue; }
    /// Paused halfway until the talk is over.
    bool IsWaitingForTalk() const { return _waitingForTalk; }

protected:
    void OnCreate(StateMachine& machine) override;
    void OnEnter() override;
    void OnExit() override;
    void OnUpdate() override {}

private:
    void OnMove(const IEventMessage& message);
    Task<> Dialoguing();
    void Step1_ShowAnimationComplete();
    Task<> HandOver();

    GameController* _controller = nullptr;
    std::unique_ptr<Scope> _entry;
    Sequence _sequence;
    bool _dialogue = false;
    bool _waitingForTalk = false;
};

}  // namespace Code
