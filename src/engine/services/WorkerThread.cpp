/*
 * Runs posted work in order on one thread that is started on demand. Post fills the queue and Run
 * empties it from the front; one mutex guards the queue and the stop flag, and the condition
 * variable wakes the loop. Stopping is final, as the flag is never cleared.
 */
#include "engine/services/WorkerThread.h"

#include <pthread.h>

#include "engine/base/Error.h"

namespace Engine {

WorkerThread::WorkerThread(std::string name) : _name(std::move(name)) {}

void WorkerThread::Stop() {
    // A thread that joined itself would wait for its own end.
    if (IsCurrent()) throw Error("the thread \"{}\" cannot stop itself", _name);
    {
        const std::scoped_lock lock(_mutex);
        _isStopping = true;
        _queue.clear();
    }
    _changed.notify_all();
    if (_thread.joinable()) _thread.join();
}

void WorkerThread::Post(std::function<void()> work) {
    {
        const std::scoped_lock lock(_mutex);
        if (_isStopping) return;
        _queue.push_back(std::move(work));
        // Started under the lock, so two first posts cannot both start it.
        if (!_thread.joinable()) _thread = std::thread([this] { Run(); });
    }
    _changed.notify_all();
}

bool WorkerThread::IsCurrent() const {
    const std::scoped_lock lock(_mutex);
    return _thread.get_id() == std::this_thread::get_id();
}

void WorkerThread::Run() {
    // Linux keeps 15 characters of a thread's name; debuggers and profilers show them.
    ::pthread_setname_np(::pthread_self(), _name.substr(0, 15).c_str());
    std::unique_lock lock(_mutex);
    while (true) {
        _changed.wait(lock, [this] { return _isStopping || !_queue.empty(); });
        if (_isStopping) return;
        std::function<void()> work = std::move(_queue.front());
        _queue.pop_front();
        // Unlocked while the work runs, so that it can call Post itself.
        lock.unlock();
        Guarded(work);
        work = nullptr;
        lock.lock();
    }
}

}  // namespace Engine
