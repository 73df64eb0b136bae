/// A component that writes down every callback that it gets, for the scene tests, and their common fixture.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Service.h"
#include "engine/base/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "support/EngineTest.h"

namespace Testing {

/// The callbacks of every probe, as "Object.Callback", in the order in which they came.
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> lines;
    return lines;
}

class Probe : public Engine::Component {
public:
    /// Called after each callback has been written down, with its name.
    std::function<void(Probe&, const std::string&)> After;
    int Updates = 0;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        ++Updates;
        Note("Update");
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnApplicationFocus(bool focused) override { Note(focused ? "Focus" : "Blur"); }
    void OnApplicationQuit() override { Note("Quit"); }

private:
    void Note(const std::string& callback) {
        Journal().push_back(Name() + "." + callback);
        if (After) After(*this, callback);
    }
};

/// Fields of each kind that a template sets and a clone copies, and a check that they fit together.
class Linker : public Engine::Component {
public:
    static void Reflect(Engine::TypeBuilder<Linker>& type) {
        type.Base<Engine::Component>()
            .Field("target", &Linker::Target)
            .Field("probe", &Linker::Other)
            .Field("count", &Linker::Count)
            .Field("text", &Linker::Text);
    }

    void Validate() const override {
        if (Count < 0) throw Engine::Error("the count cannot be negative");
    }

    Engine::Ref<Engine::SceneObject> Target;
    Engine::Ref<Probe> Other;
    int Count = 0;
    std::shared_ptr<Engine::TextAsset> Text;
};

class SceneTest : public EngineTest {
protected:
    SceneTest() {
        Journal().clear();
        Engine::Types::Add<Probe>();
        Engine::Types::Add<Linker>();
    }

    /// Takes what the journal holds.
    static std::vector<std::string> Taken() { return std::exchange(Journal(), {}); }

    /// An object with a probe, under `parent` or at the root of the active scene.
    static Engine::SceneObject& Probed(const std::string& name, Engine::SceneObject* parent = nullptr) {
        Engine::SceneObject& object = Engine::SceneObject::Create(name, parent);
        object.AddComponent<Probe>();
        return object;
    }

    /// A tree that is in no scene yet.
    static std::unique_ptr<Engine::SceneObject> Detached(const std::string& name) {
        auto object = std::make_unique<Engine::SceneObject>(name, std::make_unique<Engine::Transform>());
        object->AddComponent<Probe>();
        return object;
    }
};

}  // namespace Testing
