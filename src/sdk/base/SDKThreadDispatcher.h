/// Hands work from any thread to the main thread: actions queued here run, in the order queued from each
/// thread, in the dispatcher's next frame. The dispatcher is a component on an object kept across scenes.
#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace SDK {

class SDKThreadDispatcher final : public Engine::Component {
public:
    /// Any thread. A null action is ignored. Actions queued before the dispatcher exists run in its first frame;
    /// those queued after its launch has ended are dropped.
    static void RunOnMainThread(std::function<void()> action);

    /// The start hook: makes the object "SDKThreadDispatcher" with the dispatcher unless there is one.
    static void Initialize();

    /// Null before `Initialize` and after the launch.
    static SDKThreadDispatcher* Instance();

    /// Runs what is queued, and what those actions queue, until nothing is left. An action that throws ends the
    /// drain; the failure is logged and the rest waits for the next frame. For the frame, and for tests.
    static void Drain();

protected:
    void Update() override;
    void OnDestroy() override;
};

}  // namespace SDK
