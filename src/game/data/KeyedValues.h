/// Values of any type by text key: the run's own values and the scene data keep theirs in one.
#pragma once

#include <any>
#include <map>
#include <string>
#include <string_view>

namespace Code {

class KeyedValues {
public:
    /// Adds the key or replaces its value.
    void Set(const std::string& key, std::any value) { _values[key] = std::move(value); }

    /// Empty when the key is absent.
    std::any Get(std::string_view key) const {
        const auto found = _values.find(key);
        return found == _values.end() ? std::any() : found->second;
    }

    /// The value as a `T`, or `defaultResult` when the key is absent. Throws `std::bad_any_cast` for a value of
    /// another type.
    template <class T>
    T Get(std::string_view key, T defaultResult) const {
        const auto found = _values.find(key);
        return found == _values.end() ? std::move(defaultResult) : std::any_cast<T>(found->second);
    }

    void Clear() { _values.clear(); }

private:
    std::map<std::string, std::any, std::less<>> _values;
};

}  // namespace Code
