#include "sdk/reactive/ComparerAutoRegister.h"

#include <cstdint>
#include <string>

#include "engine/base/Math.h"
#include "engine/physics/Shape3D.h"
#include "sdk/reactive/BindableProperty.h"

namespace SDK::ComparerAutoRegister {

namespace {

/// 1e-5 squared, worked out in single precision as the vector rules always are: one step below 1e-10.
constexpr float nearSquared = 1e-5f * 1e-5f;
/// Two rotations closer than this dot product count as one; q and -q are two.
constexpr float sameRotationDot = 0.999999f;

template <class V>
bool Near(const V& a, const V& b) {
    const V difference = a - b;
    return glm::dot(difference, difference) < nearSquared;
}

template <class T, class Rule>
void Set(Rule rule) {
    BindableProperty<T>::SetComparer(rule);
}

}  // namespace

void AutoRegister() {
    Set<int>([](int a, int b) { return a == b; });
    // Plain comparison, so not-a-number never equals anything.
    Set<float>([](float a, float b) { return a == b; });
    Set<double>([](double a, double b) { return a == b; });
    Set<std::string>([](const std::string& a, const std::string& b) { return a == b; });
    Set<std::int64_t>([](std::int64_t a, std::int64_t b) { return a == b; });
    Set<Engine::Vec2>(Near<Engine::Vec2>);
    Set<Engine::Vec3>(Near<Engine::Vec3>);
    Set<Engine::Vec4>(Near<Engine::Vec4>);
    Set<Engine::Color>([](const Engine::Color& a, const Engine::Color& b) {
        return Near(Engine::Vec4(a.r, a.g, a.b, a.a), Engine::Vec4(b.r, b.g, b.b, b.a));
    });
    Set<Engine::Color32>([](const Engine::Color32& a, const Engine::Color32& b) { return a == b; });
    // Centres and extents, each near.
    Set<Engine::Bounds3D>([](const Engine::Bounds3D& a, const Engine::Bounds3D& b) {
        return Near((a.Min + a.Max) * 0.5f, (b.Min + b.Max) * 0.5f) &&
               Near((a.Max - a.Min) * 0.5f, (b.Max - b.Min) * 0.5f);
    });
    Set<Engine::Rect>([](const Engine::Rect& a, const Engine::Rect& b) { return a == b; });
    Set<Engine::Quat>([](const Engine::Quat& a, const Engine::Quat& b) { return glm::dot(a, b) > sameRotationDot; });
    Set<Engine::Vec2i>([](const Engine::Vec2i& a, const Engine::Vec2i& b) { return a == b; });
    Set<glm::ivec3>([](const glm::ivec3& a, const glm::ivec3& b) { return a == b; });
}

}  // namespace SDK::ComparerAutoRegister
