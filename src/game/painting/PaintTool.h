/// The base of a tool that paints with its tip while the finger holds it (the eyeliner pen, the brow pencil, the
/// tweezers, a shadow brush, a lipstick): the part that follows the finger, and the tip whose circle trigger gives
/// the painters' brush radius.
#pragma once

#include "engine/base/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "game/Code.h"
#include "game/visit/BaseBeautyProp.h"

namespace Code {

class PaintTool : public BaseBeautyProp {
public:
    static void Reflect(TypeBuilder<PaintTool>& type);

    /// The tool as the finger holds it.
    Ref<SceneObject> Holder;
    /// The tip: the brush centre, with a circle trigger whose radius is the brush's.
    Ref<SceneObject> Trigger;
    /// The brush radius in world units; taken from the trigger by `Init`.
    float TriggerSize = 0.1f;

    /// Takes the brush radius from the trigger (kept when it has none) and hides the holder; then the tool is shown.
    void Init() override;

protected:
    PaintTool() = default;
};

}  // namespace Code
