/// The loaded scenes, the objects kept across them, and the list of components that get callbacks. A service.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Signal.h"
#include "engine/scene/Scene.h"

namespace Engine {

class Template;

enum class LoadSceneMode { Single, Additive };

class World {
public:
    World();
    ~World();

    /// Makes a scene whose roots are the children of the template's root. A single load first unloads all others
    /// and becomes the active scene. Its objects wake, then the change of active scene and the load are announced.
    Scene& LoadScene(std::string name, const Template& content, LoadSceneMode mode);
    void UnloadScene(Scene& scene);
    Ref<Scene> FindScene(std::string_view name) const;
    /// Where new roots go. An unnamed, empty scene stands in while none is loaded.
    Scene& ActiveScene();
    void SetActiveScene(Scene& scene);

    /// The roots of all scenes, then the kept ones.
    std::vector<SceneObject*> Roots() const;

    /// The first `T` on an active object.
    template <class T>
    Ref<T> FindComponent() const {
        for (SceneObject* root : Roots()) {
            if (!root->IsActiveSelf()) continue;
            if (Ref<T> found = root->GetComponentInChildren<T>()) return found;
        }
        return nullptr;
    }

    Signal<Scene&, LoadSceneMode> SceneLoaded;
    /// The scene is empty by then.
    Signal<Scene&> SceneUnloaded;
    /// Gives the new active scene.
    Signal<Scene&> ActiveSceneChanged;

private:
    friend class Component;
    friend class Runtime;
    friend class SceneObject;

    void AddRunning(Component& component);
    void RemoveRunning(const Component& component);
    template <class Callback>
    void ForEachRunning(Callback callback);
    void StartComponents();
    void UpdateComponents();
    void LateUpdateComponents();
    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);
    void NotifyQuit();
    void EndFrame();
    void Empty(Scene& scene);
    void DestroyAll();

    std::vector<std::unique_ptr<Scene>> _scenes;
    Scene _kept{"Persistent"};
    Ref<Scene> _active;
    /// In the order of their enabling. A disabled one leaves a null behind until the end of the frame.
    std::vector<Component*> _running;
    std::vector<Ref<SceneObject>> _doomedObjects;
    std::vector<Ref<Component>> _doomedComponents;
    /// Destroyed, but code further up the stack may still be inside them.
    std::vector<std::unique_ptr<Object>> _graveyard;
};

}  // namespace Engine
