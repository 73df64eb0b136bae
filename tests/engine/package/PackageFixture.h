/// A launched engine whose content folder the test fills: loose files, a built-in package made from them as the
/// bake makes it, and the package manager over them.
#pragma once

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "bake/Package.h"
#include "engine/base/Files.h"
#include "engine/base/Service.h"
#include "engine/package/PackageManager.h"
#include "support/EngineTest.h"

namespace Testing {

/// Combines each byte of a scrambled bundle with the key of the configuration asset "ResConfigSO".
class XorDecryption final : public Engine::DecryptionServices {
public:
    explicit XorDecryption(std::uint8_t key) : _key(key) {}

    void Descramble(const Engine::DecryptFileInfo&, std::uint64_t, std::span<char> bytes) const override {
        for (char& byte : bytes) byte = static_cast<char>(static_cast<std::uint8_t>(byte) ^ _key);
    }

private:
    std::uint8_t _key;
};

class PackageFixture : public EngineTest {
protected:
    PackageFixture() {
        Folders.ContentDir = Dir.Path() / "content";
        Relaunch();
    }

    Engine::Path Content() const { return Folders.ContentDir; }
    Engine::Path Loose() const { return Content() / "loose"; }

    void AddLoose(const std::string& name, Engine::BytesView content) const {
        Engine::Files::Write(Loose() / name, content);
    }

    /// Builds the package from the loose files, into `packageDir` (by default the built-in one).
    Bake::BuiltPackage BakePackage(const Bake::PackageOptions& options = {}, Engine::Path packageDir = {}) const {
        return Bake::BuildPackage(Loose(), packageDir.empty() ? Content() / "package" : packageDir, options);
    }

    /// A new package of the manager, initialised as asked; the test fails unless that succeeds.
    Engine::AssetPackage& Start(Engine::PackageParameters parameters, const std::string& name = "DefaultPackage") {
        auto& manager = Engine::Service<Engine::PackageManager>();
        manager.Initialize();
        Engine::AssetPackage& package = manager.CreatePackage(name);
        const auto initialized = package.InitializeAsync(std::move(parameters));
        EXPECT_TRUE(initialized->IsSucceeded()) << initialized->Error();
        return package;
    }

    /// Steps frames, letting real time pass, until the condition holds.
    bool StepUntilReal(const std::function<bool()>& condition, float realSeconds = 10) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<float>(realSeconds);
        while (!condition() && std::chrono::steady_clock::now() < end) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return condition();
    }
    bool Finish(const Engine::PackageOperation& operation, float realSeconds = 10) {
        return StepUntilReal([&] { return operation.IsDone(); }, realSeconds);
    }
};

}  // namespace Testing
