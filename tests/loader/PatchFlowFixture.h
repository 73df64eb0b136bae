/// A launched engine that boots the patch flow against a content server on the loopback interface: the real
/// resources of the bake (the patch window, its pictures and fonts), a built-in package of version 1 made from
/// loose files of the test's own, and the play mode set to hosted through the settings.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "core/Game.h"
#include "core/events/EventGroup.h"
#include "core/events/EventManager.h"
#include "desktop/AllTypes.h"
#include "engine/base/Service.h"
#include "engine/input/Input.h"
#include "engine/package/PackageFixture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/Label.h"
#include "loader/BuiltInResources.h"
#include "loader/Init.h"
#include "loader/InitialAssetPackage.h"
#include "loader/PatchEventDefine.h"
#include "loader/PatchWindow.h"
#include "support/HttpServer.h"

namespace Testing {

class PatchFlowFixture : public PackageFixture {
protected:
    /// The content server's folder of the content version that ResConfigSO names.
    static constexpr std::string_view ServerFolder = "/CDN/PC/v1.0/";

    PatchFlowFixture() {
        static const bool registered = (Desktop::RegisterAllTypes(), true);
        (void)registered;
        // The bake's resources; the package is the test's.
        const Engine::Path baked = Engine::Environment::Under(Dir.Path()).ContentDir / "resources";
        std::filesystem::create_directories(Content());
        std::filesystem::copy(baked, Content() / "resources", std::filesystem::copy_options::recursive);
        AddLoose("Greeting.txt", "hello");
        Old = BakePackage();
        Bake::WriteBuildinFileManifest(std::span(&Old, 1), Content() / "resources");
        UseServer(Server.Url());
    }

    ~PatchFlowFixture() override { Quit(); }

    /// Points the package at a content server's root and launches again with that setting.
    void UseServer(const std::string& root) {
        Folders.Settings = {{"ResConfigSO", {{"_playMode", "Hosted"}, {"_defaultHostServer", root}}},
                            {"PatchFlowSettings", {{"Timeout", 1}}}};
        Relaunch();
    }

    static std::string At(std::string_view file) { return std::string(ServerFolder) + std::string(file); }

    /// Bakes a new version from the loose files as they are now and puts all its files on the server.
    Bake::BuiltPackage Publish(const std::string& name) {
        Bake::BuiltPackage built = BakePackage({}, Dir.Path() / "published" / name);
        for (const auto& entry : std::filesystem::directory_iterator(built.Folder)) {
            Server.Serve(At(entry.path().filename().string()), Engine::Files::Read(entry.path()));
        }
        return built;
    }

    /// The bundle of `built` that `before` lacks.
    static const Bake::BuiltBundle& NewBundle(const Bake::BuiltPackage& built, const Bake::BuiltPackage& before) {
        for (const Bake::BuiltBundle& bundle : built.Bundles) {
            if (std::ranges::none_of(before.Bundles, [&](const auto& old) { return old.FileName == bundle.FileName; }))
                return bundle;
        }
        throw std::logic_error("no bundle is new");
    }

    /// The boot component as the loop host only, the event bus, and the flow started as the boot starts it.
    void StartFlow() {
        Host = &Engine::SceneObject::Create("Boot").AddComponent<Core::Init>();
        if (!Engine::Label::DefaultFont())
            Engine::Label::SetDefaultFont(Loader::BuiltInResources::LoadFont("Quicksand"));
        Core::EventManager::Instance().Init();
        Listen();
        Flow = std::make_unique<Loader::InitialAssetPackage>();
        Flow->Start([this] { ++Completions; });
    }

    /// Records what the window was told, and what it showed as it heard it: its listener is newer than these, so
    /// it hears each message first.
    void Listen() {
        using namespace Loader::PatchEventDefine;
        _listening.AddListener<PatchStatesChange>([this](const Core::IEventMessage& message) {
            Tips.push_back(static_cast<const PatchStatesChange&>(message).Tips);
            ShownTips.push_back(Window() ? Window()->Tips()->Text() : "(no window)");
        });
        _listening.AddListener<DownloadProgressUpdate>([this](const Core::IEventMessage&) {
            ShownProgress.push_back(Window() ? Window()->Tips()->Text() : "(no window)");
            BarValues.push_back(Window() ? Window()->ProgressBar()->Value() : -1);
        });
    }

    Loader::PatchWindow* Window() const {
        return Engine::Service<Engine::World>().FindComponent<Loader::PatchWindow>().Get();
    }

    /// The texts of the boxes on screen, from the bottom one to the top one.
    std::vector<std::string> Boxes() const {
        std::vector<std::pair<int, std::string>> shown;
        if (Loader::PatchWindow* window = Window()) {
            for (const auto& box : window->MessageBoxes()) {
                if (box->ActiveSelf()) shown.emplace_back(box->Object()->SiblingIndex(), box->Content()->Text());
            }
        }
        std::ranges::sort(shown);
        std::vector<std::string> texts;
        for (auto& [index, text] : shown) texts.push_back(std::move(text));
        return texts;
    }

    /// Steps frames, letting real time pass for the transfers, until the condition holds.
    bool StepUntilReal(const std::function<bool()>& condition, float realSeconds = 20) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<float>(realSeconds);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > end) return false;
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    /// Waits for a box to be on top and gives its text, or what was on screen instead.
    std::string NextBox(float realSeconds = 20) {
        const bool shown = StepUntilReal([&] { return !Boxes().empty() || Completions > 0; }, realSeconds);
        if (!shown) return "(no box)";
        return Boxes().empty() ? "(done)" : Boxes().back();
    }

    /// Taps the top box's button with a finger, as the player would.
    void PressOk() {
        Loader::PatchWindow* window = Window();
        ASSERT_TRUE(window);
        const Loader::PatchWindow::MessageBox* top = nullptr;
        for (const auto& box : window->MessageBoxes()) {
            if (box->ActiveSelf() && (!top || box->Object()->SiblingIndex() > top->Object()->SiblingIndex()))
                top = box.get();
        }
        ASSERT_TRUE(top) << "no box to press";
        Step();  // lays the box out
        const Engine::Vec2 at =
            dynamic_cast<Engine::RectTransform&>(top->OkButton()->GetTransform()).WorldRect().Center();
        Engine::Service<Engine::Input>().InjectTouchDown(0, at);
        Step();
        Engine::Service<Engine::Input>().InjectTouchUp(0, at);
        Step();
    }

    /// A new launch on the same folders, with the flow started again.
    void Restart() {
        Flow.reset();
        Relaunch();
        Completions = 0;
        Tips.clear();
        ShownTips.clear();
        ShownProgress.clear();
        BarValues.clear();
        StartFlow();
    }

    bool IsDone() {
        return StepUntilReal([&] { return Completions > 0; });
    }

    std::string Text(const std::string& address) {
        auto& package = Engine::Service<Engine::PackageManager>().GetPackage("DefaultPackage");
        const auto handle = package.LoadAssetSync<Engine::TextAsset>(address);
        return handle->IsSucceeded() ? handle->Get<Engine::TextAsset>()->Content : "failed: " + handle->Error();
    }

    std::string Version() {
        return Engine::Service<Engine::PackageManager>().GetPackage("DefaultPackage").GetPackageVersion();
    }

    Engine::Path CacheFolder() const { return Folders.CacheDir / "DefaultPackage"; }

    HttpServer Server;
    Bake::BuiltPackage Old;
    Core::Init* Host = nullptr;
    std::unique_ptr<Loader::InitialAssetPackage> Flow;
    int Completions = 0;
    std::vector<std::string> Tips;
    std::vector<std::string> ShownTips;
    std::vector<std::string> ShownProgress;
    std::vector<float> BarValues;

private:
    Core::EventGroup _listening;
};

}  // namespace Testing
