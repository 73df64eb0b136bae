/// Where the off-screen cameras centre on a guest's model: the point of the model, in its own units, that lies in the
/// middle of the portrait and of the head picture. It sits on the root of the guest's model; a model without one is
/// centred on its origin.
#pragma once

#include "engine/base/Math.h"
#include "engine/base/Reflect.h"
#include "engine/scene/Component.h"
#include "game/Code.h"

namespace Code {

class ModelFraming final : public Component {
public:
    static void Reflect(TypeBuilder<ModelFraming>& type);

    /// The portrait is 16 units high: the head and the shoulders.
    Vec2 PortraitCenter{0, 0};
    /// The head picture is 12 units high: the hair and the face.
    Vec2 HeadCenter{0, 0};
};

}  // namespace Code
