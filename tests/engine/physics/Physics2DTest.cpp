/*
 * Drives 2D contacts and queries through engine frames and checks what listeners are told. The
 * fixture's `Add` puts a collider and a `ContactLog` on a new object, and the logs of one test
 * write to the fixture's shared `lines`. A test changes the scene, then calls `Frame`, which steps
 * the engine and hands over the lines of that step, so a changed position or flag shows in the
 * next `Frame`. Because the lines are shared, their order across objects is checked too, and the
 * expected order follows the order in which the objects were added.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/ContactListener2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

/// Writes "<own object> <call> <other object>" for every contact call; `OnEnter` runs on trigger enters.
class ContactLog final : public Component, public IContactListener2D {
public:
    void OnTriggerEnter2D(Collider2D& other) override {
        Write("enter", other);
        // Runs after the line is written, because the callback may destroy either object and
        // `Write` reads the names of both.
        if (OnEnter) OnEnter(other);
    }
    void OnTriggerStay2D(Collider2D& other) override { Write("stay", other); }
    void OnTriggerExit2D(Collider2D& other) override { Write("exit", other); }
    void OnCollisionEnter2D(const Collision2D& collision) override {
        EXPECT_EQ(&collision.Own.GetObject(), &GetObject());
        Write("hit", collision.Other);
    }
    void OnCollisionStay2D(const Collision2D& collision) override { Write("press", collision.Other); }
    void OnCollisionExit2D(const Collision2D& collision) override { Write("part", collision.Other); }

    // Borrowed from the fixture and used without a null check, so it must be set before the first
    // contact call; `Add` does so.
    std::vector<std::string>* Lines = nullptr;
    std::function<void(Collider2D&)> OnEnter;

private:
    void Write(const char* call, const Collider2D& other) {
        Lines->push_back(GetObject().Name() + " " + call + " " + other.GetObject().Name());
    }
};

class Physics2DTest : public Testing::EngineTest {
protected:
    template <class C = CircleCollider2D>
    C& Add(const std::string& name, Vec2 position, bool isTrigger) {
        SceneObject& object = SceneObject::Create(name);
        object.GetTransform().SetPosition(Vec3(position, 0));
        C& collider = object.AddComponent<C>();
        collider.SetIsTrigger(isTrigger);
        object.AddComponent<ContactLog>().Lines = &lines;
        return collider;
    }

    static void MoveTo(Collider2D& collider, Vec2 position) { collider.GetTransform().SetPosition(Vec3(position, 0)); }

    /// The lines of the next frame.
    std::vector<std::string> Frame() {
        lines.clear();
        Step();
        return std::exchange(lines, {});
    }

    std::vector<std::string> lines;
};

TEST_F(Physics2DTest, EnterStayAndExitFollowAColliderAcrossFrames) {
    BoxCollider2D& face = Add<BoxCollider2D>("Face", {0, 0}, true);
    face.SetSize({2, 2});
    CircleCollider2D& tip = Add("Tip", {-5, 0}, false);

    EXPECT_THAT(Frame(), IsEmpty());
    // The face ends at x = -1, so a tip at -1.4 meets it if its radius is at least 0.4.
    MoveTo(tip, {-1.4f, 0});
    EXPECT_THAT(Frame(), ElementsAre("Face enter Tip", "Tip enter Face"));
    MoveTo(tip, {0, 0.5f});
    EXPECT_THAT(Frame(), ElementsAre("Face stay Tip", "Tip stay Face"));
    EXPECT_THAT(Frame(), ElementsAre("Face stay Tip", "Tip stay Face"));
    MoveTo(tip, {5, 0});
    EXPECT_THAT(Frame(), ElementsAre("Face exit Tip", "Tip exit Face"));
    EXPECT_THAT(Frame(), IsEmpty());
}

// One trigger is enough to make a pair a trigger contact; a collision needs two solid colliders.
TEST_F(Physics2DTest, SolidPairsCollideAndTriggersWin) {
    CircleCollider2D& a = Add("A", {0, 0}, false);
    CircleCollider2D& b = Add("B", {0.5f, 0}, false);
    EXPECT_THAT(Frame(), ElementsAre("A hit B", "B hit A"));
    EXPECT_THAT(Frame(), ElementsAre("A press B", "B press A"));

    // Becoming a trigger ends the collision and begins a trigger contact.
    b.SetIsTrigger(true);
    // A change of kind is told in one frame, with the old contact ended before the new one begins.
    EXPECT_THAT(Frame(), ElementsAre("A part B", "B part A", "A enter B", "B enter A"));
    MoveTo(a, {9, 9});
    EXPECT_THAT(Frame(), ElementsAre("A exit B", "B exit A"));
}

TEST_F(Physics2DTest, CollidersOnOneObjectNeverTouch) {
    CircleCollider2D& a = Add("A", {0, 0}, true);
    // Both shapes sit at the object's origin and so overlap; the log on the object would hear of a
    // contact.
    a.GetObject().AddComponent<BoxCollider2D>();
    EXPECT_THAT(Frame(), IsEmpty());
}

struct Stop {
    const char* Name;
    // `Start` undoes `Stop`, so one test body can serve each way of taking a collider out.
    std::function<void(Collider2D&)> Stop, Start;
};

class Physics2DForgetTest : public Physics2DTest, public ::testing::WithParamInterface<Stop> {};

TEST_P(Physics2DForgetTest, ContactIsForgottenAndShowingAgainEntersAnew) {
    Add("Face", {0, 0}, true);
    CircleCollider2D& tip = Add("Tip", {0.5f, 0}, false);
    EXPECT_THAT(Frame(), ElementsAre("Face enter Tip", "Tip enter Face"));

    GetParam().Stop(tip);
    // The face, still visible, is told nothing either: a contact that ends by a stop is dropped,
    // not exited.
    EXPECT_THAT(Frame(), IsEmpty()) << "no exit for a side that stopped";
    EXPECT_THAT(Frame(), IsEmpty());
    GetParam().Start(tip);
    // "enter" and not "stay", though the tip never moved, shows that the old contact was not kept.
    EXPECT_THAT(Frame(), ElementsAre("Face enter Tip", "Tip enter Face"));
}

INSTANTIATE_TEST_SUITE_P(Physics2D, Physics2DForgetTest,
                         ::testing::Values(Stop{"HiddenObject", [](Collider2D& c) { c.GetObject().SetActive(false); },
                                                [](Collider2D& c) { c.GetObject().SetActive(true); }},
                                           Stop{"DisabledCollider", [](Collider2D& c) { c.SetEnabled(false); },
                                                [](Collider2D& c) { c.SetEnabled(true); }}),
                         [](const auto& info) { return info.param.Name; });

TEST_F(Physics2DTest, HidingAndShowingBetweenPassesEntersAnew) {
    Add("Face", {0, 0}, true);
    CircleCollider2D& tip = Add("Tip", {0.5f, 0}, false);
    Frame();
    // No frame runs while the tip is hidden, so comparing overlaps from pass to pass would find no
    // change; hiding itself has to end the contact.
    tip.GetObject().SetActive(false);
    tip.GetObject().SetActive(true);
    EXPECT_THAT(Frame(), ElementsAre("Face enter Tip", "Tip enter Face"));
}

TEST_F(Physics2DTest, DisabledListenerHearsNothingButTheContactGoesOn) {
    Add("Face", {0, 0}, true);
    CircleCollider2D& tip = Add("Tip", {0.5f, 0}, false);
    Frame();
    // Disabling the listener leaves the collider running, so the contact lives on and the tip
    // later resumes with "stay" instead of a new "enter".
    tip.GetComponent<ContactLog>()->SetEnabled(false);
    EXPECT_THAT(Frame(), ElementsAre("Face stay Tip"));
    tip.GetComponent<ContactLog>()->SetEnabled(true);
    EXPECT_THAT(Frame(), ElementsAre("Face stay Tip", "Tip stay Face"));
}

struct Removal {
    const char* Name;
    std::function<void(Collider2D& own, Collider2D& other)> Act;
    /// The object that no later line may mention.
    const char* Removed;
};

class Physics2DCallbackTest : public Physics2DTest, public ::testing::WithParamInterface<Removal> {};

// Face, Other and Tip stand at 0, -0.5 and 0.5, so three pairs touch, Other and Tip at a distance
// of 1 included. Without a removal that would make six lines; removing one side in the first call
// leaves that line and the two of the remaining pair.
TEST_P(Physics2DCallbackTest, CallbackMayRemoveEitherSide) {
    Collider2D& face = Add("Face", {0, 0}, true);
    Collider2D& other = Add("Other", {-0.5f, 0}, true);
    Add("Tip", {0.5f, 0}, false);
    face.GetComponent<ContactLog>()->OnEnter = [&](Collider2D& entering) {
        if (&entering.GetObject() == &other.GetObject()) GetParam().Act(face, entering);
    };
    lines.clear();
    Step();
    // Face hears of Other first; after the act, no contact of the removed side is reported any further.
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "Face enter Other");
    for (std::size_t i = 1; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].find(GetParam().Removed), std::string::npos) << lines[i];
    }
    EXPECT_EQ(lines.size(), 3u) << "the pair without the removed side is told on both sides";
    Step(2);
}

INSTANTIATE_TEST_SUITE_P(
    Physics2D, Physics2DCallbackTest,
    ::testing::Values(Removal{"DestroysOther", [](Collider2D&, Collider2D& o) { o.GetObject().DestroyNow(); }, "Other"},
                      Removal{"HidesOther", [](Collider2D&, Collider2D& o) { o.GetObject().SetActive(false); },
                              "Other"},
                      Removal{"DestroysOwn", [](Collider2D& f, Collider2D&) { f.GetObject().DestroyNow(); }, "Face"},
                      Removal{"HidesOwn", [](Collider2D& f, Collider2D&) { f.GetObject().SetActive(false); }, "Face"}),
    [](const auto& info) { return info.param.Name; });

TEST_F(Physics2DTest, IgnoredLayersMakeNoContacts) {
    constexpr auto tools = static_cast<Layer>(8), faces = static_cast<Layer>(31);
    Collider2D& face = Add("Face", {0, 0}, true);
    Collider2D& tip = Add("Tip", {0.5f, 0}, false);
    face.GetObject().SetLayer(faces);
    tip.GetObject().SetLayer(tools);
    // Set as (faces, tools) but read and undone as (tools, faces): the order of the layers must
    // not matter.
    Physics2D::IgnoreLayerCollision(faces, tools);
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(tools, faces));
    EXPECT_THAT(Frame(), IsEmpty());

    Physics2D::IgnoreLayerCollision(tools, faces, false);
    // The pair overlapped the whole time, yet starts with "enter", since no contact existed while
    // its layers were ignored.
    EXPECT_THAT(Frame(), ElementsAre("Face enter Tip", "Tip enter Face"));
}

TEST_F(Physics2DTest, QueriesFindRunningCollidersOnTheMaskedLayers) {
    constexpr auto layer8 = static_cast<Layer>(8);
    BoxCollider2D& back = Add<BoxCollider2D>("Back", {0, 0}, false);
    back.SetSize({10, 10});
    Collider2D& spot = Add("Spot", {1, 1}, true);
    spot.GetObject().SetLayer(layer8);
    Collider2D& hidden = Add("Hidden", {1, 1}, true);
    hidden.GetObject().SetActive(false);

    // Back, Spot and the hidden collider cover (1, 1); without a mask the answer is Back, the
    // first added.
    EXPECT_EQ(Physics2D::OverlapPoint({1, 1}).Get(), &back);
    EXPECT_EQ(Physics2D::OverlapPoint({1, 1}, MaskOf(layer8)).Get(), &spot);
    EXPECT_FALSE(Physics2D::OverlapPoint({1, 1}, MaskOf(Layer::UI)));
    EXPECT_FALSE(Physics2D::OverlapPoint({20, 0}));
    EXPECT_THAT(Physics2D::OverlapPointAll({1.2f, 1}), ElementsAre(Ref<Collider2D>(back), Ref<Collider2D>(spot)));
    // The query circle begins at 2.4 - 1 = 1.4, which reaches Spot when its radius is at least
    // 0.4; the one below begins at 1.6 and misses. Back covers that place too, but its layer is
    // masked out.
    EXPECT_THAT(Physics2D::OverlapCircleAll({2.4f, 1}, 1, ~MaskOf(Layer::Default)), ElementsAre(Ref<Collider2D>(spot)));
    EXPECT_FALSE(Physics2D::OverlapCircle({2.6f, 1}, 1, MaskOf(layer8)));

    // Asking a collider directly follows the same rule as the queries: a hidden or disabled one
    // covers nothing.
    EXPECT_FALSE(hidden.OverlapPoint({1, 1}));
    spot.SetEnabled(false);
    EXPECT_FALSE(spot.OverlapPoint({1, 1}));
    EXPECT_THAT(Physics2D::OverlapPointAll({1, 1}), ElementsAre(Ref<Collider2D>(back)));
}

TEST_F(Physics2DTest, TemplatesShapeTheColliders) {
    const Template tool(Json::parse(R"({"name": "Tool", "children": [
        {"name": "Tip", "components": [
            {"type": "CircleCollider2D", "fields": {"radius": 0.25, "offset": [1, 0], "isTrigger": true}}]},
        {"name": "Area", "components": [
            {"type": "PolygonCollider2D", "fields": {"points": [[0, 0], [2, 0], [0, 2]]}},
            {"type": "BoxCollider2D", "fields": {"size": [4, 1]}}]}]})"),
                        nullptr);
    SceneObject& copy = tool.Instantiate();
    const Ref<CircleCollider2D> tip = copy.Find("Tip")->GetComponent<CircleCollider2D>();
    ASSERT_TRUE(tip);
    EXPECT_TRUE(tip->IsTrigger());
    // The centre is the offset in world space, as the object itself stays at the origin.
    EXPECT_EQ(tip->WorldShape().Center, Vec2(1, 0));
    EXPECT_EQ(tip->Radius(), 0.25f);
    const SceneObject& area = *copy.Find("Area");
    EXPECT_EQ(area.GetComponent<PolygonCollider2D>()->Points().size(), 3u);
    // A box of 4 by 1 around the origin starts at (-2, -0.5).
    EXPECT_EQ(area.GetComponent<BoxCollider2D>()->Bounds(), (Rect{-2, -0.5f, 4, 1}));
    // A polygon collider that was given no points must be refused.
    EXPECT_THROW(PolygonCollider2D().Validate(), Error);
}

}  // namespace
}  // namespace Engine
