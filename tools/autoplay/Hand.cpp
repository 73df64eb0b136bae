/*
 * Feeds a gesture to the input one frame per Step and remembers where the finger is down, so that
 * a gesture cut short can still be ended with an up.
 */
#include "autoplay/Hand.h"

#include <utility>

#include "engine/base/Service.h"
#include "engine/input/Input.h"

namespace Autoplay {

void Hand::Play(Gesture gesture) {
    // Ends a touch that an unfinished gesture left down before the new one sends its own down.
    Lift();
    _gesture = std::move(gesture);
    _next = 0;
}

void Hand::Step() {
    if (!_gesture) return;
    const Gesture::Frame& frame = _gesture->Frames()[_next];
    Engine::Input& input = Engine::Service<Engine::Input>();
    switch (frame.What) {
        case Gesture::Frame::Kind::Rest:
            break;
        case Gesture::Frame::Kind::Down:
            input.InjectTouchDown(Finger, frame.Point);
            _downAt = frame.Point;
            break;
        case Gesture::Frame::Kind::Move:
            input.InjectTouchMove(Finger, frame.Point);
            _downAt = frame.Point;
            break;
        case Gesture::Frame::Kind::Up:
            input.InjectTouchUp(Finger, frame.Point);
            _downAt.reset();
            break;
    }
    // The gesture goes with its last frame: a tap is down, two rests and up, so the fourth Step
    // makes IsBusy false.
    if (++_next >= _gesture->Frames().size()) _gesture.reset();
}

void Hand::Lift() {
    if (_downAt) Engine::Service<Engine::Input>().InjectTouchUp(Finger, *_downAt);
    Forget();
}

void Hand::Forget() {
    _gesture.reset();
    _next = 0;
    _downAt.reset();
}

}  // namespace Autoplay
