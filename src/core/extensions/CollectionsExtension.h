/// Walks, merges and emptiness tests for sequences, lists and dictionaries, in place of hand-written loops.
///
/// Every function takes the container it works on first. The forms that return it do so for chaining: an lvalue
/// comes back as the same object, a temporary is moved out. Main thread only.
#pragma once

#include <concepts>
#include <functional>
#include <ranges>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include <fmt/format.h>

#include "core/extensions/Containers.h"
#include "engine/base/Error.h"

namespace Core::CollectionsExtension {

/// Calls `action` with every element, in the sequence's own order; a dictionary gives its (key, value) pairs. The
/// action must not add or remove elements: the walk runs on the container's own iterators.
template <std::ranges::input_range R, class Action>
    requires std::invocable<Action&, std::ranges::range_reference_t<R>>
R ForEach(R&& self, Action action) {
    for (auto&& element : self) std::invoke(action, element);
    return std::forward<R>(self);
}

/// Calls `action` with the key and the value of every entry, in the dictionary's order.
template <class M, class Action>
    requires Dictionary<std::remove_cvref_t<M>> &&
             std::invocable<Action&, const typename std::remove_cvref_t<M>::key_type&, MappedReference<M>> &&
             (!std::invocable<Action&, std::ranges::range_reference_t<M>>)
void ForEach(M&& dict, Action action) {
    for (auto at = std::ranges::begin(dict); at != std::ranges::end(dict); ++at) {
        std::invoke(action, at->first, MappedAt(at));
    }
}

/// Calls `action` with i and a copy of the element at i, for i = 0, 1, ... while i is below the count, which is
/// read again before every call: elements that the action appends are visited too. The copy stays valid whatever
/// the action does to the list.
template <class L, class Action>
    requires IndexedList<std::remove_cvref_t<L>> && std::copy_constructible<std::ranges::range_value_t<L>> &&
             std::invocable<Action&, int, const std::ranges::range_value_t<L>&>
void ForEach(L&& list, Action action) {
    for (std::size_t index = 0; index < std::ranges::size(list); ++index) {
        const std::ranges::range_value_t<L> element = list[index];
        std::invoke(action, static_cast<int>(index), element);
    }
}

/// Calls `action` with a copy of each element from the last to the first. The count is read once, so the action may
/// remove the element it is given or any after it; removing one before it fails with std::out_of_range.
template <class L, class Action>
    requires IndexedList<std::remove_cvref_t<L>> && std::copy_constructible<std::ranges::range_value_t<L>> &&
             std::invocable<Action&, const std::ranges::range_value_t<L>&>
L ForEachReverse(L&& selfList, Action action) {
    for (std::size_t index = std::ranges::size(selfList); index-- > 0;) {
        if (index >= std::ranges::size(selfList)) throw std::out_of_range("The list lost elements during its walk");
        const std::ranges::range_value_t<L> element = selfList[index];
        std::invoke(action, element);
    }
    return std::forward<L>(selfList);
}

namespace Detail {

template <class M>
void MergeInto(M& result, const M& more) {
    for (const auto& [key, value] : more) {
        auto known = result.find(key);
        if (known == result.end()) {
            result.emplace(key, value);
        } else if (!(MappedAt(known) == value)) {
            if constexpr (fmt::is_formattable<typename M::key_type>::value) {
                throw Engine::Error("An item with the same key has already been added. Key: {}", key);
            } else {
                throw Engine::Error("An item with the same key has already been added");
            }
        }
    }
}

}  // namespace Detail

/// The union of the dictionaries' entries, the receiver's first and then each further one's new entries in its
/// order. An entry equal in key and value to one already there is taken once; the same key with another value
/// throws and changes nothing. With no further dictionary this is the receiver itself, not a copy.
template <Dictionary M, std::same_as<M>... More>
    requires std::equality_comparable<typename M::mapped_type>
decltype(auto) Merge(const M& dictionary, const More&... dictionaries) {
    if constexpr (sizeof...(More) == 0) {
        return (dictionary);
    } else {
        M result = dictionary;
        (Detail::MergeInto(result, dictionaries), ...);
        return result;
    }
}

/// Adds the entries of `addInDict` in its order. A key that `dict` holds already gets the new value only when
/// `isOverride` is set.
template <Dictionary M, Dictionary From>
    requires std::same_as<typename M::key_type, typename From::key_type> &&
             std::same_as<typename M::mapped_type, typename From::mapped_type>
void AddRange(M& dict, const From& addInDict, bool isOverride = false) {
    for (const auto& [key, value] : addInDict) {
        if (isOverride) {
            dict.insert_or_assign(key, value);
        } else {
            dict.try_emplace(key, value);
        }
    }
}

/// True when the collection holds no element.
template <std::ranges::range R>
bool IsNullOrEmpty(const R& collection) {
    if constexpr (std::ranges::sized_range<const R>) {
        return std::ranges::size(collection) == 0;
    } else {
        return std::ranges::begin(collection) == std::ranges::end(collection);
    }
}

/// A pointer, smart pointer or optional that may hold a collection: true when it holds none or an empty one.
template <class P>
    requires(!std::ranges::range<P>) && requires(const P& collection) {
        static_cast<bool>(collection);
        { *collection } -> std::ranges::range;
    }
bool IsNullOrEmpty(const P& collection) {
    return !collection || IsNullOrEmpty(*collection);
}

template <class C>
    requires requires(const C& collection) { IsNullOrEmpty(collection); }
bool IsNotNullAndEmpty(const C& collection) {
    return !IsNullOrEmpty(collection);
}

}  // namespace Core::CollectionsExtension
