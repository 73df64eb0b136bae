/*
 * Binds the keys of a scene's loading-screen entry to its members, so that the entries in
 * `GameSceneManagerSO` can be read from JSON.
 */
#include "core/scenes/SceneLoaderInfo.h"

#include "engine/base/TypeBuilder.h"

namespace Core {

void SceneLoaderInfo::Reflect(TypeBuilder<SceneLoaderInfo>& type) {
    // The strings are the keys in the configuration: renaming one cuts off the values stored under
    // the old key.
    type.Field("SceneName", &SceneLoaderInfo::SceneName)
        .Field("Title", &SceneLoaderInfo::Title)
        .Field("Title1", &SceneLoaderInfo::Title1)
        .Field("Description", &SceneLoaderInfo::Description)
        .Field("SkipType", &SceneLoaderInfo::SkipType)
        .Field("LoadingType", &SceneLoaderInfo::LoadingType)
        .Field("FakeLoadingTime", &SceneLoaderInfo::FakeLoadingTime)
        .Field("Backgrounds", &SceneLoaderInfo::Backgrounds)
        .Field("BackgroundAudio", &SceneLoaderInfo::BackgroundAudio)
        .Field("FinishSound", &SceneLoaderInfo::FinishSound);
}

}  // namespace Core
