/// Shifts the texture of the raw image on its object by a fixed offset every frame, whatever the frame's length.
#pragma once

#include "core/Core.h"
#include "engine/base/Math.h"
#include "engine/base/Reflect.h"
#include "engine/scene/Component.h"
#include "engine/ui/RawImage.h"

namespace Core {

class RawImageOffset final : public Component {
public:
    static void Reflect(TypeBuilder<RawImageOffset>& type);

    /// Texture coordinates added each frame. The default moves a whole texture height, which leaves a repeating
    /// texture looking the same.
    Vec2 OffsetScale{0, 1};

protected:
    void Awake() override;
    void Update() override;

private:
    Ref<RawImage> rawImage;
    /// What was last written.
    Rect offset;
};

}  // namespace Core
