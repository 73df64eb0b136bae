/// The way to the phone's Java side: classes and methods called by their Java names. A service.
///
/// On the desktop there is no Java: C++ stand-ins (`JavaClass`) are registered under the names of the classes that
/// they replace, and behave as those do, down to the threads. The platform's UI thread is a worker thread with a
/// queue, and stand-ins call their listeners back from a second thread of their own, as SDKs do: whoever gets a
/// callback on a proxy hands its effects to the main thread.
///
///     JavaBridge& java = Service<JavaBridge>();
///     JavaObject loader = java.New("com.example.Loader", java.CurrentActivity(), "slot-1");
///     loader.Call("load", JavaProxy("com.example.LoadListener").On("onLoaded", [](JavaArgs) { ... }));
///
/// Calls may be made from any thread. An unknown class, method or field throws an `Error` that names it; what a
/// stand-in throws reaches the caller as it is.
#pragma once

#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>

#include "engine/services/JavaClass.h"
#include "engine/services/JavaValue.h"
#include "engine/services/WorkerThread.h"

namespace Engine {

class JavaBridge {
public:
    /// The class of the activity that `CurrentActivity` gives until another is set.
    static constexpr std::string_view ActivityClass = "android.app.Activity";

    JavaBridge();
    ~JavaBridge();
    JavaBridge(const JavaBridge&) = delete;
    JavaBridge& operator=(const JavaBridge&) = delete;

    /// Puts the stand-in under the full Java name ("android.media.MediaScannerConnection"), in place of any
    /// earlier one; objects made before keep the class that made them.
    void RegisterClass(std::string name, JavaClass definition);
    bool HasClass(std::string_view name) const;

    template <class... Args>
    JavaValue CallStatic(std::string_view className, std::string_view method, Args&&... args) const {
        const JavaValue values[sizeof...(Args) + 1] = {JavaValue(std::forward<Args>(args))..., JavaValue()};
        return InvokeStatic(className, method, std::span(values, sizeof...(Args)));
    }
    JavaValue InvokeStatic(std::string_view className, std::string_view method, JavaArgs args) const;

    JavaValue GetStatic(std::string_view className, std::string_view field) const;

    /// A new object of the class, made by its constructor from the arguments.
    template <class... Args>
    JavaObject New(std::string_view className, Args&&... args) const {
        const JavaValue values[sizeof...(Args) + 1] = {JavaValue(std::forward<Args>(args))..., JavaValue()};
        return Create(className, std::span(values, sizeof...(Args)));
    }
    JavaObject Create(std::string_view className, JavaArgs args) const;

    /// The running activity, which the platform's calls take as their context.
    JavaObject CurrentActivity() const;
    void SetCurrentActivity(JavaObject activity);

    /// Runs the work on the platform's UI thread, in order, after what was posted before.
    void RunOnUiThread(std::function<void()> work) { Post(_uiThread, std::move(work)); }
    bool IsUiThread() const { return _uiThread.IsCurrent(); }
    /// For stand-ins: runs the work on the thread on which the Java side calls back.
    void RunOnCallbackThread(std::function<void()> work) { Post(_callbackThread, std::move(work)); }
    bool IsCallbackThread() const { return _callbackThread.IsCurrent(); }
    /// Blocks until both threads have nothing left to do, work that they post to each other included. For code
    /// on the stepped clock, which must see the Java side's answers at a fixed frame. Not from either thread.
    void WaitUntilIdle();

private:
    std::shared_ptr<const JavaClass> Find(std::string_view name) const;
    void Post(WorkerThread& thread, std::function<void()> work);

    mutable std::mutex _mutex;
    std::map<std::string, std::shared_ptr<const JavaClass>, std::less<>> _classes;
    JavaObject _activity;
    /// Work posted to either thread and not yet done. Work that posts more counts until it is done, so the count
    /// falls to 0 only when the whole chain is.
    int _pending = 0;
    std::condition_variable _idle;
    WorkerThread _uiThread{"UI"};
    WorkerThread _callbackThread{"Java callbacks"};
};

}  // namespace Engine
