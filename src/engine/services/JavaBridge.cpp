#include "engine/services/JavaBridge.h"

#include <algorithm>

#include "engine/base/Error.h"

namespace Engine {

// The message counts from 1: with 2 values, index 2 gives "the call has 2 arguments: there is no
// argument 3".
const JavaValue& JavaArgs::operator[](std::size_t index) const {
    if (index >= _values.size()) {
        throw Error("the call has {} argument{}: there is no argument {}", _values.size(),
                    _values.size() == 1 ? "" : "s", index + 1);
    }
    return _values[index];
}

const std::string& JavaObject::ClassName() const {
    // Gives a null object an empty name to refer to, since a reference to a temporary would
    // dangle.
    static const std::string none;
    return _instance ? _instance->Class->Name : none;
}

JavaValue JavaObject::Invoke(std::string_view method, JavaArgs args) const {
    if (!_instance) throw Error("the method {} was called on a null Java object", method);
    const JavaClass& type = *_instance->Class;
    const auto found = type.Methods.find(method);
    if (found == type.Methods.end()) throw Error("the Java class {} has no method {}", type.Name, method);
    return found->second(*this, args);
}

// The state is untyped, so the wanted type is checked against the recorded one before the pointer
// is given out. The instance still owns what it points to.
void* JavaObject::StateOf(const std::type_info& type) const {
    if (!_instance) throw Error("a null Java object has no state");
    if (!_instance->StateType || *_instance->StateType != type || !_instance->State) {
        throw Error("an object of the Java class {} holds no state of type {}", ClassName(), type.name());
    }
    return _instance->State.get();
}

JavaProxy::JavaProxy(std::string interfaceName) : _state(std::make_shared<State>()) {
    _state->Interface = std::move(interfaceName);
}

// One handler per method name: adding "onLoaded" twice keeps its place in the list and replaces
// the handler.
void JavaProxy::Add(std::string method, Handler handler) {
    if (!_state) throw Error("a null Java proxy cannot handle {}", method);
    auto& methods = _state->Methods;
    const auto same = std::ranges::find(methods, method, &std::pair<std::string, Handler>::first);
    if (same != methods.end()) {
        same->second = std::move(handler);
    } else {
        methods.emplace_back(std::move(method), std::move(handler));
    }
}

const std::string& JavaProxy::InterfaceName() const {
    static const std::string none;
    return _state ? _state->Interface : none;
}

// A null proxy implements nothing and gives false here, whereas Invoke throws for it.
bool JavaProxy::Implements(std::string_view method) const {
    return _state &&
           std::ranges::find(_state->Methods, method, &std::pair<std::string, Handler>::first) != _state->Methods.end();
}

JavaValue JavaProxy::Invoke(std::string_view method, JavaArgs args) const {
    if (!_state) throw Error("the method {} was called on a null Java proxy", method);
    const auto found = std::ranges::find(_state->Methods, method, &std::pair<std::string, Handler>::first);
    if (found == _state->Methods.end()) {
        throw Error("the proxy for the Java interface {} does not handle {}", _state->Interface, method);
    }
    return found->second(args);
}

std::string_view JavaValue::KindName() const {
    // The order must match the indexes of _value's alternatives: index 7 reads "String[]". A new
    // kind needs its name at the same position.
    static constexpr std::string_view names[] = {"null",   "boolean", "int",      "long",   "float",
                                                 "double", "String",  "String[]", "object", "proxy"};
    return names[_value.index()];
}

void JavaValue::ThrowKind(std::string_view wanted) const {
    throw Error("a Java {} was wanted, but the value is {}", wanted, KindName());
}

JavaBridge::JavaBridge() {
    // Must come before Create, which looks the class up and throws if it is not there.
    RegisterClass(std::string(ActivityClass), JavaClass().Constructor());
    _activity = Create(ActivityClass, {});
}

JavaBridge::~JavaBridge() {
    // Either thread may post to the other until both have stopped.
    _uiThread.Stop();
    _callbackThread.Stop();
}

void JavaBridge::RegisterClass(std::string name, JavaClass definition) {
    // Copied, not moved, because name is still needed as the key below.
    definition.Name = name;
    auto shared = std::make_shared<const JavaClass>(std::move(definition));
    const std::scoped_lock lock(_mutex);
    _classes.insert_or_assign(std::move(name), std::move(shared));
}

bool JavaBridge::HasClass(std::string_view name) const {
    const std::scoped_lock lock(_mutex);
    return _classes.contains(name);
}

// Returns a shared pointer, not a reference into the map: the class then survives being replaced
// by another thread while the caller still uses it, after the lock is gone.
std::shared_ptr<const JavaClass> JavaBridge::Find(std::string_view name) const {
    const std::scoped_lock lock(_mutex);
    const auto found = _classes.find(name);
    if (found == _classes.end()) throw Error("there is no Java class {}", name);
    return found->second;
}

JavaValue JavaBridge::InvokeStatic(std::string_view className, std::string_view method, JavaArgs args) const {
    const std::shared_ptr<const JavaClass> type = Find(className);
    const auto found = type->StaticMethods.find(method);
    if (found == type->StaticMethods.end()) throw Error("the Java class {} has no static method {}", className, method);
    return found->second(args);
}

JavaValue JavaBridge::GetStatic(std::string_view className, std::string_view field) const {
    const std::shared_ptr<const JavaClass> type = Find(className);
    const auto found = type->StaticFields.find(field);
    if (found == type->StaticFields.end()) throw Error("the Java class {} has no static field {}", className, field);
    // A static field is stored as a function, so its value is worked out at each read.
    return found->second();
}

JavaObject JavaBridge::Create(std::string_view className, JavaArgs args) const {
    std::shared_ptr<const JavaClass> type = Find(className);
    if (!type->Creator) throw Error("the Java class {} has no constructor", className);
    auto instance = std::make_shared<JavaObject::Instance>();
    // If the constructor throws, no object comes into being and the exception reaches the caller.
    // The class is moved in last because both lines here still read from type.
    instance->State = type->Creator->Make(args);
    instance->StateType = type->Creator->StateType;
    instance->Class = std::move(type);
    return JavaObject(std::move(instance));
}

JavaObject JavaBridge::CurrentActivity() const {
    const std::scoped_lock lock(_mutex);
    return _activity;
}

void JavaBridge::SetCurrentActivity(JavaObject activity) {
    const std::scoped_lock lock(_mutex);
    _activity = std::move(activity);
}

void JavaBridge::Post(WorkerThread& thread, std::function<void()> work) {
    {
        // Counted before the work is posted. The other way round, a quick thread could finish
        // first and take the count from 0 to -1.
        const std::scoped_lock lock(_mutex);
        ++_pending;
    }
    struct Done {
        JavaBridge* Bridge;
        // Runs in a destructor so that the count also falls when the work throws. If A posts B,
        // the count goes from 1 to 2 and reaches 0 only after both are done, because A is still
        // counted while it posts.
        ~Done() {
            const std::scoped_lock lock(Bridge->_mutex);
            if (--Bridge->_pending == 0) Bridge->_idle.notify_all();
        }
    };
    thread.Post([this, work = std::move(work)] {
        const Done done{this};
        work();
    });
}

void JavaBridge::WaitUntilIdle() {
    // Work running on either thread is itself counted as pending, so waiting there would never
    // end.
    if (IsUiThread() || IsCallbackThread()) throw Error("the Java side's threads cannot wait for themselves");
    std::unique_lock lock(_mutex);
    // Returns at once when nothing is pending; the condition also guards against spurious wakeups.
    _idle.wait(lock, [this] { return _pending == 0; });
}

}  // namespace Engine
