/*
 * Covers object identity and the two ways of pointing at an object without owning it, references
 * and listeners. Both notice when their object is destroyed, but they differ in what follows:
 * using a lapsed reference throws, while calling a lapsed listener does nothing.
 */
#include <memory>
#include <optional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/Error.h"
#include "engine/base/Listener.h"
#include "engine/base/Object.h"

namespace Code {
namespace {
// Sits in the namespace Code because the error test expects the full name "Code.Fsm_Hair". Other
// exists to give listeners a second method of the same signature.
struct Fsm_Hair : Engine::Object {
    int Calls = 0;
    void Count() { ++Calls; }
    void Other() {}
};
}  // namespace
}  // namespace Code

namespace {

using namespace Engine;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

TEST(ObjectTest, IdsAreUniqueAndNeverZero) {
    const Object first;
    const Object second;
    EXPECT_NE(first.InstanceId(), 0);
    EXPECT_NE(first.InstanceId(), second.InstanceId());
}

TEST(ObjectTest, AReferenceLapsesWithItsObjectAndThrowsNamingTheTypeWhenFollowed) {
    // The optional lets the test end the object at a chosen point while the references live on.
    auto hair = std::make_optional<Code::Fsm_Hair>();
    const Ref<Code::Fsm_Hair> ref = &*hair;
    const Ref<Object> base = ref;
    // Shared ownership keeps the flag readable after the object is gone, when it must have turned
    // false.
    const std::shared_ptr<const bool> flag = hair->LifeFlag();
    EXPECT_TRUE(ref);
    ref->Count();
    EXPECT_EQ(base.As<Code::Fsm_Hair>().Get(), &*hair);

    hair.reset();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(base);
    EXPECT_FALSE(*flag);
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_THAT([&] { ref->Count(); }, ThrowsMessage<Error>(HasSubstr("Code.Fsm_Hair")));
    EXPECT_THAT([&] { ref->Count(); }, ThrowsMessage<Error>(HasSubstr("destroyed")));
    // A reference that never had an object is reported as empty, not as destroyed.
    EXPECT_THAT([] { Ref<Code::Fsm_Hair>()->Count(); }, ThrowsMessage<Error>(HasSubstr("empty")));
    EXPECT_EQ(ref, Ref<Code::Fsm_Hair>()) << "dead references compare as empty";
}

void PlainFunction(int) {}
void OtherFunction(int) {}

TEST(ListenerTest, EqualWhenTheyNameTheSameMethodOfTheSameObject) {
    Code::Fsm_Hair first;
    Code::Fsm_Hair second;
    using L = Listener<>;
    EXPECT_EQ(L(&first, &Code::Fsm_Hair::Count), L(&first, &Code::Fsm_Hair::Count));
    EXPECT_NE(L(&first, &Code::Fsm_Hair::Count), L(&first, &Code::Fsm_Hair::Other));
    EXPECT_NE(L(&first, &Code::Fsm_Hair::Count), L(&second, &Code::Fsm_Hair::Count));
    EXPECT_EQ(Listener<int>(&PlainFunction), Listener<int>(&PlainFunction));
    EXPECT_NE(Listener<int>(&PlainFunction), Listener<int>(&OtherFunction));

    const auto lambda = [] {};
    const L made(lambda);
    // Copies stay equal to their source, although two listeners built separately from one lambda
    // differ.
    const L copy = made;
    EXPECT_EQ(made, copy);
    EXPECT_NE(made, L(lambda)) << "each listener made from a lambda is its own";
    EXPECT_EQ(L(), L(nullptr));
}

TEST(ListenerTest, TheMethodOfADestroyedObjectIsNotCalled) {
    auto hair = std::make_unique<Code::Fsm_Hair>();
    // The listener gets a raw pointer and does not keep the object alive, so the reset below
    // really destroys it.
    const Listener<> listener(hair.get(), &Code::Fsm_Hair::Count);
    listener();
    EXPECT_EQ(hair->Calls, 1);
    EXPECT_TRUE(listener);
    hair.reset();
    EXPECT_FALSE(listener);
    listener();  // would touch freed memory, which the sanitizers report
    // An empty listener can be called too, and nothing happens.
    Listener<>()();
}

}  // namespace
