/// One configured tracking rule: which named event it covers, when the event is passed on, and to which plug-ins.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/FieldCodec.h"
#include "engine/base/Reflect.h"

namespace SDK {

enum class AppTrackEventName {
    None = 0,
    Ad_click = 100,
    Ad_show = 101,
    Ad_complete = 102,
    Ad_reward_complete = 103,
    Register = 200,
    Login = 201,
    Level_up = 202,
    Daily_reach_10min = 300,
    Daily_reach_15min = 301,
    Pg_skincare_complete = 400,
    Pg_makeup_complete = 401,
};

/// When an event is passed on: the first time ever (both "First" rules), every time, or once a day.
enum class AppTrackEventRule { None = 0, FirstOnce = 1, FirstTime = 2, EveryTime = 3, EveryDay = 4 };

/// The member's name ("Ad_click"), empty for a value without one. The engine's names stop below these numbers.
std::string_view EnumName(AppTrackEventName name);

class AppTrackEvent {
public:
    static void Reflect(Engine::TypeBuilder<AppTrackEvent>& type);

    AppTrackEventName EventName() const { return _eventName; }
    const std::string& AdjustToken() const { return _adjustToken; }
    AppTrackEventRule EventRule() const { return _eventRule; }
    bool Adjust() const { return _adjust; }
    bool Facebook() const { return _facebook; }
    bool Firebase() const { return _firebase; }

private:
    /// For the editor only, like `_eventNote`.
    std::string _eventDesc;
    AppTrackEventName _eventName = AppTrackEventName::None;
    std::string _adjustToken;
    AppTrackEventRule _eventRule = AppTrackEventRule::None;
    std::string _eventNote;
    bool _adjust = false;
    bool _facebook = false;
    bool _firebase = false;
};

}  // namespace SDK

/// Read by name or number, over the whole range of the names.
template <>
struct Engine::FieldCodec<SDK::AppTrackEventName> : Engine::CopiedByValue<SDK::AppTrackEventName> {
    static void Read(const Json& json, SDK::AppTrackEventName& value, ReadContext& context);
};
