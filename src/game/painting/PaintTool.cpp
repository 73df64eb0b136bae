/*
 * Registers the tool's fields by name and, at Init, replaces the stored brush radius with that of
 * the tip's circle.
 */
#include "game/painting/PaintTool.h"

#include "engine/base/TypeBuilder.h"
#include "engine/physics/CircleCollider2D.h"

namespace Code {

void PaintTool::Reflect(TypeBuilder<PaintTool>& type) {
    type.Base<BaseBeautyProp>()
        .Field("Holder", &PaintTool::Holder)
        .Field("Trigger", &PaintTool::Trigger)
        .Field("TriggerSize", &PaintTool::TriggerSize);
}

void PaintTool::Init() {
    if (Trigger) {
        if (const Ref<CircleCollider2D> circle = Trigger->GetComponent<CircleCollider2D>()) {
            // Copied once, so a circle resized afterwards does not change the brush until Init
            // runs again.
            TriggerSize = circle->Radius();
        }
    }
    if (Holder) Holder->SetActive(false);
    BaseBeautyProp::Init();
}

}  // namespace Code
