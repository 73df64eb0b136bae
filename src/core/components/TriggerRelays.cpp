/*
 * Ties the mask and wired event of each trigger relay to the field names that content uses. All
 * six share the mask name `_triggerMask`, and the event's name tells the kind of contact and, for
 * 2D, the dimension. The code events that handlers subscribe to stay out of the registration.
 */
#include "core/components/TriggerRelays.h"

#include "engine/base/TypeBuilder.h"

namespace Core {

// As both members come from the ContactRelay template and Base names only Component, a new relay
// has to register them here too; otherwise its mask would stay 0 unless code set it, and nothing
// would pass.
void CommonTriggerEnter2D::Reflect(TypeBuilder<CommonTriggerEnter2D>& type) {
    type.Base<Component>()
        .Field("_triggerMask", &CommonTriggerEnter2D::_mask)
        .Field("_onTriggerEnter2DEvent", &CommonTriggerEnter2D::_event);
}

// The field name carries 2D although this relay's code event is called `OnTriggerStayEvent`, like
// the 3D one.
void CommonTriggerStay2D::Reflect(TypeBuilder<CommonTriggerStay2D>& type) {
    type.Base<Component>()
        .Field("_triggerMask", &CommonTriggerStay2D::_mask)
        .Field("_onTriggerStay2DEvent", &CommonTriggerStay2D::_event);
}

void CommonTriggerExit2D::Reflect(TypeBuilder<CommonTriggerExit2D>& type) {
    type.Base<Component>()
        .Field("_triggerMask", &CommonTriggerExit2D::_mask)
        .Field("_onTriggerExit2DEvent", &CommonTriggerExit2D::_event);
}

void CommonTriggerEnter::Reflect(TypeBuilder<CommonTriggerEnter>& type) {
    type.Base<Component>()
        .Field("_triggerMask", &CommonTriggerEnter::_mask)
        .Field("_onTriggerEnterEvent", &CommonTriggerEnter::_event);
}

void CommonTriggerStay::Reflect(TypeBuilder<CommonTriggerStay>& type) {
    type.Base<Component>()
        .Field("_triggerMask", &CommonTriggerStay::_mask)
        .Field("_onTriggerStayEvent", &CommonTriggerStay::_event);
}

void CommonTriggerExit::Reflect(TypeBuilder<CommonTriggerExit>& type) {
    type.Base<Component>()
        .Field("_triggerMask", &CommonTriggerExit::_mask)
        .Field("_onTriggerExitEvent", &CommonTriggerExit::_event);
}

}  // namespace Core
