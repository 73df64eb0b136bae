// The desktop program: reads the options, opens the window and runs the frame loop until the window closes.
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <random>
#include <thread>
#include <utility>

#include <CLI/CLI.hpp>

#include "desktop/AllTypes.h"
#include "desktop/JavaStandIns.h"
#include "desktop/Launch.h"
#include "desktop/sdk/SdkStandIns.h"
#include "engine/audio/Mixer.h"
#include "engine/base/Environment.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "engine/graphics/Display.h"
#include "engine/graphics/Graphics.h"
#include "engine/input/Input.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/services/JavaBridge.h"
#include "loader/BuiltInResources.h"
#include "sdk/StartHooks.h"

namespace {

/// The first scene, among the resources: it boots the game.
constexpr const char* BootScene = "Boot";

void RunLoop(Engine::Runtime& runtime) {
    using Clock = std::chrono::steady_clock;
    constexpr auto frameBudget = std::chrono::microseconds(16'667);
    auto last = Clock::now();
    while (!runtime.IsQuitRequested()) {
        const auto now = Clock::now();
        runtime.Step(std::chrono::duration<float>(now - last).count());
        last = now;
        // Vertical sync paces the loop where it works; this keeps an off-screen or unsynced window near 60 frames.
        const auto spent = Clock::now() - now;
        if (spent < frameBudget) std::this_thread::sleep_for(frameBudget - spent);
    }
}

}  // namespace

int main(int argc, char** argv) {
    Desktop::LaunchOptions options;
    CLI::App app{"Veylin's Salon: a make-over game.", "salon"};
    Desktop::AddLaunchOptions(app, options);
    app.set_version_flag("--version", std::string(Desktop::Version));
    if (const std::optional<int> exitCode = Desktop::ParseCommandLine(app, argc, argv, std::cout, std::cerr)) {
        return *exitCode;
    }

    try {
        Desktop::RegisterAllTypes();
        Engine::Environment folders = Desktop::ResolveFolders(options);
        Engine::Log::SetFile(folders.DataDir / "salon.log");
        Engine::Runtime runtime(
            {.Folders = std::move(folders), .Seed = std::random_device{}(), .Date = std::chrono::system_clock::now()});
        auto& display =
            Engine::Display::Open({.Title = "Veylin's Salon", .Size = Desktop::WindowSize(options), .Hidden = false});
        Engine::Service<Engine::Input>();
        Engine::Service<Engine::Mixer>().OpenSoundCard();
        Engine::Service<Engine::Graphics>();
        Desktop::RegisterJavaStandIns(Engine::Service<Engine::JavaBridge>());
        Desktop::InstallSdkStandIns(Engine::Service<Engine::JavaBridge>());

        (void)display;

        SDK::AddStartHooks(runtime);
        runtime.RunStartHooks();
        const std::shared_ptr<Engine::Template> boot = Loader::BuiltInResources::LoadTemplate(BootScene);
        Engine::Service<Engine::World>().LoadScene(BootScene, *boot, Engine::LoadSceneMode::Single);
        RunLoop(runtime);
    } catch (const std::exception& error) {
        std::cerr << "salon: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
