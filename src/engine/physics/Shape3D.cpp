#include "engine/physics/Shape3D.h"

#include <cmath>

namespace Engine {

namespace {

/// Below this a direction is taken for none: two parallel edges give no axis to separate along.
constexpr float NoDirection = 1e-12f;

float ReachAlong(const Shape3D& box, Vec3 axis) {
    return std::abs(glm::dot(box.HalfEdges[0], axis)) + std::abs(glm::dot(box.HalfEdges[1], axis)) +
           std::abs(glm::dot(box.HalfEdges[2], axis));
}

Vec3 NearestInBox(const Shape3D& box, Vec3 point) {
    Vec3 nearest = box.Center;
    for (const Vec3 edge : box.HalfEdges) {
        const float lengthSquared = glm::dot(edge, edge);
        if (lengthSquared <= NoDirection) continue;
        nearest += edge * Clamp(glm::dot(point - box.Center, edge) / lengthSquared, -1.0f, 1.0f);
    }
    return nearest;
}

bool SphereMeetsBox(const Shape3D& sphere, const Shape3D& box) {
    if (box.Contains(sphere.Center)) return true;
    const Vec3 away = sphere.Center - NearestInBox(box, sphere.Center);
    return glm::dot(away, away) <= sphere.Radius * sphere.Radius;
}

bool BoxesMeet(const Shape3D& a, const Shape3D& b) {
    const Vec3 between = b.Center - a.Center;
    const auto separates = [&](Vec3 axis) {
        if (glm::dot(axis, axis) <= NoDirection) return false;
        return std::abs(glm::dot(between, axis)) > ReachAlong(a, axis) + ReachAlong(b, axis);
    };
    // The faces of each, then every pair of edges: for boxes, and any parallelepipeds, one of these separates
    // them when anything does.
    for (const Shape3D* box : {&a, &b}) {
        const auto& e = box->HalfEdges;
        if (separates(glm::cross(e[1], e[2])) || separates(glm::cross(e[2], e[0])) ||
            separates(glm::cross(e[0], e[1]))) {
            return false;
        }
    }
    for (const Vec3 edgeA : a.HalfEdges) {
        for (const Vec3 edgeB : b.HalfEdges) {
            if (separates(glm::cross(edgeA, edgeB))) return false;
        }
    }
    return true;
}

}  // namespace

Bounds3D Shape3D::Bounds() const {
    if (Type == Kind::Sphere) return {Center - Radius, Center + Radius};
    const Vec3 reach = glm::abs(HalfEdges[0]) + glm::abs(HalfEdges[1]) + glm::abs(HalfEdges[2]);
    return {Center - reach, Center + reach};
}

bool Shape3D::Contains(Vec3 point) const {
    if (Type == Kind::Sphere) return glm::dot(point - Center, point - Center) <= Radius * Radius;
    const glm::mat3 edges(HalfEdges[0], HalfEdges[1], HalfEdges[2]);
    if (std::abs(glm::determinant(edges)) <= NoDirection) return false;
    const Vec3 local = glm::inverse(edges) * (point - Center);
    // A little slack for the rounding of the inverse, so that a point on a face counts.
    constexpr float edge = 1 + 1e-5f;
    return std::abs(local.x) <= edge && std::abs(local.y) <= edge && std::abs(local.z) <= edge;
}

bool Shape3D::Overlaps(const Shape3D& other) const {
    if (Type == Kind::Sphere && other.Type == Kind::Sphere) {
        const float reach = Radius + other.Radius;
        return glm::dot(other.Center - Center, other.Center - Center) <= reach * reach;
    }
    if (Type == Kind::Sphere) return SphereMeetsBox(*this, other);
    if (other.Type == Kind::Sphere) return SphereMeetsBox(other, *this);
    return BoxesMeet(*this, other);
}

}  // namespace Engine
