#include "sdk/base/SDKThreadDispatcher.h"

#include <iterator>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"

namespace SDK {

namespace {

/// The one structure here that several threads share. A vector swapped out whole keeps the lock short and the
/// order of every producer.
struct Queue {
    std::mutex Mutex;
    std::vector<std::function<void()>> Actions;
    /// Set when a launch's dispatcher ends, so that work that platform threads post while they wind down is
    /// dropped rather than run in a later launch.
    bool IsClosed = false;
};

Queue& TheQueue() {
    static Queue queue;
    return queue;
}

Engine::Ref<SDKThreadDispatcher> instance;

}  // namespace

void SDKThreadDispatcher::RunOnMainThread(std::function<void()> action) {
    if (!action) return;
    Queue& queue = TheQueue();
    {
        const std::lock_guard lock(queue.Mutex);
        if (!queue.IsClosed) {
            queue.Actions.push_back(std::move(action));
            return;
        }
    }
    // Dropped outside the lock: what it holds may take a while to let go.
    action = nullptr;
}

void SDKThreadDispatcher::Initialize() {
    if (instance) return;
    {
        Queue& queue = TheQueue();
        const std::lock_guard lock(queue.Mutex);
        queue.IsClosed = false;
    }
    auto& object = Engine::SceneObject::Create("SDKThreadDispatcher");
    instance = &object.AddComponent<SDKThreadDispatcher>();
    object.KeepAcrossScenes();
}

SDKThreadDispatcher* SDKThreadDispatcher::Instance() {
    return instance.Get();
}

void SDKThreadDispatcher::Drain() {
    Queue& queue = TheQueue();
    std::vector<std::function<void()>> batch;
    for (;;) {
        {
            const std::lock_guard lock(queue.Mutex);
            if (queue.Actions.empty()) return;
            batch.swap(queue.Actions);
        }
        for (std::size_t index = 0; index < batch.size(); ++index) {
            try {
                batch[index]();
            } catch (...) {
                {
                    // What was not run goes back in front of whatever arrived meanwhile.
                    const std::lock_guard lock(queue.Mutex);
                    queue.Actions.insert(
                        queue.Actions.begin(),
                        std::make_move_iterator(batch.begin() + static_cast<std::ptrdiff_t>(index) + 1),
                        std::make_move_iterator(batch.end()));
                }
                Engine::Log::Exception(std::current_exception());
                return;
            }
        }
        batch.clear();
    }
}

void SDKThreadDispatcher::Update() {
    Drain();
}

void SDKThreadDispatcher::OnDestroy() {
    std::vector<std::function<void()>> dropped;
    {
        Queue& queue = TheQueue();
        const std::lock_guard lock(queue.Mutex);
        queue.IsClosed = true;
        dropped.swap(queue.Actions);
    }
}

}  // namespace SDK
