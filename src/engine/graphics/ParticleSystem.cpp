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
    return Random::Range(Min, Max);
}

void RandomColor::Reflect(TypeBuilder<RandomColor>& type) {
    type.Field("min", &RandomColor::Min).Field("max", &RandomColor::Max);
}

Color RandomColor::Pick() const {
    return LerpUnclamped(Min, Max, Random::Value());
}

void ParticleBurst::Reflect(TypeBuilder<ParticleBurst>& type) {
    type.Field("time", &ParticleBurst::Time).Field("count", &ParticleBurst::Count);
}

void ParticleSystem::Reflect(TypeBuilder<ParticleSystem>& type) {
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
        .Field("startColor", &ParticleSystem::StartColor)
        .Field("gravity", &ParticleSystem::Gravity)
        .Field("rateOverTime", &ParticleSystem::RateOverTime)
        .Field("bursts", &ParticleSystem::Bursts)
        .Field("colorOverLifetime", &ParticleSystem::ColorOverLifetime)
        .Field("sizeOverLifetime", &ParticleSystem::SizeOverLifetime)
        .Field("space", &ParticleSystem::Space)
        .Field("direction", &ParticleSystem::Direction)
        .Field("spreadAngle", &ParticleSystem::SpreadAngle)
        .Field("radius", &ParticleSystem::Radius)
        .Field("sprite", &ParticleSystem::ParticleSprite);
}

void ParticleSystem::Awake() {
    _particles.resize(static_cast<std::size_t>(std::max(MaxParticles, 0)));
    if (PlayOnAwake) Play();
}

void ParticleSystem::Update() {
    Simulate(Time::Delta());
}

void ParticleSystem::Play() {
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
    _isPaused = false;
    if (clear) Clear();
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
    const auto capacity = static_cast<std::size_t>(std::max(MaxParticles, 0));
    if (_particles.size() != capacity) _particles.resize(capacity);
    if (_count >= capacity) return;

    const float angle = Random::Range(0.0f, 2 * std::numbers::pi_v<float>);
    const float reach = Radius * std::sqrt(Random::Value());
    Vec3 position(std::cos(angle) * reach, std::sin(angle) * reach, 0);
    const float turn = glm::radians(Random::Range(-SpreadAngle, SpreadAngle));
    const Vec3 direction = glm::length(Direction) > 0 ? glm::normalize(Direction) : Vec3(0, 1, 0);
    Vec3 velocity(direction.x * std::cos(turn) - direction.y * std::sin(turn),
                  direction.x * std::sin(turn) + direction.y * std::cos(turn), direction.z);
    velocity *= StartSpeed.Pick();
    if (Space == SimulationSpace::World) {
        const Mat4& toWorld = GetTransform().LocalToWorld();
        position = Vec3(toWorld * Vec4(position, 1));
        velocity = Vec3(toWorld * Vec4(velocity, 0));
    }

    Particle& particle = _particles[_count++];
    particle.Position = position;
    particle.Velocity = velocity;
    particle.Age = 0;
    particle.Lifetime = std::max(StartLifetime.Pick(), 1e-4f);
    particle.Size = StartSize.Pick();
    particle.Rotation = StartRotation.Pick();
    particle.AngularVelocity = AngularVelocity.Pick();
    particle.Tint = StartColor.Pick();
}

void ParticleSystem::Simulate(float seconds) {
    if (_isPaused || seconds <= 0) return;
    Step(seconds);
}

void ParticleSystem::Step(float seconds) {
    // Gravity acts in world space; a local system feels it turned into its own axes.
    const Vec3 gravity = Space == SimulationSpace::World
                             ? Gravity
                             : Vec3(glm::inverse(GetTransform().LocalToWorld()) * Vec4(Gravity, 0));
    for (std::size_t i = 0; i < _count;) {
        Particle& particle = _particles[i];
        particle.Age += seconds;
        if (particle.Age >= particle.Lifetime) {
            particle = _particles[--_count];
            continue;
        }
        particle.Velocity += gravity * seconds;
        particle.Position += particle.Velocity * seconds;
        particle.Rotation += particle.AngularVelocity * seconds;
        ++i;
    }

    const float duration = std::max(Duration, 1e-3f);
    float remaining = seconds;
    while (_isEmitting && remaining > 0) {
        const float span = std::min(remaining, duration - _time);
        const float end = _time + span;
        for (const ParticleBurst& burst : Bursts) {
            if (burst.Time >= _time && burst.Time < end) Emit(burst.Count);
        }
        _emissionDebt += std::max(RateOverTime, 0.0f) * span;
        const auto due = static_cast<int>(_emissionDebt);
        _emissionDebt -= static_cast<float>(due);
        Emit(due);
        _time = end;
        remaining -= span;
        if (_time >= duration) {
            _time = 0;
            if (!Looping) _isEmitting = false;
        }
    }
}

std::optional<Bounds> ParticleSystem::WorldBounds() const {
    if (_count == 0) return std::nullopt;
    const bool local = Space == SimulationSpace::Local;
    const Mat4& toWorld = GetTransform().LocalToWorld();
    const float scale = local ? glm::length(Vec3(toWorld[0])) : 1;
    float largest = 0;
    Bounds bounds;
    for (std::size_t i = 0; i < _count; ++i) {
        const Particle& particle = _particles[i];
        const Vec3 at = local ? Vec3(toWorld * Vec4(particle.Position, 1)) : particle.Position;
        if (i == 0) bounds = {at, Vec3(0)};
        bounds.Encapsulate(at);
        largest = std::max(largest, std::abs(particle.Size));
    }
    // Sizes change over life; the largest start size times the largest the ramp reaches covers them all.
    float growth = 1;
    for (const Ramp::Key& key : SizeOverLifetime.Keys) growth = std::max(growth, std::abs(key.Value));
    bounds.Extents += Vec3(largest * growth * scale * 0.75f);
    return bounds;
}

void ParticleSystem::Submit(DrawList& list, const RenderView& view) {
    if (_count == 0) return;
    const bool local = Space == SimulationSpace::Local;
    const Mat4& toWorld = GetTransform().LocalToWorld();
    const float scale = local ? glm::length(Vec3(toWorld[0])) : 1;
    // The view's right and up, in world space, so that each quad faces it.
    const Vec3 right(view.View[0][0], view.View[1][0], view.View[2][0]);
    const Vec3 up(view.View[0][1], view.View[1][1], view.View[2][1]);
    const Texture* texture = ParticleSprite ? ParticleSprite->GetTexture().get() : nullptr;
    const Rect uv = ParticleSprite ? ParticleSprite->UvRect() : Rect{0, 0, 1, 1};

    const DrawList::Mesh mesh = list.Add(MaterialOr(nullptr), texture, KeyFor(view), _count * 4, _count * 6);
    for (std::size_t i = 0; i < _count; ++i) {
        const Particle& particle = _particles[i];
        const float life = particle.Age / particle.Lifetime;
        const Vec3 center = local ? Vec3(toWorld * Vec4(particle.Position, 1)) : particle.Position;
        const float half = particle.Size * SizeOverLifetime.Evaluate(life) * scale * 0.5f;
        const float turn = glm::radians(particle.Rotation);
        const Vec3 across = (right * std::cos(turn) + up * std::sin(turn)) * half;
        const Vec3 along = (up * std::cos(turn) - right * std::sin(turn)) * half;
        const Color32 color = Premultiply(particle.Tint * ColorOverLifetime.Evaluate(life));
        Vertex* v = &mesh.Vertices[i * 4];
        v[0] = {center - across - along, uv.Min(), color, {0, 0}};
        v[1] = {center + across - along, {uv.x + uv.width, uv.y}, color, {1, 0}};
        v[2] = {center + across + along, uv.Max(), color, {1, 1}};
        v[3] = {center - across + along, {uv.x, uv.y + uv.height}, color, {0, 1}};
        const auto first = static_cast<std::uint32_t>(i * 4);
        std::uint32_t* index = &mesh.Indices[i * 6];
        for (const std::uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u}) *index++ = first + corner;
    }
}

}  // namespace Engine
