/*
 * Checks how the model hub turns guest and room models into pictures, by stepping frames and
 * looking at what hangs beneath its three cameras. The fixture writes templates and sprites as
 * loose files, restarts so that they are found, and sets up the data hub, whose requests then wait
 * until Models().Init() makes the cameras. From there Watch writes down one line a frame for a
 * camera and Drawn keeps those that show a model, so a test can compare the exact order of the
 * pictures. One test opens a hidden display and reads pixels back; the others judge by scene
 * objects and textures alone.
 */
#include <chrono>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/Json.h"
#include "engine/graphics/Display.h"
#include "engine/graphics/PixelTexture.h"
#include "engine/scene/Scene.h"
#include "game/GameTypes.h"
#include "game/data/DataFixture.h"
#include "game/data/FixtureTables.h"
#include "game/data/GameDataManager.h"
#include "game/managers/GameModelManager.h"

namespace Testing {
namespace {

using Code::GameModelManager;
using Engine::Color32;
using Engine::Ref;
using Engine::RenderTexture;
using Engine::SceneObject;
using Engine::Vec3;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

/// Guests in play, each a model Guest_<id> of one coloured square over a data root that holds the step "Wash", and
/// the hub set up over them, which asks for the portrait and every head at once.
class GameModelManagerTest : public DataFixture {
protected:
    GameModelManagerTest() {
        // A static local is initialised once per process, so the types are registered a single
        // time however many fixtures are built. The comma makes a bool of the call.
        static const bool registered = (Code::RegisterTypes(), true);
        (void)registered;
        AddSquare("Red", {220, 40, 40, 255});
        AddSquare("Blue", {40, 40, 220, 255});
    }

    /// A sprite of 2 × 2 units in one colour, at "Image_" + name.
    void AddSquare(const std::string& name, Color32 color) const {
        // 200 pixels for 2 units makes 100 pixels a unit in the sprite; the head pictures show it
        // at half that scale.
        Engine::PixelTexture picture(200, 200);
        for (int y = 0; y < 200; ++y) {
            for (int x = 0; x < 200; ++x) picture.SetPixel(x, y, color);
        }
        AddLoose("Image_" + name + ".png", picture.EncodePng());
        // The raw strings are cut around the name, so Red gives {"texture": "Image_Red"}.
        AddLoose("Image_" + name + ".sprite", R"({"texture": "Image_)" + name + R"("})");
    }

    /// `framing`: the fields of the model's framing, none without.
    void AddGuestModel(int id, const std::string& sprite = "Red", const Engine::Json& framing = nullptr) const {
        const std::string name = "Guest_" + std::to_string(id);
        // The controller's field refers to the child _data by name, and the children of that one
        // go by the names of the steps. Wash must therefore match the Prop in SetUpHub, or the
        // model has nothing to show for the step.
        Engine::Json model = {
            {"name", name},
            {"components", {{{"type", "Code.CharacterController"}, {"fields", {{"_data", "_data"}}}}}},
            {"children",
             {{{"name", "Face"},
               {"components", {{{"type", "SpriteRenderer"}, {"fields", {{"sprite", "Image_" + sprite}}}}}}},
              {{"name", "_data"}, {"children", {{{"name", "Wash"}}}}}}}};
        // A null value, the default, leaves the component out, so most tests cover a model that
        // gives no centres.
        if (!framing.is_null()) model["components"].push_back({{"type", "Code.ModelFraming"}, {"fields", framing}});
        AddLoose(name + ".template", model.dump());
    }

    /// Sets the hub up over guests 1 to `count`, each with one step and leading to the next; guest 1 is unlocked.
    void SetUpHub(int count) {
        Restart();  // the package lists the loose files when it starts
        FixtureTables rows;
        // For a count of 2, guest 1 leads to 2 and guest 2 leads to 3, an id without a row.
        for (int id = 1; id <= count; ++id) rows.Guests.push_back(Guest(id, id + 1, "", id));
        rows.Props = {Prop(1, "Wash")};
        // The requests for the portrait and the heads go out during this call. The templates must
        // be written by then, and a test that calls Init afterwards finds the queue already
        // filled.
        Code::GameDataManager::Instance().SetUp(rows.Build());
    }

    static GameModelManager& Models() { return GameModelManager::Instance(); }

    /// What a camera does this frame: "-" when off, else its target's name and the models beneath it, as
    /// "Head_1 <- Guest_3".
    static std::string Describe(const Ref<Engine::Camera>& camera) {
        // A camera that is missing or inactive draws nothing, so both read the same. Testing the
        // Ref first keeps the rest from reaching through an empty one.
        if (!camera || !camera->GetObject().IsActiveInHierarchy()) return "-";
        std::string text = camera->TargetTexture() ? camera->TargetTexture()->Name() : "screen";
        for (const auto& child : camera->GetObject().Children()) {
            // An inactive model hangs beneath the camera but is not drawn, so it is left out.
            if (child->IsActiveSelf()) text += " <- " + child->Name();
        }
        return text;
    }

    using Frames = std::vector<std::string>;

    /// Steps until the condition on the frames so far holds, writing down after each frame what the camera has
    /// drawn in it.
    Frames Watch(const Ref<Engine::Camera>& camera, const std::function<bool(const Frames&)>& isDone) {
        Frames frames;
        // The limit is real time and not a number of frames, and the short pause below lets some
        // of it pass between one frame and the next.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        do {
            Step();
            frames.push_back(Describe(camera));
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        } while (!isDone(frames) && std::chrono::steady_clock::now() < end);
        // The condition is asked once more here, so it must give the same answer twice for the
        // same frames. A timeout is not fatal: the frames are still returned, and the comparison
        // in the test then shows what was seen.
        EXPECT_TRUE(isDone(frames));
        return frames;
    }

    /// The frames that showed a model, in order.
    static std::vector<std::string> Drawn(const std::vector<std::string>& frames) {
        std::vector<std::string> drawn;
        for (const std::string& frame : frames) {
            // "Head_1 <- Guest_1" counts; "-" does not, nor does a bare "Head_1", which is a
            // camera that is on while its model is still missing.
            if (frame.find(" <- ") != std::string::npos) drawn.push_back(frame);
        }
        return drawn;
    }

    // Both halves are needed: while a model loads, the camera is on but has no child, so an empty
    // camera alone does not mean that the work is done.
    static bool IsIdle(const Ref<Engine::Camera>& camera) {
        return !camera->GetObject().IsActiveSelf() && camera->GetObject().ChildCount() == 0;
    }
};

TEST_F(GameModelManagerTest, TheSetUpMakesThePortraitAndThreeInactiveCamerasOneBehindTheOtherFarAway) {
    Models().Init();
    ASSERT_TRUE(Models().Initialized());
    const Ref<SceneObject>& root = Models().Root();
    ASSERT_TRUE(root);
    EXPECT_EQ(root->Name(), "Model");
    EXPECT_EQ(root->GetScene()->Name(), "Persistent");
    EXPECT_EQ(root->GetTransform().Position(), Vec3(-1024));

    // Each camera sees its own size in front and behind, so the depths join without overlapping:
    // the first covers -16 to 0, the second -28 to -16, the third -42.4 to -28. A new size moves
    // the cameras behind it: -8 - (8 + 6) = -22, and -22 - (6 + 7.2) = -35.2. Otherwise one camera
    // could draw another's model.
    const struct {
        Ref<Engine::Camera> Camera;
        const char* Name;
        float Size;
        float Z;
    } cameras[] = {{Models().GuestCamera(), "GuestCamera", 8, -8},
                   {Models().HeadsCamera(), "HeadsCamera", 6, -22},
                   {Models().RoomCamera(), "RoomsCamera", 7.2f, -35.2f}};
    for (const auto& expected : cameras) {
        ASSERT_TRUE(expected.Camera) << expected.Name;
        const Engine::Camera& camera = *expected.Camera;
        EXPECT_EQ(camera.GetObject().Name(), expected.Name);
        EXPECT_EQ(camera.GetObject().Parent(), root.Get()) << expected.Name;
        EXPECT_FALSE(camera.GetObject().IsActiveSelf()) << expected.Name;
        EXPECT_NEAR(camera.GetTransform().LocalPosition().z, expected.Z, 1e-5f) << expected.Name;
        EXPECT_TRUE(camera.IsOrthographic()) << expected.Name;
        EXPECT_FLOAT_EQ(camera.OrthographicSize(), expected.Size) << expected.Name;
        // The near plane lies behind the camera, which puts a model at local position 0 in the
        // middle of what is seen.
        EXPECT_FLOAT_EQ(camera.NearClip(), -expected.Size) << expected.Name;
        EXPECT_FLOAT_EQ(camera.FarClip(), expected.Size) << expected.Name;
        EXPECT_EQ(camera.CullingMask() & Engine::MaskOf(Engine::Layer::UI), 0u) << expected.Name;
        EXPECT_NE(camera.CullingMask() & Engine::MaskOf(Engine::Layer::Default), 0u) << expected.Name;
        // Clearing to a transparent colour leaves the part around the model see-through, which the
        // pixel checks further down rely on.
        EXPECT_EQ(camera.BackgroundColor(), Engine::Color::Clear()) << expected.Name;
        EXPECT_EQ(camera.GetClearFlags(), Engine::ClearFlags::Color) << expected.Name;
    }

    const auto& portrait = Models().GuestTexture();
    ASSERT_TRUE(portrait);
    EXPECT_EQ(portrait->Name(), "Guest");
    EXPECT_EQ(portrait->Size(), Engine::Vec2i(800, 800));
    EXPECT_FALSE(portrait->HasDepth());
    EXPECT_EQ(Models().GuestCamera()->TargetTexture(), portrait);
    // This camera has no target of its own, since each head has its own texture and the camera is
    // given them in turn.
    EXPECT_FALSE(Models().HeadsCamera()->TargetTexture());

    // The fraction goes before the scaling: 7.9 counts as 7 and gives 700, just as the sizes 8 and
    // 6 give the 800 of the portrait and the 600 of a head. Infinity has no whole number to
    // convert to, so it gives 0.
    EXPECT_EQ(GameModelManager::TextureSize(7.9f), 700);
    EXPECT_EQ(GameModelManager::TextureSize(std::numeric_limits<float>::infinity()), 0);
}

TEST_F(GameModelManagerTest, ThePortraitIsDrawnOnceTheSetUpIsDoneInOneFrameAndAskingForTheSameGuestAgainDoesNothing) {
    AddGuestModel(1);
    AddGuestModel(2, "Blue");
    SetUpHub(2);  // asks for the portrait of guest 1
    // Time for the waiting request to show itself, should it not wait for the set-up.
    StepSeconds(0.5f);
    EXPECT_FALSE(Models().Root()) << "nothing is made before the set-up";

    Models().Init();
    const Ref<Engine::Camera> camera = Models().GuestCamera();
    bool isPrepared = false;
    Frames frames = Watch(camera, [&](const Frames& seen) {
        // The model is gone again when Watch returns, so its look is taken down here, in the frame
        // in which it hangs beneath the camera.
        if (camera->GetObject().ChildCount() == 1) {
            isPrepared = camera->GetObject().Child(0).Find("_data/Wash")->IsActiveSelf();
        }
        return Drawn(seen).size() == 1 && IsIdle(camera);
    });
    EXPECT_THAT(Drawn(frames), ElementsAre("Guest <- Guest_1")) << "drawn in one frame, then let go";
    EXPECT_TRUE(isPrepared) << "with the untreated look of the guest's steps";
    EXPECT_EQ(frames.back(), "-");

    Models().UpdateGuest(1);
    StepSeconds(0.5f);
    EXPECT_TRUE(IsIdle(camera)) << "the portrait of guest 1 is there already";

    // Unlocking the next guest asks for that guest's portrait.
    ASSERT_TRUE(Code::GameDataManager::Instance().GameData().TryUnlockNextGuest(1));
    // Watch begins a new list, so the one drawn frame it waits for belongs to guest 2.
    frames = Watch(camera, [&](const Frames& seen) { return Drawn(seen).size() == 1 && IsIdle(camera); });
    EXPECT_THAT(Drawn(frames), ElementsAre("Guest <- Guest_2"));
}

TEST_F(GameModelManagerTest, EachPictureCentresOnThePointThatTheModelsFramingGivesForIt) {
    AddGuestModel(1, "Red", {{"portraitCenter", {1, -2}}, {"headCenter", {0, 0.5}}});
    SetUpHub(1);
    Models().Init();
    std::vector<Vec3> portrait;
    std::vector<Vec3> head;
    // A model stays beneath its camera just briefly, so the position is noted in each step and not
    // after the wait.
    const auto placed = [](const Ref<Engine::Camera>& camera, std::vector<Vec3>& seen) {
        if (camera->GetObject().ChildCount() == 1)
            seen.push_back(camera->GetObject().Child(0).GetTransform().LocalPosition());
    };
    ASSERT_TRUE(StepUntilReal([&] {
        placed(Models().GuestCamera(), portrait);
        placed(Models().HeadsCamera(), head);
        return !portrait.empty() && !head.empty() && IsIdle(Models().GuestCamera()) && IsIdle(Models().HeadsCamera());
    }));
    // The model is moved the opposite way, which brings the wanted point in front of the camera: a
    // centre of (1, -2) puts it at (-1, 2, 0), and (0, 0.5) at (0, -0.5, 0).
    EXPECT_EQ(portrait.front(), Vec3(-1, 2, 0));
    EXPECT_EQ(head.front(), Vec3(0, -0.5f, 0));
}

TEST_F(GameModelManagerTest, ANewPortraitGivesUpTheOneStillLoading) {
    AddGuestModel(1);
    AddGuestModel(2, "Blue");
    SetUpHub(2);
    Models().Init();
    const Ref<Engine::Camera> camera = Models().GuestCamera();
    // The camera goes on before the model arrives. The test needs this gap, as a request made
    // after the drawing would have nothing to give up.
    ASSERT_TRUE(StepUntilReal([&] { return camera->GetObject().IsActiveSelf(); }));
    ASSERT_EQ(camera->GetObject().ChildCount(), 0) << "guest 1 is loading";
    Models().UpdateGuest(2);
    Frames frames = Watch(camera, [&](const Frames& seen) { return Drawn(seen).size() == 1 && IsIdle(camera); });
    // Leaves time for a late arrival of guest 1, which would then hang beneath the idle camera.
    StepSeconds(0.5f);
    EXPECT_THAT(Drawn(frames), ElementsAre("Guest <- Guest_2"));
    EXPECT_TRUE(IsIdle(camera));
}

TEST_F(GameModelManagerTest, HeadsAskedForDuringTheStartUpAreDrawnOneALoadInRequestOrderOnceSetUp) {
    for (int id = 1; id <= 10; ++id) AddGuestModel(id);
    SetUpHub(10);
    // The hub asked in ascending id order; a later caller joins the queue behind them.
    const std::shared_ptr<RenderTexture> first = Models().GetGuestHead(1);
    // The texture exists before any camera does and is filled later, so a caller can put it to use
    // at once.
    EXPECT_EQ(first->Name(), "Head_1");
    EXPECT_EQ(first->Size(), Engine::Vec2i(600, 600));
    EXPECT_FALSE(first->HasDepth());
    StepSeconds(0.5f);

    Models().Init();
    const Ref<Engine::Camera> camera = Models().HeadsCamera();
    // At least 10 and not exactly 10: a head drawn twice would then fail in the comparison, which
    // shows it, and not as a timeout.
    Frames frames = Watch(camera, [&](const Frames& seen) { return Drawn(seen).size() >= 10 && IsIdle(camera); });
    std::vector<std::string> expected;
    for (int id = 1; id <= 10; ++id) expected.push_back(fmt::format("Head_{} <- Guest_{}", id, id));
    EXPECT_THAT(Drawn(frames), ElementsAreArray(expected)) << "each guest's model in one frame, on its own head";
    // "screen" is what Describe writes for an active camera without a target.
    for (const std::string& frame : frames) {
        EXPECT_THAT(frame, ::testing::Not(::testing::HasSubstr("screen"))) << "never drawn without a target";
    }
    EXPECT_FALSE(camera->TargetTexture()) << "let go of the last head";
    for (int id = 1; id <= 10; ++id) EXPECT_EQ(Models().GetGuestHead(id)->Name(), fmt::format("Head_{}", id));
}

TEST_F(GameModelManagerTest, AHeadAskedForAgainIsTheSamePictureAndIsDrawnOnce) {
    for (int id = 1; id <= 3; ++id) AddGuestModel(id);
    SetUpHub(3);
    const std::shared_ptr<RenderTexture> head = Models().GetGuestHead(3);
    // Comparing the pointers shows that it is the same texture, not an equal one.
    EXPECT_EQ(Models().GetGuestHead(3), head);
    Models().Init();
    const Ref<Engine::Camera> camera = Models().HeadsCamera();
    Frames frames = Watch(camera, [&](const Frames& seen) {
        return Drawn(seen).size() >= 3 && IsIdle(camera) && !camera->TargetTexture();
    });
    StepSeconds(0.5f);
    EXPECT_THAT(Drawn(frames), ElementsAre("Head_1 <- Guest_1", "Head_2 <- Guest_2", "Head_3 <- Guest_3"));

    // The hub has asked for this head once and the test three times by now, for a single drawing.
    EXPECT_EQ(Models().GetGuestHead(3), head);
    StepSeconds(0.5f);
    EXPECT_TRUE(IsIdle(camera)) << "drawn already";
}

TEST_F(GameModelManagerTest, ATemplateThatDoesNotLoadLeavesItsPictureTransparentAndTheQueueGoesOn) {
    AddGuestModel(1);
    AddGuestModel(3, "Blue");
    SetUpHub(3);  // guest 2 has no model
    try {
        // Reading pixels needs a graphics context, so a hidden window is opened first. If that
        // fails, the test fails with the reason and does not go on to the pixels.
        Engine::Display::Open({.Title = "Models", .Size = {90, 160}, .Hidden = true});
    } catch (const std::exception& failure) {
        FAIL() << "The models are drawn with OpenGL ES 3 off screen (Mesa), which failed: " << failure.what();
    }
    Models().Init();
    const Ref<Engine::Camera> camera = Models().HeadsCamera();
    // Two drawn frames for three guests, since guest 2 never gets a model beneath the camera. The
    // portrait's camera is waited for too, as its picture is read below.
    Frames frames = Watch(camera, [&](const Frames& seen) {
        return Drawn(seen).size() == 2 && IsIdle(camera) && !camera->TargetTexture() && IsIdle(Models().GuestCamera());
    });
    EXPECT_THAT(Drawn(frames), ElementsAre("Head_1 <- Guest_1", "Head_3 <- Guest_3"));
    // One line and not two: at the start guest 2 is asked for as a head, while the portrait is
    // that of guest 1.
    EXPECT_EQ(Logs.Take("The model of guest 2 could not be drawn"), 1);

    // The middle of a 600-pixel head, which the square covers because these models give no centre.
    const auto centre = [](int id) { return Models().GetGuestHead(id)->ReadBack()->GetPixel(300, 300); };
    EXPECT_EQ(centre(1), Color32(220, 40, 40, 255));
    EXPECT_EQ(centre(2), Color32(0, 0, 0, 0));
    EXPECT_EQ(centre(3), Color32(40, 40, 220, 255));
    // The square is 2 units across, 50 pixels a unit: the rest of the picture is clear.
    EXPECT_EQ(Models().GetGuestHead(1)->ReadBack()->GetPixel(240, 300), Color32(0, 0, 0, 0));
    // 2 units at 50 pixels make 100, so around the middle at 300 the square spans 250 to 350: 240
    // lies outside it and 260 inside.
    EXPECT_EQ(Models().GetGuestHead(1)->ReadBack()->GetPixel(260, 300), Color32(220, 40, 40, 255));
    EXPECT_EQ(Models().GuestTexture()->ReadBack()->GetPixel(400, 400), Color32(220, 40, 40, 255));

    // A portrait whose model is missing clears the one before it.
    Models().UpdateGuest(2);
    int failures = 0;
    ASSERT_TRUE(StepUntilReal([&] {
        // Lines are taken as they appear, so the count is added up over the steps. Exactly one
        // ends the wait; a second failure would let it run out.
        failures += Logs.Take("The model of guest 2 could not be drawn");
        return failures == 1 && IsIdle(Models().GuestCamera());
    }));
    // The middle was red before, so a clear pixel shows that the old portrait was wiped and not
    // just left standing.
    EXPECT_EQ(Models().GuestTexture()->ReadBack()->GetPixel(400, 400), Color32(0, 0, 0, 0));
}

TEST_F(GameModelManagerTest, TwoRoomsLoadsInARowGiveOneModelAndOnePictureWhichThenStaysLive) {
    // The position (1, 2, 0) is there to be overridden: the check below expects the model at zero.
    AddLoose("Rooms_.template", R"({"name": "Rooms_", "transform": {"position": [1, 2, 0]},
        "components": [{"type": "SpriteRenderer", "fields": {"sprite": "Image_Blue"}}]})");
    Restart();
    Engine::Scope scope;
    int done = 0;
    // Both calls come before the set-up, so the second finds the first still waiting.
    for (int call = 0; call < 2; ++call) {
        scope.Run([&done]() -> Engine::Task<> {
            co_await Models().LoadRooms();
            ++done;
        });
    }
    const std::shared_ptr<RenderTexture> rooms = Models().RoomsTexture();
    ASSERT_TRUE(rooms) << "made at once";
    EXPECT_EQ(rooms->Name(), "Rooms");
    EXPECT_EQ(rooms->Size(), Engine::Vec2i(720, 1440));
    EXPECT_FALSE(rooms->HasDepth());
    StepSeconds(0.5f);
    EXPECT_EQ(done, 0) << "waiting for the set-up";

    Models().Init();
    ASSERT_TRUE(StepUntilReal([&] { return done == 2; }));
    const Ref<Engine::Camera>& camera = Models().RoomCamera();
    // Two calls have ended, yet one model hangs here.
    ASSERT_EQ(camera->GetObject().ChildCount(), 1);
    EXPECT_EQ(camera->GetObject().Child(0).Name(), "Rooms_");
    EXPECT_EQ(camera->GetObject().Child(0).GetTransform().LocalPosition(), Vec3(0));
    EXPECT_EQ(camera->TargetTexture(), rooms);
    EXPECT_EQ(Models().RoomsTexture(), rooms);

    scope.Run([&done]() -> Engine::Task<> {
        co_await Models().LoadRooms();
        ++done;
    });
    // No frame is stepped between the call and this check: once the rooms are there, LoadRooms
    // ends without waiting.
    EXPECT_EQ(done, 3) << "loaded already";
    // The guest cameras go off after their one frame. This one must still be on, with its model,
    // after many.
    StepSeconds(2);
    EXPECT_TRUE(camera->GetObject().IsActiveSelf()) << "the rooms are drawn every frame";
    EXPECT_EQ(camera->GetObject().ChildCount(), 1);
}

TEST_F(GameModelManagerTest, RoomsThatDoNotLoadLeaveTheCameraOffAndAreTriedAgainIntoTheSamePicture) {
    Models().Init();
    Engine::Scope scope;
    int done = 0;
    const auto load = [&] {
        scope.Run([&done]() -> Engine::Task<> {
            co_await Models().LoadRooms();
            ++done;
        });
    };
    load();
    // A load that fails ends like any other for whoever awaits it. The fault goes to the log, so a
    // caller learns of it there or from the camera that stays off.
    ASSERT_TRUE(StepUntilReal([&] { return done == 1; }));
    EXPECT_EQ(Logs.Take("The rooms could not be loaded"), 1);
    const Ref<Engine::Camera>& camera = Models().RoomCamera();
    EXPECT_FALSE(camera->GetObject().IsActiveSelf());
    EXPECT_EQ(camera->GetObject().ChildCount(), 0);
    const std::shared_ptr<RenderTexture> rooms = Models().RoomsTexture();

    load();
    ASSERT_TRUE(StepUntilReal([&] { return done == 2; }));
    // A second line shows that the template was tried again and the first failure not simply
    // remembered.
    EXPECT_EQ(Logs.Take("The rooms could not be loaded"), 1);
    // The texture is kept through the failures, so whoever already holds it need not fetch it
    // again.
    EXPECT_EQ(Models().RoomsTexture(), rooms);
}

}  // namespace
}  // namespace Testing
