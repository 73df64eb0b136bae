/// The C++ stand-in of a Java class: what `JavaBridge::RegisterClass` puts under a Java class name. It says how an
/// object is made and what its static methods, static fields and instance methods do.
///
///     bridge.RegisterClass("com.example.Loader", JavaClass()
///         .Constructor([](JavaArgs args) { return std::make_shared<LoaderState>(args[0].As<std::string>()); })
///         .Method("load", [](const JavaObject& self, JavaArgs args) { self.State<LoaderState>().Load(); })
///         .Static("version", [](JavaArgs) { return 3; }));
///
/// Handlers may run on any thread that calls through the bridge; what they share, they guard.
#pragma once

#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/services/JavaValue.h"

namespace Engine {

struct JavaClass {
    using StaticHandler = std::function<JavaValue(JavaArgs)>;
    using InstanceHandler = std::function<JavaValue(const JavaObject& self, JavaArgs)>;
    using FieldGetter = std::function<JavaValue()>;
    /// Makes the state of a new object, which its methods reach through `JavaObject::State`.
    struct Factory {
        std::function<std::shared_ptr<void>(JavaArgs)> Make;
        const std::type_info* StateType = nullptr;
    };

    /// Without one, `New` refuses the class.
    template <class Make>
        requires std::invocable<Make&, JavaArgs>
    JavaClass& Constructor(Make make) {
        using State = typename std::invoke_result_t<Make&, JavaArgs>::element_type;
        Creator =
            Factory{[make = std::move(make)](JavaArgs args) mutable -> std::shared_ptr<void> { return make(args); },
                    &typeid(State)};
        return *this;
    }
    /// Objects without state.
    JavaClass& Constructor() {
        Creator = Factory{[](JavaArgs) { return std::shared_ptr<void>(); }, nullptr};
        return *this;
    }

    template <class Handler>
        requires std::invocable<Handler&, JavaArgs>
    JavaClass& Static(std::string name, Handler handler) {
        StaticMethods[std::move(name)] = Wrap<JavaArgs>(std::move(handler));
        return *this;
    }

    template <class Handler>
        requires std::invocable<Handler&, const JavaObject&, JavaArgs>
    JavaClass& Method(std::string name, Handler handler) {
        Methods[std::move(name)] = Wrap<const JavaObject&, JavaArgs>(std::move(handler));
        return *this;
    }

    /// A field read afresh each time, or one that keeps its value.
    template <class Getter>
        requires std::invocable<Getter&>
    JavaClass& StaticField(std::string name, Getter get) {
        StaticFields[std::move(name)] = [get = std::move(get)]() mutable { return JavaValue(get()); };
        return *this;
    }
    JavaClass& StaticField(std::string name, JavaValue value) {
        StaticFields[std::move(name)] = [value = std::move(value)] { return value; };
        return *this;
    }

    /// Set by the bridge.
    std::string Name;
    std::optional<Factory> Creator;
    std::map<std::string, StaticHandler, std::less<>> StaticMethods;
    std::map<std::string, FieldGetter, std::less<>> StaticFields;
    std::map<std::string, InstanceHandler, std::less<>> Methods;

private:
    template <class... Args, class Handler>
    static std::function<JavaValue(Args...)> Wrap(Handler handler) {
        return [handler = std::move(handler)](Args... args) mutable -> JavaValue {
            if constexpr (std::is_void_v<std::invoke_result_t<Handler&, Args...>>) {
                handler(args...);
                return {};
            } else {
                return JavaValue(handler(args...));
            }
        };
    }
};

}  // namespace Engine
