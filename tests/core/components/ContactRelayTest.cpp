/*
 * Checks the relay components that turn physics contacts into events, by moving or creating box
 * colliders and stepping the engine. `AddRelay` hooks both outlets of a relay to the shared
 * `lines`: the wired event, which calls a `WiredProbe` method by name, and the code event. `Frame`
 * steps once and hands back what was written. The tests cover the kinds of contact, layer masks,
 * handler order and removal, failing handlers, inactive relays and relays built from a template.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/CoreTypes.h"
#include "core/components/CollisionRelays.h"
#include "core/components/TriggerRelays.h"
#include "engine/base/TypeBuilder.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "support/EngineTest.h"

namespace Testing {

/// What content wires a relay's event to: it writes "wired" into the test's lines.
class WiredProbe final : public Engine::Component {
public:
    // Registers `Hit` under its name, which is how a wired call or a template refers to it.
    static void Reflect(Engine::TypeBuilder<WiredProbe>& type) {
        type.Base<Engine::Component>().Method("Hit", &WiredProbe::Hit);
    }
    void Hit() { Lines->push_back("wired"); }

    // Has to be set before the first contact, since `Hit` uses it without a check.
    std::vector<std::string>* Lines = nullptr;
};

namespace {

using namespace Core;
using Engine::Layer;
using Engine::SceneObject;
using Engine::Vec3;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ContactRelayTest : public EngineTest {
protected:
    ContactRelayTest() {
        // The types have to be known before a template can create components from their names.
        Core::RegisterTypes();
        Engine::Types::Add<WiredProbe>();
    }

    /// An object at `x` with a unit box collider, 2D or 3D.
    template <class Collider>
    static Collider& AddBox(const std::string& name, float x, bool isTrigger, Layer layer = Layer::Default) {
        SceneObject& object = SceneObject::Create(name);
        object.SetLayer(layer);
        object.GetTransform().SetPosition({x, 0, 0});
        auto& collider = object.AddComponent<Collider>();
        collider.SetIsTrigger(isTrigger);
        return collider;
    }

    /// Adds the relay with its wired event calling a probe and a code handler that names the other object.
    template <class Relay>
    Relay& AddRelay(SceneObject& object, Engine::LayerMask mask, typename Relay::Event& (*event)(Relay&)) {
        // `event` picks the relay's code event, as each relay type names that member differently.
        // It is a plain function pointer, so a lambda passed for it can't capture anything.
        auto& relay = object.AddComponent<Relay>();
        relay.SetMask(mask);
        object.AddComponent<WiredProbe>().Lines = &lines;
        // The relay's own object is the target, so the probe added just above is what "Hit" finds.
        relay.Wired().Calls.push_back({&object, "Hit", {}});
        event(relay).Add(
            [this](typename Relay::ContactType contact) { lines.push_back("code " + OtherName(contact)); });
        return relay;
    }

    // Trigger relays hand over the other collider and collision relays a hit that holds it. The
    // overloads let `AddRelay` treat all four contact types alike.
    static std::string OtherName(const Engine::Collider2D& other) { return other.GetObject().Name(); }
    static std::string OtherName(const Engine::Collider& other) { return other.GetObject().Name(); }
    static std::string OtherName(const Engine::Collision2D& hit) { return hit.Other.GetObject().Name(); }
    static std::string OtherName(const Engine::Collision& hit) { return hit.Other.GetObject().Name(); }

    /// The lines of the next frame.
    std::vector<std::string> Frame() {
        // Drops anything written by steps made outside this method, so the result belongs to this
        // one frame.
        lines.clear();
        Step();
        return std::exchange(lines, {});
    }

    std::vector<std::string> lines;
};

enum class Stage { Enter, Stay, Exit };

class RelayKindsTest : public ContactRelayTest {
protected:
    /// The relay's contact is met in the order apart, touching, still touching, apart again.
    template <class Relay, class Collider>
    void Expect(typename Relay::Event& (*event)(Relay&), bool isTrigger, Stage stage, const char* name) {
        SCOPED_TRACE(name);
        // Unit boxes at 0 and 10 are far apart, while at 0 and 0.5 they overlap by half.
        Collider& own = AddBox<Collider>("Own", 0, isTrigger);
        Collider& other = AddBox<Collider>("Other", 10, false);
        AddRelay<Relay>(own.GetObject(), Engine::AllLayers, event);
        std::vector<std::vector<std::string>> frames;
        frames.push_back(Frame());
        other.GetTransform().SetPosition({0.5f, 0, 0});
        frames.push_back(Frame());
        // Nothing has moved since the last frame, so this one can only bring a stay contact.
        frames.push_back(Frame());
        other.GetTransform().SetPosition({10, 0, 0});
        frames.push_back(Frame());
        std::vector<std::vector<std::string>> expected(4);
        // The four frames are apart, begin, stay, end, so a stage's frame is its value plus one:
        // `Enter` is 0 and belongs to frame 1, `Exit` is 2 and belongs to frame 3. All other
        // frames must stay empty.
        expected[static_cast<int>(stage) + 1] = {"wired", "code Other"};
        EXPECT_EQ(frames, expected);
        own.GetObject().Destroy();
        other.GetObject().Destroy();
        // Lets the destruction take effect, so that the next relay kind does not meet these boxes
        // at the same positions.
        Step();
    }
};

TEST_F(RelayKindsTest, EachRelayPassesOnItsOwnKindOfContact) {
    using Engine::BoxCollider;
    using Engine::BoxCollider2D;
    // The relay is the type under test, the collider type chooses 2D or 3D physics, and the flag
    // makes the own box a trigger. The collision relays further down pass false, as they need
    // solid boxes.
    Expect<CommonTriggerEnter2D, BoxCollider2D>([](auto& r) -> auto& { return r.OnTriggerEnter2DEvent; }, true,
                                                Stage::Enter, "CommonTriggerEnter2D");
    Expect<CommonTriggerStay2D, BoxCollider2D>([](auto& r) -> auto& { return r.OnTriggerStayEvent; }, true, Stage::Stay,
                                               "CommonTriggerStay2D");
    Expect<CommonTriggerExit2D, BoxCollider2D>([](auto& r) -> auto& { return r.OnTriggerExit2DEvent; }, true,
                                               Stage::Exit, "CommonTriggerExit2D");
    Expect<CommonTriggerEnter, BoxCollider>([](auto& r) -> auto& { return r.OnTriggerEnterEvent; }, true, Stage::Enter,
                                            "CommonTriggerEnter");
    Expect<CommonTriggerStay, BoxCollider>([](auto& r) -> auto& { return r.OnTriggerStayEvent; }, true, Stage::Stay,
                                           "CommonTriggerStay");
    Expect<CommonTriggerExit, BoxCollider>([](auto& r) -> auto& { return r.OnTriggerExitEvent; }, true, Stage::Exit,
                                           "CommonTriggerExit");
    Expect<CommonColliderEnter2D, BoxCollider2D>([](auto& r) -> auto& { return r.OnColliderEnter2DEvent; }, false,
                                                 Stage::Enter, "CommonColliderEnter2D");
    Expect<CommonColliderStay2D, BoxCollider2D>([](auto& r) -> auto& { return r.OnColliderStay2DEvent; }, false,
                                                Stage::Stay, "CommonColliderStay2D");
    Expect<CommonColliderExit2D, BoxCollider2D>([](auto& r) -> auto& { return r.OnColliderExit2DEvent; }, false,
                                                Stage::Exit, "CommonColliderExit2D");
    Expect<CommonColliderEnter, BoxCollider>([](auto& r) -> auto& { return r.OnColliderEnterEvent; }, false,
                                             Stage::Enter, "CommonColliderEnter");
    Expect<CommonColliderStay, BoxCollider>([](auto& r) -> auto& { return r.OnColliderStayEvent; }, false, Stage::Stay,
                                            "CommonColliderStay");
    Expect<CommonColliderExit, BoxCollider>([](auto& r) -> auto& { return r.OnColliderEextEvent; }, false, Stage::Exit,
                                            "CommonColliderExit");
}

Engine::LayerMask Bit(int layer) {
    // The shift is done on a `LayerMask` and not on an int, as layer 31 is among the cases. Layer
    // 3 gives 8, and layers 3 and 4 together give 24.
    return Engine::LayerMask{1} << layer;
}

// The event picker that `AddRelay` needs, shared by the tests that use this relay.
CommonTriggerEnter2D::Event& EnterEvent(CommonTriggerEnter2D& relay) {
    return relay.OnTriggerEnter2DEvent;
}

TEST_F(ContactRelayTest, OnlyContactsFromTheMasksLayersPass) {
    struct Case {
        Engine::LayerMask Mask;
        int OtherLayer;
        bool Passes;
    };
    const Case cases[] = {
        {0, 0, false},                            // a mask without layers passes nothing
        {Engine::AllLayers & ~Bit(0), 0, false},  // only the other object's layer counts
        {Bit(31), 31, true},
        {Bit(3), 4, false},
        {Bit(3) | Bit(4), 4, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mask " << c.Mask << ", layer " << c.OtherLayer);
        auto& own = AddBox<Engine::BoxCollider2D>("Own", 0, true);
        AddRelay<CommonTriggerEnter2D>(own.GetObject(), c.Mask, EnterEvent);
        // Created already overlapping, so the contact begins in the next frame without any
        // movement.
        auto& other = AddBox<Engine::BoxCollider2D>("Other", 0.5f, false, static_cast<Layer>(c.OtherLayer));
        if (c.Passes) {
            EXPECT_THAT(Frame(), ElementsAre("wired", "code Other"));
        } else {
            EXPECT_THAT(Frame(), IsEmpty());
        }
        own.GetObject().Destroy();
        other.GetObject().Destroy();
        Step();
    }
}

TEST_F(ContactRelayTest, CodeHandlersRunAfterTheWiredEventInTheOrderAddedAndOnePerAddition) {
    auto& own = AddBox<Engine::BoxCollider2D>("Own", 0, true);
    auto& relay = AddRelay<CommonTriggerEnter2D>(own.GetObject(), Engine::AllLayers, EnterEvent);
    // A listener made of an object and a method can be named again for removal, unlike the lambdas
    // added around it.
    struct Handler {
        std::vector<std::string>* Lines;
        void OnEnter(Engine::Collider2D&) { Lines->push_back("twice"); }
    } handler{&lines};
    relay.OnTriggerEnter2DEvent.Add({&handler, &Handler::OnEnter});
    relay.OnTriggerEnter2DEvent.Add([this](Engine::Collider2D&) { lines.push_back("last"); });
    relay.OnTriggerEnter2DEvent.Add({&handler, &Handler::OnEnter});

    auto& other = AddBox<Engine::BoxCollider2D>("Other", 0.5f, false);
    // The handler added twice runs twice, each time at the place of its own addition, with "last"
    // between the two.
    EXPECT_THAT(Frame(), ElementsAre("wired", "code Other", "twice", "last", "twice"));

    // Each call takes away one addition. Two calls remove both, and the third finds nothing.
    relay.OnTriggerEnter2DEvent.Remove({&handler, &Handler::OnEnter});
    relay.OnTriggerEnter2DEvent.Remove({&handler, &Handler::OnEnter});
    relay.OnTriggerEnter2DEvent.Remove({&handler, &Handler::OnEnter});
    // The relay hears only the beginning of a contact. Hiding the other object for one step ends
    // the contact, so that showing it begins a new one.
    other.GetObject().SetActive(false);
    Step();
    other.GetObject().SetActive(true);
    EXPECT_THAT(Frame(), ElementsAre("wired", "code Other", "last")) << "removing more often than added is harmless";
}

TEST_F(ContactRelayTest, AFailingHandlerIsLoggedAndTheOthersStillRun) {
    auto& own = AddBox<Engine::BoxCollider2D>("Own", 0, true);
    auto& relay = AddRelay<CommonTriggerEnter2D>(own.GetObject(), Engine::AllLayers, EnterEvent);
    // Sits between two working handlers, so the expected lines show that neither the one before
    // nor the one after is lost.
    relay.OnTriggerEnter2DEvent.Add([](Engine::Collider2D&) { throw Engine::Error("the tool broke"); });
    relay.OnTriggerEnter2DEvent.Add([this](Engine::Collider2D&) { lines.push_back("after"); });
    AddBox<Engine::BoxCollider2D>("Other", 0.5f, false);
    EXPECT_THAT(Frame(), ElementsAre("wired", "code Other", "after"));
    EXPECT_EQ(Logs.Take("the tool broke"), 1);
}

TEST_F(ContactRelayTest, ARelayThatDoesNotRunHearsNothing) {
    auto& own = AddBox<Engine::BoxCollider2D>("Own", 0, true);
    auto& relay = AddRelay<CommonTriggerEnter2D>(own.GetObject(), Engine::AllLayers, EnterEvent);
    auto& other = AddBox<Engine::BoxCollider2D>("Other", 10, false);
    relay.SetEnabled(false);
    other.GetTransform().SetPosition({0.5f, 0, 0});
    EXPECT_THAT(Frame(), IsEmpty()) << "disabled";

    relay.SetEnabled(true);
    // Enabling the relay does not repeat a beginning it has missed.
    EXPECT_THAT(Frame(), IsEmpty()) << "the contact began while it was disabled";

    // Deactivating the whole object takes its collider out of the physics as well, which disabling
    // the relay alone did not do. That is why the contact counts as new afterwards.
    own.GetObject().SetActive(false);
    EXPECT_THAT(Frame(), IsEmpty()) << "hidden";
    own.GetObject().SetActive(true);
    EXPECT_THAT(Frame(), ElementsAre("wired", "code Other")) << "shown again, the contact is new";
}

TEST_F(ContactRelayTest, TemplatesSetTheMaskAndWireTheEventIntoEachCopy) {
    const Engine::Json content = Engine::Json::parse(R"({
        "name": "Face",
        "components": [{"type": "BoxCollider2D", "fields": {"isTrigger": true}},
                       {"type": "CommonTriggerEnter2D",
                        "fields": {"_triggerMask": 32, "_onTriggerEnter2DEvent": [{"target": "Cheek", "method": "Hit"}]}}],
        "children": [{"name": "Cheek", "components": [{"type": "Testing.WiredProbe"}]}]
    })");
    const Engine::Template face(content, [](const std::string&, const std::type_info&) { return nullptr; });
    SceneObject& copy = face.Instantiate();
    auto& relay = *copy.TryGet<CommonTriggerEnter2D>();
    // The template's mask of 32 is 1 shifted by 5, so only layer 5 passes.
    EXPECT_EQ(relay.Mask(), Bit(5));
    ASSERT_EQ(relay.Wired().Calls.size(), 1u);
    // The template names its target "Cheek", and the name has to be resolved within the
    // instantiated copy.
    EXPECT_EQ(relay.Wired().Calls[0].Target.Get(), copy.Find("Cheek").Get()) << "the copy's own child";
    // The pointer is not part of the template's content, so it is set on the copy before any
    // contact.
    copy.Find("Cheek")->TryGet<WiredProbe>()->Lines = &lines;

    AddBox<Engine::BoxCollider2D>("Tool", 0.5f, false, Layer::UI);
    // No code handler was added here, so the wired call is the only line.
    EXPECT_THAT(Frame(), ElementsAre("wired"));
}

}  // namespace
}  // namespace Testing
