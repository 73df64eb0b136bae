/*
 * Reads the configuration by reflection: `Reflect` names the fields, `Load` fills them from JSON,
 * and `AssetContext` turns the addresses among them into assets through the caller's loader.
 */
#include "core/scenes/GameSceneManagerSO.h"

#include "engine/base/Environment.h"
#include "engine/base/Error.h"
#include "engine/base/Service.h"
#include "engine/base/TypeBuilder.h"

namespace Core {

namespace {

class AssetContext final : public ReadContext {
public:
    explicit AssetContext(const AssetLoader& loadAsset) : _loadAsset(loadAsset) {}

    std::shared_ptr<Asset> LoadAsset(const std::string& address, const std::type_info&) override {
        return _loadAsset(address);
    }

private:
    // Only a reference: the context must not outlive the loader, which holds because it is local
    // to `Load`.
    const AssetLoader& _loadAsset;
};

}  // namespace

GameSceneManagerSO GameSceneManagerSO::Load(const AssetLoader& loadAsset) {
    const Json fields = Service<Environment>().ReadOptionalConfig(AssetName);
    GameSceneManagerSO config;
    AssetContext context(loadAsset);
    try {
        Types::Add<GameSceneManagerSO>().ReadFields(&config, fields, context);
    } catch (const std::exception& failure) {
        // Adds the asset's name, which the reader's own message may lack.
        throw Error("the configuration {}: {}", AssetName, failure.what());
    }
    return config;
}

// The first match wins. With entries for A and B, asking for C renames the default entry to C and
// returns that.
SceneLoaderInfo& GameSceneManagerSO::GetSceneInfo(const std::string& sceneName) {
    for (SceneLoaderInfo& info : _sceneList) {
        if (info.SceneName == sceneName) return info;
    }
    _defaultLoadInfo.SceneName = sceneName;
    return _defaultLoadInfo;
}

void GameSceneManagerSO::Reflect(TypeBuilder<GameSceneManagerSO>& type) {
    type.Field("_defaultLoadInfo", &GameSceneManagerSO::_defaultLoadInfo)
        .Field("_sceneList", &GameSceneManagerSO::_sceneList)
        .Field("_tipsList", &GameSceneManagerSO::_tipsList);
}

}  // namespace Core
