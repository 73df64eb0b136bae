/*
 * Tests particle systems first as a simulation and then as geometry and pixels. The simulation
 * tests advance time, either by stepping the whole engine or by calling Simulate on one system,
 * and look at counts, states and bounds. The drawing tests emit a known number of particles by
 * hand, submit them to a draw list and measure the quads, or capture a camera. Wherever randomness
 * plays a part, a test seeds it or checks only what holds for each outcome.
 */
#include <bit>
#include <set>

#include "GraphicsFixture.h"
#include "engine/base/Random.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/scene/Template.h"

namespace Testing {
namespace {

using Engine::ParticleSystem;

class ParticleSystemTest : public EngineTest {
protected:
    // Builds the system on an inactive object, so that it starts playing on activation with its
    // final settings and not with defaults. The rate of 0 and lifetime of 1 are a quiet baseline
    // that setUp may override.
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
            // A burst at time 0; as the baseline rate is 0, nothing else adds to the count.
            p.Bursts = {{0, c.Count}};
            p.MaxParticles = c.Max;
        });
        Step();
        EXPECT_EQ(particles.ParticleCount(), c.Expected) << c.Count << " of " << c.Max;
        // Each case removes its object, so that later steps simulate only the system under test.
        particles.GetObject().DestroyNow();
    }
}

TEST_F(ParticleSystemTest, ASeedReplaysTheSameParticles) {
    const auto run = [this] {
        // The generator is shared, so each run has to seed it before any particle draws from it.
        Engine::Random::Seed(7);
        ParticleSystem& particles = Add([](ParticleSystem& p) {
            p.Bursts = {{0, 5}, {0.5f, 5}};
            // Random lifetimes make the counts depend on the numbers drawn, which is why equal
            // counts over twelve steps speak for an equal replay.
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
    // After 0.1 s none of the first five can have died, as the shortest lifetime is 0.2 s.
    EXPECT_EQ(first.front(), 5);
    EXPECT_GT(*std::ranges::max_element(first), 5) << "the second burst comes at half a second";
}

TEST_F(ParticleSystemTest, EmitsAtItsRateAndStopsAfterOneCycleUnlessLooping) {
    for (const bool looping : {false, true}) {
        ParticleSystem& particles = Add([&](ParticleSystem& p) {
            p.RateOverTime = 10;
            p.Duration = 2;
            // Longer than the roughly 3 seconds simulated, so the count equals the number emitted.
            p.StartLifetime = 10;
            p.Looping = looping;
        });
        // 1.05 s at 10 a second is 10.5 particles, hence 10; the extra 0.05 s keeps the check away
        // from the moment of an emission. At 3.05 s the looping system has 30, while the other
        // stopped at 2 s with 20.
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
    // Twice the lifetime, so particles that went on ageing would all be gone.
    StepSeconds(1);
    EXPECT_EQ(particles.ParticleCount(), live) << "paused particles neither age nor leave";
    // Play lifts the pause first, so that the particles left after Stop can age again.
    particles.Play();
    particles.Stop();
    // Stop ends emission but leaves the live particles, and the system counts as alive until the
    // last one expires. The 0.6 s that follow outlast the lifetime of 0.5 s.
    EXPECT_TRUE(particles.IsAlive());
    StepSeconds(0.6f);
    EXPECT_EQ(particles.ParticleCount(), 0);
    EXPECT_FALSE(particles.IsAlive());

    // Emitting by hand works on a stopped system too.
    particles.Emit(3);
    EXPECT_EQ(particles.ParticleCount(), 3);
    particles.Clear();
    EXPECT_EQ(particles.ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, RangesAndColoursAreReadInTheirShortForms) {
    const Engine::Template content(Engine::Json::parse(R"({"name": "Particles", "components": [
        {"type": "ParticleSystem", "fields": {"startLifetime": 2, "startSize": [1, 3], "startSpeed": {"min": 4, "max": 5},
         "startColor": "#ff0000", "startRotation": {"max": 90}}},
        {"type": "ParticleSystem", "fields": {"startColor": {"palette": ["#ff0000", "#00ff00"]}}}]})"),
                                   nullptr);
    const auto& systems = content.Root().Components();
    // The two systems sit at 1 and 2, behind a component that the JSON does not list. Casting to a
    // reference throws if a slot holds another type.
    const auto& first = dynamic_cast<const ParticleSystem&>(*systems[1]);
    const auto range = [](const Engine::RandomRange& r) { return std::pair(r.Min, r.Max); };
    // A lone number sets both ends of a range, a pair is minimum and maximum, and an object may
    // leave out the minimum, which is then 0. A lone colour likewise fills both ends.
    EXPECT_EQ(range(first.StartLifetime), std::pair(2.0f, 2.0f));
    EXPECT_EQ(range(first.StartSize), std::pair(1.0f, 3.0f));
    EXPECT_EQ(range(first.StartSpeed), std::pair(4.0f, 5.0f));
    EXPECT_EQ(range(first.StartRotation), std::pair(0.0f, 90.0f));
    EXPECT_EQ(first.StartColor.Min, (Engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(first.StartColor.Max, (Engine::Color{1, 0, 0, 1}));
    const auto& second = dynamic_cast<const ParticleSystem&>(*systems[2]);
    EXPECT_THAT(second.StartColor.Palette,
                ::testing::ElementsAre(Engine::Color{1, 0, 0, 1}, Engine::Color{0, 1, 0, 1}));
}

TEST_F(ParticleSystemTest, DragSlowsParticlesAndBoundsTheirFall) {
    // A particle thrown up at 10 units a second against a drag of 2 comes to rest 5 units up; one that falls under
    // a gravity of 4 settles at 2 units a second.
    ParticleSystem& thrown = Add([](ParticleSystem& p) {
        p.StartSpeed = 10;
        // No spread, so the whole speed goes upwards and the height can be compared with the
        // formula.
        p.SpreadAngle = 0;
        p.Drag = 2;
        p.StartLifetime = 100;
        p.Space = Engine::SimulationSpace::World;
    });
    thrown.Emit(1);
    for (int i = 0; i < 300; ++i) thrown.Simulate(0.01f);
    // Under drag the height is 10 / 2 × (1 - e^(-2t)). 300 steps make t = 3, hence e^-6 and about
    // 4.99 units. With one particle, the centre of the bounds is its position; the long lifetime
    // ensures there is one.
    EXPECT_NEAR(thrown.WorldBounds()->Center.y, 5 * (1 - std::exp(-6.0f)), 0.1f) << "in steps of 0.01 s";

    ParticleSystem& falling = Add([](ParticleSystem& p) {
        p.StartSpeed = 0;
        p.Drag = 2;
        p.Gravity = {0, -4, 0};
        p.StartLifetime = 100;
        p.Space = Engine::SimulationSpace::World;
    });
    falling.Emit(1);
    // Four seconds let the speed settle to within a fraction e^-8 of 4 / 2 = 2. The next 100 steps
    // are one second, so the fall is 2 units.
    for (int i = 0; i < 400; ++i) falling.Simulate(0.01f);
    const float before = falling.WorldBounds()->Center.y;
    for (int i = 0; i < 100; ++i) falling.Simulate(0.01f);
    EXPECT_NEAR(falling.WorldBounds()->Center.y - before, -2, 0.05f);
}

class ParticleDrawingTest : public GraphicsTest {
protected:
    /// The quads that the particles give a view that looks along +z, after sorting.
    static Engine::DrawList Drawn(ParticleSystem& particles) {
        Engine::RenderView view;
        // The view is left at its defaults, and Finish completes it before Submit uses it.
        view.Finish();
        Engine::DrawList list;
        particles.Submit(list, view);
        list.Build();
        return list;
    }

    /// Width and height of each quad, from its corners.
    static std::vector<Engine::Vec2> QuadSizes(const Engine::DrawList& list) {
        std::vector<Engine::Vec2> sizes;
        const auto vertices = list.Vertices();
        // Four vertices make a quad: corner 0 to 1 is its width, 0 to 3 its height. The bound also
        // makes an empty list give no sizes.
        for (std::size_t i = 0; i + 3 < vertices.size(); i += 4) {
            sizes.emplace_back(glm::length(vertices[i + 1].Position - vertices[i].Position),
                               glm::length(vertices[i + 3].Position - vertices[i].Position));
        }
        return sizes;
    }
};

TEST_F(ParticleDrawingTest, EachParticleShowsOneOfTheSpritesInItsProportionsAndOneOfThePalette) {
    const auto wide = std::make_shared<Engine::Sprite>(Solid(Red, {8, 4}));
    const auto tall = std::make_shared<Engine::Sprite>(Solid(Green, {4, 8}));
    const Engine::Color rose{1, 0.6f, 0.7f, 1};
    const Engine::Color mint{0.5f, 0.9f, 0.8f, 1};
    auto& particles = Engine::SceneObject::Create("Paper").AddComponent<ParticleSystem>();
    // The system is created on an active object and may already be playing; stopping it leaves
    // Emit as the only source of particles.
    particles.Stop(true);
    particles.StartSpeed = 0;
    particles.StartSize = 2;
    particles.StartLifetime = 10;
    particles.Sprites = {wide, tall};
    particles.StartColor.Palette = {rose, mint};
    particles.Emit(40);

    const Engine::DrawList list = Drawn(particles);
    // Sprites are picked at random, so the two pictures arrive mixed; just two batches means that
    // sorting has grouped them by texture.
    ASSERT_EQ(list.Batches().size(), 2u) << "one batch a picture";
    std::vector<const Engine::Texture*> textures;
    for (const auto& batch : list.Batches()) textures.push_back(batch.Texture);
    EXPECT_THAT(textures, ::testing::UnorderedElementsAre(wide->GetTexture().get(), tall->GetTexture().get()));

    int wideOnes = 0;
    for (const Engine::Vec2 size : QuadSizes(list)) {
        // The size applies to the longer side: 8 by 4 texels become 2 by 1 units, and 4 by 8
        // become 1 by 2.
        EXPECT_TRUE(size == Engine::Vec2(2, 1) || size == Engine::Vec2(1, 2)) << size.x << " x " << size.y;
        wideOnes += size.x > size.y ? 1 : 0;
    }
    // An even choice gives about 20 of 40; the wide bounds allow for chance yet fail if one sprite
    // is hardly ever picked.
    EXPECT_GT(wideOnes, 5);
    EXPECT_LT(wideOnes, 35);

    std::set<std::uint32_t> colors;
    for (const Engine::Vertex& vertex : list.Vertices()) {
        // Packing the four channels into one integer gives the set a key it can order.
        colors.insert(std::bit_cast<std::uint32_t>(vertex.Color));
    }
    // Vertices carry premultiplied colours. Exactly these two values also rules out blends between
    // palette entries.
    EXPECT_EQ(colors, (std::set{std::bit_cast<std::uint32_t>(Engine::Premultiply(rose)),
                                std::bit_cast<std::uint32_t>(Engine::Premultiply(mint))}));
}

TEST_F(ParticleDrawingTest, AFlippingParticleNarrowsAndDarkensEdgeOnAndShowsItsBackAfterHalfATurn) {
    auto& particles = Engine::SceneObject::Create("Paper").AddComponent<ParticleSystem>();
    particles.Stop(true);
    particles.StartSpeed = 0;
    particles.StartSize = 2;
    particles.StartLifetime = 10;
    // In turns per second: one second is a quarter turn, which shows the quad edge-on, and two are
    // half a turn.
    particles.FlipRate = 0.25f;
    particles.Emit(1);

    const struct {
        float Seconds;
        float Width;
        std::uint8_t Red;
    } moments[] = {{0, 2, 255}, {1, 0, 166}, {1, 2, 255}};
    for (const auto& moment : moments) {
        particles.Simulate(moment.Seconds);
        // The list is kept in a variable because the vertices are a view into its memory.
        const Engine::DrawList list = Drawn(particles);
        const auto vertices = list.Vertices();
        ASSERT_EQ(vertices.size(), 4u);
        EXPECT_NEAR(QuadSizes(list)[0].x, moment.Width, 1e-4f) << "after " << moment.Seconds << " s more";
        EXPECT_NEAR(QuadSizes(list)[0].y, 2, 1e-4f);
        EXPECT_NEAR(vertices[0].Color.r, moment.Red, 1);
    }
    // Half a turn on, the quad is mirrored: its first corner lies on the other side.
    EXPECT_GT(Drawn(particles).Vertices()[0].Position.x, 0);
}

TEST_F(ParticleDrawingTest, ParticlesFallAndAreDrawnAdditively) {
    Engine::Camera& camera = AddCamera(Engine::Projection::Orthographic, {0, 0, 1, 1});
    Engine::SceneObject& object = Engine::SceneObject::Create("Particles");
    auto& particles = object.AddComponent<ParticleSystem>();
    // Leaves the single particle from Emit as the only one in the picture.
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
    // The particle, 2 units across, has fallen to about y = -1, so this probe hits its middle. Had
    // it not moved, its lower edge would be here. Red added to the blue background gives magenta.
    EXPECT_THAT(At(*picture, Engine::Vec2(camera.WorldToScreenPoint({0, -1, 0}))),
                NearColor((Engine::Color32{255, 0, 255, 255}), 0));
    // Above the particle the background is untouched.
    EXPECT_THAT(At(*picture, Engine::Vec2(camera.WorldToScreenPoint({0, 1.5f, 0}))), NearColor(Blue, 0));
}

}  // namespace
}  // namespace Testing
