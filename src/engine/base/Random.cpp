#include "engine/base/Random.h"

#include <array>

namespace Engine {

namespace {

/// xoshiro256**: small, fast, and good enough for play; seeded through splitmix64 so that any seed works.
struct Generator {
    std::array<std::uint64_t, 4> state{};

    explicit Generator(std::uint64_t seed) { Reseed(seed); }

    void Reseed(std::uint64_t seed) {
        for (std::uint64_t& word : state) {
            seed += 0x9e3779b97f4a7c15ULL;
            std::uint64_t z = seed;
            z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
            z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
            word = z ^ (z >> 31);
        }
    }

    static std::uint64_t Rotate(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

    std::uint64_t Next() {
        const std::uint64_t result = Rotate(state[1] * 5, 7) * 9;
        const std::uint64_t t = state[1] << 17;
        state[2] ^= state[0];
        state[3] ^= state[1];
        state[1] ^= state[2];
        state[0] ^= state[3];
        state[2] ^= t;
        state[3] = Rotate(state[3], 45);
        return result;
    }
};

Generator generator{1};

}  // namespace

void Random::Seed(std::uint64_t seed) {
    generator.Reseed(seed);
}

std::uint32_t Random::Bits() {
    return static_cast<std::uint32_t>(generator.Next() >> 32);
}

float Random::Value() {
    // 24 bits fill a float's mantissa exactly, so the result never rounds up to 1.
    return static_cast<float>(Bits() >> 8) * 0x1.0p-24f;
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // Multiply-and-shift with rejection of the biased low end (Lemire), so every value is equally likely.
    std::uint64_t product = static_cast<std::uint64_t>(Bits()) * span;
    if (static_cast<std::uint32_t>(product) < span) {
        const std::uint32_t threshold = static_cast<std::uint32_t>((0x100000000ULL - span) % span);
        while (static_cast<std::uint32_t>(product) < threshold) product = static_cast<std::uint64_t>(Bits()) * span;
    }
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(product >> 32));
}

float Random::Range(float min, float max) {
    if (!(max > min)) return min;
    const float value = min + (max - min) * Value();
    return value < max ? value : min;
}

}  // namespace Engine
