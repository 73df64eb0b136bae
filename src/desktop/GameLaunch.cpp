#include "desktop/GameLaunch.h"

#include <memory>
#include <utility>

#include "desktop/AllTypes.h"
#include "desktop/DesktopShareSheet.h"
#include "desktop/JavaStandIns.h"
#include "desktop/sdk/SdkStandIns.h"
#include "engine/audio/Mixer.h"
#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "engine/graphics/Display.h"
#include "engine/graphics/Graphics.h"
#include "engine/input/Input.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/services/JavaBridge.h"
#include "loader/BuiltInResources.h"
#include "sdk/StartHooks.h"

namespace Desktop {

namespace {

/// The first scene, among the resources: it boots the game.
constexpr const char* BootScene = "Boot";

}  // namespace

GameLaunch::GameLaunch(Options options) {
    RegisterAllTypes();
    // The path is read here because the next statement moves `Folders` away. Set this early, the
    // file also takes what the engine logs while it starts.
    Engine::Log::SetFile(options.Folders.DataDir / "salon.log");
    _runtime.emplace(
        Engine::Runtime::Options{.Folders = std::move(options.Folders), .Seed = options.Seed, .Date = options.Date});
    Engine::Display::Options display{.Title = "Veylin's Salon", .Size = options.WindowSize, .Hidden = options.Hidden};
    // Zero or a negative value leaves the display's default shape in place.
    if (options.Aspect > 0) display.Aspect = options.Aspect;
    Engine::Display::Open(display);
    Engine::Service<Engine::Input>();
    if (options.UsesSoundCard) Engine::Service<Engine::Mixer>().OpenSoundCard();
    Engine::Service<Engine::Graphics>();
    Engine::InstallService<Engine::ShareSheet>(std::make_shared<DesktopShareSheet>());
    RegisterJavaStandIns(Engine::Service<Engine::JavaBridge>());
    InstallSdkStandIns(Engine::Service<Engine::JavaBridge>());

    SDK::AddStartHooks(*_runtime);
    _runtime->RunStartHooks();
    const std::shared_ptr<Engine::Template> boot = Loader::BuiltInResources::LoadTemplate(BootScene);
    Engine::Service<Engine::World>().LoadScene(BootScene, *boot, Engine::LoadSceneMode::Single);
}

GameLaunch::~GameLaunch() {
    // The runtime ends first, so that what is logged while the game saves and shuts down still
    // reaches salon.log.
    _runtime.reset();
    Engine::Log::SetFile({});
}

}  // namespace Desktop
