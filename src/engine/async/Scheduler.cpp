#include "engine/async/Scheduler.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace Engine {

Detail::Job::Job(Task<> root) : _root(std::move(root)) {
    _chain.Current = _root->_frame;
    _root->_frame.promise().Chain = &_chain;
}

Detail::Job::~Job() {
    _isOver = true;
}

void Detail::Job::Resume() {
    if (!IsWaiting()) return;
    _isRunning = true;
    // Every check of the cancel flag guards against work that the last step did: a wait's condition or a line of
    // the task may end the scope that owns it.
    while (!_chain.IsCancelled) {
        if (Wait* wait = _chain.WaitingFor) {
            bool isOver = false;
            try {
                isOver = wait->IsOver();
            } catch (...) {
                Log::Exception(std::current_exception());
                _chain.IsCancelled = true;
                break;
            }
            if (_chain.IsCancelled) break;
            if (!isOver) {
                _isRunning = false;
                return;
            }
            _chain.WaitingFor = nullptr;
        }
        // The outermost task hands back to its awaiter, which is none, when it returns.
        if (!_chain.Current) break;
        _chain.Current.resume();
    }
    _isRunning = false;
    Finish();
}

void Detail::Job::Cancel() {
    if (_isOver) return;
    _chain.IsCancelled = true;
    // A running task is stopped by `Resume` once it suspends; its frames are still on the stack here.
    if (!_isRunning) Finish();
}

void Detail::Job::Finish() {
    if (_isOver) return;
    _isOver = true;
    std::exception_ptr failure;
    if (!_chain.IsCancelled) failure = _root->_frame.promise().Failure;
    // Destroying the frames runs destructors, which may start or cancel other tasks: nothing of this job is used
    // afterwards.
    _chain = {};
    _root.reset();
    if (failure) Log::Exception(failure);
}

Scheduler::~Scheduler() {
    CancelAll();
    _isEnding = true;
}

void Scheduler::Start(const std::shared_ptr<Detail::Job>& job) {
    if (_isEnding) {
        job->Cancel();
        return;
    }
    // Without ticks (a tool, a test), tasks that finish at once would pile up.
    if (!_isTicking && _jobs.size() == _jobs.capacity()) {
        std::erase_if(_jobs, [](const auto& old) { return old->IsOver(); });
    }
    _jobs.push_back(job);
    job->Resume();
}

void Scheduler::Tick() {
    if (_isTicking) return;
    _isTicking = true;
    const std::size_t count = _jobs.size();
    for (std::size_t i = 0; i < count && i < _jobs.size(); ++i) {
        // Held here, since the task may cancel everything.
        const std::shared_ptr<Detail::Job> job = _jobs[i];
        job->Resume();
    }
    std::erase_if(_jobs, [](const auto& job) { return job->IsOver(); });
    _isTicking = false;
}

void Scheduler::CancelAll() {
    // Cancelling destroys frames, whose destructors may start more work; that is cancelled too. While ending,
    // starting is refused, so this ends.
    const bool wasEnding = std::exchange(_isEnding, true);
    while (std::ranges::any_of(_jobs, [](const auto& job) { return job->IsRunning(); })) {
        for (std::size_t i = 0; i < _jobs.size(); ++i) {
            const std::shared_ptr<Detail::Job> job = _jobs[i];
            job->Cancel();
        }
    }
    _isEnding = wasEnding;
    if (!_isTicking) std::erase_if(_jobs, [](const auto& job) { return job->IsOver(); });
}

std::size_t Scheduler::CountRunning() const {
    return static_cast<std::size_t>(std::ranges::count_if(_jobs, [](const auto& job) { return job->IsRunning(); }));
}

}  // namespace Engine
