#include "engine/async/Wait.h"

#include "engine/base/Time.h"

namespace Engine {

namespace {

/// Frame times are floats summed into doubles, so a delay that ends exactly on a frame must not miss it by rounding.
constexpr double DelaySlack = 1e-6;

double Clock(TimeBase base) {
    return base == TimeBase::Scaled ? Time::Now() : Time::Real();
}

}  // namespace

Frames::Frames(int count) : _end(Time::Frame() + static_cast<std::uint64_t>(std::max(count, 0))) {}

bool Frames::IsOver() {
    return Time::Frame() >= _end;
}

Delay::Delay(float seconds, TimeBase base) : _base(base), _end(Clock(base) + std::max(seconds, 0.0f)) {}

bool Delay::IsOver() {
    return Clock(_base) >= _end - DelaySlack;
}

bool Until::IsOver() {
    try {
        return _condition();
    } catch (...) {
        _failure = std::current_exception();
        return true;
    }
}

void Until::await_resume() const {
    if (_failure) std::rethrow_exception(_failure);
}

}  // namespace Engine
