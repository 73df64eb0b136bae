/*
 * Checks a state machine by having its nodes write down each callback together with the current
 * and previous node at that moment. The lines go to one shared journal, which Taken empties, so a
 * test compares only the calls made since it last looked. The fixture adds Walk and Sprint but
 * runs neither; a test starts with Run and moves on with ChangeState. Other tests cover owners,
 * refused nodes, a change made from within a callback and the blackboard.
 */
#include <functional>
#include <string>
#include <vector>

#include "core/state/BaseStateNode.h"
#include "core/state/StateMachine.h"
#include "engine/base/TypeBuilder.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

using Core::StateMachine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Nodes reach the journal without knowing the fixture. It outlives a single test, so the fixture
// clears it before use.
std::vector<std::string>& Journal() {
    static std::vector<std::string> lines;
    return lines;
}

/// Writes down each callback with what the machine says of its nodes at that moment.
class Node : public Core::BaseStateNode {
public:
    std::function<void()> OnEntering;
    std::string Name() const { return Describe(); }

protected:
    void OnCreate(StateMachine& machine) override {
        // The base call comes first because Note reads _machine.
        BaseStateNode::OnCreate(machine);
        Note("OnCreate");
    }
    void OnEnter() override {
        Note("OnEnter");
        if (OnEntering) OnEntering();
    }
    void OnUpdate() override { Note("OnUpdate"); }
    void OnExit() override { Note("OnExit"); }

private:
    void Note(const char* callback) {
        // A line reads class, callback, current/previous: "Sprint.OnEnter Sprint/Walk" means that
        // Sprint was already current and Walk previous when Sprint was entered.
        Journal().push_back(fmt::format("{}.{} {}/{}", Engine::ShortTypeName(typeid(*this)), callback,
                                        Short(_machine->CurrentNode()), Short(_machine->PreviousNode())));
    }
    // "Testing.Walk" has its last dot at 7, so the text from 8 on is "Walk". Without a dot rfind
    // gives npos, and npos + 1 wraps to 0, which returns the whole string; an empty name stays
    // empty.
    static std::string Short(const std::string& full) { return full.substr(full.rfind('.') + 1); }
};

class Walk final : public Node {};
class Sprint final : public Node {};
class Rest final : public Node {};

// Fails only after the normal creation steps have run, so the machine has to drop a node that it
// has already handed itself to.
class Refusing final : public Node {
protected:
    void OnCreate(StateMachine& machine) override {
        Node::OnCreate(machine);
        throw Engine::Error("not here");
    }
};

class StateMachineTest : public EngineTest {
protected:
    StateMachineTest() {
        Journal().clear();
        walk = &machine.AddNode<Walk>();
        sprint = &machine.AddNode<Sprint>();
    }

    std::vector<std::string> Taken() { return std::exchange(Journal(), {}); }

    Engine::Object owner;
    StateMachine machine{&owner};
    Walk* walk;
    Sprint* sprint;
};

TEST_F(StateMachineTest, SwitchesBetweenItsNodes) {
    EXPECT_THAT(Taken(), ElementsAre("Walk.OnCreate /", "Sprint.OnCreate /"));
    EXPECT_EQ(machine.CurrentNode(), "");
    EXPECT_EQ(machine.Owner(), &owner);
    EXPECT_EQ(machine.OwnerAs<Engine::Object>(), &owner);
    EXPECT_EQ(machine.OwnerAs<Walk>(), nullptr);

    // The cases run in order on one machine, each starting where the one before ended. Run makes
    // the node both current and previous. A change first sets previous to the current node, then
    // calls OnExit, then moves current and calls OnEnter, even when the target is already current:
    // from Sprint/Walk, changing to Sprint exits as Sprint/Sprint. A class that was never added
    // changes nothing.
    const struct {
        const char* What;
        std::function<void()> Act;
        std::vector<std::string> Calls;
        const char* Current;
        const char* Previous;
    } cases[] = {
        {"run", [&] { machine.Run<Walk>(); }, {"Walk.OnEnter Walk/Walk"}, "Walk", "Walk"},
        {"tick", [&] { machine.Update(); }, {"Walk.OnUpdate Walk/Walk"}, "Walk", "Walk"},
        {"change",
         [&] { machine.ChangeState<Sprint>(); },
         {"Walk.OnExit Walk/Walk", "Sprint.OnEnter Sprint/Walk"},
         "Sprint",
         "Walk"},
        {"change to itself",
         [&] { machine.ChangeState(typeid(Sprint)); },
         {"Sprint.OnExit Sprint/Sprint", "Sprint.OnEnter Sprint/Sprint"},
         "Sprint",
         "Sprint"},
        {"change to the class of a node",
         [&] { machine.ChangeState(Walk{}); },
         {"Sprint.OnExit Sprint/Sprint", "Walk.OnEnter Walk/Sprint"},
         "Walk",
         "Sprint"},
        {"change to a class that was never added",
         [&] {
             machine.ChangeState<Rest>();
             EXPECT_EQ(Logs.Take("切换到状态失败，当前状态机中不存在该状态"), 1);
         },
         {},
         "Walk",
         "Sprint"},
    };
    for (const auto& test : cases) {
        test.Act();
        EXPECT_EQ(Taken(), test.Calls) << test.What;
        EXPECT_EQ(machine.CurrentNode(), std::string("Testing.") + test.Current) << test.What;
        EXPECT_EQ(machine.PreviousNode(), std::string("Testing.") + test.Previous) << test.What;
    }
}

TEST(StateMachineOwnerTest, AnyObjectMayOwnAMachine) {
    struct Boot {
        int Stage = 0;
    } boot;
    const StateMachine plain(&boot);
    EXPECT_EQ(plain.OwnerAs<Boot>(), &boot);
    EXPECT_EQ(plain.OwnerAs<Engine::Object>(), nullptr) << "a plain owner is no Object";
    EXPECT_EQ(plain.OwnerAs<int>(), nullptr);

    struct Screen : Engine::Object {};
    Screen screen;
    // The machine is given only an Engine::Object pointer here, so finding Screen again depends on
    // the object's runtime type.
    const StateMachine given(static_cast<Engine::Object*>(&screen));
    EXPECT_EQ(given.OwnerAs<Screen>(), &screen) << "an Object is cast to what it is";
    EXPECT_EQ(given.OwnerAs<Engine::Object>(), &screen);
    EXPECT_EQ(StateMachine(static_cast<Boot*>(nullptr)).OwnerAs<Boot>(), nullptr);
}

TEST_F(StateMachineTest, RunsByEveryFormOfTheClass) {
    const Engine::TypeInfo& sprintType = Engine::Types::Add<Sprint>();
    const std::function<void(StateMachine&)> forms[] = {
        [](StateMachine& m) { m.Run<Sprint>(); },
        [](StateMachine& m) { m.Run(typeid(Sprint)); },
        [&](StateMachine& m) { m.Run(sprintType); },
        [](StateMachine& m) { m.Run(Core::ClassId::Of<Sprint>().Value()); },
    };
    for (const auto& run : forms) {
        StateMachine other(nullptr);
        other.AddNode<Sprint>();
        Taken();
        run(other);
        EXPECT_THAT(Taken(), ElementsAre("Sprint.OnEnter Sprint/Sprint"));
    }
}

TEST_F(StateMachineTest, RunningAClassThatWasNeverAddedThrowsAndLeavesNoNode) {
    machine.Run<Walk>();
    Taken();
    const int id = Core::ClassId::Of<Rest>().Value();
    try {
        machine.Run<Rest>();
        ADD_FAILURE() << "Run did not throw";
    } catch (const Engine::Error& error) {
        EXPECT_EQ(std::string(error.what()), fmt::format("切换状态节点{}错误,请检查", id));
    }
    // Both names are emptied, although Walk was running. With no current node, Update has nothing
    // to tick.
    EXPECT_EQ(machine.CurrentNode(), "");
    EXPECT_EQ(machine.PreviousNode(), "");
    machine.Update();
    EXPECT_THAT(Taken(), IsEmpty()) << "neither the old node's exit nor any tick";
}

TEST_F(StateMachineTest, RefusesMissingAndDuplicateNodes) {
    Taken();
    auto second = std::make_unique<Walk>();
    EXPECT_EQ(&machine.AddNode(std::move(second)), walk) << "the first node stays";
    EXPECT_EQ(Logs.Take("状态类型Testing.Walk已经存在,添加失败"), 1);
    EXPECT_THAT(Taken(), IsEmpty()) << "the refused node is not created";

    try {
        machine.AddNode(nullptr);
        ADD_FAILURE() << "AddNode did not throw";
    } catch (const Engine::Error& error) {
        EXPECT_STREQ(error.what(), "添加空状态节点,请检查");
    }

    EXPECT_THROW(machine.AddNode<Refusing>(), Engine::Error);
    // Run throws for a class that is not among the nodes, so the throw shows that Refusing was
    // dropped.
    EXPECT_THROW(machine.Run<Refusing>(), Engine::Error) << "a node whose creation failed is not kept";
}

TEST_F(StateMachineTest, AChangeMadeOnEntryRunsWithinIt) {
    machine.Run<Walk>();
    Taken();
    bool nested = false;
    sprint->OnEntering = [&] {
        // exchange returns the old value: false on the first entry, which lets the change run, and
        // true on any later one, which stops a repeated entry from changing state again.
        if (std::exchange(nested, true)) return;
        machine.ChangeState<Walk>();
        Journal().push_back("nested change done");
    };
    machine.ChangeState<Sprint>();
    // The nested exit and entry come before "nested change done", so the change runs at once
    // inside OnEnter and is not put off.
    EXPECT_THAT(Taken(), ElementsAre("Walk.OnExit Walk/Walk", "Sprint.OnEnter Sprint/Walk",
                                     "Sprint.OnExit Sprint/Sprint", "Walk.OnEnter Walk/Sprint", "nested change done"));
}

TEST_F(StateMachineTest, NodesDescribeThemselves) {
    EXPECT_EQ(Walk{}.Name(), "Walk状态");
}

TEST_F(StateMachineTest, KeepsABlackboard) {
    machine.SetBlackboardValue("PackageName", std::string("First"));
    machine.SetBlackboardValue("PackageName", std::string("Second"));
    EXPECT_EQ(std::any_cast<std::string>(machine.GetBlackboardValue("PackageName")), "Second");
    EXPECT_EQ(machine.GetBlackboardValue<std::string>("PackageName"), "Second");
    EXPECT_THROW(machine.GetBlackboardValue<int>("PackageName"), Engine::Error);

    EXPECT_FALSE(machine.GetBlackboardValue("Downloader").has_value());
    EXPECT_EQ(Logs.Take("Not found blackboard value : Downloader"), 1);
    // A missing value is logged and read as a value-initialised int, while a value of another type
    // throws, as above.
    EXPECT_EQ(machine.GetBlackboardValue<int>("Downloader"), 0);
    EXPECT_EQ(Logs.Take("Not found blackboard value : Downloader"), 1);
}

}  // namespace
}  // namespace Testing
