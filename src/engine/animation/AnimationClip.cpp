/*
 * Builds animation clips from their JSON form and keeps what playback relies on: events sorted by
 * time, and a length that is either set or derived. Loading runs in two steps: Decode parses the
 * bytes, and the finisher it returns turns the parsed value into a clip. FromJson fills the clip
 * through its public setters and checks the length last.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

#include "engine/base/Error.h"

namespace Engine {

namespace {

Interpolation ReadCurveMode(const Json& curve) {
    const std::string mode = curve.value("mode", "linear");
    if (mode == "constant") return Interpolation::Constant;
    if (mode == "linear") return Interpolation::Linear;
    if (mode == "hermite") return Interpolation::Hermite;
    throw Error("unknown interpolation \"{}\": expected constant, linear or hermite", mode);
}

}  // namespace

std::shared_ptr<AnimationClip> AnimationClip::FromJson(const Json& json) {
    if (!json.is_object()) throw Error("an animation clip is an object");
    auto clip = std::make_shared<AnimationClip>();
    try {
        // The length stays unset when the field is missing, so a written 0 is kept while a missing
        // one is derived by Length().
        if (const auto length = json.find("length"); length != json.end()) clip->SetLength(length->get<float>());
        clip->SetLooping(json.value("loop", false));
        for (const Json& curve : json.value("curves", Json::array())) {
            clip->AddCurve({.Path = curve.value("path", ""),
                            .Type = curve.at("type").get<std::string>(),
                            .Property = curve.at("property").get<std::string>(),
                            .Keys = AnimationCurve::FromJson(curve.at("keys"), ReadCurveMode(curve))});
        }
        for (const Json& event : json.value("events", Json::array())) {
            const Json argument = event.value("argument", Json());
            if (!argument.is_null() && !argument.is_number() && !argument.is_string()) {
                throw Error("the argument of an animation event is a number or a text, not {}", argument.dump());
            }
            clip->AddEvent({.Time = event.at("time").get<float>(),
                            .Method = event.at("method").get<std::string>(),
                            .Argument = argument});
        }
    } catch (const Json::exception& failure) {
        throw Error("a malformed animation clip: {}", failure.what());
    }
    // Only a written length can fail here, since the derived one starts from 0 and never drops.
    if (clip->Length() < 0) throw Error("an animation clip cannot last {} s", clip->Length());
    return clip;
}

AssetFormats::Finisher AnimationClip::Decode(BytesView content) {
    // Text that is not JSON throws here; JSON of the wrong shape throws only when the finisher
    // runs.
    auto json = std::make_shared<Json>(Json::parse(content));
    return [json](const AssetLoader&) -> std::shared_ptr<Asset> { return FromJson(*json); };
}

void AnimationClip::AddEvent(Event event) {
    const auto after = std::ranges::upper_bound(_events, event.Time, {}, &Event::Time);
    _events.insert(after, std::move(event));
}

float AnimationClip::Length() const {
    if (_length) return *_length;
    float length = 0;
    for (const Curve& curve : _curves) length = std::max(length, curve.Keys.Duration());
    // Relies on AddEvent's sorting: keys up to 0.5 and a last event at 1 give a length of 1.
    if (!_events.empty()) length = std::max(length, _events.back().Time);
    return length;
}

}  // namespace Engine
