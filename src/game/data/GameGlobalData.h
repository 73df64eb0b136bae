/// Values that live for the current run only, by key: the guest of the current or last visit ("CurGuestId", an
/// int) is the one in use. Nothing here is saved.
#pragma once

#include <any>
#include <map>
#include <string>
#include <string_view>

#include "game/Code.h"

namespace Code {

class GameGlobalData {
public:
    /// Adds the key or replaces its value.
    void SetData(const std::string& key, std::any value) { _data[key] = std::move(value); }

    /// Empty when the key is absent.
    std::any GetData(std::string_view key) const {
        const auto found = _data.find(key);
        return found == _data.end() ? std::any() : found->second;
    }

    /// The value as a `T`, or `defaultResult` when the key is absent. Throws `std::bad_any_cast` for a value of
    /// another type.
    template <class T>
    T GetData(std::string_view key, T defaultResult) const {
        const auto found = _data.find(key);
        return found == _data.end() ? std::move(defaultResult) : std::any_cast<T>(found->second);
    }

private:
    std::map<std::string, std::any, std::less<>> _data;
};

}  // namespace Code
