/*
 * Loads the settings and derives two values from them on each call: the range-checked key byte and
 * the address of the content folder.
 */
#include "core/resources/ResConfigSO.h"

#include <algorithm>
#include <cctype>

#include "engine/base/Error.h"
#include "engine/base/TypeBuilder.h"

namespace Core {

ResConfigSO ResConfigSO::Load() {
    return LoadConfig<ResConfigSO>(AssetName);
}

std::uint8_t ResConfigSO::BundleKey() const {
    // The field is an int so that a number too large for a byte is caught here: cast unchecked,
    // 256 would become 0, and an exclusive-or with 0 changes nothing.
    if (_bundleKey < 1 || _bundleKey > 255) {
        throw Error(
            "ResConfigSO must give \"bundleKey\": the byte, from 1 to 255, that audio bundles are scrambled "
            "with");
    }
    return static_cast<std::uint8_t>(_bundleKey);
}

std::string ResConfigSO::HostServerURL(ContentPlatform platform) const {
    const char* folder = "/CDN/PC/";
    switch (platform) {
        case ContentPlatform::Android:
            folder = "/CDN/Android/";
            break;
        case ContentPlatform::IPhone:
            folder = "/CDN/IPhone/";
            break;
        case ContentPlatform::WebGL:
            folder = "/CDN/WebGL/";
            break;
        case ContentPlatform::PC:
            break;
    }
    std::string version = _packageVersion;
    // Only the version is lowered, so "V1.0" ends the address as "v1.0". The lambda takes an
    // unsigned char because `std::tolower` is undefined for negative values.
    std::transform(version.begin(), version.end(), version.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // The folder brings its own slash at both ends, so the host is expected without one.
    return _defaultHostServer + folder + version;
}

void ResConfigSO::Reflect(TypeBuilder<ResConfigSO>& type) {
    type.Field("_playMode", &ResConfigSO::_playMode)
        .Field("buildPipeline", &ResConfigSO::_buildPipeline)
        .Field("_defaultHostServer", &ResConfigSO::_defaultHostServer)
        .Field("_fallbackHostServer", &ResConfigSO::_fallbackHostServer)
        .Field("_packageName", &ResConfigSO::_packageName)
        .Field("packageVersion", &ResConfigSO::_packageVersion)
        .Field("bundleKey", &ResConfigSO::_bundleKey);
}

}  // namespace Core
