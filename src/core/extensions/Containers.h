/// The kinds of container that the extensions take: any standard container, or one that looks like it.
#pragma once

#include <concepts>
#include <cstddef>
#include <ranges>
#include <type_traits>

namespace Core {

/// Unique keys to values, walked as (key, value) pairs in its own order: std::map, std::unordered_map,
/// tsl::ordered_map.
template <class M>
concept Dictionary = std::ranges::forward_range<M> && requires {
    typename M::key_type;
    typename M::mapped_type;
} && requires(M& dict, const typename M::key_type& key) {
    dict.find(key);
    dict.erase(key);
};

/// The value of a dictionary's entry as a walk hands it out: writable unless the dictionary is const.
template <class M>
using MappedReference =
    std::conditional_t<std::is_const_v<std::remove_reference_t<M>>, const typename std::remove_cvref_t<M>::mapped_type&,
                       typename std::remove_cvref_t<M>::mapped_type&>;

/// The value at a dictionary's iterator. Ordered maps keep their pairs const and hand the value out on its own.
template <class Iterator>
decltype(auto) MappedAt(Iterator&& at) {
    if constexpr (requires { at.value(); }) {
        return at.value();
    } else {
        return (at->second);
    }
}

/// Any container that removes by key: a dictionary or a set.
template <class C>
concept Associative = requires(C& container, const typename C::key_type& key) { container.erase(key); };

/// A sequence read by position with a current count: a vector, deque, array or span.
template <class L>
concept IndexedList = std::ranges::random_access_range<L> && std::ranges::sized_range<L> && !Dictionary<L> &&
                      requires(L& list, std::size_t index) { list[index]; };

/// One from which elements can be taken out.
template <class L>
concept ShrinkableList = IndexedList<L> && requires(L& list) { list.erase(list.begin()); };

}  // namespace Core
