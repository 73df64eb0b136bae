/*
 * Runs submitted work on one thread and leaves the finishing halves to the caller of `HandOver`. A
 * job goes from `_waiting` to `_done` under `_mutex`, but both halves run with it unlocked, so a
 * finish may submit again. `_changed` wakes the thread and a waiting `HandOver` alike.
 */
#include "engine/package/LoadQueue.h"

#include <algorithm>

#include <pthread.h>

#include "engine/base/Error.h"

namespace Engine {

LoadQueue::LoadQueue() : _thread([this] { Run(); }) {}

LoadQueue::~LoadQueue() {
    {
        const std::scoped_lock lock(_mutex);
        _isStopping = true;
    }
    _changed.notify_all();
    _thread.join();
}

void LoadQueue::Submit(std::uint32_t priority, std::function<void()> work, std::function<void()> finish) {
    {
        const std::scoped_lock lock(_mutex);
        _waiting.push_back({_submitted++, priority, std::move(work), std::move(finish)});
    }
    _changed.notify_all();
}

void LoadQueue::HandOver(bool waitForAll) {
    std::vector<Job> done;
    {
        std::unique_lock lock(_mutex);
        // A job leaves `_waiting` and raises `_running` under one hold of the lock, so no job goes
        // unseen between the two.
        if (waitForAll) _changed.wait(lock, [this] { return _waiting.empty() && _running == 0; });
        done.swap(_done);
    }
    // Jobs end by priority: if job 1 overtook job 0, `_done` holds 1, 0, and the finishes still
    // run 0, 1.
    std::sort(done.begin(), done.end(), [](const Job& a, const Job& b) { return a.Order < b.Order; });
    for (Job& job : done) Guarded(job.Finish);
}

void LoadQueue::Run() {
    ::pthread_setname_np(::pthread_self(), "Loading");
    std::unique_lock lock(_mutex);
    while (true) {
        _changed.wait(lock, [this] { return _isStopping || !_waiting.empty(); });
        if (_isStopping) return;
        // The highest priority, and of those the first submitted.
        const auto next = std::min_element(_waiting.begin(), _waiting.end(), [](const Job& a, const Job& b) {
            return a.Priority != b.Priority ? a.Priority > b.Priority : a.Order < b.Order;
        });
        Job job = std::move(*next);
        _waiting.erase(next);
        ++_running;
        lock.unlock();
        Guarded(job.Work);
        lock.lock();
        --_running;
        _done.push_back(std::move(job));
        _changed.notify_all();
    }
}

}  // namespace Engine
