#include "desktop/sdk/StandInQueue.h"

#include <algorithm>
#include <limits>

#include "engine/base/Environment.h"
#include "engine/base/Error.h"
#include "engine/base/Service.h"
#include "engine/base/Time.h"
#include "engine/scene/Runtime.h"
#include "engine/services/JavaBridge.h"

namespace Desktop {

void StandInQueue::Inbox::Post(std::function<void()> work) {
    const std::scoped_lock lock(_mutex);
    if (_isOpen) _work.push_back({-std::numeric_limits<double>::infinity(), 0, true, std::move(work)});
}

void StandInQueue::Inbox::After(double seconds, std::function<void()> work) {
    // The clock belongs to the main thread.
    const bool isMain = std::this_thread::get_id() == _mainThread;
    const double due = isMain ? Engine::Time::Real() + seconds : 0;
    const std::scoped_lock lock(_mutex);
    if (_isOpen) _work.push_back({due, seconds, isMain, std::move(work)});
}

std::vector<std::function<void()>> StandInQueue::Inbox::TakeDue(double now) {
    std::vector<std::function<void()>> due;
    const std::scoped_lock lock(_mutex);
    for (Timed& timed : _work) {
        if (!timed.IsDueKnown) {
            timed.Due = now + timed.Delay;
            timed.IsDueKnown = true;
        }
    }
    // Stable, so that work due in the same frame keeps the order in which it was handed over.
    const auto later =
        std::stable_partition(_work.begin(), _work.end(), [now](const Timed& t) { return t.Due <= now; });
    for (auto it = _work.begin(); it != later; ++it) due.push_back(std::move(it->Work));
    _work.erase(_work.begin(), later);
    return due;
}

void StandInQueue::Inbox::Close() {
    std::vector<Timed> dropped;
    const std::scoped_lock lock(_mutex);
    _isOpen = false;
    dropped.swap(_work);
}

StandInQueue::StandInQueue() {
    Engine::Runtime::Current().AddHook(Engine::Phase::Input, [this] { RunDue(); });
}

StandInQueue::~StandInQueue() {
    _inbox->Close();
}

void StandInQueue::RunDue() {
    const bool isStepped = Engine::Service<Engine::Environment>().IsStepped;
    Engine::JavaBridge* java = Engine::FindService<Engine::JavaBridge>();
    // Rounds only follow one another on the stepped clock, where work may answer work; a bound keeps a stand-in
    // that keeps answering itself from stalling the frame.
    for (int round = 0; round < 64; ++round) {
        if (isStepped && java) java->WaitUntilIdle();
        std::vector<std::function<void()>> due = _inbox->TakeDue(Engine::Time::Real());
        if (due.empty()) return;
        for (auto& work : due) Engine::Guarded(work);
        // Without the stepped clock, what this round starts is looked at next frame.
        if (!isStepped) return;
    }
}

}  // namespace Desktop
