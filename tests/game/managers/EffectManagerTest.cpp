/*
 * Runs the effect manager over small templates written to disk and follows an effect through its
 * life: loaded into a pool by mode, played at a point, then returned to the pool by its timer, by
 * RecycleSelf() or by being hidden. Templates load after Init() has returned, so Play() gives an
 * empty reference until the pool for that mode exists. Times are stepped by hand, which lets the
 * tests look just before and just after a timer ends.
 */
#include <filesystem>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/Game.h"
#include "core/resources/ContentFixture.h"
#include "engine/base/TypeBuilder.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Display.h"
#include "engine/scene/Scene.h"
#include "game/managers/EffectManager.h"

namespace Testing {
namespace {

using Code::EffectController;
using Code::EffectManager;
using Code::EffectMode;
using Engine::Ref;
using Engine::Vec3;

/// Effect templates written as loose files, and the manager set up over them.
class EffectManagerTest : public ContentFixture {
protected:
    /// A template whose root declares `mode` and holds a particle system of one burst.
    void AddEffect(const std::string& address, const std::string& mode, float autoRecycleTime,
                   bool screenSpace = false) const {
        // With no steady rate and one burst of 5 at time 0, the particle count is exactly
        // predictable. Since playOnAwake is off, an emitting system shows that the manager started
        // it. The particles live for 1 s, so they are gone before a recycle time of 1.5 s ends.
        const Engine::Json effect = {
            {"name", address},
            {"components",
             {{{"type", "Code.EffectController"},
               {"fields", {{"_mode", mode}, {"_particle", "."}, {"AutoRecycleTime", autoRecycleTime}}}},
              {{"type", "ParticleSystem"},
               {"fields",
                {{"playOnAwake", false},
                 {"looping", false},
                 {"duration", 1},
                 {"rateOverTime", 0},
                 {"startLifetime", 1},
                 {"bursts", {{{"time", 0}, {"count", 5}}}},
                 {"screenSpace", screenSpace}}}}}}};
        AddLoose(address + ".template", effect.dump());
    }

    static EffectManager& Effects() { return EffectManager::Instance(); }

    /// Sets the manager up and waits until both modes are settled, loaded or not.
    void StartEffects() {
        // The template names its component type as text, so the type is registered before any
        // content is loaded.
        Engine::Types::Add<EffectController>();
        StartContent();
        Effects().Init();
        ASSERT_TRUE(Effects().Initialized()) << "set up at once, without waiting for the templates";
        // A fixed number of steps is used because some tests leave a mode without a usable
        // template, and waiting for its pool would never succeed.
        Step(30);
    }

    // False for an empty reference, for a destroyed effect and for one that is inactive, itself or
    // through a parent.
    static bool IsPlaying(const Ref<EffectController>& effect) {
        return effect && effect->GetObject().IsActiveInHierarchy();
    }
};

TEST_F(EffectManagerTest, PlaysNothingUntilTheTemplateIsInThenPlaysAtThePointUnderTheKeptRoot) {
    AddEffect("Fx_Star", "Star", 1.5f);
    AddEffect("Fx_ColorPaper", "ColorPaper", 1.5f);
    // The steps of StartEffects() are spelled out here, because that helper also steps past the
    // loading phase that this test wants to observe.
    Engine::Types::Add<EffectController>();
    StartContent();
    Effects().Init();
    EXPECT_TRUE(Effects().Initialized());
    EXPECT_FALSE(Effects().Play(EffectMode::Star, Vec3(0)));
    ASSERT_TRUE(StepUntil([] { return Effects().HasPool(EffectMode::ColorPaper); }, 1));
    ASSERT_TRUE(Effects().HasPool(EffectMode::Star));

    const Ref<EffectController> star = Effects().Play(EffectMode::Star, {1, -2, 0.5f});
    ASSERT_TRUE(IsPlaying(star));
    EXPECT_EQ(star->Mode(), EffectMode::Star);
    EXPECT_EQ(star->GetObject().Name(), "Fx_Star");
    EXPECT_EQ(star->GetTransform().Position(), Vec3(1, -2, 0.5f));
    EXPECT_EQ(star->GetObject().Parent(), Effects().Root().Get());
    EXPECT_EQ(Effects().Root()->GetScene()->Name(), "Persistent") << "kept across scene loads";
    const auto particles = star->GetComponent<Engine::ParticleSystem>();
    EXPECT_TRUE(particles->IsEmitting());
    // The burst is emitted when the system is next updated, so one step is needed before counting.
    Step();
    EXPECT_EQ(particles->ParticleCount(), 5);
}

TEST_F(EffectManagerTest, EachInstanceGoesBackToItsPoolAfterItsOwnTimeSoOverlappingPlaysUseSeveral) {
    AddEffect("Fx_Star", "Star", 1.5f);
    StartEffects();
    // No Fx_ColorPaper template was written, so its failed load has left a message. It is taken
    // here without checking, as this test is about the star.
    Logs.Take("Fx_ColorPaper");

    std::vector<Ref<EffectController>> played;
    for (int i = 0; i < 3; ++i) {
        played.push_back(Effects().Play(EffectMode::Star, Vec3(static_cast<float>(i))));
        // Stepping after each play staggers the three by 0.5 s while each still has time left, so
        // no instance is idle and the pool has to make a new one each time.
        StepSeconds(0.5f);
    }
    EXPECT_NE(played[0], played[1]);
    EXPECT_NE(played[1], played[2]);
    EXPECT_NE(played[0], played[2]);
    // Played at 0, 0.5 and 1 s; it is 1.5 s now.
    const auto playing = [&] {
        std::vector<bool> states;
        for (const auto& effect : played) states.push_back(IsPlaying(effect));
        return states;
    };
    // The effects are due at 1.5, 2.0 and 2.5 s. The extra 0.05 s puts the checks at 1.55, 2.05
    // and 2.55 s, clear of the exact moments, where rounding of the step times could decide.
    StepSeconds(0.05f);
    EXPECT_THAT(playing(), ::testing::ElementsAre(false, true, true));
    EXPECT_FALSE(played[0]->GetComponent<Engine::ParticleSystem>()->IsEmitting());
    StepSeconds(0.5f);
    EXPECT_THAT(playing(), ::testing::ElementsAre(false, false, true));
    StepSeconds(0.5f);
    EXPECT_THAT(playing(), ::testing::ElementsAre(false, false, false));
    EXPECT_EQ(Effects().CountIdle(EffectMode::Star), 3u);
    // All three are idle now. The third play ended last, so it is the one handed out.
    EXPECT_EQ(Effects().Play(EffectMode::Star, Vec3(0)), played[2]) << "the one back last goes out first";
}

TEST_F(EffectManagerTest, AnEffectRecycledEarlyIsNotTakenBackByItsOldTimer) {
    AddEffect("Fx_Star", "Star", 1.5f);
    StartEffects();
    Logs.Take("Fx_ColorPaper");

    const Ref<EffectController> effect = Effects().Play(EffectMode::Star, Vec3(0));
    StepSeconds(0.5f);
    // Returns the effect 1 s before its timer would. The pool then holds just this instance, so
    // the next Play() reuses it while the first timer's end still lies ahead.
    effect->RecycleSelf();
    EXPECT_FALSE(IsPlaying(effect));
    ASSERT_EQ(Effects().Play(EffectMode::Star, Vec3(0)), effect);
    // The first timer would end 1.0 s after the second start, within this stretch. The second ends
    // after 1.5 s, so the effect must still play at 1.2 s and be gone at 1.2 + 0.4 = 1.6 s.
    StepSeconds(1.2f);
    EXPECT_TRUE(IsPlaying(effect)) << "1.5 s after the first start, 1.2 s after the second";
    StepSeconds(0.4f);
    EXPECT_FALSE(IsPlaying(effect));
}

TEST_F(EffectManagerTest, AnEffectWithoutTimeStaysUntilHiddenThenIsBackAndPlaysAgain) {
    AddEffect("Fx_Star", "Star", 1.5f);
    AddEffect("Fx_ColorPaper", "ColorPaper", EffectController::UntilHidden);
    StartEffects();

    const Ref<EffectController> paper = Effects().Play(EffectMode::ColorPaper, Vec3(0));
    StepSeconds(5);
    ASSERT_TRUE(IsPlaying(paper));
    EXPECT_EQ(Effects().CountIdle(EffectMode::ColorPaper), 0u);

    // Deactivating the object is what ends an effect without a time. It is back in the pool at
    // once, with no step in between, and its particle system has stopped.
    paper->GetObject().SetActive(false);
    EXPECT_EQ(Effects().CountIdle(EffectMode::ColorPaper), 1u);
    EXPECT_FALSE(paper->GetComponent<Engine::ParticleSystem>()->IsEmitting());
    const Ref<EffectController> again = Effects().Play(EffectMode::ColorPaper, Vec3(0));
    EXPECT_EQ(again, paper);
    EXPECT_TRUE(IsPlaying(again));
    EXPECT_TRUE(again->GetComponent<Engine::ParticleSystem>()->IsEmitting());

    // Destroyed while it plays, it goes quietly, and the pool makes another.
    again->GetObject().Destroy();
    Step();
    // The reference turns empty with its object. The destroyed effect was not idle, so the pool
    // has nothing to hand out and builds a new instance.
    EXPECT_FALSE(again);
    EXPECT_TRUE(IsPlaying(Effects().Play(EffectMode::ColorPaper, Vec3(0))));
}

TEST_F(EffectManagerTest, TemplatesAreFiledUnderTheModeTheyDeclareAndTheFirstToClaimOneKeepsIt) {
    // The declared mode counts, not the address: both templates ask for ColorPaper and none for
    // Star. The different recycle times, 1.5 and 3, tell which of them was taken.
    AddEffect("Fx_Star", "ColorPaper", 1.5f);
    AddEffect("Fx_ColorPaper", "ColorPaper", 3);
    StartEffects();
    EXPECT_EQ(Logs.Take("Fx_ColorPaper is a ColorPaper"), 1);

    EXPECT_FALSE(Effects().HasPool(EffectMode::Star));
    // With no template filed under Star, playing it yields an empty reference instead of failing.
    EXPECT_FALSE(Effects().Play(EffectMode::Star, Vec3(0)));
    const Ref<EffectController> paper = Effects().Play(EffectMode::ColorPaper, Vec3(0));
    ASSERT_TRUE(paper);
    EXPECT_EQ(paper->GetObject().Name(), "Fx_Star");
    EXPECT_EQ(paper->AutoRecycleTime, 1.5f);
}

TEST_F(EffectManagerTest, AMissingOrBrokenTemplateLeavesTheOthersWorking) {
    // A null Star means that no file is written at all; the other case is a readable template
    // without any components.
    const struct {
        const char* Star;
        const char* Error;
    } cases[] = {{nullptr, "Fx_Star could not be loaded"},
                 {R"({"name": "Fx_Star"})", "Fx_Star has no EffectController"}};
    for (const auto& c : cases) {
        // Each round starts from a fresh launch and an empty folder, so neither templates nor
        // pools of the previous case can affect it.
        Relaunch();
        std::filesystem::remove_all(Loose());
        if (c.Star) AddLoose("Fx_Star.template", c.Star);
        AddEffect("Fx_ColorPaper", "ColorPaper", 1.5f);
        StartEffects();
        EXPECT_EQ(Logs.Take(c.Error), 1);
        EXPECT_FALSE(Effects().Play(EffectMode::Star, Vec3(0)));
        EXPECT_TRUE(Effects().Play(EffectMode::ColorPaper, Vec3(0)));
    }
}

TEST_F(EffectManagerTest, TeardownDropsThePoolsAndReleasesTheTemplatesButLeavesTheInstances) {
    AddEffect("Fx_Star", "Star", 1.5f);
    AddEffect("Fx_ColorPaper", "ColorPaper", 1.5f);
    StartEffects();
    const Ref<EffectController> star = Effects().Play(EffectMode::Star, Vec3(0));
    const int templateId = Core::ResManager::Instance().SyncLoadAsset("Fx_Star")->InstanceId();
    // Confirms that the template is held before the teardown; otherwise the check after it would
    // prove nothing.
    ASSERT_TRUE(Core::ResManager::Instance().IsRecorded(templateId));

    Core::Game::Instance().OnDestroy();
    EXPECT_FALSE(Core::ResManager::Instance().IsRecorded(templateId));
    EXPECT_FALSE(Effects().HasPool(EffectMode::Star));
    EXPECT_FALSE(Effects().Play(EffectMode::Star, Vec3(0)));
    // Longer than the effect's 1.5 s, so its timer runs out after the pools have gone. The
    // instance must cope with that and remain active.
    StepSeconds(2);
    EXPECT_TRUE(IsPlaying(star)) << "with no pool to go back to, it stays";
}

TEST_F(EffectManagerTest, AScreenSpaceEffectGoesWhereTheMainCameraShowsThePointAtTheScreensScale) {
    AddEffect("Fx_Star", "Star", 1.5f);
    AddEffect("Fx_ColorPaper", "ColorPaper", 1.5f, true);
    StartEffects();
    Engine::SceneObject& eye = Engine::SceneObject::Create("Main Camera");
    eye.SetTag("MainCamera");
    // The camera stands at the same x and y as the point played below, which is 15 units straight
    // ahead. Such a point appears in the middle of the screen whatever the field of view, so the
    // expected position is half the screen size.
    eye.GetTransform().SetPosition({0, -1.2f, -14});
    auto& camera = eye.AddComponent<Engine::Camera>();
    camera.SetProjection(Engine::Projection::Perspective);

    const Ref<EffectController> paper = Effects().Play(EffectMode::ColorPaper, {0, -1.2f, 1});
    const Vec3 screen(Engine::ScreenSize(), 0);
    EXPECT_EQ(paper->GetTransform().Position(), screen * 0.5f);
    // One factor for all three axes, the screen width over the reference width, keeps the effect's
    // proportions on any screen.
    EXPECT_EQ(paper->GetTransform().LocalScale(), Vec3(screen.x / EffectController::ReferenceWidth));
    // The same point as before, so the different result comes from the template's screenSpace
    // setting alone.
    const Ref<EffectController> star = Effects().Play(EffectMode::Star, {0, -1.2f, 1});
    EXPECT_EQ(star->GetTransform().Position(), Vec3(0, -1.2f, 1)) << "world effects stay in the world";
}

}  // namespace
}  // namespace Testing
