/*
 * Exercises JavaBridge, which lets C++ call classes by their Java names, with a Counter class
 * written in C++ registered behind one such name. The tests look up statics, constructors and
 * methods, convert values between kinds and check the text of the errors. The last ones post work
 * to the UI and callback threads, where WaitUntilIdle has to come before the results are read.
 */
#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/Error.h"
#include "engine/services/JavaBridge.h"
#include "support/LogRecorder.h"

namespace {

using namespace Engine;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

/// A stand-in with state, statics and a listener that it calls back, as an SDK's loader does.
struct Counter {
    std::string Name;
    int Count = 0;
};

// "report" keeps the bridge by reference, so the bridge has to outlive the class; here the class
// is registered in that same bridge.
JavaClass CounterClass(JavaBridge& bridge) {
    return JavaClass()
        .Constructor([](JavaArgs args) {
            // The shared Counter returned here becomes the object's state, which the methods reach
            // through self.State<Counter>().
            auto counter = std::make_shared<Counter>();
            counter->Name = args[0].As<std::string>();
            counter->Count = args[1].As<int>();
            return counter;
        })
        .Method("add",
                [](const JavaObject& self, JavaArgs args) { return self.State<Counter>().Count += args[0].As<int>(); })
        .Method("name", [](const JavaObject& self, JavaArgs) { return self.State<Counter>().Name; })
        .Method("report",
                [&bridge](const JavaObject& self, JavaArgs args) {
                    // Read now, on the caller's thread, so a later "add" does not change what this
                    // report says.
                    const int count = self.State<Counter>().Count;
                    // The listener is copied into the task, which may run after this call has
                    // returned.
                    bridge.RunOnCallbackThread(
                        [listener = args[0].As<JavaProxy>(), count] { listener.Call("onCount", count); });
                })
        .Static("twice", [](JavaArgs args) { return args[0].As<std::int64_t>() * 2; })
        .StaticField("LIMIT", JavaValue(100))
        .StaticField("version", [] { return "1.2"; });
}

class JavaBridgeTest : public ::testing::Test {
protected:
    // The bridge is declared below but already constructed when this body runs.
    JavaBridgeTest() { bridge.RegisterClass("com.example.Counter", CounterClass(bridge)); }

    JavaBridge bridge;
};

TEST_F(JavaBridgeTest, CallsStaticsFieldsConstructorsAndMethodsByName) {
    // 21 goes in as an int and is read by "twice" as a 64-bit integer; As does the widening.
    EXPECT_EQ(bridge.CallStatic("com.example.Counter", "twice", 21).As<std::int64_t>(), 42);
    EXPECT_EQ(bridge.GetStatic("com.example.Counter", "LIMIT").As<int>(), 100);
    EXPECT_EQ(bridge.GetStatic("com.example.Counter", "version").As<std::string>(), "1.2");

    const JavaObject first = bridge.New("com.example.Counter", "first", 1);
    const JavaObject second = bridge.New("com.example.Counter", std::string("second"), 10);
    EXPECT_EQ(first.ClassName(), "com.example.Counter");
    EXPECT_EQ(first.Call("add", 2).As<int>(), 3);
    EXPECT_EQ(second.Call("add", 5).As<int>(), 15) << "each object has its own state";
    EXPECT_EQ(first.Call("name").As<std::string>(), "first");
    EXPECT_NE(first, second);
    EXPECT_EQ(first, JavaValue(first).As<JavaObject>());

    EXPECT_TRUE(bridge.CurrentActivity());
    EXPECT_EQ(bridge.CurrentActivity().ClassName(), JavaBridge::ActivityClass);
    EXPECT_EQ(bridge.CurrentActivity(), bridge.CurrentActivity());
}

TEST_F(JavaBridgeTest, UnknownNamesAreErrorsThatNameThem) {
    const JavaObject counter = bridge.New("com.example.Counter", "c", 0);
    const JavaProxy listener = JavaProxy("com.example.Listener").On("onCount", [](JavaArgs) {});
    bridge.RegisterClass("com.example.Static", JavaClass());
    struct Case {
        std::function<void()> Call;
        const char* Message;
    };
    // Argument numbers in messages count from 1, though the code reads args[0]. A number too large
    // for its target, such as 1 << 40 for an int, is an error and is not cut down.
    const std::vector<Case> cases{
        {[&] { bridge.CallStatic("com.example.Missing", "run"); }, "no Java class com.example.Missing"},
        {[&] { bridge.New("com.example.Missing"); }, "no Java class com.example.Missing"},
        {[&] { bridge.CallStatic("com.example.Counter", "thrice", 1); },
         "com.example.Counter has no static method thrice"},
        {[&] { bridge.GetStatic("com.example.Counter", "MAX"); }, "com.example.Counter has no static field MAX"},
        {[&] { bridge.New("com.example.Static"); }, "com.example.Static has no constructor"},
        {[&] { counter.Call("remove", 1); }, "com.example.Counter has no method remove"},
        {[&] { JavaObject().Call("add", 1); }, "add was called on a null Java object"},
        {[&] { listener.Call("onDone"); }, "com.example.Listener does not handle onDone"},
        {[&] { counter.Call("add"); }, "the call has 0 arguments: there is no argument 1"},
        {[&] { counter.Call("add", "one"); }, "a Java int was wanted, but the value is String"},
        {[&] { bridge.New("com.example.Counter", "c", std::int64_t{1} << 40); },
         "int was wanted, but the value is long"},
    };
    for (const Case& c : cases) EXPECT_THAT(c.Call, ThrowsMessage<Error>(HasSubstr(c.Message)));
}

TEST(JavaValueTest, KindsAndConversions) {
    // A string literal is a pointer, which C++ would rather turn into a bool than into a
    // std::string.
    EXPECT_EQ(JavaValue("text").KindName(), "String") << "not a boolean";
    EXPECT_EQ(JavaValue(7).KindName(), "int");
    EXPECT_EQ(JavaValue(7L).KindName(), "long");
    EXPECT_EQ(JavaValue(7u).KindName(), "long") << "an unsigned int does not fit an int";
    EXPECT_EQ(JavaValue(std::uint8_t{7}).KindName(), "int");
    EXPECT_EQ(JavaValue(0.5f).KindName(), "float");
    EXPECT_EQ(JavaValue(0.5).KindName(), "double");
    EXPECT_EQ(JavaValue(false).KindName(), "boolean");
    EXPECT_TRUE(JavaValue(JavaObject()).IsNull());
    EXPECT_TRUE(JavaValue(JavaProxy()).IsNull());

    // Numbers convert when the value survives: an int to a wider integer or a double, and a long
    // to an int if it fits. 0.5 as an int and 1 as a boolean are refused. Null reads as an empty
    // object or list, but not as a string.
    EXPECT_EQ(JavaValue(7).As<std::int64_t>(), 7);
    EXPECT_EQ(JavaValue(7L).As<int>(), 7) << "a long that fits";
    EXPECT_EQ(JavaValue(3).As<double>(), 3.0);
    EXPECT_EQ(JavaValue(0.5f).As<double>(), 0.5);
    EXPECT_FALSE(JavaValue().As<JavaObject>());
    EXPECT_TRUE(JavaValue().As<JavaValue::Strings>().empty());
    EXPECT_THAT([] { (void)JavaValue(0.5).As<int>(); }, ThrowsMessage<Error>(HasSubstr("int was wanted")));
    EXPECT_THAT([] { (void)JavaValue(1).As<bool>(); }, ThrowsMessage<Error>(HasSubstr("boolean was wanted")));
    EXPECT_THAT([] { (void)JavaValue().As<std::string>(); }, ThrowsMessage<Error>(HasSubstr("the value is null")));
}

TEST_F(JavaBridgeTest, ListenersAreCalledBackFromAThreadOfTheirOwn) {
    const std::thread::id main = std::this_thread::get_id();
    // Guards counts and threads, which the callback thread writes and the test reads.
    std::mutex mutex;
    std::vector<int> counts;
    std::vector<std::thread::id> threads;
    // Starts true and goes false for good at the first call from another thread.
    std::atomic<bool> onCallbackThread = true;
    const JavaProxy listener = JavaProxy("com.example.CountListener").On("onCount", [&](JavaArgs args) {
        onCallbackThread = onCallbackThread && bridge.IsCallbackThread();
        const std::scoped_lock lock(mutex);
        counts.push_back(args[0].As<int>());
        threads.push_back(std::this_thread::get_id());
    });

    const JavaObject counter = bridge.New("com.example.Counter", "c", 1);
    counter.Call("report", listener);
    // The UI thread calls too, as ad shows do; its work runs in order, after what was posted before.
    bridge.RunOnUiThread([&] { counter.Call("add", 1); });
    // The add before it is queued on the same thread, so this report finds the count at 2, while
    // the first one was taken at 1.
    bridge.RunOnUiThread([&] { counter.Call("report", listener); });
    // Needed before the counts are read, and before the locals that the listener holds by
    // reference go away.
    bridge.WaitUntilIdle();

    const std::scoped_lock lock(mutex);
    EXPECT_THAT(counts, ElementsAre(1, 2));
    ASSERT_EQ(threads.size(), 2u);
    EXPECT_NE(threads[0], main);
    EXPECT_EQ(threads[0], threads[1]);
    EXPECT_TRUE(onCallbackThread);
    EXPECT_FALSE(bridge.IsCallbackThread());
}

TEST_F(JavaBridgeTest, WorkThatFailsOnAnotherThreadIsLoggedAndTheThreadGoesOn) {
    Testing::LogRecorder logs;
    std::atomic<int> runs = 0;
    // The exception must end with this piece of work: it becomes one log entry, and the next piece
    // still runs.
    bridge.RunOnUiThread([] { throw Error("the view is gone"); });
    bridge.RunOnUiThread([&] { ++runs; });
    bridge.WaitUntilIdle();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(logs.Take("the view is gone"), 1);
}

}  // namespace
