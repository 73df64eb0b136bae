/// Removal from a dictionary or set that is quiet when the key is not there.
#pragma once

#include "core/extensions/Containers.h"

namespace Core::DictionaryExtension {

/// Removes the entry of `key` when there is one; does nothing otherwise.
template <Associative C>
void TryRemove(C& dict, const typename C::key_type& key) {
    if (const auto entry = dict.find(key); entry != dict.end()) dict.erase(entry);
}

}  // namespace Core::DictionaryExtension
