/// The configuration asset "GameSceneManagerSO": how the loading screen presents each scene, and the tips that it
/// shows while it waits.
#pragma once

#include <string>
#include <vector>

#include "core/Core.h"
#include "core/scenes/SceneLoaderInfo.h"
#include "engine/base/Asset.h"

namespace Core {

class GameSceneManagerSO {
public:
    static constexpr const char* AssetName = "GameSceneManagerSO";

    /// The asset with the settings laid over it; without the asset, those of a new one. The pictures and sounds
    /// that it names come from `loadAsset`. Throws for a field that does not fit or an address that is missing.
    static GameSceneManagerSO Load(const AssetLoader& loadAsset);

    /// The entry named after the scene, else the default one, renamed after the scene. The default is shared:
    /// it keeps that name until the next scene without an entry asks for it.
    SceneLoaderInfo& GetSceneInfo(const std::string& sceneName);

    const std::vector<std::string>& TipsList() const { return _tipsList; }

    static void Reflect(TypeBuilder<GameSceneManagerSO>& type);

private:
    SceneLoaderInfo _defaultLoadInfo;
    std::vector<SceneLoaderInfo> _sceneList;
    std::vector<std::string> _tipsList;
};

}  // namespace Core
