/// Where the desktop's stand-ins of the phone's SDKs hand work to the engine's main thread: what their Java-side
/// threads post (a card to show, a view to place), and answers held back until a time has come. A service; it
/// runs that work at the start of every frame, in the input phase.
///
/// On the stepped clock it first waits until the Java side's threads are idle, and again after each round of
/// work, so that their answers land at a fixed frame: what the main thread asks of them in one frame has its
/// effects queued for the main thread by the next.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace Desktop {

class StandInQueue {
public:
    /// The side that stand-ins hold: it stays valid on their threads after the launch has ended, when what is
    /// handed to it is dropped.
    class Inbox {
    public:
        /// Any thread: the work runs on the main thread at the start of the next frame.
        void Post(std::function<void()> work);
        /// Any thread: the work runs on the main thread in the first frame that starts `seconds` of real time,
        /// as the engine's clock counts it, after this call (or, off the main thread, after the next frame's
        /// start).
        void After(double seconds, std::function<void()> work);

    private:
        friend class StandInQueue;

        struct Timed {
            /// Real time; not known yet for work handed over off the main thread.
            double Due;
            double Delay;
            bool IsDueKnown;
            std::function<void()> Work;
        };

        /// Takes the work that is due, in the order in which it was handed over.
        std::vector<std::function<void()>> TakeDue(double now);
        void Close();

        std::mutex _mutex;
        std::vector<Timed> _work;
        std::thread::id _mainThread = std::this_thread::get_id();
        bool _isOpen = true;
    };

    /// Hooks the input phase of the current runtime. Main thread.
    StandInQueue();
    ~StandInQueue();
    StandInQueue(const StandInQueue&) = delete;
    StandInQueue& operator=(const StandInQueue&) = delete;

    const std::shared_ptr<Inbox>& GetInbox() const { return _inbox; }

    /// Runs what is due now. The input phase calls it.
    void RunDue();

private:
    std::shared_ptr<Inbox> _inbox = std::make_shared<Inbox>();
};

}  // namespace Desktop
