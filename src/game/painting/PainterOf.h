/// The painter on a display's object: the one it has, or a new one when it has none. Steps whose data keeps a
/// painter per sprite (a mole, a stain, a dab of concealer) reach it through this.
#pragma once

#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/Code.h"
#include "game/painting/Pixels2Draw.h"

namespace Code {

inline Ref<Pixels2Draw> PainterOf(const Ref<SpriteRenderer>& display) {
    if (!display) return nullptr;
    SceneObject& object = display->GetObject();
    if (const Ref<Pixels2Draw> painter = object.GetComponent<Pixels2Draw>()) return painter;
    return object.AddComponent<Pixels2Draw>();
}

}  // namespace Code
