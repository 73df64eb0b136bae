/// The one coroutine type, for awaitable operations and timed sequences alike.
///
/// A task runs as soon as it is awaited or handed to `Scope::Run`, up to its first wait, and resumes on the main
/// thread in the frame's wait phase. A task that is awaited belongs to its awaiter and is cancelled with it, so work
/// that others depend on must run in its owner's scope and hand out a `CompletionSource` (Wait.h).
/// Take parameters by value: a reference to a temporary dangles after the first wait.
#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

namespace Engine {

template <class T = void>
class Task;

/// Base of what a task can wait for. It is asked at once, and then once a frame until it is over.
class Wait {
public:
    virtual bool IsOver() = 0;

    bool await_ready() const { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> task) {
        task.promise().Chain->WaitingFor = this;
    }
    void await_resume() const {}

protected:
    ~Wait() = default;
};

namespace Detail {

/// What a chain of tasks awaiting each other shares: the innermost one, and what that waits for.
struct TaskChain {
    std::coroutine_handle<> Current;
    Wait* WaitingFor = nullptr;
    bool IsCancelled = false;
};

struct PromiseBase {
    /// Hands control back to the awaiter through `TaskChain::Current`; the scheduler does the resuming.
    struct Return : std::suspend_always {
        template <class Promise>
        void await_suspend(std::coroutine_handle<Promise> task) const noexcept {
            task.promise().Chain->Current = task.promise().Awaiter;
        }
    };

    std::suspend_always initial_suspend() const noexcept { return {}; }
    Return final_suspend() const noexcept { return {}; }
    void unhandled_exception() { Failure = std::current_exception(); }

    TaskChain* Chain = nullptr;
    std::coroutine_handle<> Awaiter;
    std::exception_ptr Failure;
};

template <class T>
struct Promise : PromiseBase {
    Task<T> get_return_object() { return Task<T>(std::coroutine_handle<Promise>::from_promise(*this)); }
    void return_value(T value) { Result.emplace(std::move(value)); }

    std::optional<T> Result;
};

template <>
struct Promise<void> : PromiseBase {
    Task<> get_return_object();
    void return_void() const {}
};

class Job;

}  // namespace Detail

template <class T>
class [[nodiscard("a task does nothing until it is awaited or run in a scope")]] Task {
public:
    using promise_type = Detail::Promise<T>;

    explicit Task(std::coroutine_handle<promise_type> frame) : _frame(frame) {}
    Task(Task&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
    ~Task() {
        if (_frame) _frame.destroy();
    }

    bool await_ready() const { return false; }

    template <std::derived_from<Detail::PromiseBase> Promise>
    void await_suspend(std::coroutine_handle<Promise> awaiter) {
        _frame.promise().Awaiter = awaiter;
        _frame.promise().Chain = awaiter.promise().Chain;
        _frame.promise().Chain->Current = _frame;
    }

    T await_resume() {
        if (_frame.promise().Failure) std::rethrow_exception(_frame.promise().Failure);
        if constexpr (!std::is_void_v<T>) return std::move(*_frame.promise().Result);
    }

private:
    friend class Detail::Job;

    std::coroutine_handle<promise_type> _frame;
};

inline Task<> Detail::Promise<void>::get_return_object() {
    return Task<>(std::coroutine_handle<Promise>::from_promise(*this));
}

}  // namespace Engine
