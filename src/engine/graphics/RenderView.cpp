#include "engine/graphics/RenderView.h"

namespace Engine {

void Bounds::Encapsulate(Vec3 point) {
    *this = FromMinMax(glm::min(Min(), point), glm::max(Max(), point));
}

void RenderView::Finish() {
    ViewProjection = Projection * View;
    // Rows of the matrix combine into the planes of the clip volume (Gribb and Hartmann).
    const Mat4 m = glm::transpose(ViewProjection);
    Planes = {m[3] + m[0], m[3] - m[0], m[3] + m[1], m[3] - m[1], m[3] + m[2], m[3] - m[2]};
    for (Vec4& plane : Planes) {
        const float length = glm::length(Vec3(plane));
        if (length > 0) plane /= length;
    }
}

bool RenderView::Sees(const Bounds& bounds) const {
    for (const Vec4& plane : Planes) {
        const Vec3 normal(plane);
        const float reach = glm::dot(glm::abs(normal), bounds.Extents);
        if (glm::dot(normal, bounds.Center) + plane.w + reach < 0) return false;
    }
    return true;
}

}  // namespace Engine
