/// The player's own dice, seeded with the run's seed. It is kept apart from the game's generator, so that the
/// player's choices do not shift the game's.
#pragma once

#include <cstdint>
#include <random>

namespace Autoplay {

class Chance {
public:
    explicit Chance(std::uint64_t seed) : _engine(seed) {}

    /// Uniform in [0, 1).
    float Value() { return std::uniform_real_distribution<float>(0, 1)(_engine); }
    /// Uniform in [min, max]; `min` when the range is empty.
    int Between(int min, int max) { return max <= min ? min : std::uniform_int_distribution<int>(min, max)(_engine); }
    float Between(float min, float max) { return max <= min ? min : min + (max - min) * Value(); }
    /// True with that probability.
    bool OneIn(float probability) { return Value() < probability; }
    /// An index into a container of that size, which must not be empty.
    std::size_t Pick(std::size_t size) { return static_cast<std::size_t>(Between(0, static_cast<int>(size) - 1)); }

private:
    std::mt19937_64 _engine;
};

}  // namespace Autoplay
