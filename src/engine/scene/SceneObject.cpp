/*
 * Keeps the tree of scene objects: who owns each node, whether it is active, and how it is moved,
 * copied, searched and destroyed. A node is owned by its parent's child list, by a scene's root
 * list or, before adoption, by whoever made it. On a move the structure changes first, then the
 * transform is invalidated, and last the active state is worked out down the tree and the
 * components are told. Destruction marks the tree, disables and ends its components, kills the
 * handles and hands the memory to the World's graveyard.
 */
#include "engine/scene/SceneObject.h"

#include <limits>
#include <unordered_map>

#include "engine/base/Error.h"
#include "engine/base/Service.h"
#include "engine/base/TypeInfo.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

namespace Engine {

// The raw pointer is taken before ownership moves into `_components`, where the transform must be
// at index 0: CloneDetached starts at 1 to skip it.
SceneObject::SceneObject(std::string name, std::unique_ptr<Transform> transform)
    : _name(std::move(name)), _transform(transform.get()) {
    if (!transform) throw Error("the object '{}' was given no transform", _name);
    transform->_object = this;
    _components.push_back(std::move(transform));
}

SceneObject::~SceneObject() {
    // Children first, then the components from the newest, so that none outlives what it was added to.
    _children.clear();
    while (!_components.empty()) _components.pop_back();
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> object, SceneObject* parent) {
    if (!object) throw Error("there is no object to adopt");
    SceneObject& placed = *object;
    Place(std::move(object), parent, parent ? nullptr : &Service<World>().ActiveScene());
    placed._transform->Invalidate();
    // Components wake here, once the object is linked and its transform invalidated. Under a
    // parent that is hidden or in no scene the state stays false and nothing wakes.
    placed.SyncActive();
    return placed;
}

std::unique_ptr<SceneObject> SceneObject::CloneDetached() const {
    std::unordered_map<const Object*, Object*> copies;
    std::vector<std::pair<const Component*, Component*>> pairs;

    const auto copyTree = [&](const auto& self, const SceneObject& from) -> std::unique_ptr<SceneObject> {
        auto copy = std::make_unique<SceneObject>(from._name, Types::Of(*from._transform).Create<Transform>());
        copy->_tag = from._tag;
        copy->_layer = from._layer;
        copy->_isActiveSelf = from._isActiveSelf;
        copies[&from] = copy.get();
        copies[from._transform] = copy->_transform;
        pairs.emplace_back(from._transform, copy->_transform);
        for (std::size_t i = 1; i < from._components.size(); ++i) {
            const Component& original = *from._components[i];
            if (!original.IsAlive()) continue;
            Component& twin = copy->Attach(Types::Of(original).Create<Component>());
            twin._isEnabled = original._isEnabled;
            copies[&original] = &twin;
            pairs.emplace_back(&original, &twin);
        }
        for (const auto& child : from._children) {
            if (child->IsAlive()) Place(self(self, *child), copy.get(), nullptr);
        }
        return copy;
    };
    std::unique_ptr<SceneObject> root = copyTree(copyTree, *this);

    // Fields are copied once every object exists, so that references anywhere in the tree find their copies.
    const CloneMap map = [&copies](Object* object) -> Object* {
        // A reference out of the tree, or a null one, is not in the map and is kept as it is. If A
        // holds B, a field of A that points to B gets B's copy, while one that points to an
        // outside C still points to C.
        const auto found = copies.find(object);
        return found == copies.end() ? object : found->second;
    };
    for (const auto& [from, to] : pairs) {
        Types::Of(*from).CopyFields(dynamic_cast<const void*>(from), dynamic_cast<void*>(to), map);
    }
    return root;
}

void SceneObject::Destroy() {
    Service<World>()._doomedObjects.emplace_back(this);
}

void SceneObject::Destroy(Seconds delay) {
    if (delay.Value <= 0) {
        Destroy();
        return;
    }
    // The wait holds a Ref and not the bare pointer, since the object may be gone by then; the
    // call then does nothing.
    Runtime::Current().Work().After(delay.Value, [object = Ref<SceneObject>(this)] {
        if (object) object->Destroy();
    });
}

void SceneObject::DestroyNow() {
    // A callback may ask again to destroy this object or one beneath it. The marks set below make
    // such a call return at once.
    if (!IsAlive() || _isEnding) return;
    const auto markEnding = [](const auto& self, SceneObject& object) -> void {
        object._isEnding = true;
        for (const auto& child : object._children) self(self, *child);
    };
    markEnding(markEnding, *this);

    // Every component is disabled before any hears of its destruction.
    const std::vector<Component*> components = ComponentsInTree(Search::IncludeInactive);
    // The list is a snapshot, so components attached by a callback are not in it; Attach marks
    // those as ending and does not wake them.
    for (Component* component : components) component->_isEnding = true;
    for (Component* component : components) component->SyncRunning();
    for (Component* component : components) component->End();
    MarkTreeDead();
    // Detach gives null for an object held by its maker, who then keeps the memory. Otherwise the
    // graveyard takes it, because the caller may be a component of this very tree.
    if (std::unique_ptr<SceneObject> owned = Detach()) Service<World>()._graveyard.push_back(std::move(owned));
}

void SceneObject::KeepAcrossScenes() {
    World& world = Service<World>();
    if (!_parent && _scene == &world._kept) return;
    MoveTo(nullptr, &world._kept, Keep::WorldPlacement);
}

std::string SceneObject::FullPath() const {
    return _parent ? _parent->FullPath() + "/" + _name : _name;
}

void SceneObject::SetActive(bool active) {
    if (_isActiveSelf == active) return;
    _isActiveSelf = active;
    SyncActive();
}

Scene* SceneObject::GetScene() const {
    const SceneObject* root = this;
    while (root->_parent) root = root->_parent;
    return root->_scene;
}

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
    // With neither a parent nor a scene the object is held by its maker; that case goes on to
    // MoveTo, which throws.
    if (parent == _parent && (parent || _scene)) return;
    if (parent && parent->IsWithin(*this)) throw Error("'{}' cannot be put under '{}'", FullPath(), parent->FullPath());
    Scene* scene = nullptr;
    if (!parent) {
        // A child that becomes a root stays in the scene it was in. One taken from a tree in no
        // scene goes to the active scene, and so may wake.
        scene = GetScene();
        if (!scene) scene = &Service<World>().ActiveScene();
    }
    MoveTo(parent, scene, keep);
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    for (const SceneObject* object = this; object; object = object->_parent) {
        if (object == &ancestor) return true;
    }
    return false;
}

std::vector<Ref<SceneObject>> SceneObject::ChildRefs() const {
    std::vector<Ref<SceneObject>> refs;
    refs.reserve(_children.size());
    for (const auto& child : _children) refs.emplace_back(child.get());
    return refs;
}

SceneObject& SceneObject::Child(int index) const {
    if (index < 0 || index >= ChildCount()) {
        throw Error("'{}' has no child {}: it has {}", FullPath(), index, ChildCount());
    }
    return *_children[static_cast<std::size_t>(index)];
}

int SceneObject::SiblingIndex() const {
    const Siblings* siblings = OwningList();
    if (!siblings) return 0;
    const auto found = std::ranges::find_if(*siblings, [this](const auto& sibling) { return sibling.get() == this; });
    return static_cast<int>(found - siblings->begin());
}

void SceneObject::SetSiblingIndex(int index) {
    Siblings* siblings = OwningList();
    if (!siblings || siblings->empty()) return;
    const int from = SiblingIndex();
    if (from >= static_cast<int>(siblings->size())) return;
    const int to = std::clamp(index, 0, static_cast<int>(siblings->size()) - 1);
    const auto at = [siblings](int position) { return siblings->begin() + position; };
    // Rotating shifts the siblings in between by one and keeps their order. In [A, B, C, D],
    // moving A to 2 gives [B, C, A, D]; moving D to 1 gives [A, D, B, C].
    if (from < to) {
        std::rotate(at(from), at(from + 1), at(to + 1));
    } else if (to < from) {
        std::rotate(at(to), at(from), at(from + 1));
    }
}

void SceneObject::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

Ref<SceneObject> SceneObject::Find(std::string_view path) const {
    const SceneObject* at = this;
    // The path begins beneath the root, without the root's name: what FullPath calls
    // "Root/Child/Leaf" is "/Child/Leaf" here.
    if (path.starts_with('/')) {
        while (at->_parent) at = at->_parent;
        path.remove_prefix(1);
    }
    while (at && !path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            at = at->_parent;
            continue;
        }
        const auto found =
            std::ranges::find_if(at->_children, [part](const auto& child) { return child->_name == part; });
        at = found == at->_children.end() ? nullptr : found->get();
    }
    return const_cast<SceneObject*>(at);
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    if (!component) throw Error("no component was given to '{}'", _name);
    if (dynamic_cast<const Transform*>(component.get())) throw Error("'{}' has a transform already", _name);
    Component& attached = *component;
    attached._object = this;
    _components.push_back(std::move(component));
    if (_isEnding) {
        attached._isEnding = true;
    } else if (_isActiveInHierarchy) {
        attached.Wake();
        attached.SyncRunning();
    }
    return attached;
}

void SceneObject::DestroyComponent(Component& component) {
    if (&component == _transform) throw Error("the transform of '{}' goes only with its object", FullPath());
    if (component._object != this) throw Error("the component is not on '{}'", FullPath());
    Service<World>()._doomedComponents.emplace_back(&component);
}

// The search mode is asked of children only, so the starting object counts even when hidden. With
// ActiveOnly a hidden child drops out with everything beneath it.
std::vector<Component*> SceneObject::ComponentsInTree(Search search) const {
    std::vector<Component*> found;
    const auto collect = [&](const auto& self, const SceneObject& object) -> void {
        for (const auto& component : object._components) found.push_back(component.get());
        for (const auto& child : object._children) {
            if (child->IsSearched(search)) self(self, *child);
        }
    };
    collect(collect, *this);
    return found;
}

SceneObject::Siblings* SceneObject::OwningList() const {
    if (_parent) return &_parent->_children;
    if (_scene) return &_scene->_roots;
    return nullptr;
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    std::unique_ptr<SceneObject> self;
    if (Siblings* siblings = OwningList()) {
        const auto found =
            std::ranges::find_if(*siblings, [this](const auto& sibling) { return sibling.get() == this; });
        if (found != siblings->end()) {
            // Ownership is taken out before the erase; otherwise erasing the slot would destroy
            // the object whose method is running.
            self = std::move(*found);
            siblings->erase(found);
        }
    }
    _parent = nullptr;
    _scene = nullptr;
    return self;
}

// Parent and scene must not both be null. This only links; invalidating the transform and syncing
// the active state are left to the caller, as in Adopt and MoveTo.
void SceneObject::Place(std::unique_ptr<SceneObject> object, SceneObject* parent, Scene* scene) {
    object->_parent = parent;
    object->_scene = parent ? nullptr : scene;
    (parent ? parent->_children : scene->_roots).push_back(std::move(object));
}

void SceneObject::MoveTo(SceneObject* parent, Scene* scene, Keep keep) {
    if (!OwningList()) throw Error("'{}' is held by its maker and cannot be moved: adopt it", _name);
    const Vec3 position = _transform->Position();
    const Quat rotation = _transform->Rotation();
    const Vec3 scale = _transform->WorldScale();

    std::unique_ptr<SceneObject> self = Detach();
    if (!self) throw Error("'{}' is being destroyed and cannot be moved", _name);
    Place(std::move(self), parent, scene);
    _transform->Invalidate();
    if (keep == Keep::WorldPlacement) {
        const Vec3 parentScale = parent ? parent->_transform->WorldScale() : Vec3(1);
        Vec3 localScale = _transform->LocalScale();
        for (int axis = 0; axis < 3; ++axis) {
            // A world scale of 6 under a parent of 2 becomes a local 3. Where the parent's scale
            // is 0 no local value could restore it, so the old local scale stays.
            if (parentScale[axis] != 0) localScale[axis] = scale[axis] / parentScale[axis];
        }
        _transform->SetLocalScale(localScale);
        _transform->SetRotation(rotation);
        _transform->SetPosition(position);
    }
    SyncActive();
}

void SceneObject::SyncActive() {
    std::vector<Component*> changed;
    // The whole branch gets its new state before any callback runs. The collected components all
    // changed the same way as this object, since a child's state follows its parent's, so one flag
    // serves for the list.
    PropagateActive(changed);
    NotifyActivation(changed, _isActiveInHierarchy);
}

void SceneObject::PropagateActive(std::vector<Component*>& changed) {
    // A root needs a scene to be active, which keeps detached trees asleep.
    const bool active = _isActiveSelf && (_parent ? _parent->_isActiveInHierarchy : _scene != nullptr);
    // The state below an object follows from its own, so nothing below changes when it does not.
    if (active == _isActiveInHierarchy) return;
    _isActiveInHierarchy = active;
    for (const auto& component : _components) changed.push_back(component.get());
    for (const auto& child : _children) child->PropagateActive(changed);
}

void SceneObject::NotifyActivation(const std::vector<Component*>& changed, bool appeared) {
    if (appeared) {
        for (Component* component : changed) component->Wake();
    }
    // Wake has been called on the whole list before the first component is enabled, so one being
    // enabled finds the others already woken.
    for (Component* component : changed) component->SyncRunning();
}

void SceneObject::MarkTreeDead() {
    _isActiveInHierarchy = false;
    // Those attached during the callbacks have not woken: this only closes their scopes.
    for (const auto& component : _components) component->End();
    MarkDead();
    for (const auto& child : _children) child->MarkTreeDead();
}

// The component leaves the list, but its memory goes to the graveyard, as one of its own methods
// may still be running. One that is not on this object is ignored.
void SceneObject::RemoveComponent(Component& component) {
    const auto found = std::ranges::find_if(_components, [&](const auto& owned) { return owned.get() == &component; });
    if (found == _components.end()) return;
    std::unique_ptr<Component> owned = std::move(*found);
    _components.erase(found);
    Service<World>()._graveyard.push_back(std::move(owned));
}

}  // namespace Engine
