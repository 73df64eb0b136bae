/// The salon and its guests as the build baked them: the package over the loose files, with every layer's types
/// known, as the game has it.
#pragma once

#include <memory>
#include <string>

#include "desktop/AllTypes.h"
#include "engine/base/Service.h"
#include "engine/package/PackageManager.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "support/EngineTest.h"

namespace Testing {

class SalonFixture : public EngineTest {
protected:
    SalonFixture() {
        static const bool registered = (Desktop::RegisterAllTypes(), true);
        (void)registered;
    }

    void SetUp() override {
        auto& packages = Engine::Service<Engine::PackageManager>();
        packages.Initialize();
        _package = &packages.CreatePackage("DefaultPackage");
        const auto started = _package->InitializeAsync({});
        ASSERT_TRUE(started->IsSucceeded()) << started->Error();
    }

    template <class T>
    std::shared_ptr<T> Load(const std::string& address) {
        const auto handle = _package->LoadAssetSync(address);
        if (!handle->IsSucceeded()) throw Engine::Error("{} did not load: {}", address, handle->Error());
        auto asset = std::dynamic_pointer_cast<T>(handle->AssetObject());
        if (!asset) throw Engine::Error("{} is no {}", address, typeid(T).name());
        return asset;
    }

    /// The salon scene, loaded alone.
    Engine::Scene& LoadSalon() {
        _salon = Load<Engine::Template>("Main");
        return Engine::Service<Engine::World>().LoadScene("Main", *_salon, Engine::LoadSceneMode::Single);
    }

    /// A guest's model under `parent`, or as a root of the active scene.
    Engine::SceneObject& AddGuest(const std::string& address, Engine::SceneObject* parent = nullptr) {
        _guest = Load<Engine::Template>(address);
        return _guest->Instantiate(parent);
    }

private:
    Engine::AssetPackage* _package = nullptr;
    std::shared_ptr<Engine::Template> _salon;
    std::shared_ptr<Engine::Template> _guest;
};

}  // namespace Testing
