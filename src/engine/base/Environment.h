/// Where this launch keeps its files, and the settings laid over the configuration assets. A service.
#pragma once

#include <string>

#include "engine/base/Files.h"
#include "engine/base/Json.h"

namespace Engine {

struct Environment {
    /// The baked content: resources/ (needed before the package is up), loose/ and package/.
    Path ContentDir;
    /// Saves, album, preferences and logs.
    Path DataDir;
    /// Downloaded content and whatever else may be lost.
    Path CacheDir;
    /// The device's picture gallery.
    Path PicturesDir;
    /// {"asset name": {"field": value}}.
    Json Settings = Json::object();
    /// The clock is stepped rather than real, so work done on other threads must be waited for at a fixed frame.
    bool IsStepped = true;

    /// Everything under one folder, with the content that lies beside the running program.
    static Environment Under(const Path& dataDir);

    /// The fields of resources/<name>.json with the settings laid over them. Throws when the asset is missing.
    Json ReadConfig(const std::string& name) const;
    /// The same, except that a missing asset counts as one without fields: for configurations whose code holds
    /// their defaults.
    Json ReadOptionalConfig(const std::string& name) const;
};

}  // namespace Engine
