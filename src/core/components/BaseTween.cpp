/*
 * Exposes the pass length as a field and lets the derived class's Init run at most once.
 */
#include "core/components/BaseTween.h"

#include "engine/base/TypeBuilder.h"

namespace Core {

void BaseTween::Reflect(TypeBuilder<BaseTween>& type) {
    type.Base<Component>().Field("_duration", &BaseTween::_duration);
}

void BaseTween::Awake() {
    // The flag is set before Init is called, so even an Awake reached from inside Init does not
    // run it again.
    if (_isInit) return;
    _isInit = true;
    Init();
}

}  // namespace Core
