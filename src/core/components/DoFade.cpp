/*
 * Replaces DoFade's own target lookup, which logs an error when the component is missing, with one
 * that creates it.
 */
#include "core/components/DoFade.h"

namespace Core {

void CanvasGroupDoFade::Init() {
    _target = GetComponent<CanvasGroup>();
    if (!_target) _target = GetObject().AddComponent<CanvasGroup>();
}

}  // namespace Core
