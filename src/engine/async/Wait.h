/// What tasks wait for: frames, time, conditions and results that someone else supplies.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <variant>

#include "engine/async/Task.h"

namespace Engine {

/// `co_await Frames(2)` resumes in the frame after next.
class [[nodiscard]] Frames final : public Wait {
public:
    explicit Frames(int count);
    bool IsOver() override;

private:
    std::uint64_t _end;
};

inline Frames NextFrame() {
    return Frames(1);
}

enum class TimeBase { Scaled, Real };

/// Resumes in the first frame by which that many seconds have passed; at once for none.
class [[nodiscard]] Delay final : public Wait {
public:
    explicit Delay(float seconds, TimeBase base = TimeBase::Scaled);
    bool IsOver() override;

private:
    TimeBase _base;
    double _end;
};

/// Resumes once the condition holds; at once if it does already. What the condition throws, the await throws.
class [[nodiscard]] Until final : public Wait {
public:
    explicit Until(std::function<bool()> condition) : _condition(std::move(condition)) {}
    bool IsOver() override;
    void await_resume() const;

private:
    std::function<bool()> _condition;
    std::exception_ptr _failure;
};

/// A result that any number of tasks can wait for. Copies share it; only the first outcome counts. Main thread only.
template <class T = void>
class CompletionSource {
public:
    using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

    void SetResult(Value value = {}) const {
        if (!IsDone()) _state->Result.emplace(std::move(value));
    }
    void SetFailure(std::exception_ptr failure) const {
        if (!IsDone()) _state->Failure = std::move(failure);
    }
    bool IsDone() const { return _state->Result || _state->Failure; }

    /// Gives the result or throws the failure.
    Task<T> Result() const { return Await(*this); }

    /// Runs `work` and takes its outcome: `scope.Run(source.Follow(Load()))`.
    Task<> Follow(Task<T> work) const { return Forward(*this, std::move(work)); }

private:
    struct State {
        std::optional<Value> Result;
        std::exception_ptr Failure;
    };

    static Task<T> Await(CompletionSource source) {
        co_await Until([&source] { return source.IsDone(); });
        if (source._state->Failure) std::rethrow_exception(source._state->Failure);
        if constexpr (!std::is_void_v<T>) co_return *source._state->Result;
    }

    static Task<> Forward(CompletionSource source, Task<T> work) {
        try {
            if constexpr (std::is_void_v<T>) {
                co_await work;
                source.SetResult();
            } else {
                source.SetResult(co_await work);
            }
        } catch (...) {
            source.SetFailure(std::current_exception());
        }
    }

    std::shared_ptr<State> _state = std::make_shared<State>();
};

}  // namespace Engine
