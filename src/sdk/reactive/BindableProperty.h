/// An observable value: a write that the type's shared comparer calls a change is stored, then its listeners hear
/// of it, synchronously and in the order of their registration. Main thread only; nothing here is guarded.
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/base/Service.h"
#include "sdk/base/SdkText.h"
#include "sdk/reactive/EasyEvent.h"

namespace SDK {

/// The read-only view that owners hand out.
template <class T>
class IReadonlyBindableProperty : public IEasyEvent {
public:
    using Handler = Engine::Listener<T>;

    virtual T Value() const = 0;
    /// Calls the handler at once with the current value, then on every change. When that first call throws, the
    /// handler is not registered.
    virtual UnRegisterHandle RegisterWithInitValue(Handler handler) = 0;
    virtual void UnRegister(const Handler& handler) = 0;
    /// Called on every later change.
    virtual UnRegisterHandle Register(Handler handler) = 0;
    using IEasyEvent::Register;
};

template <class T>
class IBindableProperty : public IReadonlyBindableProperty<T> {
public:
    /// Stores and announces the value unless the comparer calls it equal to the stored one.
    virtual void SetValue(T value) = 0;
    /// Stores the value without comparing and without an event.
    virtual void SetValueWithoutEvent(T value) = 0;
};

namespace Detail {

/// Pointers and optionals can be empty; a write of empty over empty is no change, whatever the comparer says.
template <class T>
bool IsEmptyReference(const T& value) {
    if constexpr (std::is_pointer_v<T> || requires { typename T::element_type; }) {
        return value == nullptr;
    } else if constexpr (requires { value.has_value(); }) {
        return !value.has_value();
    } else {
        return false;
    }
}

}  // namespace Detail

template <class T>
class BindableProperty : public IBindableProperty<T> {
public:
    using Handler = Engine::Listener<T>;
    /// Takes the new value first and the stored one second; true when they count as equal.
    using EqualityRule = std::function<bool(const T& next, const T& stored)>;

    explicit BindableProperty(T value = T{}) : _value(std::move(value)) {}
    BindableProperty(const BindableProperty&) = delete;
    BindableProperty& operator=(const BindableProperty&) = delete;

    T Value() const override { return Stored(); }

    void SetValue(T value) override {
        const bool isEmpty = Detail::IsEmptyReference(value);
        if (isEmpty && Detail::IsEmptyReference(Stored())) return;
        if (!isEmpty && ComparerSlot()(value, Stored())) return;
        Store(value);
        _onValueChanged.Trigger(std::move(value));
    }

    void SetValueWithoutEvent(T value) override { Store(std::move(value)); }

    /// Stores the value and tells the listeners even when it equals the stored one: for values that stand for
    /// events, such as a reward claimed twice in a row.
    void Announce(T value) {
        Store(value);
        _onValueChanged.Trigger(std::move(value));
    }

    UnRegisterHandle Register(Handler handler) override { return _onValueChanged.Register(std::move(handler)); }
    UnRegisterHandle Register(Engine::Listener<> handler) override {
        return _onValueChanged.Register(std::move(handler));
    }

    UnRegisterHandle RegisterWithInitValue(Handler handler) override {
        handler(Stored());
        return Register(std::move(handler));
    }

    void UnRegister(const Handler& handler) override { _onValueChanged.UnRegister(handler); }

    /// Replaces the rule of every property of this `T`, and returns this one.
    BindableProperty& WithComparer(EqualityRule rule) {
        SetComparer(std::move(rule));
        return *this;
    }

    /// The rule shared by every property of this `T`, read at every write.
    static const EqualityRule& Comparer() { return ComparerSlot(); }
    /// Lasts until the engine ends, which restores the default rule; a start hook may set it again.
    static void SetComparer(EqualityRule rule) {
        ComparerSlot() = rule ? std::move(rule) : EqualityRule(DefaultRule);
        Engine::Detail::AtServicesEnd([] { ComparerSlot() = DefaultRule; });
    }

    std::string ToString() const { return ToText(Stored()); }

protected:
    virtual void Store(T value) { _value = std::move(value); }
    virtual const T& Stored() const { return _value; }

private:
    /// The value's own equality; a kind without one counts every write as a change.
    static bool DefaultRule(const T& next, const T& stored) {
        if constexpr (std::equality_comparable<T>) {
            return next == stored;
        } else {
            return false;
        }
    }

    static EqualityRule& ComparerSlot() {
        static EqualityRule rule = DefaultRule;
        return rule;
    }

    T _value;
    EasyEvent<T> _onValueChanged;
};

}  // namespace SDK
