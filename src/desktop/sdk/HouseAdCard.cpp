/*
 * Shows one full-screen ad card and reports its outcome through the callbacks in `_events`. `Open`
 * must store the kind, the seconds and the callbacks before `Build`, which lays the card out by
 * kind. For a rewarded card, `Update` then counts down and gives the reward. The card ends through
 * `Close` on a tap or through `OnDestroy` otherwise, and the two share state so that the closing
 * is reported once.
 */
#include "desktop/sdk/HouseAdCard.h"

#include <cmath>

#include <fmt/format.h>

#include "desktop/sdk/HouseAdLook.h"
#include "engine/base/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Label.h"

namespace Desktop {

namespace Look = HouseAdLook;
using Engine::Vec2;

namespace {

std::string_view Pitch(HouseAdCard::Kind kind) {
    switch (kind) {
        case HouseAdCard::Kind::AppOpen:
            return "Welcome back to the salon! Your guests have missed you.";
        case HouseAdCard::Kind::Interstitial:
            return "New looks are waiting. Treat every guest like a star.";
        case HouseAdCard::Kind::Rewarded:
            return "Stay until the countdown ends for your reward.";
    }
    return {};
}

}  // namespace

HouseAdCard& HouseAdCard::Open(Kind kind, float rewardSeconds, Events events) {
    auto& root = Look::MakeCanvas("HouseAd", Look::CardSortingOrder, true);
    auto& card = root.AddComponent<HouseAdCard>();
    card._kind = kind;
    // A negative time counts as zero, and the reward then comes with the first `Update`.
    card._secondsLeft = kind == Kind::Rewarded ? std::max(rewardSeconds, 0.0f) : 0.0f;
    card._events = std::move(events);
    card.Build();
    return card;
}

void HouseAdCard::Build() {
    auto& shade = Look::AddPanel("Shade", GetObject(), Vec2(0), Vec2(1));
    Look::Fill(shade, Look::Shade);

    // Both anchors are the centre, so the offsets alone give the size: 560 by 780 canvas units.
    auto& card = Look::AddPanel("Card", shade, Vec2(0.5f), Vec2(0.5f), Vec2(-280, -390), Vec2(280, 390));
    Look::Fill(card, Look::Cream);

    auto& header = Look::AddPanel("Header", card, Vec2(0, 1), Vec2(1, 1), Vec2(0, -160), Vec2(0));
    Look::Fill(header, Look::Rose);
    Look::Text(Look::AddPanel("Title", header, Vec2(0), Vec2(1), Vec2(120, 0), Vec2(-24, 0)), "Veylin's Salon", 46,
               Look::Cream);
    auto& badge = Look::AddPanel("Badge", header, Vec2(0, 0.5f), Vec2(0, 0.5f), Vec2(24, -32), Vec2(112, 32));
    Look::Fill(badge, Look::Cream);
    Look::Text(Look::AddPanel("Label", badge, Vec2(0), Vec2(1)), "Ad", 34, Look::Rose);

    Look::Text(Look::AddPanel("Pitch", card, Vec2(0, 0.45f), Vec2(1, 0.78f), Vec2(40, 0), Vec2(-40, 0)), Pitch(_kind),
               40, Look::Ink);
    auto& status = Look::AddPanel("Status", card, Vec2(0, 0.2f), Vec2(1, 0.4f), Vec2(40, 0), Vec2(-40, 0));
    // This text stays for the kinds without a reward; `ShowCountdown` replaces it on a rewarded
    // card.
    _countdown = &Look::Text(status, "Tap anywhere to close", 34, Look::Ink);

    // A rewarded card closes only by its own button, which works from the start: leaving before
    // the countdown ends forfeits the reward. The other kinds close by the button on the shade,
    // which fills the screen.
    if (_kind == Kind::Rewarded) {
        auto& close = Look::AddPanel("Close", card, Vec2(0.5f, 0), Vec2(0.5f, 0), Vec2(-130, 36), Vec2(130, 132));
        Look::Fill(close, Look::Rose);
        close.AddComponent<Engine::Button>().OnClick.Connect(*this, [this] { Close(); });
        Look::Text(Look::AddPanel("Label", close, Vec2(0), Vec2(1)), "Close", 40, Look::Cream);
        ShowCountdown();
    } else {
        shade.AddComponent<Engine::Button>().OnClick.Connect(*this, [this] { Close(); });
    }
}

void HouseAdCard::ShowCountdown() {
    if (!_countdown) return;
    // Rounded up, so 2.1 seconds left reads 3, and 1 stays until the time has run out.
    _countdown->SetText(_hasRewarded ? "Reward earned!"
                                     : fmt::format("Reward in {}", static_cast<int>(std::ceil(_secondsLeft))));
}

void HouseAdCard::Update() {
    // A closed card must not go on to earn its reward if it is still updated before its object is
    // gone.
    if (_kind != Kind::Rewarded || _hasRewarded || _isClosed) return;
    // Unscaled time keeps the countdown running while the game's own time is slowed or paused.
    _secondsLeft = std::max(0.0f, _secondsLeft - Engine::Time::UnscaledDelta());
    if (_secondsLeft <= 0) {
        // Set before the callback, so that the reward is given once and the text below changes to
        // say so.
        _hasRewarded = true;
        if (_events.Rewarded) _events.Rewarded();
    }
    ShowCountdown();
}

void HouseAdCard::Close() {
    if (_isClosed) return;
    _isClosed = true;
    GetObject().Destroy();
    // The callback is taken out before it is called, so whichever of `Close` and `OnDestroy` gets
    // here first reports, and the other finds null.
    if (auto closed = std::exchange(_events.Closed, nullptr)) closed();
}

// Covers a card destroyed without a tap, so that whoever opened it still hears that it has closed.
void HouseAdCard::OnDestroy() {
    _isClosed = true;
    if (auto closed = std::exchange(_events.Closed, nullptr)) closed();
}

}  // namespace Desktop
