/// Random picks from a list, drawn with the engine's shared generator.
#pragma once

#include <cstddef>
#include <iterator>
#include <ranges>
#include <stdexcept>
#include <utility>

#include "core/extensions/Containers.h"
#include "engine/base/Random.h"

namespace Core::ListExtension {

namespace Detail {

inline std::size_t RandomIndex(std::size_t count) {
    if (count == 0) throw std::out_of_range("A random item was asked of an empty list");
    return static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(count)));
}

}  // namespace Detail

/// A copy of the element at an index drawn uniformly from [0, count). Throws std::out_of_range for an empty list.
template <IndexedList L>
std::ranges::range_value_t<L> GetRandomItem(const L& list) {
    return list[Detail::RandomIndex(std::ranges::size(list))];
}

/// Draws the index the same way and takes that element out; the later ones move down by one.
template <ShrinkableList L>
std::ranges::range_value_t<L> GetAndRemoveRandomItem(L& list) {
    const auto at =
        std::ranges::begin(list) + static_cast<std::ptrdiff_t>(Detail::RandomIndex(std::ranges::size(list)));
    std::ranges::range_value_t<L> item = std::move(*at);
    list.erase(at);
    return item;
}

}  // namespace Core::ListExtension
