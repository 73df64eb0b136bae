/*
 * Drives the wash as a chain of phases that hand over through `_pointed`, `_pressed` and
 * `_awaited`, with `IsCanMove` closing the gaps between them. Entering resets data and tool, arms
 * the foam painter and then offers the cleansers. Squeezing advances through trigger events from
 * the spots, while rubbing, wiping and the last lift of the finger are polled in the update, where
 * each handler returns at once unless its phase is open. Leaving either fixes the finished look on
 * the guest or puts the starting look back, depending on whether the step completed.
 */
#include "game/steps/skin/FaceWash.h"

#include <algorithm>
#include <chrono>

#include "engine/async/ColorTweens.h"
#include "engine/async/TransformTweens.h"
#include "engine/base/Time.h"
#include "engine/base/TypeBuilder.h"
#include "engine/physics/CircleCollider2D.h"
#include "game/config/AnimParam.h"
#include "game/config/ClipType.h"
#include "game/config/EFingerPath.h"
#include "game/config/EffectMode.h"
#include "game/config/GameTool.h"
#include "game/config/tables/PropInfo.h"
#include "game/config/tables/PropItemSprites.h"
#include "game/managers/EffectManager.h"
#include "game/managers/GameAudioManager.h"
#include "game/managers/InputManager.h"
#include "game/visit/EyeController.h"
#include "game/visit/SingleStrategy.h"

namespace Code {

using namespace std::chrono_literals;

namespace {

// Replaces the opacity alone, so the cleanser's tint survives the fades. It takes a reference, so
// callers check for null first.
void SetAlpha(SpriteRenderer& sprite, float alpha) {
    sprite.SetColor(sprite.GetColor().WithAlpha(alpha));
}

/// Seconds that the device buzzes as the nozzle lands on a spot.
constexpr float SqueezeBuzz = 0.05f;
/// Seconds after a drop lands until the bottle may move again.
constexpr float DropRest = 0.5f;
/// Seconds after the rubbing until the sponge comes.
constexpr float SpongeDelay = 1.0f;

}  // namespace

// The data.

void FaceWashData::Reflect(TypeBuilder<FaceWashData>& type) {
    type.Base<BaseStepData>()
        .Field("HolderPos", &FaceWashData::HolderPos)
        .Field("Tips", &FaceWashData::Tips)
        .Field("AcneMark", &FaceWashData::AcneMark)
        .Field("FoamPaper", &FaceWashData::FoamPaper)
        .Field("FoamEffect", &FaceWashData::FoamEffect);
}

// The starting look, shared by `Init`, `ResetData` and `ShowFinished`. It can run any number of
// times, so it must not pile up components or lose the foam's sprite.
void FaceWashData::SetUp() {
    for (const Ref<CommonTriggerEnter2D>& tip : Tips) {
        if (tip) tip->GetObject().SetActive(false);
    }
    if (AcneMark) {
        SetAlpha(*AcneMark, 1);
        AcneMark->GetObject().SetActive(true);
    }
    if (FoamPaper) {
        // The first pass keeps the foam's sprite and later passes put it back; otherwise a second
        // wash would start with the foam already wiped away.
        if (!_foamSprite) {
            _foamSprite = FoamPaper->GetSprite();
        } else {
            FoamPaper->SetSprite(_foamSprite);
        }
        // An existing painter is reused, and one is added only if the object has none.
        _foamPixels = FoamPaper->GetObject().GetComponent<Pixels2Draw>();
        if (!_foamPixels) _foamPixels = &FoamPaper->GetObject().AddComponent<Pixels2Draw>();
        FoamPaper->GetObject().SetActive(false);
    }
    if (FoamEffect) FoamEffect->GetObject().SetActive(false);
}

void FaceWashData::Init() {
    SetUp();
    BaseStepData::Init();
}

// At a share of 0.4 the foam has alpha 0.4 and the acne 1 - 0.5 * 0.4 = 0.8; at 1 they reach 1 and
// 0.5.
void FaceWashData::SetRubbed(float share) {
    if (FoamPaper) SetAlpha(*FoamPaper, share);
    if (AcneMark) SetAlpha(*AcneMark, 1 - 0.5f * share);
}

void FaceWashData::ShowFinished() {
    // Hides spots, foam and bubbles, but also sets the acne back to full, so the half alpha has to
    // follow it.
    SetUp();
    if (AcneMark) SetAlpha(*AcneMark, 0.5f);
    // The acne mark lies in the data object, so that a guest without the step never shows it; the object stays.
    SetActive(true);
}

// The tool.

void FaceWashProp::Reflect(TypeBuilder<FaceWashProp>& type) {
    type.Base<BaseBeautyProp>()
        .Field("Holder", &FaceWashProp::Holder)
        .Field("Sprites", &FaceWashProp::Sprites)
        .Field("Colors", &FaceWashProp::Colors)
        .Field("Points", &FaceWashProp::Points)
        .Field("Trigger", &FaceWashProp::Trigger)
        .Field("Hands", &FaceWashProp::Hands)
        .Field("PressDuration", &FaceWashProp::PressDuration)
        .Field("BottleMoveTime", &FaceWashProp::BottleMoveTime)
        .Field("BottlePressTime", &FaceWashProp::BottlePressTime)
        .Field("CompletePercent", &FaceWashProp::CompletePercent);
}

// Reads the sponge's radius as well as hiding the parts, so it has to run before the painter is
// given `TriggerSize`. Without a circle collider the size stays as it was, 0.3 at first.
void FaceWashProp::Init() {
    if (Trigger) {
        if (const Ref<CircleCollider2D> circle = Trigger->GetComponent<CircleCollider2D>()) {
            _triggerSize = circle->Radius();
        }
        Trigger->SetActive(false);
    }
    if (const Ref<Animator> animator = BaseAnimator()) {
        // The flag goes down before the animator is switched off, so that it is not still set when
        // the rubbing switches the animator on again.
        animator->SetBool(AnimParam::FaceWash_Hands, false);
        animator->SetEnabled(false);
    }
    if (Holder) Holder->SetActive(false);
    for (const Ref<SpriteRenderer>& drop : Points) {
        if (drop) drop->GetObject().SetActive(false);
    }
    if (Hands) Hands->SetActive(false);
    BaseBeautyProp::Init();
}

// Every bottle is hidden first, so that a new choice never leaves two showing. Colour and bottle
// are range-checked separately, since the two lists may differ in length; without a bottle for the
// index it returns before touching group or drops.
void FaceWashProp::Select(int index) {
    for (const Ref<SceneObject>& bottle : Sprites) {
        if (bottle) bottle->SetActive(false);
    }
    if (index >= 0 && index < static_cast<int>(Colors.size())) _color = Colors[static_cast<std::size_t>(index)];
    if (index < 0 || index >= static_cast<int>(Sprites.size()) || !Sprites[static_cast<std::size_t>(index)]) return;
    SceneObject& bottle = *Sprites[static_cast<std::size_t>(index)];
    bottle.SetActive(true);
    _group = TriggerGroup::FindIn(bottle);
    // With the holder at (1, 1) and the nozzle at (1.5, 3) the offset is (0.5, 2). To bring the
    // nozzle onto a spot at (0, 4), `OnPointing` then sends the holder to (-0.5, 2).
    if (_group && _group->TriggerPoint() && Holder) {
        _bottleOffset = _group->TriggerPoint()->GetTransform().Position() - Holder->GetTransform().Position();
    }
    // The drops are tinted while hidden; each is shown when its own spot is squeezed.
    for (const Ref<SpriteRenderer>& drop : Points) {
        if (!drop) continue;
        drop->GetObject().SetActive(false);
        drop->SetColor(_color);
    }
}

// The step.

void Fsm_FaceWash::Reflect(TypeBuilder<Fsm_FaceWash>& type) {
    type.Base<Step>().With(PropItemSprites({}, PropItemSprites::ItemIcons::PerProp));
}

void Fsm_FaceWash::OnStepCreate() {
    const Ref<FaceWashData> data = Guest().Get<FaceWashData>();
    if (!data) return;
    // Each listener captures its spot's index, which later picks the drop of the same index. Empty
    // slots are skipped without shifting the others.
    for (std::size_t i = 0; i < data->Tips.size(); ++i) {
        if (!data->Tips[i]) continue;
        Listen(*data->Tips[i], &CommonTriggerEnter2D::OnTriggerEnter2DEvent,
               [this, index = static_cast<int>(i)](Collider2D& other) { OnPointing(index, other); });
    }
}

// The order matters: the data's `Init` provides the painter and the tool's `Init` reads the brush
// radius, and both are needed when the painter is initialized.
void Fsm_FaceWash::OnStepEnter() {
    IsCanMove = false;
    Data().Init();
    Prop().Init();
    _pressTime = 0;
    _pointed = _pressed = _awaited = false;
    if (const Ref<Pixels2Draw>& painter = Data().FoamPixels()) {
        // The painter is armed here, long before the wiping, because the sponge it follows stays
        // inactive until the rubbing is over. The callback is bound to this entry, so one left
        // from an earlier entry cannot end this wash.
        painter->Initialize(Data().FoamPaper, Prop().Trigger, Prop().TriggerSize(),
                            Entry().Bind([this] { OnPixelsDrawn(); }), Prop().CompletePercent, false);
    }
    MoveCamera(Data().InitCameraPos, 1s, [this] {
        ShowItems(
            std::make_shared<SingleStrategy>(PropInfo(), Entry().Bind([this](int index) { SelectPropItem(index); })),
            PropInfo().Random);
    });
}

void Fsm_FaceWash::SelectPropItem(int index) {
    HideItems();
    for (const Ref<CommonTriggerEnter2D>& tip : Data().Tips) {
        if (tip) tip->GetObject().SetActive(true);
    }
    FaceWashProp& prop = Prop();
    // Has to come before the foam and the bubbles are coloured, since it sets the colour that
    // `Chosen` returns.
    prop.Select(index);
    if (Data().FoamPaper) Data().FoamPaper->SetColor(prop.Chosen());
    if (Data().FoamEffect) Data().FoamEffect->StartColor = prop.Chosen();
    if (prop.Holder) {
        prop.Holder->GetTransform().SetLocalPosition(Data().HolderPos);
        prop.Holder->SetActive(true);
    }
    if (EyeController* eyes = Guest().EyeController.Get()) eyes->Play();
    IsCanMove = true;
}

// Rubbing is handled before wiping: in the frame that ends the rubbing, `OnPressed` clears
// `IsCanMove`, so `OnPixeling` and `OnNotTouch` do nothing until the sponge is there.
void Fsm_FaceWash::OnStepUpdate() {
    FaceWashProp& prop = Prop();
    if (prop.Holder) MoveItem(prop.Holder->GetTransform());
    OnPressing();
    if (prop.Trigger) MoveItem(prop.Trigger->GetTransform());
    OnPixeling();
    OnNotTouch();
}

// Answers a nozzle touching a spot: takes the bottle from the finger, moves it exactly onto the
// spot, and plays the squeeze that leaves the drop.
void Fsm_FaceWash::OnPointing(int index, const Collider2D& other) {
    FaceWashProp& prop = Prop();
    const Ref<TriggerGroup>& group = prop.Group();
    // Only the chosen nozzle squeezes: the spots also meet the face's other triggers as they are shown.
    if (!group || !group->TriggerPoint() || &other.GetObject() != group->TriggerPoint().Get() || !prop.Holder) return;
    const Ref<CommonTriggerEnter2D>& tip = Data().Tips[static_cast<std::size_t>(index)];
    if (!tip) return;

    GameTool::Vibrate(SqueezeBuzz);
    IsCanMove = false;
    if (EyeController* eyes = Guest().EyeController.Get()) eyes->Pause();
    // An inactive spot counts as done: it is what `OnPointed` looks at to tell whether any are
    // left.
    tip->GetObject().SetActive(false);
    const Vec3 spot = tip->GetTransform().Position();

    // A squeeze still running gives way, and its nozzle springs back to rest first.
    if (_sequence.IsActive()) _sequence.Kill();
    Transform& nozzle = group->GetTransform();
    Tweens::Kill(nozzle);
    // Read after the kill, whose `OnKill` puts the nozzle back. Read earlier, a half-pressed
    // position would be taken for the resting one.
    const float rest = nozzle.LocalPosition().x;
    // With both times at 0.3 s the bottle arrives at 0.3, the sound plays at 0.4, the drop appears
    // at 0.45 in the middle of the nozzle's inward stroke, and the nozzle is back at 0.9.
    _sequence = Sequence(Entry());
    _sequence
        .Append(Tweens::Move(Entry(), prop.Holder->GetTransform(), spot - prop.BottleOffset(), prop.BottleMoveTime))
        .Append(Tweens::LocalMoveX(Entry(), nozzle, 0, prop.BottlePressTime).SetLoops(2, LoopType::Yoyo))
        .InsertCallback(prop.BottleMoveTime + prop.BottlePressTime / 3,
                        [] { GameAudioManager::Instance().PlaySound(ClipType::SqueezeBottle); })
        .InsertCallback(prop.BottleMoveTime + prop.BottlePressTime * 0.5f,
                        [this, index, spot] {
                            const std::vector<Ref<SpriteRenderer>>& drops = Prop().Points;
                            // A spot without a drop of its own shows nothing, yet `OnPointed`
                            // still runs, so the step moves on.
                            if (index < static_cast<int>(drops.size()) && drops[static_cast<std::size_t>(index)]) {
                                drops[static_cast<std::size_t>(index)]->GetTransform().SetPosition(spot);
                            }
                            OnPointed(index);
                        })
        .OnKill([nozzle = Ref<Transform>(nozzle), rest] {
            // Only x is put back, since only x was animated. The reference is checked because the
            // nozzle may be gone by the time the sequence is killed.
            if (nozzle) nozzle->SetLocalPosition({rest, nozzle->LocalPosition().y, nozzle->LocalPosition().z});
        });
}

// Shows the drop and, after a rest, either gives the bottle back or opens the rubbing. With three
// spots, the first two drops return the bottle and the third swaps it for the hands.
void Fsm_FaceWash::OnPointed(int index) {
    const std::vector<Ref<SpriteRenderer>>& drops = Prop().Points;
    if (index < static_cast<int>(drops.size()) && drops[static_cast<std::size_t>(index)]) {
        SetAlpha(*drops[static_cast<std::size_t>(index)], 1);
        drops[static_cast<std::size_t>(index)]->GetObject().SetActive(true);
    }
    DelayCall(DropRest, [this] {
        IsCanMove = true;
        EyeController* eyes = Guest().EyeController.Get();
        const bool more = std::ranges::any_of(
            Data().Tips, [](const Ref<CommonTriggerEnter2D>& tip) { return tip && tip->GetObject().IsActiveSelf(); });
        if (more) {
            if (eyes) eyes->Play();
            return;
        }
        if (eyes) {
            eyes->Stop(false);
            eyes->EyeClosing();
        }
        if (Data().FoamPaper) {
            // Made transparent before it is activated, because the choice gave it the cleanser's
            // own alpha and it would otherwise flash up whole.
            SetAlpha(*Data().FoamPaper, 0);
            Data().FoamPaper->GetObject().SetActive(true);
        }
        if (Prop().Holder) Prop().Holder->SetActive(false);
        if (Prop().Hands) Prop().Hands->SetActive(true);
        _pointed = true;
    });
}

// Runs each frame between the last drop and the end of the rubbing. Lifting the finger pauses the
// progress without losing it, as `_pressTime` grows during touch and is not reduced here.
void Fsm_FaceWash::OnPressing() {
    if (!IsCanMove || !_pointed || _pressed) return;
    FaceWashProp& prop = Prop();
    const Ref<Animator> animator = prop.BaseAnimator();
    if (InputManager::Instance().IsTouch()) {
        if (animator) {
            animator->SetEnabled(true);
            animator->SetBool(AnimParam::FaceWash_Hands, true);
        }
        AudioPlaying(ClipType::FacialCleanser, true);
        if (Data().FoamEffect) Data().FoamEffect->GetObject().SetActive(true);
        // Capped at the full duration so that the share below never exceeds 1. After 2 of 5
        // seconds the share is 0.4, which leaves the drops at alpha 0.6.
        _pressTime = std::min(_pressTime + Time::Delta(), prop.PressDuration);
    } else {
        if (animator) {
            animator->SetBool(AnimParam::FaceWash_Hands, false);
            animator->SetEnabled(false);
        }
        AudioOnPause(0.2f, [this] {
            if (Data().FoamEffect) Data().FoamEffect->GetObject().SetActive(false);
        });
    }
    // A duration of zero counts as fully rubbed, which avoids the division and ends the phase in
    // its first frame.
    const float share = prop.PressDuration > 0 ? _pressTime / prop.PressDuration : 1;
    Data().SetRubbed(share);
    for (const Ref<SpriteRenderer>& drop : prop.Points) {
        if (drop) SetAlpha(*drop, 1 - share);
    }
    if (_pressTime >= prop.PressDuration) OnPressed();
    // Shown while the rubbing goes on, gone with its end.
    ShowFingerTips(EFingerPath::Loop, IsCanMove);
}

// Closes the rubbing. `IsCanMove` stays false until the delay has passed, so neither wiping nor
// completion can begin before the sponge is shown.
void Fsm_FaceWash::OnPressed() {
    IsCanMove = false;
    _pressed = true;
    AudioOnPause(0, nullptr);
    FaceWashProp& prop = Prop();
    if (Data().FoamEffect) Data().FoamEffect->GetObject().SetActive(false);
    Data().SetRubbed(1);
    for (const Ref<SpriteRenderer>& drop : prop.Points) {
        if (drop) drop->GetObject().SetActive(false);
    }
    if (const Ref<Animator> animator = prop.BaseAnimator()) {
        animator->SetBool(AnimParam::FaceWash_Hands, false);
        animator->SetEnabled(false);
    }
    if (prop.Hands) prop.Hands->SetActive(false);
    DelayCall(SpongeDelay, [this] {
        IsCanMove = true;
        if (const Ref<SceneObject>& sponge = Prop().Trigger) {
            sponge->GetTransform().SetLocalPosition(Data().HolderPos);
            sponge->SetActive(true);
        }
    });
}

void Fsm_FaceWash::OnPixeling() {
    if (!IsCanMove || !_pointed || !_pressed) return;
    const Ref<Pixels2Draw>& painter = Data().FoamPixels();
    // `PerDrawing` is asked only while the finger moves, so a sponge held still is silent even
    // over foam.
    if (InputManager::Instance().IsMove() && painter && painter->PerDrawing()) {
        AudioPlaying(ClipType::Smear, true);
    } else {
        AudioOnPause(0.2f, nullptr);
    }
}

// Called by the painter once enough foam is gone. It hides what is left and sets `_awaited`,
// leaving the completion to the moment the finger is lifted.
void Fsm_FaceWash::OnPixelsDrawn() {
    AudioOnPause(0.2f, nullptr);
    if (Data().FoamPaper) Data().FoamPaper->GetObject().SetActive(false);
    _awaited = true;
}

void Fsm_FaceWash::OnNotTouch() {
    if (!IsCanMove || !_awaited || InputManager::Instance().IsTouch()) return;
    IsCanMove = false;
    // Cleared at once, so that the star effect, the sound and `AwaitComplete` run a single time
    // per wash.
    _awaited = false;
    if (Prop().Trigger) Prop().Trigger->SetActive(false);
    if (EyeController* eyes = Guest().EyeController.Get()) eyes->EyeOpening();
    EffectManager::Instance().Play(EffectMode::Star, Guest().GetTransform().Position());
    GameAudioManager::Instance().PlaySound(ClipType::Flash);
    AwaitComplete();
}

// The finished look is kept only for a completed step; leaving in any other state restores the
// guest's starting look.
void Fsm_FaceWash::OnStepExit() {
    Prop().GetObject().SetActive(false);
    if (State() == BaseBeautyPropNodeState::Complete) {
        Data().ShowFinished();
    } else {
        Data().ResetData();
    }
}

}  // namespace Code
