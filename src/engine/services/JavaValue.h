/// What crosses the Java bridge: arguments and results (`JavaValue`), handles to Java objects (`JavaObject`) and
/// C++ implementations of Java interfaces (`JavaProxy`). All three are small values that share what they point at,
/// and may be passed between threads.
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <variant>
#include <vector>

namespace Engine {

class JavaValue;
struct JavaClass;

/// The arguments of one call. Indexing past the end throws an `Error` that says how many there are.
class JavaArgs {
public:
    JavaArgs() = default;
    JavaArgs(std::span<const JavaValue> values) : _values(values) {}

    std::size_t Size() const { return _values.size(); }
    const JavaValue& operator[](std::size_t index) const;
    const JavaValue* begin() const;
    const JavaValue* end() const;

private:
    std::span<const JavaValue> _values;
};

/// A handle to an object on the Java side; empty stands for Java's null. Copies name the same object.
class JavaObject {
public:
    JavaObject() = default;

    explicit operator bool() const { return _instance != nullptr; }
    /// Empty for null.
    const std::string& ClassName() const;

    /// Calls an instance method. Throws an `Error` for a null object or a method that its class lacks.
    template <class... Args>
    JavaValue Call(std::string_view method, Args&&... args) const;
    JavaValue Invoke(std::string_view method, JavaArgs args) const;

    /// For the stand-in that made it: the state that its constructor returned. Throws for another type.
    template <class T>
    T& State() const {
        return *static_cast<T*>(StateOf(typeid(T)));
    }

    /// The same object.
    bool operator==(const JavaObject& other) const { return _instance == other._instance; }

private:
    friend class JavaBridge;

    struct Instance {
        std::shared_ptr<const JavaClass> Class;
        std::shared_ptr<void> State;
        const std::type_info* StateType = nullptr;
    };

    explicit JavaObject(std::shared_ptr<const Instance> instance) : _instance(std::move(instance)) {}
    void* StateOf(const std::type_info& type) const;

    std::shared_ptr<const Instance> _instance;
};

/// Implements a Java interface, named in full ("com.example.Listener"), by handlers for its methods. The side
/// that holds it calls it from a thread of its own: a handler that touches the game hands the work to the main
/// thread. Set it up before handing it over; it does not change afterwards.
class JavaProxy {
public:
    using Handler = std::function<JavaValue(JavaArgs)>;

    /// Empty: Java's null.
    JavaProxy() = default;
    explicit JavaProxy(std::string interfaceName);

    /// Handles a method; a handler may return nothing. Replaces an earlier handler of the same name.
    template <class Callable>
        requires std::invocable<Callable&, JavaArgs>
    JavaProxy& On(std::string method, Callable handler);

    explicit operator bool() const { return _state != nullptr; }
    const std::string& InterfaceName() const;
    bool Implements(std::string_view method) const;

    /// Calls the handler of `method`. Throws an `Error` for a null proxy or a method that it does not handle.
    template <class... Args>
    JavaValue Call(std::string_view method, Args&&... args) const;
    JavaValue Invoke(std::string_view method, JavaArgs args) const;

    bool operator==(const JavaProxy& other) const { return _state == other._state; }

private:
    struct State {
        std::string Interface;
        std::vector<std::pair<std::string, Handler>> Methods;
    };

    void Add(std::string method, Handler handler);

    std::shared_ptr<State> _state;
};

/// A Java value: null, boolean, int, long, float, double, String, String[], an object or a proxy.
class JavaValue {
public:
    using Strings = std::vector<std::string>;

    JavaValue() = default;
    JavaValue(std::nullptr_t) {}
    JavaValue(bool value) : _value(value) {}
    /// Up to 32 bits make an int, wider ones a long.
    template <std::integral I>
        requires(!std::same_as<I, bool>)
    JavaValue(I value) {
        if constexpr (sizeof(I) < 4 || (sizeof(I) == 4 && std::is_signed_v<I>)) {
            _value = static_cast<std::int32_t>(value);
        } else {
            _value = static_cast<std::int64_t>(value);
        }
    }
    JavaValue(float value) : _value(value) {}
    JavaValue(double value) : _value(value) {}
    JavaValue(std::string value) : _value(std::move(value)) {}
    JavaValue(std::string_view value) : _value(std::string(value)) {}
    JavaValue(const char* value) : _value(std::string(value)) {}
    JavaValue(Strings value) : _value(std::move(value)) {}
    /// An empty object or proxy is null.
    JavaValue(JavaObject value) {
        if (value) _value = std::move(value);
    }
    JavaValue(JavaProxy value) {
        if (value) _value = std::move(value);
    }

    bool IsNull() const { return std::holds_alternative<std::monostate>(_value); }
    /// "null", "boolean", "int", "long", "float", "double", "String", "String[]", "object" or "proxy".
    std::string_view KindName() const;

    /// The value as a `T`. Whole numbers convert to any number type that holds them exactly enough (an int to a
    /// long, a long to a double); null reads as an empty object, proxy or list. Anything else throws an `Error`
    /// that names both kinds.
    template <class T>
    T As() const;

    bool operator==(const JavaValue& other) const = default;

private:
    using Variant = std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string, Strings,
                                 JavaObject, JavaProxy>;

    [[noreturn]] void ThrowKind(std::string_view wanted) const;
    template <class T>
    T Number(std::string_view wanted) const;

    Variant _value;
};

// Inline definitions, now that every type is complete.

inline const JavaValue* JavaArgs::begin() const {
    return _values.data();
}

inline const JavaValue* JavaArgs::end() const {
    return _values.data() + _values.size();
}

template <class... Args>
JavaValue JavaObject::Call(std::string_view method, Args&&... args) const {
    const JavaValue values[sizeof...(Args) + 1] = {JavaValue(std::forward<Args>(args))..., JavaValue()};
    return Invoke(method, std::span(values, sizeof...(Args)));
}

template <class Callable>
    requires std::invocable<Callable&, JavaArgs>
JavaProxy& JavaProxy::On(std::string method, Callable handler) {
    if constexpr (std::is_void_v<std::invoke_result_t<Callable&, JavaArgs>>) {
        Add(std::move(method), [handler = std::move(handler)](JavaArgs args) mutable {
            handler(args);
            return JavaValue();
        });
    } else {
        Add(std::move(method),
            [handler = std::move(handler)](JavaArgs args) mutable { return JavaValue(handler(args)); });
    }
    return *this;
}

template <class... Args>
JavaValue JavaProxy::Call(std::string_view method, Args&&... args) const {
    const JavaValue values[sizeof...(Args) + 1] = {JavaValue(std::forward<Args>(args))..., JavaValue()};
    return Invoke(method, std::span(values, sizeof...(Args)));
}

template <class T>
T JavaValue::Number(std::string_view wanted) const {
    if (const auto* v = std::get_if<std::int32_t>(&_value)) return static_cast<T>(*v);
    if (const auto* v = std::get_if<std::int64_t>(&_value)) {
        if constexpr (std::is_integral_v<T>) {
            if (std::in_range<T>(*v)) return static_cast<T>(*v);
            ThrowKind(wanted);
        } else {
            return static_cast<T>(*v);
        }
    }
    if constexpr (std::is_floating_point_v<T>) {
        if (const auto* v = std::get_if<float>(&_value)) return static_cast<T>(*v);
        if (const auto* v = std::get_if<double>(&_value)) return static_cast<T>(*v);
    }
    ThrowKind(wanted);
}

template <class T>
T JavaValue::As() const {
    if constexpr (std::same_as<T, JavaValue>) {
        return *this;
    } else if constexpr (std::same_as<T, bool>) {
        if (const auto* v = std::get_if<bool>(&_value)) return *v;
        ThrowKind("boolean");
    } else if constexpr (std::integral<T>) {
        return Number<T>(sizeof(T) > 4 ? "long" : "int");
    } else if constexpr (std::floating_point<T>) {
        return Number<T>(sizeof(T) > 4 ? "double" : "float");
    } else if constexpr (std::same_as<T, std::string>) {
        if (const auto* v = std::get_if<std::string>(&_value)) return *v;
        ThrowKind("String");
    } else if constexpr (std::same_as<T, Strings> || std::same_as<T, JavaObject> || std::same_as<T, JavaProxy>) {
        if (IsNull()) return T{};
        if (const auto* v = std::get_if<T>(&_value)) return *v;
        ThrowKind(std::same_as<T, Strings> ? "String[]" : std::same_as<T, JavaObject> ? "object" : "proxy");
    } else {
        static_assert(std::same_as<T, void>, "not a kind of Java value");
    }
}

}  // namespace Engine
