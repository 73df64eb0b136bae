/// A move-only callable that keeps a small callable inside itself, so that storing one does not allocate.
///
/// A callable larger than `Capacity` bytes, over-aligned, or that may throw when moved is kept on the heap instead;
/// either way calling it never allocates.
#pragma once

#include <cstddef>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

namespace Engine {

template <class Signature, std::size_t Capacity = 48>
class InlineFunction;

template <class R, class... Args, std::size_t Capacity>
class InlineFunction<R(Args...), Capacity> {
    static_assert(Capacity >= sizeof(void*), "a callable kept on the heap needs room for its pointer");

public:
    InlineFunction() = default;
    InlineFunction(std::nullptr_t) {}

    template <class Callable>
        requires(!std::same_as<std::remove_cvref_t<Callable>, InlineFunction> &&
                 std::is_invocable_r_v<R, std::decay_t<Callable>&, Args...>)
    InlineFunction(Callable&& callable) {
        using Stored = std::decay_t<Callable>;
        if constexpr (IsInline<Stored>) {
            ::new (static_cast<void*>(_storage)) Stored(std::forward<Callable>(callable));
        } else {
            ::new (static_cast<void*>(_storage)) Stored*(new Stored(std::forward<Callable>(callable)));
        }
        _ops = &opsFor<Stored>;
    }

    InlineFunction(InlineFunction&& other) noexcept { TakeFrom(other); }
    InlineFunction& operator=(InlineFunction&& other) noexcept {
        if (this != &other) {
            Reset();
            TakeFrom(other);
        }
        return *this;
    }
    ~InlineFunction() { Reset(); }

    explicit operator bool() const { return _ops != nullptr; }

    /// Calling an empty function is a bug; check first.
    R operator()(Args... args) { return _ops->Invoke(_storage, std::forward<Args>(args)...); }

    void Reset() {
        // Emptied before the callable is destroyed, so that what its destructor does cannot call it again.
        if (const Ops* ops = std::exchange(_ops, nullptr)) ops->Destroy(_storage);
    }

    /// Whether a callable of this type is kept inside the object.
    template <class Callable>
    static constexpr bool IsInline = sizeof(Callable) <= Capacity && alignof(Callable) <= alignof(std::max_align_t) &&
                                     std::is_nothrow_move_constructible_v<Callable>;

private:
    struct Ops {
        R (*Invoke)(void* storage, Args&&... args);
        void (*Move)(void* from, void* to) noexcept;
        void (*Destroy)(void* storage) noexcept;
    };

    template <class Stored>
    static Stored& Get(void* storage) {
        if constexpr (IsInline<Stored>) {
            return *std::launder(static_cast<Stored*>(storage));
        } else {
            return **std::launder(static_cast<Stored**>(storage));
        }
    }

    template <class Stored>
    static constexpr Ops opsFor{
        [](void* storage, Args&&... args) -> R {
            return std::invoke(Get<Stored>(storage), std::forward<Args>(args)...);
        },
        [](void* from, void* to) noexcept {
            if constexpr (IsInline<Stored>) {
                ::new (to) Stored(std::move(Get<Stored>(from)));
                Get<Stored>(from).~Stored();
            } else {
                ::new (to) Stored*(&Get<Stored>(from));
            }
        },
        [](void* storage) noexcept {
            if constexpr (IsInline<Stored>) {
                Get<Stored>(storage).~Stored();
            } else {
                delete &Get<Stored>(storage);
            }
        },
    };

    void TakeFrom(InlineFunction& other) noexcept {
        if (!other._ops) return;
        other._ops->Move(other._storage, _storage);
        _ops = std::exchange(other._ops, nullptr);
    }

    alignas(std::max_align_t) std::byte _storage[Capacity];
    const Ops* _ops = nullptr;
};

}  // namespace Engine
