/*
 * Ties the tracking event names to their texts and describes a rule's fields to the engine. One
 * table serves both directions, from value to text and from configured text to value.
 */
#include "sdk/analytics/AppTrackEvent.h"

#include <array>
#include <utility>

#include "engine/base/TypeBuilder.h"

namespace SDK {

namespace {
using enum AppTrackEventName;
// A new member of the enumeration needs a row here and a higher array size; without the row its
// name comes back empty and its text is refused on reading.
constexpr std::array<std::pair<AppTrackEventName, std::string_view>, 12> names{{
    {None, "None"},
    {Ad_click, "Ad_click"},
    {Ad_show, "Ad_show"},
    {Ad_complete, "Ad_complete"},
    {Ad_reward_complete, "Ad_reward_complete"},
    {Register, "Register"},
    {Login, "Login"},
    {Level_up, "Level_up"},
    {Daily_reach_10min, "Daily_reach_10min"},
    {Daily_reach_15min, "Daily_reach_15min"},
    {Pg_skincare_complete, "Pg_skincare_complete"},
    {Pg_makeup_complete, "Pg_makeup_complete"},
}};
}  // namespace

// The view points at a string literal, so it stays valid for the whole run.
std::string_view EnumName(AppTrackEventName name) {
    for (const auto& [value, text] : names) {
        if (value == name) return text;
    }
    return {};
}

void AppTrackEvent::Reflect(Engine::TypeBuilder<AppTrackEvent>& type) {
    type.Field("eventDesc", &AppTrackEvent::_eventDesc)
        .Field("eventName", &AppTrackEvent::_eventName)
        .Field("adjustToken", &AppTrackEvent::_adjustToken)
        .Field("eventRule", &AppTrackEvent::_eventRule)
        .Field("eventNote", &AppTrackEvent::_eventNote)
        .Field("adjust", &AppTrackEvent::_adjust)
        .Field("facebook", &AppTrackEvent::_facebook)
        .Field("firebase", &AppTrackEvent::_firebase);
}

}  // namespace SDK

// An integer is taken as it is, so 300 reads as Daily_reach_10min, and a number without a member
// is kept too. Text must match a table entry exactly, case included; unknown text and other kinds
// of JSON, such as 1.5, are refused.
void Engine::FieldCodec<SDK::AppTrackEventName>::Read(const Json& json, SDK::AppTrackEventName& value, ReadContext&) {
    if (json.is_number_integer()) {
        value = static_cast<SDK::AppTrackEventName>(json.get<int>());
        return;
    }
    if (json.is_string()) {
        for (const auto& [member, text] : SDK::names) {
            if (text == json.get_ref<const std::string&>()) {
                value = member;
                return;
            }
        }
    }
    ThrowUnfitValue(json, "a value of AppTrackEventName");
}
