/*
 * Ties the mask and wired event of each collision relay to the field names that content uses. The
 * mask is `_colliderMask` in all six, while the event's name changes with the kind of contact. The
 * public code events are not registered, so their handlers are added by code alone.
 */
#include "core/components/CollisionRelays.h"

#include "engine/base/TypeBuilder.h"

namespace Core {

// The mask and event are protected members of the ContactRelay base, so their pointers are taken
// through the derived class. Base names Component, not ContactRelay, which is why each relay lists
// both fields itself.
void CommonColliderEnter2D::Reflect(TypeBuilder<CommonColliderEnter2D>& type) {
    type.Base<Component>()
        .Field("_colliderMask", &CommonColliderEnter2D::_mask)
        .Field("_colliderEnter2DEvent", &CommonColliderEnter2D::_event);
}

void CommonColliderStay2D::Reflect(TypeBuilder<CommonColliderStay2D>& type) {
    type.Base<Component>()
        .Field("_colliderMask", &CommonColliderStay2D::_mask)
        .Field("_colliderStay2DEvent", &CommonColliderStay2D::_event);
}

void CommonColliderExit2D::Reflect(TypeBuilder<CommonColliderExit2D>& type) {
    type.Base<Component>()
        .Field("_colliderMask", &CommonColliderExit2D::_mask)
        .Field("_colliderExit2DEvent", &CommonColliderExit2D::_event);
}

void CommonColliderEnter::Reflect(TypeBuilder<CommonColliderEnter>& type) {
    type.Base<Component>()
        .Field("_colliderMask", &CommonColliderEnter::_mask)
        .Field("_colliderEnterEvent", &CommonColliderEnter::_event);
}

void CommonColliderStay::Reflect(TypeBuilder<CommonColliderStay>& type) {
    type.Base<Component>()
        .Field("_colliderMask", &CommonColliderStay::_mask)
        .Field("_colliderStayEvent", &CommonColliderStay::_event);
}

// The field name is independent of the code event's spelling, `OnColliderEextEvent`.
void CommonColliderExit::Reflect(TypeBuilder<CommonColliderExit>& type) {
    type.Base<Component>()
        .Field("_colliderMask", &CommonColliderExit::_mask)
        .Field("_colliderExitEvent", &CommonColliderExit::_event);
}

}  // namespace Core
