/*
 * Runs animators frame by frame on a small scene, a "Tool" with a child "Tip", and checks what
 * their clips write and which events they call. Most tests build a controller in code, set
 * parameters on the animator, step a known number of frames and compare the tip's position, the
 * current state and the recorded calls. The probe on the tool receives the events by method name
 * and can act on the animator from inside one. The expected numbers follow from frames of 1/60 s
 * unless a test gives its own frame length. The last tests read clips, controllers and templates
 * from JSON.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/base/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Transition = AnimatorController::Transition;
using Condition = AnimatorController::Condition;

/// Records the animation events that reach it; `OnEnd` also runs `Then`.
class EventProbe final : public Component {
public:
    // Clip events name their target as text, so the methods have to be registered under these
    // names to be found.
    static void Reflect(TypeBuilder<EventProbe>& type) {
        type.Base<Component>()
            .Method("OnHalf", &EventProbe::OnHalf)
            .Method("OnEnd", &EventProbe::OnEnd)
            .Method("Say", &EventProbe::Say);
    }

    void OnHalf(int index) { Calls->push_back("half " + std::to_string(index)); }
    void OnEnd() {
        Calls->push_back("end");
        // Runs last in the method because it may destroy the object that this probe belongs to.
        // Nothing of the probe may be touched after it.
        if (Then) Then();
    }
    void Say(std::string text) { Calls->push_back(text); }

    Color Tint() const { return _tint; }
    void SetTint(Color tint) { _tint = tint; }

    // Has to be set before the first event arrives, as the methods follow it unchecked. The list
    // belongs to the fixture, so the calls can still be read after the probe is destroyed.
    std::vector<std::string>* Calls = nullptr;
    std::function<void()> Then;

private:
    // Starts with red at 1, which the property test relies on to see that driving the alpha leaves
    // the other channels alone.
    Color _tint;
};

// A clip that moves the child "Tip" along x from 0 to `to`. The path is relative to the animator's
// object, and the last key sets how long a pass takes.
std::shared_ptr<AnimationClip> Slide(float seconds, float to) {
    auto clip = std::make_shared<AnimationClip>();
    clip->SetName("Slide");
    clip->AddCurve({.Path = "Tip",
                    .Type = "Transform",
                    .Property = "localPosition.x",
                    .Keys = AnimationCurve({{.Time = 0, .Value = 0}, {.Time = seconds, .Value = to}})});
    return clip;
}

class AnimatorTest : public Testing::EngineTest {
protected:
    // The type registrations run after the members below have been created, so the probe is
    // already on the tool by then. They must still come before any test uses these types by name.
    AnimatorTest() {
        Types::Add<EventProbe>();
        Types::Add<Animator>();
        probe.Calls = &calls;
    }

    /// Idle until the trigger "Dab", then `clip` once and back.
    static std::shared_ptr<AnimatorController> DabController(std::shared_ptr<AnimationClip> clip) {
        auto controller = std::make_shared<AnimatorController>();
        controller->AddParameter({.Name = "Dab", .Type = ParameterType::Trigger});
        // No transition uses "Cut". It is there so that a test can see whether a reset puts
        // parameters back.
        controller->AddParameter({.Name = "Cut", .Type = ParameterType::Bool});
        // No default state is named, so the animator starts in this one, the first that is added.
        controller->AddState({.Name = "Idle"});
        controller->AddState({.Name = "Dab", .Clip = std::move(clip)});
        controller->AddTransition("Idle", {.To = "Dab", .Conditions = {{.Parameter = "Dab"}}});
        // An exit time of 1 is the end of the first full pass. With no condition beside it, the
        // state returns by itself.
        controller->AddTransition("Dab", {.To = "Idle", .HasExitTime = true, .ExitTime = 1});
        return controller;
    }

    // Adds the animator to the tool, the parent of the tip, so that the path "Tip" in the clips
    // can be found.
    Animator& AddAnimator(std::shared_ptr<AnimatorController> controller) {
        Animator& animator = tool.AddComponent<Animator>();
        animator.SetController(std::move(controller));
        return animator;
    }

    float TipX() const { return tip.GetTransform().LocalPosition().x; }

    std::vector<std::string> calls;
    // The order of these members matters: the tool must exist before the tip is made its child and
    // the probe is added to it.
    SceneObject& tool = SceneObject::Create("Tool");
    SceneObject& tip = SceneObject::Create("Tip", &tool);
    EventProbe& probe = tool.AddComponent<EventProbe>();
};

TEST_F(AnimatorTest, TriggerPlaysStateThatReturnsAtItsExitTime) {
    Animator& animator = AddAnimator(DabController(Slide(0.5f, 1)));
    // An idle state without a clip must leave the tip where it is.
    Step(3);
    EXPECT_TRUE(animator.IsInState("Idle"));
    EXPECT_EQ(TipX(), 0);

    animator.SetTrigger("Dab");
    Step();
    EXPECT_EQ(animator.CurrentStateName(), "Dab");
    // The state is entered and advanced in the same frame: 1/60 s of a half-second clip moves the
    // tip by 1/30.
    EXPECT_NEAR(TipX(), FrameTime / 0.5f, 1e-5f);
    // With the frame above this makes 15, or 0.25 s, which is half of the clip.
    Step(14);
    EXPECT_NEAR(animator.NormalizedTime(), 0.5f, 1e-4f);

    // The exit falls inside a frame: the clip's last pose is put on, and the rest of the frame is spent in Idle.
    Step(16);
    EXPECT_TRUE(animator.IsInState("Idle"));
    EXPECT_EQ(TipX(), 1);
    // The clip ends with frame 30 and this is frame 31, so one frame has gone by in Idle. For a
    // state without a clip, the normalized time here equals the seconds spent in it.
    EXPECT_NEAR(animator.NormalizedTime(), FrameTime, 1e-4f);

    // The trigger was used up.
    Step(30);
    EXPECT_TRUE(animator.IsInState("Idle"));
}

TEST_F(AnimatorTest, TransitionsFollowFlagsAndNumbers) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddParameter({.Name = "Cut", .Type = ParameterType::Bool});
    controller->AddParameter({.Name = "Count", .Type = ParameterType::Int});
    controller->AddParameter({.Name = "Power", .Type = ParameterType::Float, .Default = 1});
    for (const char* name : {"Idle", "Cutting", "Many", "Exact"}) controller->AddState({.Name = name});
    // Adds a transition with a single condition and no exit time, so it is taken as soon as the
    // condition holds.
    const auto go = [&](const char* from, const char* to, Condition condition) {
        controller->AddTransition(from, {.To = to, .Conditions = {condition}});
    };
    go("Idle", "Cutting", {.Parameter = "Cut", .Mode = ConditionMode::If});
    go("Cutting", "Idle", {.Parameter = "Cut", .Mode = ConditionMode::IfNot});
    go("Idle", "Many", {.Parameter = "Count", .Mode = ConditionMode::Greater, .Threshold = 2});
    go("Many", "Idle", {.Parameter = "Count", .Mode = ConditionMode::Less, .Threshold = 3});
    go("Idle", "Exact", {.Parameter = "Power", .Mode = ConditionMode::Equals, .Threshold = 0.5f});
    go("Exact", "Idle", {.Parameter = "Power", .Mode = ConditionMode::NotEqual, .Threshold = 0.5f});
    Animator& animator = AddAnimator(controller);

    struct Move {
        std::function<void()> Set;
        const char* Expected;
    };
    // The moves build on each other. Count is set to 5 while in Cutting, which has no transition
    // for it, and it takes effect only later. Clearing Cut leads to Idle and not straight on to
    // Many, since one transition is taken a frame: the empty move gives it the next one. Both
    // limits are strict: 3 is not less than 3, so Many is kept, and back in Idle 2 is not greater
    // than 2.
    const Move moves[] = {
        {[&] { animator.SetBool("Cut", true); }, "Cutting"},  {[&] { animator.SetInteger("Count", 5); }, "Cutting"},
        {[&] { animator.SetBool("Cut", false); }, "Idle"},    {[] {}, "Many"},
        {[&] { animator.SetInteger("Count", 3); }, "Many"},   {[&] { animator.SetInteger("Count", 2); }, "Idle"},
        {[&] { animator.SetFloat("Power", 0.5f); }, "Exact"}, {[&] { animator.SetFloat("Power", 0.25f); }, "Idle"},
    };
    for (std::size_t i = 0; i < std::size(moves); ++i) {
        moves[i].Set();
        Step();
        EXPECT_EQ(animator.CurrentStateName(), moves[i].Expected) << "move " << i;
    }
    // Transitions read these parameters without using them up, unlike a trigger.
    EXPECT_EQ(animator.GetInteger("Count"), 2);
    EXPECT_FALSE(animator.GetBool("Cut"));
    EXPECT_EQ(animator.GetFloat("Power"), 0.25f);
}

TEST_F(AnimatorTest, EventsCallMethodsByNameOncePerPass) {
    // The events are added from last to first, but have to be called in the order of their times.
    auto clip = Slide(1, 1);
    clip->AddEvent({.Time = 1, .Method = "OnEnd"});
    clip->AddEvent({.Time = 0.5f, .Method = "OnHalf", .Argument = 2});
    clip->AddEvent({.Time = 0, .Method = "Say", .Argument = "start"});
    Animator& animator = AddAnimator(DabController(clip));
    animator.SetTrigger("Dab");

    // Frame 30 ends at 0.5 s, exactly at the middle event, which counts as reached. The event at
    // time 0 is called as the state starts.
    Step(30);
    EXPECT_THAT(calls, ElementsAre("start", "half 2"));
    // Ten frames more than the clip needs. The event at its very end must still be called although
    // the state is left at that moment, and no event may be called twice.
    Step(40);
    EXPECT_THAT(calls, ElementsAre("start", "half 2", "end"));
    EXPECT_TRUE(animator.IsInState("Idle"));
}

TEST_F(AnimatorTest, LongFramesFireEveryPassOfALoop) {
    auto clip = std::make_shared<AnimationClip>();
    // The clip has no curves to take its length from, so the length is set directly.
    clip->SetLength(0.1f);
    clip->SetLooping(true);
    clip->AddEvent({.Time = 0.05f, .Method = "OnHalf", .Argument = 1});
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState({.Name = "Spin", .Clip = clip});
    AddAnimator(controller);

    // Passes at 0.05, 0.15, then 0.25, 0.35, 0.45 s.
    Step(1, 0.2f);
    EXPECT_EQ(calls.size(), 2u);
    Step(1, 0.3f);
    EXPECT_EQ(calls.size(), 5u);
}

TEST_F(AnimatorTest, DisabledAnimatorKeepsItsPlaceAndItsTriggers) {
    Animator& animator = AddAnimator(DabController(Slide(0.5f, 1)));
    animator.SetTrigger("Dab");
    // Ten frames of 1/60 s put the tip at 10/30, a third of the way.
    Step(10);
    const float place = TipX();
    const float time = animator.NormalizedTime();

    animator.SetEnabled(false);
    // A value that the clip cannot produce, so any write by the disabled animator would show.
    tip.GetTransform().SetLocalPosition({-3, 0, 0});
    Step(60);
    EXPECT_EQ(TipX(), -3) << "a disabled animator writes nothing";
    EXPECT_TRUE(animator.IsInState("Dab"));
    EXPECT_EQ(animator.NormalizedTime(), time);

    animator.SetEnabled(true);
    Step();
    // The clip goes on from its stored time, so the 60 frames in between don't count. The position
    // is worked out from that time and not added to the -3.
    EXPECT_NEAR(TipX(), place + FrameTime / 0.5f, 1e-5f);

    // A trigger set while disabled waits for the animator.
    Step(30);
    animator.SetEnabled(false);
    animator.SetTrigger("Dab");
    Step(5);
    EXPECT_TRUE(animator.IsInState("Idle"));
    animator.SetEnabled(true);
    Step();
    EXPECT_TRUE(animator.IsInState("Dab"));
}

// Whether the animator is disabled before its object is hidden. Disabling alone keeps the state,
// but hiding has to reset it in both cases.
struct Hiding {
    const char* Name;
    bool DisableFirst;
};

class AnimatorHidingTest : public AnimatorTest, public ::testing::WithParamInterface<Hiding> {};

TEST_P(AnimatorHidingTest, HiddenObjectReturnsToItsDefaults) {
    // This is the default that the tip has to return to. It is set before the animator exists, and
    // differs from every end of the clip's own movement.
    tip.GetTransform().SetLocalPosition({0.25f, 0, 0});
    auto clip = Slide(1, 2);
    // It hides the tip half-way, and holds its own object shown: a reset must not show that again.
    clip->AddCurve({.Path = "Tip",
                    .Type = "SceneObject",
                    .Property = "active",
                    .Keys = AnimationCurve({{.Time = 0, .Value = 1}, {.Time = 0.5f, .Value = 0}})});
    clip->AddCurve({.Type = "SceneObject", .Property = "active", .Keys = AnimationCurve({{.Time = 0, .Value = 1}})});
    Animator& animator = AddAnimator(DabController(clip));
    animator.SetTrigger("Dab");
    animator.SetBool("Cut", true);
    // 40 frames are 0.67 s: past the half-second at which the tip is hidden, and short of the
    // clip's end at 1 s.
    Step(40);
    ASSERT_TRUE(animator.IsInState("Dab"));
    ASSERT_FALSE(tip.IsActiveSelf());

    if (GetParam().DisableFirst) animator.SetEnabled(false);
    // Hiding the object puts back what the clip has written: the tip's position and its
    // visibility. The tool is driven by a curve too, but must stay hidden, as that is what was
    // just asked for.
    tool.SetActive(false);
    Step();
    EXPECT_FALSE(tool.IsActiveSelf());
    EXPECT_EQ(TipX(), 0.25f);
    EXPECT_TRUE(tip.IsActiveSelf());
    EXPECT_TRUE(animator.IsInState("Idle"));
    // Parameters go back to their defaults together with the state, so the true that was set above
    // is gone.
    EXPECT_FALSE(animator.GetBool("Cut"));

    // Showing the object again starts from the reset state. The enabling matters for the case that
    // disabled the animator first.
    tool.SetActive(true);
    animator.SetEnabled(true);
    Step();
    EXPECT_TRUE(animator.IsInState("Idle"));
    EXPECT_EQ(TipX(), 0.25f);
}

INSTANTIATE_TEST_SUITE_P(Animator, AnimatorHidingTest,
                         ::testing::Values(Hiding{"WhileRunning", false}, Hiding{"WhileDisabled", true}),
                         [](const auto& info) { return info.param.Name; });

// One way to disturb an animator from inside its own event.
struct Interruption {
    const char* Name;
    std::function<void(Animator&)> Act;
    /// Whether the animator stays where the event left it.
    bool KeepsPlace;
};

class AnimatorEventTest : public AnimatorTest, public ::testing::WithParamInterface<Interruption> {};

TEST_P(AnimatorEventTest, EventThatChangesCourseEndsThePass) {
    // The first event disturbs the animator. The second shares its time and the third comes 0.01 s
    // later, so both are still due in the same frame when it happens.
    auto clip = Slide(0.5f, 1);
    clip->AddEvent({.Time = 0.25f, .Method = "OnEnd"});
    clip->AddEvent({.Time = 0.25f, .Method = "OnHalf", .Argument = 1});
    clip->AddEvent({.Time = 0.26f, .Method = "OnHalf", .Argument = 2});
    Animator& animator = AddAnimator(DabController(clip));
    // Captures the animator by reference, which is sound because the action runs inside the
    // animator's own event, while it still exists.
    probe.Then = [&] { GetParam().Act(animator); };
    animator.SetTrigger("Dab");

    // One long frame runs over all three events.
    Step(1, 0.3f);
    EXPECT_THAT(calls, ElementsAre("end"));
    // The animator is looked at only in the case that keeps it. In another case its object is
    // destroyed by now, and the reference must not be used.
    if (GetParam().KeepsPlace) {
        EXPECT_TRUE(animator.IsInState("Dab"));
        // The place is that of the event, 0.25 of 0.5 s, and not the end of the frame, which would
        // be 0.6.
        EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0.5f);
    }
    // The events that were cut off must not be made up for in later frames.
    Step(3);
    EXPECT_THAT(calls, ElementsAre("end"));
}

INSTANTIATE_TEST_SUITE_P(
    Animator, AnimatorEventTest,
    ::testing::Values(Interruption{"DestroysItsObject", [](Animator& a) { a.GetObject().DestroyNow(); }, false},
                      Interruption{"DisablesTheAnimator", [](Animator& a) { a.SetEnabled(false); }, true},
                      Interruption{"HidesTheObject", [](Animator& a) { a.GetObject().SetActive(false); }, false},
                      Interruption{"PlaysAnotherState", [](Animator& a) { a.Play("Idle"); }, false}),
    [](const auto& info) { return info.param.Name; });

TEST_F(AnimatorTest, CurvesDriveRegisteredPropertiesOfTheNamedComponent) {
    // Makes "tint" known to curves through a getter and a setter. The ".a" in the curve picks one
    // channel, so the rest of the colour has to be carried over at each write.
    AnimatableProperties::Add<EventProbe>("tint", &EventProbe::Tint, &EventProbe::SetTint);
    auto clip = std::make_shared<AnimationClip>();
    clip->AddCurve({.Type = "EventProbe",
                    .Property = "tint.a",
                    .Keys = AnimationCurve({{.Time = 0, .Value = 0}, {.Time = 1, .Value = 1}})});
    // "enabled" is declared by every component: the curve names the one that it drives.
    clip->AddCurve({.Type = "EventProbe",
                    .Property = "enabled",
                    .Keys = AnimationCurve({{.Time = 0, .Value = 1}, {.Time = 0.25f, .Value = 0}})});
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState({.Name = "Fade", .Clip = clip});
    AddAnimator(controller);

    // Half a second in, the alpha is 0.5. The probe has been disabled since 0.25 s, and its tint
    // is driven on all the same.
    Step(30);
    EXPECT_NEAR(probe.Tint().a, 0.5f, 1e-4f);
    EXPECT_EQ(probe.Tint().r, 1);
    EXPECT_FALSE(probe.IsEnabled());
    EXPECT_TRUE(tool.GetTransform().IsEnabled());
}

TEST_F(AnimatorTest, PlayStartsAStatePartWay) {
    Animator& animator = AddAnimator(DabController(Slide(0.5f, 1)));
    // The second argument is a fraction of the clip, not seconds: 0.5 starts this clip at 0.25 s.
    // The next frame then adds its usual 1/30 to the position.
    animator.Play("Dab", 0.5f);
    Step();
    EXPECT_TRUE(animator.IsInState("Dab"));
    EXPECT_NEAR(TipX(), 0.5f + FrameTime / 0.5f, 1e-5f);
    EXPECT_THROW(animator.Play("Nowhere"), Error);
}

TEST_F(AnimatorTest, LoadsBakedClipsAndControllers) {
    // Decoding gives a function that finishes the asset with a loader. This clip refers to no
    // other asset, so it can be finished with none.
    const auto clip = AnimationClip::Decode(R"({
        "curves": [{"path": "Tip", "type": "Transform", "property": "localScale.y", "keys": [[0, 1], [0.5, 3]]}],
        "events": [{"time": 0.5, "method": "Say", "argument": "done"}]
    })")(nullptr);
    const auto finish = AnimatorController::Decode(R"({
        "parameters": [{"name": "Squeeze", "type": "trigger"}],
        "defaultState": "Idle",
        "states": [{"name": "Squeezing", "clip": "Anim_Squeeze",
                    "transitions": [{"to": "Idle", "hasExitTime": true, "exitTime": 1}]},
                   {"name": "Idle"}],
        "anyState": [{"to": "Squeezing", "conditions": [{"parameter": "Squeeze", "mode": "if"}],
                      "canTransitionToSelf": false}]
    })");
    std::vector<std::string> loaded;
    // The loader notes each address it is asked for, which shows that the state's clip is loaded
    // by its name and just once.
    const auto controller = std::dynamic_pointer_cast<AnimatorController>(finish([&](const std::string& address) {
        loaded.push_back(address);
        return clip;
    }));
    ASSERT_TRUE(controller);
    EXPECT_THAT(loaded, ElementsAre("Anim_Squeeze"));

    Animator& animator = AddAnimator(controller);
    Step();
    // The default state is named in the JSON and wins over the first in the list, which is
    // Squeezing.
    EXPECT_TRUE(animator.IsInState("Idle"));
    // A parameter can be set by the hash of its name as well as by the name.
    animator.SetTrigger(Animator::StringToHash("Squeeze"));
    Step(15);
    EXPECT_TRUE(animator.IsInState("Squeezing"));
    // Half of the clip has run, so the scale is midway between 1 and 3.
    EXPECT_NEAR(tip.GetTransform().LocalScale().y, 2, 1e-4f);
    // Ends 5 frames after the clip. The last pose stays on in Idle, which has no clip to write
    // another, and the event at the clip's end has been called once.
    Step(20);
    EXPECT_TRUE(animator.IsInState("Idle"));
    EXPECT_EQ(tip.GetTransform().LocalScale().y, 3);
    EXPECT_THAT(calls, ElementsAre("done"));
}

TEST_F(AnimatorTest, RefusesControllersThatCannotRun) {
    const auto clip = std::make_shared<AnimationClip>();
    const auto text = std::make_shared<TextAsset>("");
    // Gives a text asset for one address and a clip for any other, so a controller can name an
    // asset that exists but is of the wrong kind. The return type is written out because the two
    // are different classes.
    const AssetLoader load = [&](const std::string& address) -> std::shared_ptr<Asset> {
        return address == "Text" ? std::static_pointer_cast<Asset>(text) : clip;
    };
    // In turn: an unknown target, a transition with neither condition nor exit time, an unknown
    // parameter, a numeric test on a bool, a flag test on an int, two states of one name, an
    // unknown default state, a clip that is not a clip, an unknown parameter type and a state
    // without a name.
    const char* const broken[] = {
        R"({"states": [{"name": "A", "transitions": [{"to": "B", "hasExitTime": true}]}]})",
        R"({"states": [{"name": "A", "transitions": [{"to": "A"}]}]})",
        R"({"states": [{"name": "A"}], "anyState": [{"to": "A", "conditions": [{"parameter": "Gone"}]}]})",
        R"({"parameters": [{"name": "On", "type": "bool"}], "states": [{"name": "A"}],
            "anyState": [{"to": "A", "conditions": [{"parameter": "On", "mode": "greater"}]}]})",
        R"({"parameters": [{"name": "N", "type": "int"}], "states": [{"name": "A"}],
            "anyState": [{"to": "A", "conditions": [{"parameter": "N", "mode": "if"}]}]})",
        R"({"states": [{"name": "A"}, {"name": "A"}]})",
        R"({"states": [{"name": "A"}], "defaultState": "B"})",
        R"({"states": [{"name": "A", "clip": "Text"}]})",
        R"({"parameters": [{"name": "P", "type": "vector"}]})",
        R"({"states": [{"speed": 2}]})",
    };
    for (const char* json : broken) {
        // Decoding and finishing are in one expression, so the error may come from either step.
        EXPECT_THROW(AnimatorController::Decode(json)(load), Error) << json;
    }
}

TEST_F(AnimatorTest, TemplateGivesTheAnimatorItsController) {
    const auto controller = DabController(Slide(0.5f, 1));
    // The animator's fields come from JSON: the controller is an address that the loader below
    // resolves, and the speed is a plain number.
    const Template rig(Json::parse(R"({"name": "Rig", "children": [{"name": "Tool",
        "components": [{"type": "Animator", "fields": {"controller": "Ctl_Dab", "speed": 2}}],
        "children": [{"name": "Tip"}]}]})"),
                       [&](const std::string& address, const std::type_info&) -> std::shared_ptr<Asset> {
                           EXPECT_EQ(address, "Ctl_Dab");
                           return controller;
                       });
    SceneObject& copy = rig.Instantiate();
    // The copy has its own tool and tip, so they are found through it. The fixture's members of
    // the same names play no part here.
    const Ref<Animator> animator = copy.Find("Tool")->GetComponent<Animator>();
    ASSERT_TRUE(animator);
    EXPECT_EQ(animator->Controller(), controller);
    animator->SetTrigger("Dab");
    Step(8);
    // At speed 2, eight frames count as sixteen: 16/60 s of a half-second clip puts the tip at
    // about 0.533.
    EXPECT_NEAR(copy.Find("Tool/Tip")->GetTransform().LocalPosition().x, 16 * FrameTime / 0.5f, 1e-4f);
}

}  // namespace
}  // namespace Engine
