/*
 * Plays the opening camera flight as one tween sequence and then hands the visit to the driver.
 * The whole flight is laid out in OnEnter; when the blackboard asks for the talk, a callback in
 * the middle pauses the sequence, and the Fsm_OnMove event resumes it through OnMove. When the
 * sequence completes, HandOver waits for the screen and starts the driver's process. Tweens,
 * coroutines and the listener's removal all hang on the entry scope, so OnExit has just that scope
 * to end.
 */
#include "game/visit/FsmGameStep0_MoveCharacter.h"

#include "core/Message.h"
#include "core/events/EventManager.h"
#include "engine/async/TransformTweens.h"
#include "engine/async/Wait.h"
#include "engine/base/Error.h"
#include "game/config/BeautyPropEventDefine.h"
#include "game/visit/CharacterController.h"
#include "game/visit/GameController.h"
#include "game/visit/IGameScreen.h"

namespace Code {

void FsmGameStep0_MoveCharacter::OnCreate(StateMachine& machine) {
    BaseStateNode::OnCreate(machine);
    _controller = machine.OwnerAs<GameController>();
    if (!_controller) throw Error("the intro runs only in the visit driver's machine");
    _entry = std::make_unique<Scope>(&_controller->VisitScope());
}

void FsmGameStep0_MoveCharacter::OnEnter() {
    const EventListener onMove{this, &FsmGameStep0_MoveCharacter::OnMove};
    EventManager::Instance().AddListener<BeautyPropEventDefine::Fsm_OnMove>(onMove);
    // The clean-up holds its own copy of the listener and looks the bus up with Find, because the
    // event manager may be gone by the time the scope ends.
    _entry->OnEnd([onMove] {
        if (EventManager* bus = EventManager::Find()) bus->RemoveListener<BeautyPropEventDefine::Fsm_OnMove>(onMove);
    });
    _dialogue = _machine->GetBlackboardValue<bool>(GameController::DialogueKey);

    Transform& camera = _controller->Camera().GetTransform();
    // With the default durations the camera reaches TalkZ after 1 + 1 + 0.8 = 2.8 s and EndZ 1.5 s
    // later, at 4.3 s, plus however long the talk holds it.
    _sequence = Sequence(*_entry)
                    .Append(Tweens::MoveX(*_entry, camera, 0, Step0_0_MoveXDuration))
                    .AppendInterval(Step0_1_AwaitTime)
                    .Append(Tweens::MoveZ(*_entry, camera, TalkZ, Step0_2_MoveZDuration));
    if (_dialogue) {
        _sequence.AppendCallback([this] {
            _sequence.Pause();
            // Set before the talk starts: if Talk fails at once, Dialoguing calls OnMove, which
            // would ignore the call without this flag and leave the sequence paused.
            _waitingForTalk = true;
            _entry->Run(Dialoguing());
        });
    }
    _sequence.Append(Tweens::MoveZ(*_entry, camera, EndZ, Step0_3_MoveZDuration)).OnComplete([this] {
        Step1_ShowAnimationComplete();
    });
}

void FsmGameStep0_MoveCharacter::OnExit() {
    _waitingForTalk = false;
    _entry->End();
}

void FsmGameStep0_MoveCharacter::OnMove(const IEventMessage& /*message*/) {
    if (!_waitingForTalk) return;
    _waitingForTalk = false;
    _sequence.Play();
}

Task<> FsmGameStep0_MoveCharacter::Dialoguing() {
    const auto character = _machine->GetBlackboardValue<Ref<CharacterController>>(GameController::CharacterKey);
    try {
        // A normal return from the talk does not resume the flight; that takes the Fsm_OnMove
        // event. A null character is passed on as a null chat.
        co_await _controller->_panels.Talk(character ? character->Chat : nullptr);
    } catch (const std::exception& failure) {
        // Without its talk the flight goes on rather than wait for an end that never comes.
        MESSAGE_ERROR(std::string("the salon talk did not open: ") + failure.what());
        OnMove(BeautyPropEventDefine::Fsm_OnMove());
    }
}

void FsmGameStep0_MoveCharacter::Step1_ShowAnimationComplete() {
    MESSAGE_LOG("移动完成");
    _entry->Run(HandOver());
}

Task<> FsmGameStep0_MoveCharacter::HandOver() {
    // The screen's push may still be under way; the steps need it from their first moment.
    co_await Until([this] { return _controller->Screen() != nullptr; });
    GameController& controller = *_controller;
    controller.StartCleanupProcess();
    // This node has been left by now, and its scope ended; the driver stands.
    if (IGameScreen* screen = controller.Screen()) screen->ShowHomeButton(true);
}

}  // namespace Code
