#include "engine/services/Preferences.h"

#include <limits>

#include "engine/base/Environment.h"
#include "engine/base/Error.h"
#include "engine/base/FieldCodec.h"
#include "engine/base/Service.h"
#include "engine/scene/Runtime.h"

namespace Engine {

namespace {

bool IsInt(const Json& value) {
    if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= std::numeric_limits<int>::max();
    if (!value.is_number_integer()) return false;
    const auto number = value.get<std::int64_t>();
    return number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
}

Json Decode(BytesView content) {
    Json values = Json::parse(content);
    if (!values.is_object()) throw Error("it holds no map of keys");
    for (auto it = values.begin(); it != values.end(); ++it) {
        if (!IsInt(*it) && !it->is_number_float() && !it->is_string()) {
            throw Error("\"{}\" holds neither a whole number, a number nor a text", it.key());
        }
    }
    return values;
}

}  // namespace

Preferences::Preferences() : Preferences(Service<Environment>().DataDir / "preferences.json", FileSystem::Disk()) {
    Runtime& runtime = Runtime::Current();
    runtime.PauseChanged.Connect(_notices, [this](bool paused) {
        if (paused) SaveOrLog();
    });
    runtime.Quitting.Connect(_notices, [this] { SaveOrLog(); });
}

Preferences::Preferences(Path file, std::shared_ptr<FileSystem> files)
    : _files(std::move(files)), _file(*_files, std::move(file), Decode) {
    if (std::optional<Json> values = _file.Read()) _values = std::move(*values);
}

bool Preferences::HasKey(std::string_view key) const {
    return Find(key) != nullptr;
}

void Preferences::DeleteKey(std::string_view key) {
    const auto found = _values.find(std::string(key));
    if (found == _values.end()) return;
    _values.erase(found);
    _isChanged = true;
}

void Preferences::DeleteAll() {
    if (_values.empty()) return;
    _values = Json::object();
    _isChanged = true;
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const Json* value = Find(key);
    return value && IsInt(*value) ? value->get<int>() : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    const Json* value = Find(key);
    return value && value->is_number_float() ? value->get<float>() : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const Json* value = Find(key);
    return value && value->is_string() ? value->get<std::string>() : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    // Written with a fraction even when whole, so that it reads back as a number rather than a whole number.
    Set(key, static_cast<double>(WriteValue(value).get<double>()));
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void Preferences::Save() {
    if (!_isChanged) return;
    _file.Write(_values.dump(2));
    _isChanged = false;
}

const Json* Preferences::Find(std::string_view key) const {
    const auto found = _values.find(std::string(key));
    return found == _values.end() ? nullptr : &*found;
}

void Preferences::Set(std::string_view key, Json value) {
    const std::string name(key);
    if (const Json* old = Find(name); old && *old == value && old->type() == value.type()) return;
    _values[name] = std::move(value);
    _isChanged = true;
}

void Preferences::SaveOrLog() {
    try {
        Save();
    } catch (const std::exception& failure) {
        Log::Error("the preferences cannot be saved: {}", failure.what());
    }
}

}  // namespace Engine
