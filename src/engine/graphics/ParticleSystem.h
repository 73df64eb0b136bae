/// Emits, moves and draws small sprites that live for a while: sparkles, bubbles, dust, paper. Particles start at
/// the object with randomly picked speed, size, colour, rotation and picture, fall with gravity against the air's
/// drag, may turn over like paper, and change colour and size over their life. Randomness comes from the engine's
/// generator and time from its clock, so a seed replays a run.
///
/// They are drawn as quads facing the view, in their picture's proportions, tinted premultiplied; give the renderer
/// the "Additive" material for light that adds up.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/FieldCodec.h"
#include "engine/graphics/Gradient.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Sprite.h"

namespace Engine {

/// A number picked uniformly between two bounds.
struct RandomRange {
    float Min = 0;
    float Max = 0;

    static void Reflect(TypeBuilder<RandomRange>& type);

    RandomRange() = default;
    RandomRange(float value) : Min(value), Max(value) {}
    RandomRange(float min, float max) : Min(min), Max(max) {}

    float Pick() const;
};

/// A colour picked between two, along the straight line from one to the other, or one of a palette.
struct RandomColor {
    Color Min;
    Color Max;
    /// When there are any, each pick is one of these, all equally likely, and the bounds are not used.
    std::vector<Color> Palette;

    static void Reflect(TypeBuilder<RandomColor>& type);

    RandomColor() = default;
    RandomColor(Color value) : Min(value), Max(value) {}
    RandomColor(Color min, Color max) : Min(min), Max(max) {}

    Color Pick() const;
};

/// A range is read from one number (both bounds), from [min, max] or from its fields; a colour from one colour
/// (both bounds) or from its fields.
template <>
struct FieldCodec<RandomRange> : CopiedByValue<RandomRange> {
    static void Read(const Json& json, RandomRange& value, ReadContext& context);
    static Json Write(const RandomRange& value);
};
template <>
struct FieldCodec<RandomColor> : CopiedByValue<RandomColor> {
    static void Read(const Json& json, RandomColor& value, ReadContext& context);
    static Json Write(const RandomColor& value);
};

/// That many particles at once, `Time` seconds into each cycle.
struct ParticleBurst {
    float Time = 0;
    int Count = 10;

    static void Reflect(TypeBuilder<ParticleBurst>& type);
};

/// Where live particles are kept: moving with the object, or left where they were emitted.
enum class SimulationSpace { Local, World };

class ParticleSystem final : public Renderer {
public:
    static void Reflect(TypeBuilder<ParticleSystem>& type);

    // The settings, read whenever they are used: a change takes effect for the next particles.

    /// Seconds in one cycle of emission.
    float Duration = 5;
    bool Looping = true;
    bool PlayOnAwake = true;
    /// New particles beyond this many live ones are not emitted.
    int MaxParticles = 1000;
    /// Seconds.
    RandomRange StartLifetime = 5;
    /// World units a second, along the emission direction.
    RandomRange StartSpeed = 5;
    /// World units across.
    RandomRange StartSize = 1;
    /// Degrees about the view direction.
    RandomRange StartRotation = 0;
    /// Degrees a second.
    RandomRange AngularVelocity = 0;
    /// Turns a second about the quad's own upright axis, as a falling piece of paper turns over: its width swings
    /// through zero, and it darkens as it is seen edge-on.
    RandomRange FlipRate = 0;
    RandomColor StartColor;
    /// World units a second squared.
    Vec3 Gravity{0};
    /// The part of its speed that a particle loses each second to the air (0 keeps it all): particles that burst
    /// out slow down, and falling ones reach the speed at which drag and gravity balance.
    float Drag = 0;
    /// Particles a second.
    float RateOverTime = 10;
    std::vector<ParticleBurst> Bursts;
    /// Multiplied with the start colour and size over each particle's life.
    Gradient ColorOverLifetime;
    Ramp SizeOverLifetime;
    SimulationSpace Space = SimulationSpace::Local;
    /// In the object's space; particles leave within `SpreadAngle` degrees of it, on the x-y plane.
    Vec3 Direction{0, 1, 0};
    float SpreadAngle = 25;
    /// Particles start within this distance of the object's origin, on its x-y plane.
    float Radius = 0;
    /// Null draws plain squares.
    std::shared_ptr<Engine::Sprite> ParticleSprite;
    /// When there are any, each particle shows one of them, picked at random, in place of `ParticleSprite`.
    std::vector<std::shared_ptr<Engine::Sprite>> Sprites;

    /// Starts emitting from the beginning of a cycle, or goes on after `Pause`.
    void Play();
    /// Stops emitting; the live particles play out unless they are cleared.
    void Stop(bool clear = false);
    void Pause() { _isPaused = true; }
    /// Removes the live particles.
    void Clear() { _count = 0; }
    /// Emitting, or particles still alive.
    bool IsAlive() const { return _isEmitting || _count > 0; }
    bool IsPlaying() const { return _isEmitting && !_isPaused; }
    bool IsEmitting() const { return _isEmitting; }
    int ParticleCount() const { return static_cast<int>(_count); }
    /// Seconds into the current cycle.
    float PlaybackTime() const { return _time; }

    /// Emits that many at once, playing or not.
    void Emit(int count);
    /// Advances the simulation by that many seconds: what each frame does with the frame's time.
    void Simulate(float seconds);

    std::optional<Bounds> WorldBounds() const override;
    void Submit(DrawList& list, const RenderView& view) override;

protected:
    void Awake() override;
    void Update() override;

private:
    struct Particle {
        Vec3 Position;
        Vec3 Velocity;
        float Age;
        float Lifetime;
        float Size;
        float Rotation;
        float AngularVelocity;
        /// Turns about its upright axis, and turns a second.
        float Flip;
        float FlipRate;
        Color Tint;
        /// Into `Sprites`.
        std::uint32_t Picture;
    };

    void EmitOne();
    void Step(float seconds);
    /// The quads of the particles that show `picture`, or of all of them when `Sprites` is empty.
    void SubmitPicture(DrawList& list, const RenderView& view, const Sprite* sprite, std::size_t picture);

    std::vector<Particle> _particles;
    std::size_t _count = 0;
    float _time = 0;
    float _emissionDebt = 0;
    bool _isEmitting = false;
    bool _isPaused = false;
};

}  // namespace Engine
