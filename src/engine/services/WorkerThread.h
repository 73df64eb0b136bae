/// A thread of its own that runs queued work in order, one item at a time: the stand-in for a platform thread that
/// the game does not own (a phone's UI thread, the thread on which its SDKs call back).
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace Engine {

class WorkerThread {
public:
    /// The thread starts with the first `Post`.
    explicit WorkerThread(std::string name);
    ~WorkerThread() { Stop(); }
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    /// From any thread. What the work throws is logged.
    void Post(std::function<void()> work);
    /// Lets the item that is running finish, drops the rest and joins the thread; later posts are dropped. Not
    /// from this thread.
    void Stop();
    /// Whether the caller is this thread.
    bool IsCurrent() const;

private:
    void Run();

    std::string _name;
    mutable std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<std::function<void()>> _queue;
    bool _isStopping = false;
    std::thread _thread;
};

}  // namespace Engine
