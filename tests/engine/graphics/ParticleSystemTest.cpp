#include "GraphicsFixture.h"
#include "engine/base/Random.h"
#include "engine/graphics/ParticleSystem.h"

namespace Testing {
namespace {

using Engine::ParticleSystem;

class ParticleSystemTest : public EngineTest {
protected:
    ParticleSystem& Add(std::function<void(ParticleSystem&)> setUp) {
        Engine::SceneObject& object = Engine::SceneObject::Create("Particles");
        object.SetActive(false);
        auto& particles = object.AddComponent<ParticleSystem>();
        particles.RateOverTime = 0;
        particles.StartLifetime = 1;
        setUp(particles);
        object.SetActive(true);
        return particles;
    }
};

TEST_F(ParticleSystemTest, BurstsEmitTheirCountUpToTheLimit) {
    const struct {
        int Count;
        int Max;
        int Expected;
    } cases[] = {{30, 100, 30}, {30, 20, 20}, {0, 10, 0}};
    for (const auto& c : cases) {
        ParticleSystem& particles = Add([&](ParticleSystem& p) {
            p.Bursts = {{0, c.Count}};
            p.MaxParticles = c.Max;
        });
        Step();
        EXPECT_EQ(particles.ParticleCount(), c.Expected) << c.Count << " of " << c.Max;
        particles.GetObject().DestroyNow();
    }
}

TEST_F(ParticleSystemTest, ASeedReplaysTheSameParticles) {
    const auto run = [this] {
        Engine::Random::Seed(7);
        ParticleSystem& particles = Add([](ParticleSystem& p) {
            p.Bursts = {{0, 5}, {0.5f, 5}};
            p.StartLifetime = {0.2f, 2};
            p.StartSpeed = {1, 3};
            p.Duration = 1;
            p.Looping = false;
        });
        std::vector<int> counts;
        for (int i = 0; i < 12; ++i) {
            StepSeconds(0.1f);
            counts.push_back(particles.ParticleCount());
        }
        particles.GetObject().DestroyNow();
        return counts;
    };
    const std::vector<int> first = run();
    EXPECT_EQ(run(), first);
    EXPECT_EQ(first.front(), 5);
    EXPECT_GT(*std::ranges::max_element(first), 5) << "the second burst comes at half a second";
}

TEST_F(ParticleSystemTest, EmitsAtItsRateAndStopsAfterOneCycleUnlessLooping) {
    for (const bool looping : {false, true}) {
        ParticleSystem& particles = Add([&](ParticleSystem& p) {
            p.RateOverTime = 10;
            p.Duration = 2;
            p.StartLifetime = 10;
            p.Looping = looping;
        });
        StepSeconds(1.05f);
        EXPECT_EQ(particles.ParticleCount(), 10);
        StepSeconds(2);
        EXPECT_EQ(particles.ParticleCount(), looping ? 30 : 20);
        EXPECT_EQ(particles.IsEmitting(), looping);
        particles.GetObject().DestroyNow();
    }
}

TEST_F(ParticleSystemTest, StopPauseAndClear) {
    ParticleSystem& particles = Add([](ParticleSystem& p) {
        p.RateOverTime = 20;
        p.StartLifetime = 0.5f;
    });
    EXPECT_TRUE(particles.IsPlaying());
    StepSeconds(0.3f);
    const int live = particles.ParticleCount();
    EXPECT_GT(live, 0);

    particles.Pause();
    StepSeconds(1);
    EXPECT_EQ(particles.ParticleCount(), live) << "paused particles neither age nor leave";
    particles.Play();
    particles.Stop();
    EXPECT_TRUE(particles.IsAlive());
    StepSeconds(0.6f);
    EXPECT_EQ(particles.ParticleCount(), 0);
    EXPECT_FALSE(particles.IsAlive());

    particles.Emit(3);
    EXPECT_EQ(particles.ParticleCount(), 3);
    particles.Clear();
    EXPECT_EQ(particles.ParticleCount(), 0);
}

class ParticleDrawingTest : public GraphicsTest {};

TEST_F(ParticleDrawingTest, ParticlesFallAndAreDrawnAdditively) {
    Engine::Camera& camera = AddCamera(Engine::Projection::Orthographic, {0, 0, 1, 1});
    Engine::SceneObject& object = Engine::SceneObject::Create("Particles");
    auto& particles = object.AddComponent<ParticleSystem>();
    particles.RateOverTime = 0;
    particles.StartSpeed = 0;
    particles.StartSize = 2;
    particles.StartColor = Engine::Color{1, 0, 0, 1};
    particles.Gravity = {0, -2, 0};
    particles.Space = Engine::SimulationSpace::World;
    particles.SetMaterial(Engine::Material::Create("Additive"));
    particles.Emit(1);
    for (int i = 0; i < 100; ++i) particles.Simulate(0.01f);  // a drop of about a unit: half of g t²

    const auto picture = camera.Capture(ScreenPixels);
    EXPECT_THAT(At(*picture, Engine::Vec2(camera.WorldToScreenPoint({0, -1, 0}))),
                NearColor((Engine::Color32{255, 0, 255, 255}), 0));
    EXPECT_THAT(At(*picture, Engine::Vec2(camera.WorldToScreenPoint({0, 1.5f, 0}))), NearColor(Blue, 0));
}

}  // namespace
}  // namespace Testing
