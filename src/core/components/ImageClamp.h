/// Scrolls the texture of the raw image on its object at a steady speed, in game time, so that a repeating
/// texture drifts the named way.
#pragma once

#include <cstdint>

#include "core/Core.h"
#include "engine/base/Reflect.h"
#include "engine/scene/Component.h"
#include "engine/ui/RawImage.h"

namespace Core {

enum class Direction : std::int32_t { Left = 0, Right = 1, Up = 2, Down = 3 };

class ImageClamp final : public Component {
public:
    static void Reflect(TypeBuilder<ImageClamp>& type);

    Direction GetDirection() const { return m_Direction; }
    void SetDirection(Direction direction) { m_Direction = direction; }

    /// Texture widths or heights a second.
    float Speed = 0.1f;

protected:
    void Awake() override;
    void Update() override;

private:
    Direction m_Direction = Direction::Right;
    Ref<RawImage> m_Image;
};

}  // namespace Core
