/*
 * Checks the guest's eyes: the lids that swap the closed overlay with the lashes, and the pupils
 * that follow the finger. The fixture instantiates a small rig from JSON and sets up the input
 * manager, and the tests move an injected finger frame by frame and read the pupils' local
 * position. Following needs three things at once: it has been started, the eyes are open and a
 * finger is down.
 */
#include "engine/scene/Template.h"
#include "engine/ui/UiTest.h"
#include "game/GameTypes.h"
#include "game/managers/InputManager.h"
#include "game/visit/EyeController.h"
#include "loader/Init.h"

namespace Testing {
namespace {

using Engine::Json;
using Engine::SceneObject;
using Engine::Vec3;

/// A pair of eyes as the rig lays them out: the pupils, the closed-lid overlay and two lashes, and a finger.
class EyeControllerTest : public UiTest {
protected:
    EyeControllerTest() {
        static const bool registered = (Code::RegisterTypes(), true);
        (void)registered;
        SceneObject::Create("Boot").AddComponent<Core::Init>();
        Code::InputManager::Instance().Init();
    }

    Code::EyeController& MakeEyes(Json fields = Json::object()) {
        // Merges the fixture's part paths into the caller's fields, so a test passes just the
        // fields it cares about, such as the bounds.
        fields.update({{"eyeMaskClose", "/Closed"}, {"eyeLashes", {"/Upper", "/Lower"}}}, true);
        // One lash starts hidden and the other shown, so a test can see that opening the eyes at
        // creation really shows the lashes.
        const Json eyes = {
            {"name", "Eyes"},
            {"children",
             {{{"name", "Pupils"}, {"components", {{{"type", "Code.EyeController"}, {"fields", std::move(fields)}}}}},
              {{"name", "Closed"}},
              {{"name", "Upper"}, {"active", false}},
              {{"name", "Lower"}}}}};
        _made.emplace(eyes, [](const std::string& address, const std::type_info&) -> std::shared_ptr<Engine::Asset> {
            throw Engine::Error("no asset {}", address);
        });
        _eyes = &_made->Instantiate();
        return *_eyes->Find("Pupils")->TryGet<Code::EyeController>();
    }

    SceneObject& Part(const char* name) const { return *_eyes->Find(name); }

    /// The finger moves by `by` pixels in one frame; the eyes see it within the next.
    void Swipe(Engine::Vec2 by) {
        // The position accumulates over a test, so each swipe starts where the last one ended.
        MoveTo(_finger += by);
        Step();
    }

    static Engine::Vec3 At(const Code::EyeController& eyes) { return eyes.GetTransform().LocalPosition(); }

private:
    std::optional<Engine::Template> _made;
    SceneObject* _eyes = nullptr;

protected:
    Engine::Vec2 _finger{300, 600};
};

TEST_F(EyeControllerTest, OpenEyesShowTheirLashesAndCloseOverThem) {
    Code::EyeController& eyes = MakeEyes();
    EXPECT_TRUE(eyes.IsOpen()) << "the eyes open when made";
    EXPECT_FALSE(Part("Closed").IsActiveSelf());
    EXPECT_TRUE(Part("Upper").IsActiveSelf());

    eyes.EyeClosing();
    EXPECT_FALSE(eyes.IsOpen());
    EXPECT_TRUE(Part("Closed").IsActiveSelf());
    EXPECT_FALSE(Part("Upper").IsActiveSelf() || Part("Lower").IsActiveSelf());

    eyes.EyeOpening();
    // Hidden by hand between two openings: if the second one did its work again, the lash would
    // come back.
    Part("Lower").SetActive(false);
    eyes.EyeOpening();
    EXPECT_FALSE(Part("Lower").IsActiveSelf()) << "opening open eyes changes nothing";
    EXPECT_TRUE(eyes.IsOpen());
}

TEST_F(EyeControllerTest, ThePupilsFollowTheFingerWithinTheirBoundsOnlyWhenAsked) {
    Code::EyeController& eyes = MakeEyes();
    Press(_finger);
    Swipe({100, 0});
    EXPECT_EQ(At(eyes), Vec3(0)) << "not before Play";

    eyes.Play();
    // 100 pixels in a frame of 1/60 s at 0.05 would be 0.0833: held at the bound.
    Swipe({100, 0});
    EXPECT_NEAR(At(eyes).x, 0.05f, 1e-5f);
    // The pupils move from the bound itself, as the overshoot is not kept: 30 pixels left take off
    // 30 * 0.05 / 60 = 0.025, which leaves x at 0.025, and 12 pixels down give y = -0.01.
    Swipe({-30, -12});
    EXPECT_NEAR(At(eyes).x, 0.05f - 30 * 0.05f / 60, 1e-5f);
    EXPECT_NEAR(At(eyes).y, -12 * 0.05f / 60, 1e-5f);

    const Vec3 held = At(eyes);
    // Two separate cases: first paused with open eyes, then playing with closed ones. Either swipe
    // would otherwise shift the pupils by 40 * 0.05 / 60, about 0.033.
    eyes.Pause();
    Swipe({-40, 0});
    eyes.Play();
    eyes.EyeClosing();
    Swipe({-40, 0});
    EXPECT_EQ(At(eyes), held) << "paused or closed, the pupils stay";

    eyes.EyeOpening();
    Release(_finger);
    Step();
    EXPECT_EQ(At(eyes), held) << "nor do they move without a finger";
}

TEST_F(EyeControllerTest, CrossedBoundsHoldThePupilsAtTheLowerOne) {
    // The minimum lies above the maximum on both axes. The swipe pulls x down by 0.05 and y up by
    // 0.05, yet both end at the minimum, so the result does not depend on the direction.
    Code::EyeController& eyes = MakeEyes({{"minPosition", {0.02, 0.01}}, {"maxPosition", {-0.02, -0.01}}});
    eyes.Play();
    Press(_finger);
    Swipe({-60, 60});
    EXPECT_NEAR(At(eyes).x, 0.02f, 1e-6f);
    EXPECT_NEAR(At(eyes).y, 0.01f, 1e-6f);
}

TEST_F(EyeControllerTest, StoppingGlidesThePupilsBackToTheMiddle) {
    Code::EyeController& eyes = MakeEyes();
    eyes.Play();
    eyes.GetTransform().SetLocalPosition({0.04f, -0.03f, 0});
    eyes.Stop(false);
    EXPECT_FALSE(eyes.IsLook());
    StepSeconds(Code::EyeController::ReturnTime / 2);
    EXPECT_NEAR(At(eyes).x, 0.02f, 0.005f) << "half way, not snapped to a whole unit";
    StepSeconds(Code::EyeController::ReturnTime / 2 + 0.05f);
    EXPECT_EQ(At(eyes), Vec3(0));

    eyes.GetTransform().SetLocalPosition({0.04f, -0.03f, 0});
    // The glide has only just been started when the immediate stop follows; the frames run
    // afterwards would show the pupils jumping away from the middle if it were still alive.
    eyes.Stop(false);
    eyes.Stop(true);
    EXPECT_EQ(At(eyes), Vec3(0));
    Step(3);
    EXPECT_EQ(At(eyes), Vec3(0)) << "the glide was dropped";
}

}  // namespace
}  // namespace Testing
