/// The game's sound clips. The clip of a value has the asset address "Audio_" followed by the value's name.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/Enum.h"

namespace Code {

enum class ClipType : std::int32_t {
    None = 0,
    BGM = 1,
    Button = 2,
    Error = 3,
    Flash = 4,
    GetAward = 5,
    Typing = 6,
    BeautyBlende = 7,
    BrushEyelashes = 8,
    DrawEyebrow = 9,
    LipColor = 10,
    Eyebrow = 11,
    EyeLiner = 12,
    FacialCleanser = 13,
    Brush = 14,
    Smear = 15,
    SqueezeBottle = 16,
    TakeOffLid = 17,
    TakePicture = 18,
    FaceScar = 19,
    FaceSwell_IceBag = 20,
    FaceSwell_Device = 21,
    FaceHair_Filler = 22,
    FaceHair_Eraser = 23,
    Lip_Oil = 24,
    CutNoseHair = 25,
    Dressing = 26,
    FaceCoverPointDraw = 27,
    WoundClean = 28,
    CleanWater = 29,
    ClampEyeLens = 30,
    SwabsEyeWater = 31,
    LanceEyeAcne = 32,
    /// The number of values; no clip.
    Length = 33,
};

/// The value's name; empty for a number that names no value.
constexpr std::string_view ClipTypeName(ClipType clip) {
    return Engine::EnumName(clip);
}

/// "Audio_" and the name.
inline std::string ClipTypeAddress(ClipType clip) {
    return "Audio_" + std::string(ClipTypeName(clip));
}

}  // namespace Code
