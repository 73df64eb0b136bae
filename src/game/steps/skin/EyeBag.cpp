/*
 * Places two patches one after the other, then has both peeled off by a drag. Data().Step is the
 * state machine: tween callbacks, the trigger areas and the drag advance it, and OnStepUpdate
 * picks the work for each frame from it. The right patch runs through slide-in, drag, glide and
 * fade, and the end of its fade starts the same round for the left one. IsCanMove is down whenever
 * a patch moves by itself, which also keeps trigger events from starting a second glide.
 */
#include "game/steps/skin/EyeBag.h"

#include <chrono>

#include "engine/async/ColorTweens.h"
#include "engine/async/TransformTweens.h"
#include "engine/base/TypeBuilder.h"
#include "game/config/EFingerPath.h"
#include "game/config/tables/PropItemSprites.h"
#include "game/managers/InputManager.h"

namespace Code {

using namespace std::chrono_literals;

namespace {

/// Seconds of each patch's moves and fades.
constexpr float MoveTime = 1;
/// World units beside its waiting place from which a patch slides in.
constexpr float SlideIn = 5;
/// A patch's alpha until it lies in place.
constexpr float LooseAlpha = 0.5f;

// Switches the area's whole object, and tolerates an area that was not assigned.
void Show(const Ref<Core::CommonTriggerEnter2D>& area, bool shown) {
    if (area) area->GetObject().SetActive(shown);
}

}  // namespace

void EyeBagData::Reflect(TypeBuilder<EyeBagData>& type) {
    type.Base<BaseStepData>()
        .Field("PatchInitPos_L", &EyeBagData::PatchInitPos_L)
        .Field("PatchInitPos_R", &EyeBagData::PatchInitPos_R)
        .Field("PatchTarget_L", &EyeBagData::PatchTarget_L)
        .Field("PatchTarget_R", &EyeBagData::PatchTarget_R)
        .Field("EyeBag_L", &EyeBagData::EyeBag_L)
        .Field("EyeBag_R", &EyeBagData::EyeBag_R)
        .Field("EyeBagRect_L", &EyeBagData::EyeBagRect_L)
        .Field("EyeBagRect_R", &EyeBagData::EyeBagRect_R);
}

void EyeBagData::SetUp() {
    DragDistance = PeelDrag::Distance();
    ResetData();
}

// Undoes the fades of an earlier run: a bag left at alpha 0 becomes opaque and visible again.
void EyeBagData::ResetData() {
    for (const Ref<SpriteRenderer>& bag : {EyeBag_L, EyeBag_R}) {
        if (!bag) continue;
        bag->SetColor(Color(1, 1, 1, 1));
        bag->GetObject().SetActive(true);
    }
    Disarm();
    Step = EyeBagStep::OnInitializing;
}

void EyeBagData::Disarm() {
    Show(EyeBagRect_L, false);
    Show(EyeBagRect_R, false);
}

void EyeBagData::Init() {
    ResetData();
    BaseStepData::Init();
}

void EyeBagProp::Reflect(TypeBuilder<EyeBagProp>& type) {
    type.Base<BaseBeautyProp>().Field("Patch_L", &EyeBagProp::Patch_L).Field("Patch_R", &EyeBagProp::Patch_R);
}

void EyeBagProp::Init() {
    for (const Ref<SpriteRenderer>& patch : {Patch_L, Patch_R}) {
        if (!patch) continue;
        patch->GetObject().SetActive(false);
        patch->SetColor(Color(1, 1, 1, LooseAlpha));
    }
    // The patches were hidden just above, so the search has to include inactive objects to find
    // peels on them.
    Patches = GetObject().GetComponentsInChildren<CustomSprites>(Search::IncludeInactive);
    for (const Ref<CustomSprites>& peel : Patches) {
        // Patches peeled in an earlier entry would otherwise come back folded.
        peel->Init();
        peel->SetBackTex();
    }
    BaseBeautyProp::Init();
}

void Fsm_EyeBag::Reflect(TypeBuilder<Fsm_EyeBag>& type) {
    // One pair of patches for everyone: no list.
    type.Base<Step>().With(PropItemSprites({}, PropItemSprites::ItemIcons::None));
}

// Builds a fresh bundle from the current data on each call. From is +5 here and -5 on the left, so
// each patch enters from its own side of the screen.
Fsm_EyeBag::Side Fsm_EyeBag::RightSide() {
    EyeBagData& data = Data();
    return {Prop().Patch_R,     data.EyeBag_R, data.EyeBagRect_R,    data.PatchInitPos_R,
            data.PatchTarget_R, SlideIn,       EyeBagStep::OnPatch_R};
}

Fsm_EyeBag::Side Fsm_EyeBag::LeftSide() {
    EyeBagData& data = Data();
    return {Prop().Patch_L,     data.EyeBag_L, data.EyeBagRect_L,    data.PatchInitPos_L,
            data.PatchTarget_L, -SlideIn,      EyeBagStep::OnPatch_L};
}

void Fsm_EyeBag::OnStepEnter() {
    IsCanMove = false;
    _drag.Reset();
    // Keeps updates idle during the camera move, whatever sub-step an earlier run ended in.
    Data().Step = EyeBagStep::OnInitializing;
    for (const Ref<Core::CommonTriggerEnter2D>& area : {Data().EyeBagRect_L, Data().EyeBagRect_R}) {
        if (area)
            Listen(*area, &Core::CommonTriggerEnter2D::OnTriggerEnter2DEvent, [this](Collider2D&) { Path2Target(); });
    }
    MoveCamera(Data().InitCameraPos, 1s, [this] {
        Data().Init();
        Prop().Init();
        Enter2SProp();
    });
}

// Only the right patch starts here; the left one is started from Path2Target once the right one
// lies in place.
void Fsm_EyeBag::OnPropItem(int /*index*/) {
    InitPatch(RightSide());
}

// With the default positions the right patch starts at x = 3 + 5 = 8 and slides to 3, and the left
// one goes from -8 to -3. The area is shown and the sub-step set only on arrival, so the patch
// cannot be placed while it is still sliding in.
void Fsm_EyeBag::InitPatch(const Side& side) {
    if (!side.Patch) return;
    Transform& patch = side.Patch->GetTransform();
    patch.SetLocalPosition(side.Wait + Vec3(side.From, 0, 0));
    side.Patch->GetObject().SetActive(true);
    // The callback captures a flag and not side: the caller's Side is a temporary that is gone by
    // the time the tween ends, so the callback builds it anew.
    const bool right = side.Placing == EyeBagStep::OnPatch_R;
    Tweens::LocalMove(Entry(), patch, side.Wait, MoveTime).OnComplete([this, right] {
        const Side arrived = right ? RightSide() : LeftSide();
        Show(arrived.Area, true);
        Data().Step = arrived.Placing;
        IsCanMove = true;
    });
}

// Answers a trigger from either area. It goes on only while a patch is waiting to be placed and
// the player has control; lowering IsCanMove at once makes further triggers during the glide
// return here. The patch is not checked for null because a placing sub-step is set only after
// InitPatch has found one.
void Fsm_EyeBag::Path2Target() {
    EyeBagData& data = Data();
    if (!IsCanMove || (data.Step != EyeBagStep::OnPatch_R && data.Step != EyeBagStep::OnPatch_L)) return;
    IsCanMove = false;
    // The sub-step decides the side, whichever area the patch touched.
    const bool right = data.Step == EyeBagStep::OnPatch_R;
    const Side side = right ? RightSide() : LeftSide();
    Show(side.Area, false);
    Tweens::LocalMove(Entry(), side.Patch->GetTransform(), side.Target, MoveTime).OnComplete([this, right] {
        const Side placed = right ? RightSide() : LeftSide();
        // Bag and patch fade over the same second, from full to clear and from half clear to
        // opaque. The next stage hangs on the patch's fade alone, so a bag that is not assigned
        // does not hold the step up.
        if (placed.Bag) Tweens::Fade(Entry(), *placed.Bag, 0, MoveTime);
        Tweens::Fade(Entry(), *placed.Patch, 1, MoveTime).OnComplete([this, right] {
            if (right) {
                InitPatch(LeftSide());
            } else {
                // Both patches now lie in place, so updates switch from moving a patch to watching
                // for the peeling drag.
                Data().Step = EyeBagStep::OnPatched;
                IsCanMove = true;
            }
        });
    });
}

void Fsm_EyeBag::OnStepUpdate() {
    switch (Data().Step) {
        case EyeBagStep::OnPatch_R:
            if (Prop().Patch_R) MoveItem(Prop().Patch_R->GetTransform());
            break;
        case EyeBagStep::OnPatch_L:
            if (Prop().Patch_L) MoveItem(Prop().Patch_L->GetTransform());
            break;
        case EyeBagStep::OnPatched:
            Drag2Patched();
            break;
        case EyeBagStep::OnCompleting:
            OnCompleting();
            break;
        default:
            break;
    }
}

// Runs each frame in OnPatched. The finger hint is asked for until the drag is long enough, then
// withdrawn on the frame that starts the peel.
void Fsm_EyeBag::Drag2Patched() {
    if (_drag.Update()) {
        OnPatched();
        ShowFingerTips(EFingerPath::Move, false);
        return;
    }
    ShowFingerTips(EFingerPath::Move, true);
}

// One drag plays every peel found by the prop's Init, so both patches come off together. The
// change to OnCompleting ends the drag check, so the peels are started once.
void Fsm_EyeBag::OnPatched() {
    IsCanMove = false;
    for (const Ref<CustomSprites>& peel : Prop().Patches) {
        if (peel) peel->Play();
    }
    Data().Step = EyeBagStep::OnCompleting;
}

// Polled each frame, as no callback reports the end of a peel: it waits until neither patch object
// is active and no finger is down. A patch that is not assigned counts as gone.
void Fsm_EyeBag::OnCompleting() {
    const EyeBagProp& prop = Prop();
    const auto shown = [](const Ref<SpriteRenderer>& patch) { return patch && patch->GetObject().IsActiveSelf(); };
    if (shown(prop.Patch_L) || shown(prop.Patch_R) || InputManager::Instance().IsTouch()) return;
    // Set before the camera call, so the next update falls into the default case and AwaitComplete
    // is not requested again.
    Data().Step = EyeBagStep::OnCompleted;
    // A pause where the camera already is, before the step reports.
    MoveCamera(Data().InitCameraPos, 1s, [this] { AwaitComplete(); });
}

// After completion the bags keep the clear alpha they faded to, since only the areas and the data
// object are hidden. Any other state restores the bags and the first sub-step through ResetData,
// which disarms the areas too.
void Fsm_EyeBag::OnStepExit() {
    if (State() == BaseBeautyPropNodeState::Complete) {
        Data().Disarm();
        Data().GetObject().SetActive(false);
    } else {
        Data().ResetData();
    }
    Prop().GetObject().SetActive(false);
}

}  // namespace Code
