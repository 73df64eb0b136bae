/// The owner of running work. Every task, delayed call, tween and scoped connection belongs to one and ends with it.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/async/Task.h"

namespace Engine {

/// Lets one task or delayed call be cancelled by itself. Dropping the handle changes nothing.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::weak_ptr<Detail::Job> job) : _job(std::move(job)) {}

    bool IsRunning() const;
    void Cancel();

private:
    std::weak_ptr<Detail::Job> _job;
};

/// True until the scope that it was taken from next ends. Work that is not a task looks at it before every callback.
class ScopeToken {
public:
    ScopeToken() = default;
    explicit ScopeToken(std::shared_ptr<const bool> open) : _open(std::move(open)) {}

    explicit operator bool() const { return _open && *_open; }

private:
    std::shared_ptr<const bool> _open;
};

class Scope {
public:
    Scope() = default;
    /// A scope that also ends whenever `parent` does. Either may be destroyed first.
    explicit Scope(Scope* parent);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

    /// Runs the task at once, up to its first wait. What it throws is logged.
    TaskHandle Run(Task<> task);

    template <class T>
    TaskHandle Run(Task<T> task) {
        return Run([](Task<T> inner) -> Task<> { co_await inner; }(std::move(task)));
    }

    /// Runs a coroutine lambda and keeps its captures alive meanwhile.
    template <std::invocable Coroutine>
    TaskHandle Run(Coroutine coroutine) {
        return Run([](Coroutine kept) -> Task<> { co_await kept(); }(std::move(coroutine)));
    }

    /// Calls `action` after that many seconds of game time; at once for none.
    TaskHandle After(float seconds, std::function<void()> action);

    /// Calls `cleanUp` once, when the scope next ends. The newest is called first.
    void OnEnd(std::function<void()> cleanUp);

    /// Wraps a callback so that it does nothing once the scope has ended.
    template <class Callback>
    auto Bind(Callback callback) {
        return [ token = Token(), callback = std::move(callback) ](auto&&... args) mutable
            requires std::invocable<Callback&, decltype(args)...>
        {
            if (token) callback(std::forward<decltype(args)>(args)...);
        };
    }

    ScopeToken Token();

    /// Cancels all the work begun so far; the scope can then be used again. Cancelled work gets no callback and is
    /// never resumed. A task may end its own scope: it goes on to its next `co_await` and stops there.
    void End();

protected:
    /// Ends the scope for good: work begun in it afterwards never runs.
    void Close();

private:
    std::vector<TaskHandle> _tasks;
    std::vector<std::function<void()>> _cleanUps;
    std::vector<Scope*> _children;
    Scope* _parent = nullptr;
    std::shared_ptr<bool> _open;
    bool _isClosed = false;
};

}  // namespace Engine
