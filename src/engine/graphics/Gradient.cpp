/*
 * Colour and number curves share one template that finds the two keys around a time and blends
 * them; the Evaluate methods differ in what they return when there are no keys.
 */
#include "engine/graphics/Gradient.h"

#include "engine/base/TypeBuilder.h"

namespace Engine {

namespace {

template <class Key, class V>
V EvaluateKeys(const std::vector<Key>& keys, float time, V none) {
    if (keys.empty()) return none;
    if (time <= keys.front().Time) return keys.front().Value;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        // The first later key ends the segment, so the divisor is above zero even where keys share
        // a time; past the first key, such a pair makes a step. Keys 0 to 2 and 1 to 4 read 2.5 at
        // 0.25.
        if (time < keys[i].Time) {
            const Key& a = keys[i - 1];
            const Key& b = keys[i];
            return LerpUnclamped(a.Value, b.Value, (time - a.Time) / (b.Time - a.Time));
        }
    }
    return keys.back().Value;
}

}  // namespace

void Gradient::Key::Reflect(TypeBuilder<Key>& type) {
    type.Field("time", &Key::Time).Field("value", &Key::Value);
}

void Gradient::Reflect(TypeBuilder<Gradient>& type) {
    type.Field("keys", &Gradient::Keys);
}

Color Gradient::Evaluate(float time) const {
    return EvaluateKeys(Keys, time, Color::White());
}

void Ramp::Key::Reflect(TypeBuilder<Key>& type) {
    type.Field("time", &Key::Time).Field("value", &Key::Value);
}

void Ramp::Reflect(TypeBuilder<Ramp>& type) {
    type.Field("keys", &Ramp::Keys);
}

float Ramp::Evaluate(float time) const {
    return EvaluateKeys(Keys, time, 1.0f);
}

}  // namespace Engine
