/// The pool that managers and screens own: copies of a template kept under a root (see CommonObjPool.h).
///
///     ObjPool<EffectItem> effects(root, templateItem);        // made as they are asked for
///     ObjPool<EffectItem> warmed(root, templateItem, 3);      // three made ahead, one a frame
#pragma once

#include "core/pool/CommonObjPool.h"

namespace Core {

template <Poolable T>
class ObjPool final : public CommonObjPool<T> {
public:
    using Handle = typename CommonObjPool<T>::Handle;

    ObjPool(Ref<Transform> root, Handle prefab, int count = 0)
        : CommonObjPool<T>(std::move(root), std::move(prefab), count) {}
};

}  // namespace Core
