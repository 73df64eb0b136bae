/// The red dot that tells the player something new waits behind a home-screen button. The hint record places
/// copies of its template on the buttons and keeps here the click handler that clears the hint, so that the dot
/// and its handler go back to the pool together.
#pragma once

#include "engine/base/Listener.h"
#include "engine/base/Reflect.h"
#include "engine/scene/Component.h"

class RedDot final : public Engine::Component {
public:
    static void Reflect(Engine::TypeBuilder<RedDot>& type);

    /// Empty while the dot sits in the pool.
    const Engine::Listener<>& Callback() const { return _callback; }
    void SetCallback(Engine::Listener<> callback) { _callback = std::move(callback); }

private:
    Engine::Listener<> _callback;
};
