/*
 * Checks a value that tells its listeners when it changes, and the rules that decide what counts
 * as a change. SetValue() compares the new value with the stored one, stores it and then calls the
 * listeners in order. The comparing rule is shared by all properties of a type and is set by a
 * hook at engine start, so tests that depend on those rules use the SDK fixture, while the others
 * run without an engine.
 */
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/Math.h"
#include "engine/physics/Shape3D.h"
#include "sdk/SdkTest.h"
#include "sdk/reactive/BindableProperty.h"
#include "sdk/reactive/ComparerAutoRegister.h"

namespace Testing {
namespace {

using SDK::BindableProperty;
using ::testing::ElementsAre;

/// Listens with a method, so that a handler made anew from it is the same handler.
struct Recorder {
    void Hear(int value) { Heard.push_back(value); }
    std::vector<int> Heard;
};

TEST(BindableProperty, AWriteOfAnEqualValueNotifiesNothing) {
    BindableProperty<int> property(3);
    std::vector<int> heard;
    property.Register([&](int value) { heard.push_back(value); });

    // Only the first write of 4 is heard: 3 is already stored, the second 4 changes nothing, and 5
    // was stored silently just before it is written again.
    property.SetValue(3);
    property.SetValue(4);
    property.SetValue(4);
    property.SetValueWithoutEvent(5);
    property.SetValue(5);
    EXPECT_THAT(heard, ElementsAre(4));
    EXPECT_EQ(property.Value(), 5);

    property.Announce(5);
    property.Announce(6);
    EXPECT_THAT(heard, ElementsAre(4, 5, 6)) << "an announcement is heard even when nothing changed";
    EXPECT_EQ(property.Value(), 6);
}

TEST(BindableProperty, TheValueIsStoredBeforeListenersHear) {
    BindableProperty<int> property;
    int seen = -1;
    property.Register([&](int) { seen = property.Value(); });
    // Stands between the other two on purpose: the listener before it has run when it throws, and
    // the one after it is not reached.
    property.Register([](int) { throw std::runtime_error("listener failed"); });
    int after = 0;
    property.Register([&](int) { ++after; });

    EXPECT_THROW(property.SetValue(8), std::runtime_error);
    EXPECT_EQ(seen, 8);
    EXPECT_EQ(property.Value(), 8) << "a failing listener leaves the value stored";
    EXPECT_EQ(after, 0) << "a failing listener ends the notice";
}

TEST(BindableProperty, RegisterWithInitValueCallsAtOnceThenOnEveryChange) {
    BindableProperty<int> property(0);
    std::vector<int> heard;
    property.RegisterWithInitValue([&](int value) { heard.push_back(value); });
    property.SetValue(2);
    property.SetValue(7);
    EXPECT_THAT(heard, ElementsAre(0, 2, 7));

    int calls = 0;
    // The handler is called before it is registered. Its exception therefore reaches the caller
    // and leaves nothing behind, and the write of 9 does not call it.
    EXPECT_THROW(property.RegisterWithInitValue([&](int) {
        ++calls;
        throw std::runtime_error("first call failed");
    }),
                 std::runtime_error);
    property.SetValue(9);
    EXPECT_EQ(calls, 1) << "a handler whose first call fails is not registered";
}

TEST(BindableProperty, ChangesDuringANoticeTakeEffectFromTheNext) {
    BindableProperty<int> property;
    std::vector<std::string> journal;
    Engine::Listener<int> late = [&](int value) { journal.push_back("late " + std::to_string(value)); };
    Engine::Listener<int> last = [&](int value) { journal.push_back("last " + std::to_string(value)); };
    bool isFirst = true;
    property.Register([&](int value) {
        journal.push_back("first " + std::to_string(value));
        // True during the first notice only, so the listeners are changed once. The notice under
        // way keeps to the listeners it began with: "last" still hears 1 though just removed, and
        // "late" hears nothing before 2.
        if (std::exchange(isFirst, false)) {
            property.Register(late);
            property.UnRegister(last);
        }
    });
    property.Register(last);

    property.SetValue(1);
    property.SetValue(2);

    EXPECT_THAT(journal, ElementsAre("first 1", "last 1", "first 2", "late 2"));
}

// Registering the same handler twice makes two registrations, so 1 is heard twice. Removing by
// handler takes away one, so 2 is heard once. The handle takes away the other, its second call
// does nothing, and 3 is heard by nobody.
TEST(BindableProperty, HandlersAreCountedAndRemovedOneRegistrationAtATime) {
    BindableProperty<int> property;
    Recorder recorder;
    property.Register({&recorder, &Recorder::Hear});
    const SDK::UnRegisterHandle second = property.Register({&recorder, &Recorder::Hear});
    property.SetValue(1);

    property.UnRegister({&recorder, &Recorder::Hear});
    property.SetValue(2);
    second->UnRegister();
    second->UnRegister();
    property.SetValue(3);

    EXPECT_THAT(recorder.Heard, ElementsAre(1, 1, 2));
}

TEST(BindableProperty, AHandlerWithoutTheValueIsRemovedOnlyByItsHandle) {
    BindableProperty<int> property;
    int calls = 0;
    // The property's own handlers take the value, so this one cannot be named to UnRegister() and
    // its handle has to be kept.
    const auto handle = property.Register(Engine::Listener<>([&] { ++calls; }));
    property.SetValue(1);
    handle->UnRegister();
    property.SetValue(2);
    EXPECT_EQ(calls, 1);
}

TEST(BindableProperty, EmptyOverEmptyIsNoChange) {
    // A text that may be missing: missing and empty are different values.
    using Text = std::optional<std::string>;
    // Missing over missing is no change, but missing over empty is one in either direction.
    const struct {
        Text Stored, Written;
        int Events;
    } cases[] = {
        {std::nullopt, std::nullopt, 0},
        {std::nullopt, "", 1},
        {"", std::nullopt, 1},
        {"a", "a", 0},
    };
    for (const auto& test : cases) {
        BindableProperty<Text> property(test.Stored);
        int events = 0;
        property.Register([&](Text) { ++events; });
        property.SetValue(test.Written);
        EXPECT_EQ(events, test.Events) << test.Stored.value_or("(missing)") << " to "
                                       << test.Written.value_or("(missing)");
    }
}

class ComparerTest : public SdkTest {};

/// Writes `next` over `stored` and says whether that counted as a change.
template <class T>
bool Changes(T stored, T next) {
    // The first value goes in through the constructor, before anyone listens, so only the write
    // can set the flag.
    BindableProperty<T> property(stored);
    bool changed = false;
    property.Register([&](T) { changed = true; });
    property.SetValue(next);
    return changed;
}

// Vectors, colours with float channels and boxes allow a small tolerance: a move of 0.000001 is no
// change, one of 0.001 is. Numbers, texts, byte colours, rectangles and whole-number vectors are
// compared exactly, so not-a-number, which equals nothing, notifies even over itself. The long and
// the double differ by amounts that a float would lose.
TEST_F(ComparerTest, TheValueKindsFollowTheirRules) {
    using namespace Engine;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // A rotation and its negation turn things the same way, but their components differ in sign,
    // and the rule looks at the components.
    const Quat turn = glm::angleAxis(0.5f, Vec3(0, 0, 1));
    const struct {
        const char* What;
        bool Changed;
        bool Expected;
    } cases[] = {
        {"int", Changes(1, 2), true},
        {"same int", Changes(1, 1), false},
        {"not-a-number over itself", Changes(nan, nan), true},
        {"float", Changes(0.5f, 0.5f), false},
        {"double", Changes(0.1, 0.1 + 1e-12), true},
        {"text", Changes<std::string>("a", "a"), false},
        {"long", Changes<std::int64_t>(1ll << 40, (1ll << 40) + 1), true},
        {"tiny vector move", Changes(Vec2(0, 0), Vec2(0.000001f, 0)), false},
        {"small vector move", Changes(Vec2(0, 0), Vec2(0.001f, 0)), true},
        {"tiny 3-vector move", Changes(Vec3(1, 2, 3), Vec3(1, 2, 3.000001f)), false},
        {"tiny 4-vector move", Changes(Vec4(1), Vec4(1, 1, 1, 1.000001f)), false},
        {"near colour", Changes(Color{0.5f, 0.5f, 0.5f, 1}, Color{0.500001f, 0.5f, 0.5f, 1}), false},
        {"colour", Changes(Color{0.5f, 0.5f, 0.5f, 1}, Color{0.51f, 0.5f, 0.5f, 1}), true},
        {"byte colour", Changes(Color32{1, 2, 3, 4}, Color32{1, 2, 3, 5}), true},
        {"near box", Changes(Bounds3D{Vec3(0), Vec3(1)}, Bounds3D{Vec3(0), Vec3(1.000001f)}), false},
        {"rectangle, exactly", Changes(Rect{0, 0, 1, 1}, Rect{0, 0, 1, 1.000001f}), true},
        {"the same rotation", Changes(turn, turn), false},
        {"the same rotation, negated", Changes(turn, -turn), true},
        {"integer vector", Changes(Vec2i(1, 2), Vec2i(1, 3)), true},
        {"integer 3-vector", Changes(glm::ivec3(1, 2, 3), glm::ivec3(1, 2, 3)), false},
        {"flag", Changes(true, true), false},
    };
    for (const auto& test : cases) EXPECT_EQ(test.Changed, test.Expected) << test.What;
}

TEST_F(ComparerTest, AReplacedRuleHoldsForEveryPropertyOfTheTypeUntilTheEngineEnds) {
    BindableProperty<int> first(1);
    BindableProperty<int> second(10);
    int events = 0;
    second.Register([&](int) { ++events; });
    // Within ten counts as no change.
    first.WithComparer([](const int& next, const int& stored) { return std::abs(next - stored) < 10; });
    second.SetValue(15);
    EXPECT_EQ(events, 0);

    // Without this the loose rule would stay in force for whole numbers, and the same step from 10
    // to 15 would again count as no change.
    Restart();
    EXPECT_TRUE(Changes(10, 15)) << "the start hook set the rule of whole numbers again";
}

TEST_F(ComparerTest, VectorsBeforeTheHookUseExactEquality) {
    Restart();
    // Clearing the rule leaves plain equality, under which the tiny move is a change.
    // AutoRegister() then brings the tolerance back, which also leaves the type's shared rule as a
    // launch sets it.
    BindableProperty<Engine::Vec2>::SetComparer(nullptr);
    EXPECT_TRUE(Changes(Engine::Vec2(0, 0), Engine::Vec2(0.000001f, 0)));
    SDK::ComparerAutoRegister::AutoRegister();
    EXPECT_FALSE(Changes(Engine::Vec2(0, 0), Engine::Vec2(0.000001f, 0)));
}

}  // namespace
}  // namespace Testing
