/// A pool whose instances live under a root: a handed-out instance is active, named like the template (not like a
/// copy of it) and under the root; a pooled one is inactive under the root. Without a root, instances stay where
/// they are, and recycled ones go to the top of their scene. Made ahead of time, instances come one a frame, the
/// first in the frame of the pool's construction.
#pragma once

#include <algorithm>
#include <cstddef>

#include "core/Message.h"
#include "core/extensions/Receivers.h"
#include "core/pool/ObjPoolBase.h"
#include "engine/async/Wait.h"
#include "engine/scene/Transform.h"

namespace Core {

template <Poolable T>
class CommonObjPool : public ObjPoolBase<T> {
public:
    using Handle = typename ObjPoolBase<T>::Handle;

    /// May be none.
    const Ref<Transform>& Root() const { return _root; }

    /// The instance recycled last, or else a new one.
    Handle Request() override {
        Handle item = this->Pool().Get();
        if constexpr (PooledInScene<T>) {
            SceneObject& object = ObjectOf(item);
            object.SetActive(true);
            object.SetName(ObjectOf(this->Template()).Name());
            if (_root) object.SetParent(&_root->GetObject(), Keep::WorldPlacement);
        }
        return item;
    }

    /// Takes the instance back. None is refused with an error line; an instance already pooled is left alone.
    void Recycle(Handle item) override {
        if (!item) {
            MESSAGE_ERROR("无法回收NUll类型的物体");
            return;
        }
        if (this->Pool().Contains(item)) return;
        if constexpr (PooledInScene<T>) {
            SceneObject& object = ObjectOf(item);
            object.SetParent(_root ? &_root->GetObject() : nullptr, Keep::WorldPlacement);
            this->Pool().Release(item);
            object.SetActive(false);
        } else {
            this->Pool().Release(std::move(item));
        }
    }

protected:
    CommonObjPool(Ref<Transform> root, Handle prefab, int count = 0)
        : ObjPoolBase<T>(std::move(prefab), count), _root(std::move(root)) {
        // Qualified: the warm-up's first step runs now, while this is the most derived part that exists.
        if (this->Count() > 0) this->Work().Run(CommonObjPool::PreHeat());
    }

    Task<> PreHeat() override {
        for (int i = 0; i < this->Count(); ++i) {
            Handle item = CommonObjPool::Make();
            if constexpr (PooledInScene<T>) {
                SceneObject& object = ObjectOf(item);
                object.SetName(ObjectOf(this->Template()).Name());
                this->Pool().Release(item);
                if (_root) {
                    object.SetParent(&_root->GetObject(), Keep::WorldPlacement);
                    object.SetActive(false);
                }
            } else {
                this->Pool().Release(std::move(item));
            }
            co_await NextFrame();
        }
    }

    Handle Make() override {
        const Handle& prefab = this->Template();
        if constexpr (std::same_as<T, SceneObject>) {
            return &prefab->Clone();
        } else if constexpr (std::derived_from<T, Component>) {
            const SceneObject& source = prefab->GetObject();
            return &Detail::CloneComponent(source, source.Clone(), *prefab);
        } else {
            return std::make_shared<T>(*prefab);
        }
    }

private:
    static SceneObject& ObjectOf(const Handle& item) { return Detail::ObjectOfUnchecked(*item); }

    Ref<Transform> _root;
};

}  // namespace Core
