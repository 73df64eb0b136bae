/// The small enumerations that the whole SDK layer shares. The numbers are those stored in settings and passed on.
#pragma once

namespace SDK {

/// The ad network whose name goes with ad events and tracking calls.
enum class AdSdk { None = 0, Max = 1, Admob = 2, VREX = 3, Other = 4 };

/// The screen edge of the banner.
enum class AdPosition { Top = 0, Bottom = 1 };

enum class AdFormat { Interstitial = 0, Rewarded = 1, Banner = 2, AppOpen = 3, Native = 4 };

enum class AdLoadState { None = 0, Loading = 1, Loaded = 2, Failed = 3, Closed = 4 };

enum class AppState { Background = 0, Foreground = 1 };

enum class AdjustEnvironment { Sandbox = 0, Production = 1 };

enum class AdjustLogLevel { Verbose = 0, Debug = 1, Info = 2, Warn = 3, Error = 4, Assert = 5, Suppress = 6 };

}  // namespace SDK
