/// Resumes the running tasks once a frame, in the order in which they started. A service; main thread only.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/async/Task.h"

namespace Engine {

namespace Detail {

/// One top-level task and the tasks that it awaits, from its start until it returns, fails or is cancelled.
class Job {
public:
    explicit Job(Task<> root);
    ~Job();
    Job(const Job&) = delete;
    Job& operator=(const Job&) = delete;

    /// Runs the task until it waits for something that is not over yet, or ends.
    void Resume();
    /// The task is never resumed again. When it is the one running, it stops at its next `co_await`.
    void Cancel();

    bool IsWaiting() const { return !_isOver && !_isRunning; }
    /// False from the moment that it is cancelled.
    bool IsRunning() const { return !_isOver && !_chain.IsCancelled; }
    bool IsOver() const { return _isOver; }

private:
    void Finish();

    std::optional<Task<>> _root;
    TaskChain _chain;
    bool _isRunning = false;
    bool _isOver = false;
};

}  // namespace Detail

class Scheduler {
public:
    Scheduler() = default;
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    /// Resumes every task whose wait is over. Tasks started meanwhile are first asked in the next tick.
    void Tick();
    /// Cancels every task, of every scope.
    void CancelAll();

    /// For `Scope`: runs the job at once up to its first wait, then each tick. Once the scheduler is ending, the job
    /// is cancelled instead.
    void Start(const std::shared_ptr<Detail::Job>& job);

    /// Tasks begun and not yet over.
    std::size_t CountRunning() const;

private:
    std::vector<std::shared_ptr<Detail::Job>> _jobs;
    bool _isTicking = false;
    bool _isEnding = false;
};

}  // namespace Engine
