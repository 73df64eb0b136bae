/*
 * Turns one pick of a lash style into a chain of callbacks. The pick resets data and tool and
 * loads the sprites; a camera move then brings in the tool of the current placement, a trigger
 * contact starts its animation, and the animation's end comes back as an event that puts the
 * lashes on and loads the next placement. `_curStep` indexes every per-placement list, and
 * `_phase` decides whether a contact, an update or an end event counts. Camera moves, settling and
 * fades after a pick run in the scope of that choice.
 */
#include "game/steps/eyes/EyeLash.h"

#include <chrono>
#include <utility>

#include "core/events/EventGroup.h"
#include "engine/async/ColorTweens.h"
#include "engine/async/TransformTweens.h"
#include "engine/base/TypeBuilder.h"
#include "engine/physics/Collider2D.h"
#include "game/config/AnimParam.h"
#include "game/config/AssetPath.h"
#include "game/config/BeautyPropEventDefine.h"
#include "game/config/ClipType.h"
#include "game/config/ConstantPool.h"
#include "game/config/GameTool.h"
#include "game/config/tables/GuestInfo.h"
#include "game/config/tables/PropInfo.h"
#include "game/config/tables/PropItemSprites.h"
#include "game/visit/SingleStrategy.h"

namespace Code {

using namespace std::chrono_literals;

namespace {

/// The sprite prefixes of the placements, in their order.
const std::array<const char*, EyeLashData::Placements> Prefixes{
    ConstantPool::EyeLashPrefix_UR, ConstantPool::EyeLashPrefix_LR, ConstantPool::EyeLashPrefix_UL,
    ConstantPool::EyeLashPrefix_LL};

/// The lower placements are combed on with the wand, to its sound.
bool IsLower(int placement) {
    // The placements alternate upper and lower, so 1 and 3 are the lower ones.
    return placement % 2 == 1;
}

// An index out of range and an empty reference both come back as null, so callers need a single
// test. The negative check comes before the cast, which would turn -1 into a huge number.
template <class T>
T* At(const std::vector<Ref<T>>& list, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return nullptr;
    return list[static_cast<std::size_t>(index)].Get();
}

// Sets the alpha even when hiding. The default of 1 undoes a fade that was stopped part way, so a
// renderer shown later is whole again.
void Show(SpriteRenderer* renderer, bool shown, float alpha = 1) {
    if (!renderer) return;
    renderer->SetColor(renderer->GetColor().WithAlpha(alpha));
    renderer->GetObject().SetActive(shown);
}

}  // namespace

// The data.

void EyeLashData::Reflect(TypeBuilder<EyeLashData>& type) {
    type.Base<BaseStepData>()
        .Field("CameraPos", &EyeLashData::CameraPos)
        .Field("HolderPos", &EyeLashData::HolderPos)
        .Field("EyeLashesInit", &EyeLashData::EyeLashesInit)
        .Field("EyeLashes", &EyeLashData::EyeLashes)
        .Field("Tips", &EyeLashData::Tips)
        .Field("Triggers", &EyeLashData::Triggers);
}

const std::array<int, EyeLashData::Placements>& EyeLashData::AnimParams() {
    static const std::array<int, Placements> params{AnimParam::EyeLash_UR, AnimParam::EyeLash_LR, AnimParam::EyeLash_UL,
                                                    AnimParam::EyeLash_LL};
    return params;
}

void EyeLashData::SetUp() {
    for (const Ref<SpriteRenderer>& own : EyeLashesInit) Show(own.Get(), true);
    for (const Ref<SpriteRenderer>& lashes : EyeLashes) Show(lashes.Get(), false);
    for (const Ref<Transform>& tip : Tips) {
        if (tip) tip->GetObject().SetActive(false);
    }
}

void EyeLashData::Init() {
    SetUp();
    BaseStepData::Init();
}

// A guide left on by an unfinished placement goes off with the data object, so it is not still
// active when the object is next shown.
void EyeLashData::OnDisable() {
    for (const Ref<Transform>& tip : Tips) {
        if (tip) tip->GetObject().SetActive(false);
    }
}

void EyeLashData::PutOn(int placement) {
    SpriteRenderer* lashes = At(EyeLashes, placement);
    // A placement without a picture (a style that lacks it, a skip before any pick) keeps the guest's own lashes.
    const bool hasPicture = lashes && lashes->GetSprite();
    // The two calls take opposite flags, so a placement shows either the old lashes or the new,
    // not both.
    Show(At(EyeLashesInit, placement), !hasPicture);
    Show(lashes, hasPicture);
}

// Depends only on the sprites that the renderers hold, not on which placements were played.
void EyeLashData::ShowFinished() {
    for (int placement = 0; placement < Placements; ++placement) PutOn(placement);
    GetObject().SetActive(false);
}

// The tool.

void EyeLashProp::Reflect(TypeBuilder<EyeLashProp>& type) {
    type.Base<BaseBeautyProp>()
        .Field("Holders", &EyeLashProp::Holders)
        .Field("Strips", &EyeLashProp::Strips)
        .Field("Parts", &EyeLashProp::Parts)
        .Field("SettleTime", &EyeLashProp::SettleTime)
        .Method("NextStep", &EyeLashProp::NextStep);
}

void EyeLashProp::Awake() {
    _rest.clear();
    for (const Ref<Transform>& part : Parts) {
        // An empty part still gets an entry, so that `_rest` and `Parts` keep the same indices.
        _rest.push_back(part ? Pose{part->LocalPosition(), part->LocalEulerAngles()} : Pose{});
    }
}

void EyeLashProp::Init() {
    // The animator goes off before the parts are put back; while enabled it could write its own
    // pose over them.
    if (const Ref<Animator> animator = BaseAnimator()) animator->SetEnabled(false);
    // Bounded by both lists: before `Awake` has filled `_rest`, no part is moved.
    for (std::size_t i = 0; i < Parts.size() && i < _rest.size(); ++i) {
        if (!Parts[i]) continue;
        Parts[i]->SetLocalPosition(_rest[i].Position);
        Parts[i]->SetLocalEulerAngles(_rest[i].Angles);
    }
    for (const Ref<Transform>& holder : Holders) {
        if (holder) holder->GetObject().SetActive(false);
    }
    BaseBeautyProp::Init();
}

// The tool holds no reference to the step. It broadcasts the end of the animation, and
// `Fsm_EyeLash::OnNextStep` decides whether it counts.
void EyeLashProp::NextStep() {
    BeautyPropEventDefine::Fsm_EysLashNextStep::SendEventMessage();
}

// Climbs from the collider through its parents, so the collider may sit on the holder itself or
// anywhere below it. A missing holder ends the loop at once and gives false.
bool EyeLashProp::Holds(int placement, const Collider2D& collider) const {
    const Transform* holder = At(Holders, placement);
    for (const Transform* at = &collider.GetTransform(); at && holder; at = at->Parent()) {
        if (at == holder) return true;
    }
    return false;
}

// The step.

void Fsm_EyeLash::Reflect(TypeBuilder<Fsm_EyeLash>& type) {
    type.Base<Step>().With(PropItemSprites({Prefixes.begin(), Prefixes.end()}));
}

void Fsm_EyeLash::OnStepCreate() {
    for (const Ref<Core::CommonTriggerEnter2D>& trigger : Data().Triggers) {
        if (trigger) {
            Listen(*trigger, &Core::CommonTriggerEnter2D::OnTriggerEnter2DEvent,
                   [this](Collider2D& other) { OnStepping(other); });
        }
    }
    Listen<BeautyPropEventDefine::Fsm_EysLashNextStep>([this](const IEventMessage&) { OnNextStep(); });
}

void Fsm_EyeLash::OnStepEnter() {
    IsCanMove = false;
    _curIndex = NoItem;
    _curStep = 0;
    _phase = Phase::Waiting;
    MoveCamera(Data().InitCameraPos, 1s, [this] {
        // The list stays up: the player may pick another style at any time.
        ShowItems(std::make_shared<SingleStrategy>(GuestInfo(), PropInfo(),
                                                   Choice([this](int index) { return SelectPropItem(index); })),
                  PropInfo().Random);
    });
}

Task<> Fsm_EyeLash::SelectPropItem(int index) {
    // The earlier pick's moves and placements ended with its scope, where they were; the guest's own lashes go back.
    IsCanMove = false;
    // Set before the load below suspends, so that contacts, updates and a late end event are
    // ignored while the sprites come in.
    _phase = Phase::Waiting;
    AudioOnPause(0, nullptr);
    Data().Init();
    Prop().Init();
    _curIndex = index;
    _curStep = 0;
    co_await UpdateSprite(index);
    // Recorded only after the load, so the record does not name a style whose sprites are still on
    // their way.
    Record(index);
    OnLoadStep();
}

Task<> Fsm_EyeLash::UpdateSprite(int index) {
    std::vector<std::shared_ptr<Sprite>> sprites;
    // Gathered in a local list: until all four loads have ended, `_sprites` and the renderers stay
    // with the earlier style.
    for (const char* prefix : Prefixes) {
        sprites.push_back(co_await LoadSprite(AssetPath::GetPropItemPath(GuestInfo().Id, ID(), prefix, index)));
    }
    // The style changes in one go, once all four are in.
    for (const std::shared_ptr<Sprite>& earlier : std::exchange(_sprites, std::move(sprites))) Unload(earlier);
    EyeLashData& data = Data();
    // Sprites and renderers pair up by position, so nothing is assigned unless there are as many
    // of one as of the other.
    if (_sprites.size() != data.EyeLashes.size()) co_return;
    for (std::size_t placement = 0; placement < _sprites.size(); ++placement) {
        if (data.EyeLashes[placement]) data.EyeLashes[placement]->SetSprite(_sprites[placement]);
    }
}

void Fsm_EyeLash::MoveCameraInChoice(Vec3 localPosition, std::function<void()> then) {
    Transform& camera = Camera().GetTransform();
    // Ends whatever tween still moves the camera, so that two of them do not write the same
    // position.
    Tweens::Kill(camera);
    Tweens::LocalMove(ChoiceScope(), camera, localPosition, 1s).OnComplete(std::move(then));
}

void Fsm_EyeLash::OnLoadStep() {
    EyeLashData& data = Data();
    // Steps 0 and 1 give 0, steps 2 and 3 give 1. The second placement of an eye keeps the same
    // camera target, and its tool still waits for the move to complete.
    const std::size_t eye = static_cast<std::size_t>(_curStep / 2);
    if (eye >= data.CameraPos.size()) return;
    MoveCameraInChoice(data.CameraPos[eye], [this] {
        EyeLashData& data = Data();
        EyeLashProp& prop = Prop();
        Transform* tip = At(data.Tips, _curStep);
        Transform* holder = At(prop.Holders, _curStep);
        // Checked before anything is shown: without a holder or a waiting position the phase stays
        // `Waiting` and no guide appears.
        if (!holder || static_cast<std::size_t>(_curStep) >= data.HolderPos.size()) return;
        if (tip) tip->GetObject().SetActive(true);
        // The strip shows the style's lashes of this placement where they will lie once the tool has settled.
        if (SpriteRenderer* strip = At(prop.Strips, _curStep)) {
            strip->SetSprite(static_cast<std::size_t>(_curStep) < _sprites.size()
                                 ? _sprites[static_cast<std::size_t>(_curStep)]
                                 : nullptr);
            // Offsets the strip by the way from the guide to the guest's origin. With the guest at
            // (0, 0) and the guide at (2, 1) the offset is (-2, -1); once the holder stands on the
            // guide, a strip directly under it, unturned and unscaled, is back at (0, 0), where
            // the guest stands.
            if (tip) strip->GetTransform().SetLocalPosition(Guest().GetTransform().Position() - tip->Position());
        }
        // Placed while still hidden, so the tool does not flash up where it was last used.
        holder->SetLocalPosition(data.HolderPos[static_cast<std::size_t>(_curStep)]);
        holder->GetObject().SetActive(true);
        _phase = Phase::Free;
        IsCanMove = true;
    });
}

void Fsm_EyeLash::OnStepUpdate() {
    // Outside `Free` the finger must not move the holder: while it settles, the tween in
    // `OnStepping` owns its position.
    if (_phase != Phase::Free) return;
    if (Transform* holder = At(Prop().Holders, _curStep)) MoveItem(*holder);
}

void Fsm_EyeLash::OnStepping(Collider2D& other) {
    // Only the placement's own tool, and only while it is free: a contact while it settles or plays (its parts
    // sweeping over the trigger, a second eye) would repeat the placement or lose the next; that spot waits its turn.
    if (_phase != Phase::Free || !Prop().Holds(_curStep, other)) return;
    _phase = Phase::Animating;
    IsCanMove = false;
    GameTool::Vibrate(0.1f);
    EyeLashData& data = Data();
    EyeLashProp& prop = Prop();
    Transform* tip = At(data.Tips, _curStep);
    if (tip) tip->GetObject().SetActive(false);
    // The tween moves the holder while the animator moves the parts, so both can run at the same
    // time.
    if (Transform* holder = At(prop.Holders, _curStep); holder && tip) {
        Tweens::Move(ChoiceScope(), *holder, tip->Position(), Seconds(prop.SettleTime));
    }
    if (const Ref<Animator> animator = prop.BaseAnimator()) {
        // The animator has been off since the tool's `Init`, so it is enabled before it gets its
        // trigger.
        animator->SetEnabled(true);
        animator->SetTrigger(EyeLashData::AnimParams()[static_cast<std::size_t>(_curStep)]);
    }
    if (IsLower(_curStep)) {
        AudioPlaying(ClipType::BrushEyelashes, true);
        // The wand combs the new lashes in over the guest's own.
        if (SpriteRenderer* lashes = At(data.EyeLashes, _curStep)) {
            // Alpha 0 is set before the renderer goes active, so the lashes do not flash up whole
            // before the fade. Upper placements skip this: their new lashes first appear in
            // `PutOn`.
            Show(lashes, true, 0);
            Tweens::Fade(ChoiceScope(), *lashes, 1, 1.2s);
        }
    }
}

void Fsm_EyeLash::OnNextStep() {
    // Lets one end event through for each placement. Without it, a doubled event at placement 1
    // would raise `_curStep` to 3 and skip placement 2.
    if (_phase != Phase::Animating) return;
    _phase = Phase::Waiting;
    // Puts the holder and its strip away in the same call that puts the lashes on, so the strip
    // seems to stay on the eye.
    Prop().Init();
    AudioOnPause(0.2f, nullptr);
    Data().PutOn(_curStep);
    ++_curStep;
    if (_curStep < static_cast<int>(Data().EyeLashes.size())) {
        OnLoadStep();
        return;
    }
    // After placement 3 the count stands at 4, past every list; back at 0 it is a valid index
    // again while the camera goes home.
    _curStep = 0;
    MoveCameraInChoice(Data().InitCameraPos, [this] { AwaitComplete(); });
}

void Fsm_EyeLash::OnStepExit() {
    // Contacts and a late end event are shut out before the look is settled below.
    _phase = Phase::Waiting;
    Prop().GetObject().SetActive(false);
    if (State() == BaseBeautyPropNodeState::Complete) {
        Data().ShowFinished();
    } else {
        Data().ResetData();
    }
}

void Fsm_EyeLash::OnStepRestore() {
    const int saved = SavedAloneRecord();
    // A negative record means that there is no style to bring back.
    if (saved < 0) return;
    RestoreScope().Run([this, saved]() -> Task<> {
        // The base restore waits for the sprites, since `PutOn` keeps the guest's own lashes where
        // a renderer has none.
        co_await UpdateSprite(saved);
        Step::OnStepRestore();
    });
}

}  // namespace Code
