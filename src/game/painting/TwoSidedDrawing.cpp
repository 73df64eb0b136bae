/*
 * Leads the player through painting two sides in turn, R and then L. Start calls BeginSide, which
 * starts that side's painter and moves the camera there; the painter's completion calls SideDrawn,
 * which tidies up and either begins the other side or sends the camera home and calls the done
 * callback. Update has to be called every frame meanwhile, since it drives the working sound and
 * the ghost hint. _current names the side being painted and is -1 when there is none.
 */
#include "game/painting/TwoSidedDrawing.h"

#include "engine/async/ColorTweens.h"
#include "engine/async/TransformTweens.h"
#include "engine/base/Time.h"
#include "game/managers/InputManager.h"
#include "game/visit/FingerUpCameraHome.h"

namespace Code {

void TwoSidedDrawing::Start(Scope& scope, Transform& camera, Vec3 overview, std::array<Side, 2> sides, Tool tool,
                            Settings settings, std::function<void()> done) {
    // Comes first because it hides the ghosts and tips of the sides still stored, which are
    // overwritten below.
    Stop();
    _scope = &scope;
    _token = scope.Token();
    _camera = camera;
    _overview = overview;
    _sides = std::move(sides);
    _tool = std::move(tool);
    _settings = settings;
    _done = std::move(done);
    BeginSide(R);
}

void TwoSidedDrawing::Stop() {
    for (const Side& side : _sides) {
        HideGhost(side.Ghost);
        if (side.Tips) side.Tips->SetActive(false);
    }
    if (_ghostFade.IsActive()) _ghostFade.Kill();
    _ghostFade = {};
    _scope = nullptr;
    _token = {};
    _current = -1;
    _canDraw = false;
    _drawn = false;
    _done = nullptr;
}

void TwoSidedDrawing::BeginSide(int index) {
    Side& side = _sides[index];
    _current = index;
    _canDraw = false;
    const bool started = side.Painter && side.Painter->Initialize(_tool.Tip, _tool.Radius,
                                                                  _scope->Bind([this, index] { SideDrawn(index); }),
                                                                  _settings.CompletePercent, !_settings.Erase);
    if (!started) {
        // The look cannot be drawn (no paper, or not readable): the step waits for another choice.
        _current = -1;
        return;
    }
    // Shown only after the painter has started, so that in draw mode the paper appears bare and
    // not with its finished look.
    side.Painter->GetObject().SetActive(true);

    const auto ready = [this, index] {
        Side& arrived = _sides[index];
        if (arrived.Tips) arrived.Tips->SetActive(true);
        _canDraw = true;
        if (OnSideReady) OnSideReady(index);
    };
    // For the first side the tool appears once the camera has arrived. For the second it is
    // already out, so it travels along with the camera.
    if (index == R) {
        Tweens::LocalMove(*_scope, *_camera, side.CameraPos, Seconds(MoveDuration)).OnComplete([this, ready] {
            if (_tool.Holder) {
                _tool.Holder->GetTransform().SetLocalPosition(_sides[R].HolderPos);
                _tool.Holder->SetActive(true);
            }
            ready();
        });
    } else {
        if (_tool.Holder)
            Tweens::LocalMove(*_scope, _tool.Holder->GetTransform(), side.HolderPos, Seconds(MoveDuration));
        Tweens::LocalMove(*_scope, *_camera, side.CameraPos, Seconds(MoveDuration)).OnComplete(ready);
    }
}

// Runs from inside the painter's own pass, as its completion callback. Stamps left in that pass
// still go to the painter's copy, not to the sprite put back here.
void TwoSidedDrawing::SideDrawn(int index) {
    Side& side = _sides[index];
    _canDraw = false;
    if (side.Tips) side.Tips->SetActive(false);
    HideGhost(side.Ghost);
    if (_ghostFade.IsActive()) _ghostFade.Kill();
    if (side.Painter && side.Painter->Paper()) {
        if (_settings.Erase) {
            // What is left of the layer goes; the painter's copy keeps the trimming for a later entry.
            side.Painter->Paper()->GetObject().SetActive(false);
        } else {
            // The finished look in place of the painted copy: the same picture, whole.
            side.Painter->Paper()->SetSprite(side.Painter->Paint());
        }
    }
    if (index == R) {
        BeginSide(L);
        return;
    }
    // Cleared before OnDrawn, so that Update no longer looks at the painter and lets the sound
    // rest while the camera goes home.
    _current = -1;
    if (_tool.Holder) _tool.Holder->SetActive(false);
    if (OnDrawn) OnDrawn();
    _drawn = true;
    _scope->Run([this]() -> Task<> {
        co_await FingerUpCameraHome::Run(*_scope, *_camera, _overview, _settings.WaitForFingerUp);
        _drawn = false;
        // The callback is taken out and _drawn cleared before the call, so that a callback that
        // calls Start again keeps the state and the callback it sets.
        if (const std::function<void()> done = std::exchange(_done, nullptr)) done();
    });
}

void TwoSidedDrawing::HideGhost(const Ref<SpriteRenderer>& ghost) {
    if (!ghost) return;
    ghost->SetColor(ghost->GetColor().WithAlpha(0));
    ghost->GetObject().SetActive(false);
}

void TwoSidedDrawing::Update(StepSound& sound, Scope& entry) {
    if (!IsRunning()) {
        _scope = nullptr;
        _current = -1;
        _canDraw = false;
        _drawn = false;
    }
    const Pixels2Draw* painter = _current >= 0 ? _sides[_current].Painter.Get() : nullptr;
    if (painter && painter->PerDrawing()) {
        sound.Play(_settings.Sound, true);
        if (OnWorking) OnWorking(true);
    } else {
        // The pause uses the caller's scope, because _scope is null here when nothing is running.
        sound.PauseAfter(RestDelay, OnWorking ? std::function<void()>([this] { OnWorking(false); }) : nullptr, entry);
    }
    UpdateGhost();
}

void TwoSidedDrawing::UpdateGhost() {
    if (_current < 0) return;
    const Ref<SpriteRenderer>& ghost = _sides[_current].Ghost;
    if (!ghost) return;
    if (InputManager::Instance().IsTouch()) {
        _notTouchTime = 0;
        if (_ghostFade.IsActive()) _ghostFade.Kill();
        HideGhost(ghost);
        return;
    }
    _notTouchTime += Time::Delta();
    // The ghost waits for more than the set time: at 3 seconds and frames of 0.5 it appears on the
    // seventh frame without a touch. The IsActive test keeps later frames from starting the fade
    // again.
    if (_notTouchTime > _settings.NotTouchTime && !_ghostFade.IsActive()) {
        ghost->SetColor(ghost->GetColor().WithAlpha(0));
        ghost->GetObject().SetActive(true);
        // The fade loops without end, so whatever hides the ghost must also kill it, as the touch
        // branch, SideDrawn and Stop do; otherwise it would go on changing the colour.
        _ghostFade = Tweens::Fade(*_scope, *ghost, 1, Seconds(MoveDuration)).SetLoops(-1, LoopType::Yoyo);
    }
}

}  // namespace Code
