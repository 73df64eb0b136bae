/// The configuration asset "ResConfigSO": which package the game reads, how the patch flow sets it up, where the
/// content server is, and the key of the audio bundles' scrambling. The bake reads the same asset.
#pragma once

#include <cstdint>
#include <string>

#include "core/Core.h"
#include "engine/base/Reflect.h"
#include "engine/package/AssetPackage.h"

namespace Core {

/// The build whose output the editor-simulation mode reads; its name picks the simulated build.
enum class PackagePipeline { BuiltIn = 0, Scriptable = 1, RawFile = 2 };

/// The folders of the content server by platform.
enum class ContentPlatform { Android, IPhone, WebGL, PC };

class ResConfigSO {
public:
    static constexpr const char* AssetName = "ResConfigSO";

    /// The asset with the settings laid over it. Throws when it is missing or a field does not fit.
    static ResConfigSO Load();

    Engine::PlayMode PlayMode() const { return _playMode; }
    PackagePipeline BuildPipeline() const { return _buildPipeline; }
    const std::string& DefaultHostServer() const { return _defaultHostServer; }
    /// Kept for the asset's sake; the patch flow builds both addresses from the main one.
    const std::string& FallbackHostServer() const { return _fallbackHostServer; }
    const std::string& PackageName() const { return _packageName; }
    const std::string& PackageVersion() const { return _packageVersion; }

    /// The byte that audio bundles are scrambled with. Throws unless the asset gives one from 1 to 255, since
    /// content baked with one key reads only with that key.
    std::uint8_t BundleKey() const;

    /// The folder of this content version on the server: the main host address, the platform's folder, and the
    /// version in lower case ("http://host/CDN/PC/v1.0").
    std::string HostServerURL(ContentPlatform platform = ContentPlatform::PC) const;

    static void Reflect(TypeBuilder<ResConfigSO>& type);

private:
    Engine::PlayMode _playMode = Engine::PlayMode::EditorSimulate;
    PackagePipeline _buildPipeline = PackagePipeline::BuiltIn;
    std::string _defaultHostServer = "http://127.0.0.1:8080/CDN/Android/v1.0";
    std::string _fallbackHostServer = "http://127.0.0.1:8080/CDN/Android/v1.0";
    std::string _packageName = "DefaultPackage";
    std::string _packageVersion = "v1.0";
    /// 0: not given.
    int _bundleKey = 0;
};

}  // namespace Core
