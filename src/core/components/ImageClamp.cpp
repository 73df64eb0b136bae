/*
 * Scrolls a raw image by moving the origin of its UV rectangle. Awake finds the image once; each
 * Update reads the rectangle back, shifts one axis and writes it again. The scroll position
 * therefore lives in the image, not here, and changing direction carries on from where the texture
 * stands.
 */
#include "core/components/ImageClamp.h"

#include "engine/base/Error.h"
#include "engine/base/Time.h"
#include "engine/base/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace Core {

void ImageClamp::Reflect(TypeBuilder<ImageClamp>& type) {
    type.Base<Component>().Field("m_Direction", &ImageClamp::m_Direction).Field("Speed", &ImageClamp::Speed);
}

void ImageClamp::Awake() {
    m_Image = GetComponent<RawImage>();
    if (!m_Image) Log::Error("ImageClamp on {} has no raw image to scroll", GetObject().FullPath());
}

void ImageClamp::Update() {
    if (!m_Image) return;
    // At the default speed of 0.1, a frame of 0.02 s shifts the origin by 0.002; a negative speed
    // reverses the drift.
    const float d = Time::Delta() * Speed;
    Rect uv = m_Image->UvRect();
    // The texture moves against its coordinates: showing from further right makes the picture go left.
    switch (m_Direction) {
        case Direction::Left:
            uv.x += d;
            break;
        case Direction::Right:
            uv.x -= d;
            break;
        case Direction::Up:
            uv.y -= d;
            break;
        case Direction::Down:
            uv.y += d;
            break;
    }
    m_Image->SetUvRect(uv);
}

}  // namespace Core
