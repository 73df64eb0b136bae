/*
 * Adds OffsetScale to the UV origin in each Update, starting from the rectangle the image holds at
 * that moment, so the shifts add up and changes made elsewhere are carried along.
 */
#include "core/components/RawImageOffset.h"

#include "engine/base/Error.h"
#include "engine/base/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace Core {

void RawImageOffset::Reflect(TypeBuilder<RawImageOffset>& type) {
    type.Base<Component>().Field("OffsetScale", &RawImageOffset::OffsetScale);
}

void RawImageOffset::Awake() {
    rawImage = GetComponent<RawImage>();
    if (!rawImage) Log::Error("RawImageOffset on {} has no raw image to move", GetObject().FullPath());
}

void RawImageOffset::Update() {
    if (!rawImage) return;
    const Rect uv = rawImage->UvRect();
    // Size passes through unchanged; with the default (0, 1), a y of 0 becomes 1, then 2.
    offset = {uv.x + OffsetScale.x, uv.y + OffsetScale.y, uv.width, uv.height};
    rawImage->SetUvRect(offset);
}

}  // namespace Core
