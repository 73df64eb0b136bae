/// A node of a scene's tree. It owns its components and its children; everyone else holds a `Ref`.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Seconds.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Transform.h"

namespace Engine {

class Scene;

/// Whether a search also looks at hidden objects below or above the one that it starts from.
enum class Search { ActiveOnly, IncludeInactive };

/// What an object keeps when it gets another parent.
enum class Keep { LocalPlacement, WorldPlacement };

class SceneObject final : public Object {
public:
    /// A new, active object under `parent`, or a root of the active scene.
    template <std::derived_from<Transform> T = Transform>
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr) {
        return Adopt(std::make_unique<SceneObject>(std::move(name), std::make_unique<T>()), parent);
    }

    /// An object in no scene, which gets no callbacks: the stuff of templates. The game uses `Create`.
    SceneObject(std::string name, std::unique_ptr<Transform> transform);
    ~SceneObject() override;

    /// Puts a tree that is in no scene under `parent`, or into the active scene, and wakes it.
    static SceneObject& Adopt(std::unique_ptr<SceneObject> object, SceneObject* parent);

    /// A copy of this tree in no scene. Declared fields are copied; references into the tree point into the copy.
    std::unique_ptr<SceneObject> CloneDetached() const;
    SceneObject& Clone(SceneObject* parent = nullptr) const { return Adopt(CloneDetached(), parent); }

    /// Destroys the tree at the end of the frame.
    void Destroy();
    /// Destroys it at the end of the frame in which that much game time has passed, unless it is gone by then. The
    /// wait belongs to the launch, not to the object: hiding the object does not stop it.
    void Destroy(Seconds delay);
    /// Destroys it now: callbacks run and handles die. The memory lasts to the end of the frame, so a caller that
    /// is part of the tree can still return safely.
    void DestroyNow();
    /// Makes this object a root that scene loads leave alone.
    void KeepAcrossScenes();

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// "Root/Child/Leaf".
    std::string FullPath() const;
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    Layer GetLayer() const { return _layer; }
    void SetLayer(Layer layer) { _layer = layer; }

    bool IsActiveSelf() const { return _isActiveSelf; }
    /// In a scene, and neither it nor an ancestor is hidden.
    bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }
    void SetActive(bool active);

    Transform& GetTransform() const { return *_transform; }
    /// Null for an object in no scene.
    Scene* GetScene() const;

    /// Null for a root.
    SceneObject* Parent() const { return _parent; }
    void SetParent(SceneObject* parent, Keep keep = Keep::LocalPlacement);
    /// True for the object itself too.
    bool IsWithin(const SceneObject& ancestor) const;
    /// The live list: walk it by index, or over `ChildRefs`, while anything may add, move or destroy a child.
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return _children; }
    std::vector<Ref<SceneObject>> ChildRefs() const;
    int ChildCount() const { return static_cast<int>(_children.size()); }
    /// Throws for an index out of range.
    SceneObject& Child(int index) const;
    int SiblingIndex() const;
    /// The index is clamped.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    /// Follows "Child/Leaf", with "." and ".."; hidden objects are found too. Empty when there is no such object.
    Ref<SceneObject> Find(std::string_view path) const;

    /// The transform comes first.
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    /// On an active object the component wakes before this returns.
    template <std::derived_from<Component> T, class... Args>
    T& AddComponent(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Component& Attach(std::unique_ptr<Component> component);
    /// Destroys one component at the end of the frame.
    void DestroyComponent(Component& component);

    /// The first component that is a `T`, which may be an interface; null when there is none.
    template <class T>
    T* TryGet() const {
        for (const auto& component : _components) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    template <class T>
    Ref<T> GetComponent() const {
        return TryGet<T>();
    }

    /// The first `T` on this object or beneath it, depth first.
    template <class T>
    Ref<T> GetComponentInChildren(Search search = Search::ActiveOnly) const {
        if (T* own = TryGet<T>()) return own;
        for (const auto& child : _children) {
            if (!child->IsSearched(search)) continue;
            if (Ref<T> found = child->GetComponentInChildren<T>(search)) return found;
        }
        return nullptr;
    }

    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
        std::vector<Ref<T>> found;
        for (Component* component : ComponentsInTree(search)) {
            if (T* match = dynamic_cast<T*>(component)) found.emplace_back(match);
        }
        return found;
    }

    /// The nearest `T` on this object or above it.
    template <class T>
    Ref<T> GetComponentInParent() const {
        if (T* own = TryGet<T>()) return own;
        return _parent ? _parent->GetComponentInParent<T>() : nullptr;
    }

    /// Every component on this object and beneath it, depth first.
    std::vector<Component*> ComponentsInTree(Search search) const;

private:
    friend class World;

    using Siblings = std::vector<std::unique_ptr<SceneObject>>;

    bool IsSearched(Search search) const { return _isActiveSelf || search == Search::IncludeInactive; }
    Siblings* OwningList() const;
    std::unique_ptr<SceneObject> Detach();
    static void Place(std::unique_ptr<SceneObject> object, SceneObject* parent, Scene* scene);
    void MoveTo(SceneObject* parent, Scene* scene, Keep keep);
    void SyncActive();
    void PropagateActive(std::vector<Component*>& changed);
    /// Wakes the components of objects that have appeared, then enables or disables each as its state asks.
    static void NotifyActivation(const std::vector<Component*>& changed, bool appeared);
    void MarkTreeDead();
    void RemoveComponent(Component& component);

    std::string _name;
    std::string _tag;
    Layer _layer = Layer::Default;
    bool _isActiveSelf = true;
    bool _isActiveInHierarchy = false;
    bool _isEnding = false;
    /// Set on roots only.
    Scene* _scene = nullptr;
    SceneObject* _parent = nullptr;
    Transform* _transform;
    std::vector<std::unique_ptr<Component>> _components;
    Siblings _children;
};

template <class T>
Ref<T> Component::GetComponent() const {
    return _object->GetComponent<T>();
}

}  // namespace Engine
