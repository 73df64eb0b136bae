/// Turns a transform steadily about its own z axis, in game time.
#pragma once

#include "core/Core.h"
#include "engine/base/Reflect.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace Core {

class TransformRotator final : public Component {
public:
    static void Reflect(TypeBuilder<TransformRotator>& type);

    /// Degrees a second; positive turns counter-clockwise as the screen shows it.
    float Speed() const { return _speed; }
    void SetSpeed(float degreesPerSecond) { _speed = degreesPerSecond; }
    /// The transform it turns; its own object's when not set.
    void SetTarget(Ref<Transform> target) { _self = std::move(target); }

protected:
    void Update() override;

private:
    float _speed = 10;
    Ref<Transform> _self;
};

}  // namespace Core
