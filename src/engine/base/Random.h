/// The one seeded generator: the same seed and the same input give the same game.
#pragma once

#include <cstdint>

namespace Engine::Random {

void Seed(std::uint64_t seed);
std::uint32_t Bits();
/// Uniform in [0, 1).
float Value();
/// Uniform in [min, max); `min` when the range is empty.
int Range(int min, int max);
float Range(float min, float max);

}  // namespace Engine::Random
