/*
 * Wipes the blood off a wound with a painter and then covers the wound with a plaster that fades
 * away together with it. After the item is chosen, timed delays bring in the cotton, the painter's
 * callback ends the cleaning, a finished tween brings the plaster, and a trigger contact starts
 * the closing fades. `_cleaned` and `_holderInHand` join two events that may come in either order:
 * the blood being gone and the tweezers being in hand. Tweezers and backing change parents on the
 * way, and the tool's `Init` undoes this for the next entry.
 */
#include "game/steps/skin/FaceWound.h"

#include <algorithm>
#include <chrono>

#include "engine/async/ColorTweens.h"
#include "engine/async/TransformTweens.h"
#include "engine/base/TypeBuilder.h"
#include "engine/physics/CircleCollider2D.h"
#include "game/config/ClipType.h"
#include "game/config/GameTool.h"
#include "game/config/tables/PropItemSprites.h"
#include "game/painting/PainterOf.h"

namespace Code {

using namespace std::chrono_literals;

namespace {

// Accepts an empty reference, so optional parts need no check at the call.
void SetAlpha(const Ref<SpriteRenderer>& display, float alpha) {
    if (display) display->SetColor(display->GetColor().WithAlpha(alpha));
}

// Sets the alpha as well as the active flag, since the fades leave a sprite transparent and
// activating it alone would show nothing.
void ShowWhole(const Ref<SpriteRenderer>& display) {
    if (!display) return;
    SetAlpha(display, 1);
    display->GetObject().SetActive(true);
}

}  // namespace

void FaceWoundData::Reflect(TypeBuilder<FaceWoundData>& type) {
    type.Base<BaseStepData>()
        .Field("Wound", &FaceWoundData::Wound)
        .Field("WoundTips", &FaceWoundData::WoundTips)
        .Field("Blood", &FaceWoundData::Blood)
        .Field("BloodTips", &FaceWoundData::BloodTips);
}

void FaceWoundData::SetUp() {
    ShowWhole(Wound);
    ShowWhole(Blood);
    if (WoundTips) WoundTips->GetObject().SetActive(false);
    if (BloodTips) BloodTips->SetActive(false);
}

// Gives the blood the painter's `Paint` sprite, if there is one, before showing it again. Without
// a painter only visibility and alpha are reset.
void FaceWoundData::ResetData() {
    if (Blood2Clean && Blood2Clean->Paint() && Blood) Blood->SetSprite(Blood2Clean->Paint());
    SetUp();
}

// Unlike `SetUp`, this fetches the blood's painter and shows the blood's hint. `CleanOnLoad`
// relies on it having run before it initializes `Blood2Clean`.
void FaceWoundData::Init() {
    ShowWhole(Wound);
    ShowWhole(Blood);
    Blood2Clean = PainterOf(Blood);
    if (WoundTips) WoundTips->GetObject().SetActive(false);
    if (BloodTips) BloodTips->SetActive(true);
    BaseStepData::Init();
}

void FaceWoundProp::Reflect(TypeBuilder<FaceWoundProp>& type) {
    type.Base<BaseBeautyProp>()
        .Field("Clean", &FaceWoundProp::Clean)
        .Field("CleanOriginPos", &FaceWoundProp::CleanOriginPos)
        .Field("CleanTargetPos", &FaceWoundProp::CleanTargetPos)
        .Field("Cup", &FaceWoundProp::Cup)
        .Field("CleanHolder", &FaceWoundProp::CleanHolder)
        .Field("HolderMain", &FaceWoundProp::HolderMain)
        .Field("HolderBack", &FaceWoundProp::HolderBack)
        .Field("CleanHolderOriginPos", &FaceWoundProp::CleanHolderOriginPos)
        .Field("CleanHolderRotatePos", &FaceWoundProp::CleanHolderRotatePos)
        .Field("CleanHolderTargetPos", &FaceWoundProp::CleanHolderTargetPos)
        .Field("CleanHolderOriginAngleZ", &FaceWoundProp::CleanHolderOriginAngleZ)
        .Field("CleanHolderTargetAngleZ", &FaceWoundProp::CleanHolderTargetAngleZ)
        .Field("BloodTrigger", &FaceWoundProp::BloodTrigger)
        .Field("BloodPercent", &FaceWoundProp::BloodPercent)
        .Field("Paste", &FaceWoundProp::Paste)
        .Field("PasteBase", &FaceWoundProp::PasteBase)
        .Field("PasteSkin", &FaceWoundProp::PasteSkin)
        .Field("PasteOriginPos", &FaceWoundProp::PasteOriginPos)
        .Field("PasteTargetPos", &FaceWoundProp::PasteTargetPos);
}

void FaceWoundProp::Init() {
    // The backing goes back under the plaster's place, so that a plaster left half dragged does not stay about.
    if (PasteBase && Paste) PasteBase->GetObject().SetParent(Paste.Get(), Keep::LocalPlacement);
    // Active in itself but still unseen: it hangs under `Paste`, which is switched off below until
    // the cleaning is over.
    ShowWhole(PasteBase);
    if (PasteSkin) {
        // Transparent but active, so that the fade in `OnPaste` is enough to bring it in.
        SetAlpha(PasteSkin, 0);
        PasteSkin->GetObject().SetActive(true);
    }
    if (Paste) Paste->SetActive(false);
    if (Cup) {
        Cup->GetTransform().SetLocalPosition(Vec3(0));
        Cup->SetActive(true);
    }
    SetAlpha(BloodTrigger, 0);
    // The resting angles of the two halves; `CleanOnLoad` turns them to 0 and -2 as the tweezers
    // rise.
    if (HolderMain) HolderMain->GetTransform().SetLocalEulerAngles({0, 0, 0.5f});
    if (HolderBack) HolderBack->GetTransform().SetLocalEulerAngles({0, 0, -3});
    if (CleanHolder && Clean) {
        // An earlier entry may have left the tweezers under the tool itself. The parent is set
        // first because the position and angle that follow are local to `Clean`.
        CleanHolder->SetParent(Clean.Get(), Keep::WorldPlacement);
        CleanHolder->GetTransform().SetLocalPosition(CleanHolderOriginPos);
        // As the template has them, also after an earlier entry turned them.
        CleanHolder->GetTransform().SetLocalEulerAngles({0, 0, CleanHolderOriginAngleZ});
        CleanHolder->SetActive(true);
    }
    if (Clean) {
        Clean->GetTransform().SetLocalPosition(CleanOriginPos);
        Clean->SetActive(true);
    }
    AdjustBrush();
    BaseBeautyProp::Init();
}

// Takes the wiping radius from the brush's circle collider. Without one `BloodSize` keeps its
// value. It has to run before the painter is initialized with that size.
void FaceWoundProp::AdjustBrush() {
    if (!BloodTrigger) return;
    if (const Ref<CircleCollider2D> circle = BloodTrigger->GetComponent<CircleCollider2D>()) {
        BloodSize = circle->Radius();
    }
}

void Fsm_FaceWound::Reflect(TypeBuilder<Fsm_FaceWound>& type) {
    type.Base<Step>().With(PropItemSprites({}, PropItemSprites::ItemIcons::PerProp));
}

void Fsm_FaceWound::OnStepCreate() {
    if (const Ref<Core::CommonTriggerEnter2D>& tips = Data().WoundTips) {
        Listen(*tips, &Core::CommonTriggerEnter2D::OnTriggerEnter2DEvent, [this](Collider2D&) { OnPaste(); });
    }
}

void Fsm_FaceWound::OnStepEnter() {
    // Movement stays locked until the tweezers are in hand, and both flags must start low, as the
    // painter's callback and the 2.5 s delay decide by them.
    IsCanMove = false;
    _cleaned = false;
    _holderInHand = false;
    Enter2SProp();
}

void Fsm_FaceWound::OnPropItem(int /*index*/) {
    CleanOnLoad();
}

// All delays count from this call. The scene is reset at 0.5 s and the cotton slides in until 1.5,
// the tweezers rise until 2.5 and go to the player, `Clean` slides out until 3.5, and then the cup
// is hidden.
void Fsm_FaceWound::CleanOnLoad() {
    MoveCamera(Data().InitCameraPos, 1s);
    DelayCall(0.5f, [this] {
        Data().Init();
        FaceWoundProp& prop = Prop();
        prop.Init();
        // Bound to the entry: the painter of an earlier entry never moves this one on.
        Data().Blood2Clean->Initialize(Data().Blood, &prop.BloodTrigger->GetObject(), prop.BloodSize,
                                       Entry().Bind([this] {
                                           SetAlpha(Data().Blood, 0);
                                           // Nothing may be left of the blood from an earlier entry: then the
                                           // tweezers put the cotton down as soon as they are in hand.
                                           if (_holderInHand) {
                                               CleanCompleted();
                                           } else {
                                               _cleaned = true;
                                           }
                                       }),
                                       prop.BloodPercent, false);
        Tweens::LocalMove(Entry(), prop.Clean->GetTransform(), prop.CleanTargetPos, 1s);
    });
    DelayCall(1.5f, [this] {
        FaceWoundProp& prop = Prop();
        Transform& holder = prop.CleanHolder->GetTransform();
        Tweens::LocalMove(Entry(), holder, prop.CleanHolderTargetPos, 1s);
        // The tweezers have finished turning when they pass the turning point on their way up.
        const float way = glm::length(prop.CleanHolderTargetPos - prop.CleanHolderOriginPos);
        // The turning point's share of the way, used as seconds because the whole rise takes one.
        // With the origin at (0, 0), the turning point at (0, 1) and the target at (0, 4) the turn
        // takes 0.25 s. A way of zero gives 0 instead of a division by zero.
        const float turn = way > 0 ? glm::length(prop.CleanHolderRotatePos - prop.CleanHolderOriginPos) / way : 0;
        Tweens::LocalRotate(Entry(), holder, {0, 0, prop.CleanHolderTargetAngleZ}, Seconds(turn));
        if (prop.HolderMain) Tweens::LocalRotate(Entry(), prop.HolderMain->GetTransform(), {0, 0, 0}, Seconds(turn));
        if (prop.HolderBack) Tweens::LocalRotate(Entry(), prop.HolderBack->GetTransform(), {0, 0, -2}, Seconds(turn));
    });
    DelayCall(2.5f, [this] {
        FaceWoundProp& prop = Prop();
        // Taken out of `Clean` without a visible jump, and before `Clean` slides away below, which
        // would otherwise carry the tweezers off with it.
        prop.CleanHolder->SetParent(&prop.GetObject(), Keep::WorldPlacement);
        _holderInHand = true;
        // The blood was already gone before the tweezers were in hand, so the cleaning ends here
        // without the player getting control.
        if (_cleaned) {
            CleanCompleted();
        } else {
            IsCanMove = true;
        }
        Tweens::LocalMove(Entry(), prop.Clean->GetTransform(), prop.CleanOriginPos, 1s);
    });
    DelayCall(3.5f, [this] {
        if (Prop().Cup) Prop().Cup->SetActive(false);
    });
}

void Fsm_FaceWound::OnStepUpdate() {
    FaceWoundProp& prop = Prop();
    if (prop.CleanHolder) MoveItem(prop.CleanHolder->GetTransform());
    OnClean();
    if (prop.PasteBase) MoveItem(prop.PasteBase->GetTransform());
}

void Fsm_FaceWound::OnClean() {
    // In the plaster phase `IsCanMove` is true again, but the tweezers are inactive by then, so
    // this check keeps the cleaning and its sound from running on.
    if (!IsCanMove || !Prop().CleanHolder || !Prop().CleanHolder->IsActiveInHierarchy()) return;
    const Ref<Pixels2Draw>& painter = Data().Blood2Clean;
    if (!painter) return;
    // The cotton's stain deepens with the painter's `Fill`: 0.3 gives alpha 0.3, and anything
    // above 1 is held at 1.
    SetAlpha(Prop().BloodTrigger, std::min(1.0f, painter->Fill()));
    if (painter->PerDrawing()) {
        AudioPlaying(ClipType::WoundClean, true);
    } else {
        AudioOnPause(0.1f, nullptr);
    }
}

// Reached either from the painter's callback or from the 2.5 s delay, whichever comes second. It
// locks movement, clears the blood and sends the tweezers out; the plaster waits until they are
// gone.
void Fsm_FaceWound::CleanCompleted() {
    IsCanMove = false;
    Sound().Stop();
    SetAlpha(Prop().BloodTrigger, 1);
    if (Data().Blood) Data().Blood->GetObject().SetActive(false);
    if (Data().BloodTips) Data().BloodTips->SetActive(false);
    FaceWoundProp& prop = Prop();
    // The tweezers no longer hang under `Clean`, so its starting x is added to their own: -6 and 1
    // give -5, the x they had at the start if `Clean` sits unrotated and unscaled under the tool.
    Tweens::LocalMoveX(Entry(), prop.CleanHolder->GetTransform(), prop.CleanOriginPos.x + prop.CleanHolderOriginPos.x,
                       1s)
        .OnComplete([this] {
            Prop().CleanHolder->SetActive(false);
            PasteOnLoad();
        });
}

// Places the plaster over the wound and slides its backing in. Without the plaster, its backing or
// the wound's trigger it returns and movement stays locked.
void Fsm_FaceWound::PasteOnLoad() {
    FaceWoundProp& prop = Prop();
    if (!prop.Paste || !prop.PasteBase || !Data().WoundTips) return;
    SceneObject& tips = Data().WoundTips->GetObject();
    tips.SetActive(true);
    prop.Paste->GetTransform().SetPosition(tips.GetTransform().Position());
    // The start is a world position, while `PasteTargetPos` below is local to the tool, which is
    // why the backing changes parents before the tween begins.
    prop.PasteBase->GetTransform().SetPosition(prop.PasteOriginPos);
    prop.Paste->SetActive(true);
    prop.PasteBase->GetObject().SetParent(&prop.GetObject(), Keep::WorldPlacement);
    Tweens::LocalMove(Entry(), prop.PasteBase->GetTransform(), prop.PasteTargetPos, 1s).OnComplete([this] {
        IsCanMove = true;
    });
}

void Fsm_FaceWound::OnPaste() {
    const Ref<Core::CommonTriggerEnter2D>& tips = Data().WoundTips;
    // The trigger is switched off on the first contact, so a further one while the fades run is
    // ignored.
    if (!tips || !tips->GetObject().IsActiveSelf()) return;
    IsCanMove = false;
    GameTool::Vibrate(0.1f);
    tips->GetObject().SetActive(false);
    FaceWoundProp& prop = Prop();
    SpriteRenderer& backing = *prop.PasteBase;
    backing.GetObject().SetParent(prop.Paste.Get(), Keep::WorldPlacement);
    AudioPlaying(ClipType::FaceHair_Eraser, false);
    // Back under `Paste`, which lies on the wound, the local position is the distance by which the
    // player missed. Halving it draws the backing closer: (0.4, -0.2) becomes (0.2, -0.1).
    Tweens::LocalMove(Entry(), backing.GetTransform(), backing.GetTransform().LocalPosition() * 0.5f, 1s);
    Tweens::Fade(Entry(), backing, 0, 1s);
    if (prop.PasteSkin) Tweens::Fade(Entry(), *prop.PasteSkin, 1, 1s);
    // Runs alongside the other one-second fades, and its end drives what follows: the skin layer,
    // now fully in, fades out for another second before the step completes. Without that layer it
    // completes at once.
    Tweens::Fade(Entry(), *Data().Wound, 0, 1s).OnComplete([this] {
        Data().Wound->GetObject().SetActive(false);
        Sound().Stop();
        AudioPlaying(ClipType::FaceHair_Eraser, false);
        if (!Prop().PasteSkin) {
            AwaitComplete();
            return;
        }
        Tweens::Fade(Entry(), *Prop().PasteSkin, 0, 1s).OnComplete([this] { AwaitComplete(); });
    });
}

void Fsm_FaceWound::OnStepExit() {
    if (State() == BaseBeautyPropNodeState::Complete) {
        // A treated wound disappears with its whole data object; in any other state wound and
        // blood are put back.
        Data().GetObject().SetActive(false);
    } else {
        Data().ResetData();
    }
    Prop().GetObject().SetActive(false);
}

}  // namespace Code
