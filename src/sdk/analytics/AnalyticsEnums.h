/// The enumerations of what the SDK layer reports: progression, ad events and levels. The numbers are those
/// passed on.
#pragma once

namespace SDK {

enum class ProgressionStatus { Start = 0, Complete = 1, Fail = 2 };

enum class AdEventAction {
    Undefined = 0,
    Clicked = 1,
    Show = 2,
    FailedShow = 3,
    RewardReceived = 4,
    Request = 5,
    Loaded = 6
};

enum class AdEventType {
    Undefined = 0,
    Video = 1,
    RewardedVideo = 2,
    Playable = 3,
    Interstitial = 4,
    OfferWall = 5,
    Banner = 6,
    AppOpen = 7,
};

enum class AdEventError {
    None = 0,
    Undefined = 1,
    Unknown = 2,
    Offline = 3,
    NoFill = 4,
    InternalError = 5,
    InvalidRequest = 6,
    UnableToPrecache = 7,
};

/// What the tracking SDK hears of a level.
enum class LevelStatus { Start = 0, Successful = 1, Failed = 2 };

}  // namespace SDK
