/*
 * Derives a run's folders from the program's location and the data folder, and reads configuration
 * assets as JSON maps. Fields from the file come first, then those in `Settings` replace them.
 * Required and optional reads share one function and differ only when the file is missing.
 */
#include "engine/base/Environment.h"

#include "engine/base/Error.h"

namespace Engine {

Environment Environment::Under(const Path& dataDir) {
    Environment environment;
    // Programs live in <build>/bin, and the baked content beside that folder.
    std::error_code failure;
    const Path program = std::filesystem::read_symlink("/proc/self/exe", failure);
    // A program at /b/bin/app gives /b/content. If the link cannot be read, `ContentDir` keeps its
    // default.
    if (!failure) environment.ContentDir = program.parent_path().parent_path() / "content";
    environment.DataDir = dataDir;
    environment.CacheDir = dataDir / "cache";
    environment.PicturesDir = dataDir / "Pictures";
    return environment;
}

namespace {

Json ReadConfigAsset(const Environment& environment, const std::string& name, bool isOptional) {
    const Path file = environment.ContentDir / "resources" / (name + ".json");
    std::error_code failure;
    Json fields = Json::object();
    // With an error code this returns false instead of throwing, so a file that cannot be examined
    // counts as missing.
    if (std::filesystem::is_regular_file(file, failure)) {
        try {
            fields = Json::parse(Files::Read(file));
        } catch (const Json::exception& damage) {
            throw Error("the configuration asset {} cannot be read from {}: {}", name, file.string(), damage.what());
        }
        if (!fields.is_object()) throw Error("the configuration asset {} in {} is not a map", name, file.string());
    } else if (!isOptional) {
        throw Error("the configuration asset {} is missing: there is no {}", name, file.string());
    }
    if (const auto it = environment.Settings.find(name); it != environment.Settings.end()) {
        if (!it->is_object()) throw Error("the settings for {} must be a map of fields", name);
        // Replaces whole top-level fields without merging deeper: {"a": {"x": 1, "y": 2}} overlaid
        // with {"a": {"x": 3}} loses y. It also applies without a file, so an optional asset can
        // consist of settings alone.
        for (auto field = it->begin(); field != it->end(); ++field) fields[field.key()] = *field;
    }
    return fields;
}

}  // namespace

Json Environment::ReadConfig(const std::string& name) const {
    return ReadConfigAsset(*this, name, false);
}

Json Environment::ReadOptionalConfig(const std::string& name) const {
    return ReadConfigAsset(*this, name, true);
}

}  // namespace Engine
