/*
 * A coroutine adds up frame deltas between waits, then calls the action unless it is empty.
 */
#include "core/CommonAction.h"

#include "engine/async/Wait.h"
#include "engine/base/Time.h"

Engine::Task<> CommonAction::DelayColl(float delay, std::function<void()> action) {
    float timer = 0;
    while (timer <= delay) {
        timer += Engine::Time::Delta();
        co_await Engine::NextFrame();
    }
    if (action) action();
}
