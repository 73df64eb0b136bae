/// The thread on which packages read and decode what they load, higher priorities first, with the results handed
/// back on the main thread.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Engine {

class LoadQueue {
public:
    LoadQueue();
    /// Lets the job that runs finish; the others are dropped unfinished.
    ~LoadQueue();
    LoadQueue(const LoadQueue&) = delete;
    LoadQueue& operator=(const LoadQueue&) = delete;

    /// `work` runs on the thread and must not throw; `finish` runs on the main thread, in `HandOver`, afterwards.
    void Submit(std::uint32_t priority, std::function<void()> work, std::function<void()> finish);

    /// Runs the finishing halves of the jobs that are done, in the order in which they were submitted. With
    /// `waitForAll`, first waits until every job submitted so far is done, so that on the stepped clock a load
    /// always takes the same number of frames. Main thread.
    void HandOver(bool waitForAll);

private:
    struct Job {
        std::uint64_t Order;
        std::uint32_t Priority;
        std::function<void()> Work;
        std::function<void()> Finish;
    };

    void Run();

    std::mutex _mutex;
    std::condition_variable _changed;
    std::vector<Job> _waiting;
    std::vector<Job> _done;
    int _running = 0;
    std::uint64_t _submitted = 0;
    bool _isStopping = false;
    std::thread _thread;
};

}  // namespace Engine
