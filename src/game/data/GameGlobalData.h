/// Values that live for the current run only, by key: the guest of the current or last visit ("CurGuestId", an
/// int) is the one in use. Nothing here is saved.
#pragma once

#include <any>
#include <string>
#include <string_view>

#include "game/Code.h"
#include "game/data/KeyedValues.h"

namespace Code {

class GameGlobalData {
public:
    /// Adds the key or replaces its value.
    void SetData(const std::string& key, std::any value) { _data.Set(key, std::move(value)); }

    /// Empty when the key is absent.
    std::any GetData(std::string_view key) const { return _data.Get(key); }

    /// The value as a `T`, or `defaultResult` when the key is absent. Throws `std::bad_any_cast` for a value of
    /// another type.
    template <class T>
    T GetData(std::string_view key, T defaultResult) const {
        return _data.Get(key, std::move(defaultResult));
    }

private:
    KeyedValues _data;
};

}  // namespace Code
