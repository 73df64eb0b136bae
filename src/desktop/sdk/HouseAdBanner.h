/// The banner of the desktop's stand-in ads SDK: a strip of the game's own, marked "Ad", across the screen at its
/// top or bottom edge, of the height in pixels that its view reports. It takes the touches on it.
#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace Desktop {

class HouseAdBanner final : public Engine::Component {
public:
    /// A new strip, hidden until placed, on a canvas of its own just below the house cards.
    static HouseAdBanner& Open(std::function<void()> onClick);

    /// `height` in screen pixels.
    void Place(int height, bool atTop, bool isVisible);
    bool IsShown() const;
    int Height() const { return _height; }
    bool IsAtTop() const { return _isAtTop; }

private:
    void Build(std::function<void()> onClick);
    void Fit();

    int _height = 0;
    bool _isAtTop = false;
    Engine::Ref<Engine::SceneObject> _strip;
};

}  // namespace Desktop
