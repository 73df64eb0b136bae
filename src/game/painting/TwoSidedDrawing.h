/// The pattern of the steps that draw a look on both sides of the face with a finger-held tool (eyeliner, brows,
/// shadow, lips): the right side of the screen (R, +x) first, then the left (L). Each side is a painter in draw
/// mode over the side's display: the look starts hidden and shows where the tool's tip passes. In erase mode (the
/// brow trimming) the side's layer starts whole, is wiped away under the tip, and goes once the side is done. For each
/// side the camera moves to the side and the tool waits at a spot of its own; hint marks show while the side can be
/// drawn, and a ghost of the look pulses when the finger has rested a while. When a side is drawn, its finished sprite
/// replaces the painted copy; when both are, the camera goes back to the overview (once the finger is lifted, if asked)
/// and the step is told.
///
/// A step holds one, starts it for each choice in the choice's scope, lets the tool follow the finger while
/// `CanDraw`, and calls `Update` every frame. Main thread only.
#pragma once

#include <array>
#include <functional>

#include "engine/async/Scope.h"
#include "engine/async/Tween.h"
#include "engine/base/Math.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/Code.h"
#include "game/config/ClipType.h"
#include "game/painting/Pixels2Draw.h"
#include "game/visit/StepSound.h"

namespace Code {

class TwoSidedDrawing {
public:
    static constexpr int R = 0;
    static constexpr int L = 1;
    /// Camera and tool moves, in the tween library's default easing; also one half of the ghost's pulse.
    static constexpr float MoveDuration = 1;
    /// Seconds after the tool stops revealing until the sound pauses.
    static constexpr float RestDelay = 0.2f;

    struct Side {
        /// On the side's display, which shows the look to draw when the drawing starts.
        Ref<Pixels2Draw> Painter;
        /// The same look, pulsing as an idle hint; none for a step without one.
        Ref<SpriteRenderer> Ghost;
        /// Shown while the side can be drawn; may be empty.
        Ref<SceneObject> Tips;
        /// The camera's local position while the side is drawn.
        Vec3 CameraPos{0};
        /// Where the tool waits for the finger: put there for R, moved there for L.
        Vec3 HolderPos{0};
    };

    struct Tool {
        /// Follows the finger.
        Ref<SceneObject> Holder;
        /// The tip, whose position is the brush centre.
        Ref<SceneObject> Tip;
        /// The brush radius, in world units.
        float Radius = 0.1f;
    };

    struct Settings {
        /// The share of each side's coloured texels that completes it.
        float CompletePercent = 0.75f;
        /// Seconds without a finger after which the ghost pulses.
        float NotTouchTime = 5;
        /// The camera waits for the finger to lift before it goes home.
        bool WaitForFingerUp = true;
        /// Plays while texels are being revealed.
        ClipType Sound = ClipType::None;
        /// The painters wipe their layers away instead of revealing them; a side done is hidden, as it was left.
        bool Erase = false;
    };

    /// When a side can be drawn (the camera has arrived), with the side.
    std::function<void(int side)> OnSideReady;
    /// When both sides are drawn, before the camera goes home.
    std::function<void()> OnDrawn;
    /// With true in each frame that follows a pass that changed texels, and with false once the tool has rested
    /// `RestDelay` after that (a brush's animation, a trimming effect).
    std::function<void(bool working)> OnWorking;

    /// Starts over with the R side; its work runs in `scope` and ends with it, and `done` runs when the camera is
    /// back at `overview`. Whatever an earlier start had under way should have ended with its scope. A side whose
    /// painter refuses its paper stops the drawing there.
    void Start(Scope& scope, Transform& camera, Vec3 overview, std::array<Side, 2> sides, Tool tool, Settings settings,
               std::function<void()> done);
    /// Hides the hints and the ghosts and forgets the drawing (a new choice, or the step left). The idle time is
    /// kept: only a touch resets it.
    void Stop();

    /// Every frame while the step is entered: the sound while the tool reveals, and the idle hint.
    void Update(StepSound& sound, Scope& entry);

    /// A side is ready and being drawn: the tool may follow the finger.
    bool CanDraw() const { return _canDraw; }
    /// The side being drawn or moved to, or -1.
    int CurrentSide() const { return _current; }
    /// Both sides are drawn and the camera is not yet home.
    bool IsDrawn() const { return _drawn; }
    float NotTouchTime() const { return _notTouchTime; }

private:
    bool IsRunning() const { return _token && _scope; }
    void BeginSide(int side);
    void SideDrawn(int side);
    void HideGhost(const Ref<SpriteRenderer>& ghost);
    void UpdateGhost();

    Scope* _scope = nullptr;
    ScopeToken _token;
    Ref<Transform> _camera;
    Vec3 _overview{0};
    std::array<Side, 2> _sides;
    Tool _tool;
    Settings _settings;
    std::function<void()> _done;

    int _current = -1;
    bool _canDraw = false;
    bool _drawn = false;
    float _notTouchTime = 0;
    Tween _ghostFade;
};

}  // namespace Code
