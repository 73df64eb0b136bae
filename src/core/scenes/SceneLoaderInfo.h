/// How the loading screen presents the load of one scene: its texts, pictures and sounds, whether its progress is
/// real or timed, and how the player leaves it. The scene manager's configuration holds one per scene.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/Core.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Reflect.h"
#include "engine/graphics/Sprite.h"

namespace Core {

/// How the loading screen ends once the load is done.
enum class SceneSkipType {
    /// The player taps the screen's button.
    Button = 0,
    /// At once.
    InstantComplete = 3,
    /// At any key or touch.
    AnyKey = 4,
};

enum class LoadingType {
    /// The bar follows the load.
    Async = 0,
    /// The bar fills in `FakeLoadingTime`.
    Fake = 1,
};

struct SceneLoaderInfo {
    std::string SceneName = "Scene Name";
    std::string Title = "Display Name";
    std::string Title1;
    std::string Description;
    Core::SceneSkipType SkipType = Core::SceneSkipType::InstantComplete;
    Core::LoadingType LoadingType = Core::LoadingType::Async;
    /// Seconds, 0.1 to 30.
    float FakeLoadingTime = 2;
    /// The first shows at once, so the screen needs one at least; several take turns.
    std::vector<std::shared_ptr<Sprite>> Backgrounds;
    std::shared_ptr<AudioClip> BackgroundAudio;
    std::shared_ptr<AudioClip> FinishSound;

    static void Reflect(TypeBuilder<SceneLoaderInfo>& type);
};

}  // namespace Core
