/// Searches of a fixed-length sequence: an array, a vector or a span.
#pragma once

#include <concepts>
#include <cstddef>
#include <ranges>

#include "core/extensions/Containers.h"

namespace Core::ArrayExtension {

/// The first element from index 0 that equals `res`, by the element's own `==` (so a null pointer matches a null
/// pointer). Without a match `result` is the value-initialised element (null or zero) and the answer false.
///
/// For an array of int the index form below is the one chosen, since both would fit.
template <IndexedList A>
    requires std::equality_comparable<std::ranges::range_value_t<A>> &&
             (!std::same_as<std::ranges::range_value_t<A>, int>)
bool TryFind(const A& array, const std::ranges::range_value_t<A>& res, std::ranges::range_value_t<A>& result) {
    for (std::size_t index = 0; index < std::ranges::size(array); ++index) {
        if (array[index] == res) {
            result = array[index];
            return true;
        }
    }
    result = std::ranges::range_value_t<A>{};
    return false;
}

/// The same search, giving the index of the match; 0 (not -1) when there is none.
template <IndexedList A>
    requires std::equality_comparable<std::ranges::range_value_t<A>>
bool TryFind(const A& array, const std::ranges::range_value_t<A>& res, int& result) {
    for (std::size_t index = 0; index < std::ranges::size(array); ++index) {
        if (array[index] == res) {
            result = static_cast<int>(index);
            return true;
        }
    }
    result = 0;
    return false;
}

}  // namespace Core::ArrayExtension
