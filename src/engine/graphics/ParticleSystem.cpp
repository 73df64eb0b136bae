/*
 * Simulates particles in a fixed pool and turns them into quads. Each `Update` passes the frame's
 * time through `Simulate` to `Step`, which ages and moves the live particles first and emits new
 * ones afterwards. The live ones fill the first `_count` slots of the pool; a dead one is
 * overwritten by the last, so their order is not the order of emission. Local particles are stored
 * in the object's space and transformed when bounds or quads are made, while world particles are
 * transformed once, at birth.
 */
#include "engine/graphics/ParticleSystem.h"

#include <numbers>

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/base/TypeBuilder.h"
#include "engine/scene/Transform.h"

namespace Engine {

void RandomRange::Reflect(TypeBuilder<RandomRange>& type) {
    type.Field("min", &RandomRange::Min).Field("max", &RandomRange::Max);
}

float RandomRange::Pick() const {
    // Both bounds are read at each pick, so a range whose bounds are equal serves as a constant.
    return Random::Range(Min, Max);
}

void RandomColor::Reflect(TypeBuilder<RandomColor>& type) {
    type.Field("min", &RandomColor::Min).Field("max", &RandomColor::Max).Field("palette", &RandomColor::Palette);
}

Color RandomColor::Pick() const {
    // Relies on the integer `Random::Range` leaving out its upper bound, as the index must stay
    // below the palette's size.
    if (!Palette.empty()) return Palette[static_cast<std::size_t>(Random::Range(0, static_cast<int>(Palette.size())))];
    // One random number serves all channels, which keeps the pick on the line between the two
    // colours instead of mixing each channel separately.
    return LerpUnclamped(Min, Max, Random::Value());
}

void FieldCodec<RandomRange>::Read(const Json& json, RandomRange& value, ReadContext& context) {
    if (json.is_number()) {
        ReadValue(json, value.Min);
        value.Max = value.Min;
    } else if (json.is_array() && json.size() == 2) {
        ReadValue(json[0], value.Min);
        ReadValue(json[1], value.Max);
    } else if (json.is_object()) {
        Types::Add<RandomRange>().ReadFields(&value, json, context);
    } else {
        ThrowUnfitValue(json, "a number, [min, max] or {min, max}");
    }
}

Json FieldCodec<RandomRange>::Write(const RandomRange& value) {
    // Written from its fields, whichever form it was read from; the object branch of `Read` takes
    // that form back.
    return Types::Add<RandomRange>().WriteFields(&value);
}

void FieldCodec<RandomColor>::Read(const Json& json, RandomColor& value, ReadContext& context) {
    if (json.is_object()) {
        Types::Add<RandomColor>().ReadFields(&value, json, context);
    } else {
        ReadValue(json, value.Min);
        value.Max = value.Min;
        // A palette left over from before would win over the bounds in `Pick`, and the colour just
        // read would not show.
        value.Palette.clear();
    }
}

Json FieldCodec<RandomColor>::Write(const RandomColor& value) {
    return Types::Add<RandomColor>().WriteFields(&value);
}

void ParticleBurst::Reflect(TypeBuilder<ParticleBurst>& type) {
    type.Field("time", &ParticleBurst::Time).Field("count", &ParticleBurst::Count);
}

void ParticleSystem::Reflect(TypeBuilder<ParticleSystem>& type) {
    // These strings are the keys of the serialized form and need not match the members:
    // `ParticleSprite` is stored as "sprite". Changing one changes which data is understood.
    type.Base<Renderer>()
        .Field("duration", &ParticleSystem::Duration)
        .Field("looping", &ParticleSystem::Looping)
        .Field("playOnAwake", &ParticleSystem::PlayOnAwake)
        .Field("maxParticles", &ParticleSystem::MaxParticles)
        .Field("startLifetime", &ParticleSystem::StartLifetime)
        .Field("startSpeed", &ParticleSystem::StartSpeed)
        .Field("startSize", &ParticleSystem::StartSize)
        .Field("startRotation", &ParticleSystem::StartRotation)
        .Field("angularVelocity", &ParticleSystem::AngularVelocity)
        .Field("flipRate", &ParticleSystem::FlipRate)
        .Field("startColor", &ParticleSystem::StartColor)
        .Field("gravity", &ParticleSystem::Gravity)
        .Field("drag", &ParticleSystem::Drag)
        .Field("rateOverTime", &ParticleSystem::RateOverTime)
        .Field("bursts", &ParticleSystem::Bursts)
        .Field("colorOverLifetime", &ParticleSystem::ColorOverLifetime)
        .Field("sizeOverLifetime", &ParticleSystem::SizeOverLifetime)
        .Field("space", &ParticleSystem::Space)
        .Field("direction", &ParticleSystem::Direction)
        .Field("spreadAngle", &ParticleSystem::SpreadAngle)
        .Field("radius", &ParticleSystem::Radius)
        .Field("sprite", &ParticleSystem::ParticleSprite)
        .Field("sprites", &ParticleSystem::Sprites);
}

void ParticleSystem::Awake() {
    _particles.resize(static_cast<std::size_t>(std::max(MaxParticles, 0)));
    if (PlayOnAwake) Play();
}

void ParticleSystem::Update() {
    Simulate(Time::Delta());
}

void ParticleSystem::Play() {
    // After a pause the cycle goes on where it stood, so the time and the emission debt are kept.
    // Only a start from the stopped state resets them, and a call while emitting changes nothing.
    if (_isPaused) {
        _isPaused = false;
        return;
    }
    if (_isEmitting) return;
    _isEmitting = true;
    _time = 0;
    _emissionDebt = 0;
}

void ParticleSystem::Stop(bool clear) {
    _isEmitting = false;
    // Lifting the pause as well lets the particles that are still alive play out, since `Simulate`
    // does nothing while paused.
    _isPaused = false;
    if (clear) Clear();
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
    const auto capacity = static_cast<std::size_t>(std::max(MaxParticles, 0));
    if (_particles.size() != capacity) _particles.resize(capacity);
    // With the pool full the new particle is dropped silently, and no older one makes way for it.
    if (_count >= capacity) return;

    const float angle = Random::Range(0.0f, 2 * std::numbers::pi_v<float>);
    // The square root spreads the particles evenly over the disc; without it they would crowd at
    // the centre. A random 0.25 gives half the radius, and the disc within half the radius is
    // indeed a quarter of the area.
    const float reach = Radius * std::sqrt(Random::Value());
    Vec3 position(std::cos(angle) * reach, std::sin(angle) * reach, 0);
    const float turn = glm::radians(Random::Range(-SpreadAngle, SpreadAngle));
    // Normalizing a zero vector would divide by zero, so an unset direction means straight up.
    const Vec3 direction = glm::length(Direction) > 0 ? glm::normalize(Direction) : Vec3(0, 1, 0);
    // Turns the direction about the z axis by the random angle; its z part is left as it is.
    Vec3 velocity(direction.x * std::cos(turn) - direction.y * std::sin(turn),
                  direction.x * std::sin(turn) + direction.y * std::cos(turn), direction.z);
    velocity *= StartSpeed.Pick();
    if (Space == SimulationSpace::World) {
        // The fourth component decides what the matrix does: 1 lets the position take the object's
        // translation, 0 gives the velocity its rotation and scale alone. After this the particle
        // no longer depends on the object's movement.
        const Mat4& toWorld = GetTransform().LocalToWorld();
        position = Vec3(toWorld * Vec4(position, 1));
        velocity = Vec3(toWorld * Vec4(velocity, 0));
    }

    Particle& particle = _particles[_count++];
    particle.Position = position;
    particle.Velocity = velocity;
    particle.Age = 0;
    // The floor keeps `Age / Lifetime` from dividing by zero when the quads are built.
    particle.Lifetime = std::max(StartLifetime.Pick(), 1e-4f);
    particle.Size = StartSize.Pick();
    particle.Rotation = StartRotation.Pick();
    particle.AngularVelocity = AngularVelocity.Pick();
    particle.Flip = 0;
    particle.FlipRate = FlipRate.Pick();
    particle.Tint = StartColor.Pick();
    // An index is stored, not the sprite, so changing an entry of `Sprites` changes the picture of
    // particles already in flight.
    particle.Picture =
        Sprites.empty() ? 0 : static_cast<std::uint32_t>(Random::Range(0, static_cast<int>(Sprites.size())));
}

void ParticleSystem::Simulate(float seconds) {
    // A negative time is ignored too, so the simulation cannot be run backwards.
    if (_isPaused || seconds <= 0) return;
    Step(seconds);
}

// Moving comes before emitting, so a particle born in this step stays at its starting point with
// age 0 until the next one.
void ParticleSystem::Step(float seconds) {
    // Gravity acts in world space; a local system feels it turned into its own axes.
    const Vec3 gravity = Space == SimulationSpace::World
                             ? Gravity
                             : Vec3(glm::inverse(GetTransform().LocalToWorld()) * Vec4(Gravity, 0));
    // Exact for any step: speed decays exponentially at the drag's rate.
    const float kept = std::exp(-std::max(Drag, 0.0f) * seconds);
    // The index advances only for a survivor. When slot 0 of three dies, particle 2 is copied into
    // it and the count falls to 2; slot 0 must then be handled again, or the moved particle would
    // miss this step.
    for (std::size_t i = 0; i < _count;) {
        Particle& particle = _particles[i];
        particle.Age += seconds;
        if (particle.Age >= particle.Lifetime) {
            particle = _particles[--_count];
            continue;
        }
        // The velocity is updated first and the new one moves the particle. With a drag of 1 and a
        // step of one second, `kept` is about 0.37; with no drag it is 1.
        particle.Velocity = (particle.Velocity + gravity * seconds) * kept;
        particle.Position += particle.Velocity * seconds;
        particle.Rotation += particle.AngularVelocity * seconds;
        particle.Flip += particle.FlipRate * seconds;
        ++i;
    }

    // The loop below advances by at most the rest of a cycle. A duration of zero would give spans
    // of zero, and the loop would not end.
    const float duration = std::max(Duration, 1e-3f);
    float remaining = seconds;
    while (_isEmitting && remaining > 0) {
        // A step that crosses the end of a cycle is split there. With a duration of 5, a time of
        // 4.9 and a step of 0.3, the first pass covers 0.1 and the second covers 0.2 of the next
        // cycle.
        const float span = std::min(remaining, duration - _time);
        const float end = _time + span;
        for (const ParticleBurst& burst : Bursts) {
            // The start of the span counts and its end does not, so a burst on the border of two
            // steps fires once. A burst at time 0 fires in the first step of each cycle.
            if (burst.Time >= _time && burst.Time < end) Emit(burst.Count);
        }
        // Carries fractions of a particle between steps, so slow rates work at high frame rates.
        // At 10 a second and steps of 0.016, each adds 0.16; the seventh reaches 1.12, emits one
        // and keeps 0.12.
        _emissionDebt += std::max(RateOverTime, 0.0f) * span;
        const auto due = static_cast<int>(_emissionDebt);
        _emissionDebt -= static_cast<float>(due);
        Emit(due);
        _time = end;
        remaining -= span;
        if (_time >= duration) {
            _time = 0;
            // This also ends the loop, so what remains of the step emits nothing.
            if (!Looping) _isEmitting = false;
        }
    }
}

std::optional<Bounds> ParticleSystem::WorldBounds() const {
    if (_count == 0) return std::nullopt;
    const bool local = Space == SimulationSpace::Local;
    const Mat4& toWorld = GetTransform().LocalToWorld();
    // The length of the matrix's first column is the object's scale along x, and it stands for all
    // axes. `SubmitPicture` measures sizes in the same way, so the two must change together.
    const float scale = local ? glm::length(Vec3(toWorld[0])) : 1;
    float largest = 0;
    Bounds bounds;
    for (std::size_t i = 0; i < _count; ++i) {
        const Particle& particle = _particles[i];
        const Vec3 at = local ? Vec3(toWorld * Vec4(particle.Position, 1)) : particle.Position;
        // The box starts as a point at the first particle, so that its default position has no
        // part in the result.
        if (i == 0) bounds = {at, Vec3(0)};
        bounds.Encapsulate(at);
        largest = std::max(largest, std::abs(particle.Size));
    }
    // Sizes change over life; the largest start size times the largest the ramp reaches covers them all.
    float growth = 1;
    // Starting from 1, a ramp that stays below 1 does not shrink the box.
    for (const Ramp::Key& key : SizeOverLifetime.Keys) growth = std::max(growth, std::abs(key.Value));
    // Half the diagonal of a square is about 0.71 of its side, so 0.75 of the size covers a quad
    // turned to any angle.
    bounds.Extents += Vec3(largest * growth * scale * 0.75f);
    return bounds;
}

void ParticleSystem::Submit(DrawList& list, const RenderView& view) {
    if (_count == 0) return;
    if (Sprites.empty()) {
        SubmitPicture(list, view, ParticleSprite.get(), 0);
        return;
    }
    // Each picture gets a mesh of its own, because a mesh is added with a single texture.
    for (std::size_t picture = 0; picture < Sprites.size(); ++picture) {
        SubmitPicture(list, view, Sprites[picture].get(), picture);
    }
}

void ParticleSystem::SubmitPicture(DrawList& list, const RenderView& view, const Sprite* sprite, std::size_t picture) {
    // A particle whose picture is no longer in the list shows the first.
    const auto shows = [&](const Particle& particle) {
        // With three sprites in the list, a particle that holds picture 4 is drawn in the pass for
        // picture 0.
        return Sprites.empty() || (particle.Picture < Sprites.size() ? particle.Picture : 0) == picture;
    };
    // The mesh is requested at its exact size, so the quads are counted beforehand. The loop that
    // fills it must use the same test, or it would write too many or leave some unfilled.
    std::size_t quads = 0;
    for (std::size_t i = 0; i < _count; ++i) quads += shows(_particles[i]) ? 1 : 0;
    if (quads == 0) return;

    // How much darker a piece of paper is when it is seen edge-on.
    constexpr float edgeShade = 0.35f;
    const bool local = Space == SimulationSpace::Local;
    const Mat4& toWorld = GetTransform().LocalToWorld();
    const float scale = local ? glm::length(Vec3(toWorld[0])) : 1;
    // The view's right and up, in world space, so that each quad faces it.
    const Vec3 right(view.View[0][0], view.View[1][0], view.View[2][0]);
    const Vec3 up(view.View[0][1], view.View[1][1], view.View[2][1]);
    const Texture* texture = sprite ? sprite->GetTexture().get() : nullptr;
    const Rect uv = sprite ? sprite->UvRect() : Rect{0, 0, 1, 1};
    // The longer side of the picture is the particle's size.
    Vec2 shape(1);
    // A picture of 200 by 100 texels gives (1, 0.5). The test also keeps an empty rectangle from
    // causing a division by zero; such a sprite stays square.
    if (sprite && sprite->TextureRect().width > 0 && sprite->TextureRect().height > 0) {
        const Vec2 texels = sprite->TextureRect().Size();
        shape = texels / std::max(texels.x, texels.y);
    }

    const DrawList::Mesh mesh = list.Add(MaterialOr(nullptr), texture, KeyFor(view), quads * 4, quads * 6);
    std::size_t quad = 0;
    for (std::size_t i = 0; i < _count; ++i) {
        const Particle& particle = _particles[i];
        if (!shows(particle)) continue;
        // From 0 up to but not including 1, since `Step` removes a particle once its age reaches
        // its lifetime.
        const float life = particle.Age / particle.Lifetime;
        const Vec3 center = local ? Vec3(toWorld * Vec4(particle.Position, 1)) : particle.Position;
        const float half = particle.Size * SizeOverLifetime.Evaluate(life) * scale * 0.5f;
        const float turn = glm::radians(particle.Rotation);
        // A flip of 0 gives full width, 0.25 gives 0, which is edge-on, and 0.5 gives -1, which
        // shows the picture mirrored, as from behind.
        const float width = std::cos(2 * std::numbers::pi_v<float> * particle.Flip);
        const Vec3 across = (right * std::cos(turn) + up * std::sin(turn)) * (half * shape.x * width);
        const Vec3 along = (up * std::cos(turn) - right * std::sin(turn)) * (half * shape.y);
        Color tint = particle.Tint * ColorOverLifetime.Evaluate(life);
        // Face-on, from either side, the light is 1; edge-on it is 0.65.
        const float light = 1 - edgeShade * (1 - std::abs(width));
        tint = {tint.r * light, tint.g * light, tint.b * light, tint.a};
        // Premultiplied last, so the shading and the ramp act on the straight colour.
        const Color32 color = Premultiply(tint);
        Vertex* v = &mesh.Vertices[quad * 4];
        // The corners go round the quad from its lower left. The last pair runs from 0 to 1 over
        // the quad itself, whatever part of the texture the sprite covers.
        v[0] = {center - across - along, uv.Min(), color, {0, 0}};
        v[1] = {center + across - along, {uv.x + uv.width, uv.y}, color, {1, 0}};
        v[2] = {center + across + along, uv.Max(), color, {1, 1}};
        v[3] = {center - across + along, {uv.x, uv.y + uv.height}, color, {0, 1}};
        const auto first = static_cast<std::uint32_t>(quad * 4);
        std::uint32_t* index = &mesh.Indices[quad * 6];
        // Two triangles share the diagonal from corner 0 to corner 2. For the fourth quad `first`
        // is 12, and the indices are 12, 13, 14, 12, 14, 15.
        for (const std::uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u}) *index++ = first + corner;
        ++quad;
    }
}

}  // namespace Engine
