/// A full-screen house ad of the desktop's stand-in ads SDK: a card of the game's own, plainly marked "Ad", over a
/// shade that takes every touch under it. An app-open or interstitial card closes at one tap anywhere; a rewarded
/// card counts its seconds down in real time, then pays, and closes by its close button, early or not.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace Engine {
class Label;
}

namespace Desktop {

class HouseAdCard final : public Engine::Component {
public:
    enum class Kind { AppOpen, Interstitial, Rewarded };

    struct Events {
        /// Once, when a rewarded card's countdown is over.
        std::function<void()> Rewarded;
        /// Once, when the card closes, tapped away or destroyed with the launch.
        std::function<void()> Closed;
    };

    /// A new card on a canvas of its own, above everything the game draws.
    static HouseAdCard& Open(Kind kind, float rewardSeconds, Events events);

    Kind GetKind() const { return _kind; }
    /// Seconds until a rewarded card pays; 0 once it has.
    float SecondsLeft() const { return _secondsLeft; }
    bool HasRewarded() const { return _hasRewarded; }
    /// As the player's closing tap: the card goes, and says so.
    void Close();

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void Build();
    void ShowCountdown();

    Kind _kind = Kind::Interstitial;
    float _secondsLeft = 0;
    bool _hasRewarded = false;
    bool _isClosed = false;
    Events _events;
    Engine::Ref<Engine::Label> _countdown;
};

}  // namespace Desktop
