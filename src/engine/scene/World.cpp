#include "engine/scene/World.h"

#include "engine/base/Error.h"
#include "engine/scene/Template.h"

namespace Engine {

World::World() = default;

World::~World() {
    // Without the runtime's quit nothing hears of this: the objects just go.
    _running.clear();
    _doomedObjects.clear();
    _doomedComponents.clear();
    _graveyard.clear();
    _scenes.clear();
    _kept._roots.clear();
}

Scene& World::LoadScene(std::string name, const Template& content, LoadSceneMode mode) {
    if (mode == LoadSceneMode::Single) {
        _active = nullptr;
        while (!_scenes.empty()) UnloadScene(*_scenes.front());
    }
    Scene& scene = *_scenes.emplace_back(std::make_unique<Scene>(std::move(name)));
    const bool becomesActive = mode == LoadSceneMode::Single || !_active;
    // Active before its objects wake, so that what they make lands in it.
    if (becomesActive) _active = &scene;

    // One copy of the whole tree, so that references between its roots stay within the scene.
    std::unique_ptr<SceneObject> copy = content.Root().CloneDetached();
    for (auto& root : copy->_children) {
        root->_parent = nullptr;
        root->_scene = &scene;
        root->_transform->Invalidate();
        scene._roots.push_back(std::move(root));
    }
    copy->_children.clear();

    // The whole scene appears at once: every root's objects wake before any is enabled.
    std::vector<Component*> changed;
    for (const auto& root : scene._roots) root->PropagateActive(changed);
    SceneObject::NotifyActivation(changed, true);

    if (becomesActive) ActiveSceneChanged.Emit(scene);
    SceneLoaded.Emit(scene, mode);
    return scene;
}

void World::UnloadScene(Scene& scene) {
    if (&scene == &_kept) throw Error("the scene of kept objects is never unloaded");
    const auto found = std::ranges::find_if(_scenes, [&](const auto& loaded) { return loaded.get() == &scene; });
    if (found == _scenes.end()) throw Error("the scene '{}' is not loaded", scene.Name());
    Empty(scene);

    const auto stillThere = std::ranges::find_if(_scenes, [&](const auto& loaded) { return loaded.get() == &scene; });
    std::unique_ptr<Scene> owned = std::move(*stillThere);
    _scenes.erase(stillThere);
    const bool wasActive = _active.Get() == &scene;
    if (wasActive) _active = nullptr;
    SceneUnloaded.Emit(scene);
    owned->MarkDead();
    _graveyard.push_back(std::move(owned));

    if (wasActive && !_scenes.empty()) {
        _active = _scenes.front().get();
        ActiveSceneChanged.Emit(*_active);
    }
}

Ref<Scene> World::FindScene(std::string_view name) const {
    for (const auto& scene : _scenes) {
        if (scene->Name() == name) return scene.get();
    }
    return name == _kept.Name() ? const_cast<Scene*>(&_kept) : nullptr;
}

Scene& World::ActiveScene() {
    if (Scene* active = _active.Get()) return *active;
    if (_scenes.empty()) _scenes.push_back(std::make_unique<Scene>(""));
    _active = _scenes.front().get();
    return *_active;
}

void World::SetActiveScene(Scene& scene) {
    if (std::ranges::none_of(_scenes, [&](const auto& loaded) { return loaded.get() == &scene; })) {
        throw Error("the scene '{}' cannot be made active: it is not a loaded scene", scene.Name());
    }
    if (_active.Get() == &scene) return;
    _active = &scene;
    ActiveSceneChanged.Emit(scene);
}

std::vector<SceneObject*> World::Roots() const {
    std::vector<SceneObject*> roots;
    for (const auto& scene : _scenes) {
        for (const auto& root : scene->_roots) roots.push_back(root.get());
    }
    for (const auto& root : _kept._roots) roots.push_back(root.get());
    return roots;
}

void World::AddRunning(Component& component) {
    component._runningSlot = _running.size();
    _running.push_back(&component);
}

void World::RemoveRunning(const Component& component) {
    const std::size_t slot = component._runningSlot;
    if (slot < _running.size() && _running[slot] == &component) _running[slot] = nullptr;
}

/// Those enabled meanwhile wait for the next frame, and a component enabled again keeps its one turn.
template <class Callback>
void World::ForEachRunning(Callback callback) {
    const std::size_t count = _running.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (Component* component = _running[i]) Guarded([&] { callback(*component); });
    }
}

void World::StartComponents() {
    // Those that a `Start` enables start in the same frame.
    for (std::size_t i = 0; i < _running.size(); ++i) {
        Component* component = _running[i];
        if (!component || component->_hasStarted) continue;
        component->_hasStarted = true;
        Guarded([component] { component->Start(); });
    }
}

void World::UpdateComponents() {
    ForEachRunning([](Component& component) {
        if (component._hasStarted) component.Update();
    });
}

void World::LateUpdateComponents() {
    ForEachRunning([](Component& component) {
        if (component._hasStarted) component.LateUpdate();
    });
}

void World::NotifyPause(bool paused) {
    ForEachRunning([paused](Component& component) { component.OnApplicationPause(paused); });
}

void World::NotifyFocus(bool focused) {
    ForEachRunning([focused](Component& component) { component.OnApplicationFocus(focused); });
}

void World::NotifyQuit() {
    ForEachRunning([](Component& component) { component.OnApplicationQuit(); });
}

void World::EndFrame() {
    // What is destroyed here may ask for more destruction; that happens in this frame too.
    while (!_doomedObjects.empty() || !_doomedComponents.empty()) {
        for (const Ref<Component>& doomed : std::exchange(_doomedComponents, {})) {
            if (Component* component = doomed.Get()) {
                component->End();
                component->_object->RemoveComponent(*component);
            }
        }
        for (const Ref<SceneObject>& doomed : std::exchange(_doomedObjects, {})) {
            if (SceneObject* object = doomed.Get()) object->DestroyNow();
        }
    }
    std::erase(_running, nullptr);
    for (std::size_t slot = 0; slot < _running.size(); ++slot) _running[slot]->_runningSlot = slot;
    _graveyard.clear();
}

void World::Empty(Scene& scene) {
    while (!scene._roots.empty()) {
        SceneObject& root = *scene._roots.front();
        if (root._isEnding) {
            // Its destruction began further up the stack, which will find it gone from the scene.
            _graveyard.push_back(std::move(scene._roots.front()));
            scene._roots.erase(scene._roots.begin());
        } else {
            root.DestroyNow();
        }
    }
}

void World::DestroyAll() {
    // What the callbacks make meanwhile lands in a stand-in scene, which goes too.
    do {
        _active = nullptr;
        while (!_scenes.empty()) {
            Empty(*_scenes.front());
            _scenes.front()->MarkDead();
            _graveyard.push_back(std::move(_scenes.front()));
            _scenes.erase(_scenes.begin());
        }
        Empty(_kept);
    } while (!_scenes.empty());
    _doomedObjects.clear();
    _doomedComponents.clear();
    _running.clear();
    _graveyard.clear();
}

}  // namespace Engine
