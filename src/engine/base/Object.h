/// Objects with an identity, and `Ref`, the weak handle by which everyone but their owner holds them.
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <typeinfo>

namespace Engine {

/// Base of whatever a `Ref` can point at or the type registry can make.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// Unique in the process, never 0.
    int InstanceId() const { return _instanceId; }
    /// False once the object is destroyed, even if its memory lingers to the end of the frame.
    bool IsAlive() const { return *_alive; }
    /// A flag that outlives the object and says whether it is alive.
    std::shared_ptr<const bool> LifeFlag() const { return _alive; }

protected:
    void MarkDead() { *_alive = false; }

private:
    std::shared_ptr<bool> _alive;
    int _instanceId;
};

[[noreturn]] void ThrowBadRef(const std::type_info& pointerType, bool wasSet);

/// Tests false when empty or once its object is destroyed, and throws when followed then.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : _object(object), _alive(object ? object->LifeFlag() : nullptr) {}
    Ref(T& object) : Ref(&object) {}
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    /// The object, or null.
    T* Get() const { return _alive && *_alive ? _object : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    /// True once it has been given an object, even one that has been destroyed since.
    bool WasSet() const { return _alive != nullptr; }

    T* operator->() const {
        if (T* object = Get()) return object;
        ThrowBadRef(typeid(T*), _alive != nullptr);
    }
    T& operator*() const { return *operator->(); }

    /// Empty unless the object is a `U`.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }

private:
    T* _object = nullptr;
    std::shared_ptr<const bool> _alive;
};

}  // namespace Engine
