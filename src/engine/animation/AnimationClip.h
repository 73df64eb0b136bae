/// Keyframed values and timed method calls that an animator plays. Baked as JSON (<address>.anim):
///
///     {"length": 1, "loop": false,
///      "curves": [{"path": "Tip/Brush", "type": "Transform", "property": "localPosition.x", "mode": "linear",
///                  "keys": [[0, 0], [0.5, 1, 0, 0]]}],
///      "events": [{"time": 1, "method": "AnimFull"}, {"time": 0.5, "method": "AnimHalf", "argument": 2}]}
///
/// A curve's path leads from the animator's object ("" for itself); its type names a component, or "SceneObject"
/// for the object's "active" flag; its property is one of AnimatableProperties. Keys read as AnimationCurve says.
/// An event calls the method on every component of the animator's object whose type has it, with the argument
/// (a number or text) when there is one.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/base/Asset.h"

namespace Engine {

class AnimationClip final : public Asset {
public:
    struct Curve {
        std::string Path;
        std::string Type;
        std::string Property;
        AnimationCurve Keys;
    };

    struct Event {
        /// Seconds from the start of the clip.
        float Time = 0;
        std::string Method;
        /// Null for a method without a parameter.
        Json Argument;
    };

    /// Throws for a malformed clip.
    static std::shared_ptr<AnimationClip> FromJson(const Json& json);
    /// For AssetFormats (".anim").
    static AssetFormats::Finisher Decode(BytesView content);

    void AddCurve(Curve curve) { _curves.push_back(std::move(curve)); }
    /// Events are kept in order of time; those at the same time in the order of their adding.
    void AddEvent(Event event);

    const std::vector<Curve>& Curves() const { return _curves; }
    const std::vector<Event>& Events() const { return _events; }

    /// Seconds. Unless set, that of the last key or event.
    float Length() const;
    void SetLength(float seconds) { _length = seconds; }
    bool IsLooping() const { return _isLooping; }
    void SetLooping(bool looping) { _isLooping = looping; }

private:
    std::vector<Curve> _curves;
    std::vector<Event> _events;
    std::optional<float> _length;
    bool _isLooping = false;
};

}  // namespace Engine
