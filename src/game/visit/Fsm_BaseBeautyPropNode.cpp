/*
 * Runs the shared life of a treatment step, from its place in the chain to the records it leaves
 * in the guest's progress. OnCreate decides from the saved cursor whether the step is already
 * finished; OnEnter opens an entry scope and Leave closes it. Navigation sets the state first and
 * then leaves, because Leave reads that state to choose between committing the records and
 * clearing them. Entry, choice and restore scopes are children of the visit-long one, and the
 * entered flag guards the helpers, so late calls from cancelled work have no effect.
 */
#include "game/visit/Fsm_BaseBeautyPropNode.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/Message.h"
#include "core/resources/ResManager.h"
#include "engine/async/TransformTweens.h"
#include "engine/base/Error.h"
#include "engine/base/TypeBuilder.h"
#include "game/config/UIEventDefine.h"
#include "game/config/tables/GuestInfo.h"
#include "game/config/tables/PropInfo.h"
#include "game/data/GuestState.h"
#include "game/managers/GameAudioManager.h"
#include "game/managers/GameSceneController.h"
#include "game/managers/InputManager.h"
#include "game/visit/BaseStepData.h"
#include "game/visit/BeautyProp.h"
#include "game/visit/CharacterController.h"
#include "game/visit/EyeController.h"
#include "game/visit/GameController.h"
#include "game/visit/SingleStrategy.h"
#include "sdk/SDKManager.h"

namespace Code {

namespace {

/// Seconds into an entry at which the skip-by-ad offer begins.
constexpr float SkipOfferDelay = 1.0f;

}  // namespace

void Fsm_BaseBeautyPropNode::Reflect(TypeBuilder<Fsm_BaseBeautyPropNode>& /*type*/) {}

Fsm_BaseBeautyPropNode::~Fsm_BaseBeautyPropNode() = default;

// Machine-facing.

void Fsm_BaseBeautyPropNode::OnCreate(StateMachine& machine) {
    BaseStateNode::OnCreate(machine);
    _controller = machine.OwnerAs<GameController>();
    if (!_controller) throw Error("{} runs only in the visit driver's machine", Describe());
    _life = std::make_unique<Scope>(&_controller->VisitScope());
    _state = BaseBeautyPropNodeState::Await;

    // Before the cursor: finished in an earlier session.
    const bool isFinished = _fullStep < _controller->FullIndex() ||
                            (_fullStep == _controller->FullIndex() && _halfStep < _controller->HalfIndex());
    // With the cursor at full step 2, half step 1, the steps (1, 3) and (2, 0) count as finished,
    // while (2, 1) itself does not.
    if (isFinished) {
        _state = BaseBeautyPropNodeState::Complete;
        const GuestState empty;
        const GuestState& progress = _controller->GuestState() ? *_controller->GuestState() : empty;
        const auto alone = progress.aloneRecord.find(_id);
        // This -1 and NoItem are different values with one meaning: Commit treats every number
        // below 0 as no item.
        _savedAloneRecord = alone != progress.aloneRecord.end() ? alone->second : -1;
        const auto multi = progress.multiRecord.find(_id);
        _savedMultiRecord.reset();
        if (multi != progress.multiRecord.end()) {
            _savedMultiRecord.emplace(multi->second.begin(), multi->second.end());
        }
        // The working records start out as the saved ones, so that a Finish on this node without a
        // new entry writes the same choice back instead of erasing it.
        _aloneRecord = _savedAloneRecord;
        _multiRecord = _savedMultiRecord;
    }

    // Runs after the visit scope exists, since a Listen made in this hook ties its subscription to
    // that scope.
    OnStepCreate();

    if (!HasStepData()) return;
    BaseStepData* data = FindStepData();
    if (!data) {
        MESSAGE_ERROR(fmt::format("{}: the guest's model has no data for this step", Describe()));
    } else if (isFinished) {
        Restore();
    } else {
        // The untreated look is in place before the intro ends.
        data->SetActive(true);
    }
}

void Fsm_BaseBeautyPropNode::OnEnter() {
    if (_entered) return;
    // Kept for the whole entry, so that the start event here and the one sent by Leave carry the
    // same name.
    _stage = _propInfo ? _propInfo->Name : std::string();
    MESSAGE_LOG("进入" + Describe() + "状态");
    _state = BaseBeautyPropNodeState::Continuing;
    _entry = std::make_unique<Scope>(_life.get());
    _wait = false;
    // Must be set before OnStepEnter, because the sound, item and finger helpers return early
    // while it is false, and Listen uses it to pick the scope that owns a subscription.
    _entered = true;
    IsCanMove = false;
    if (!_isCompleteNode) {
        _entry->After(SkipOfferDelay, [this] {
            if (_state == BaseBeautyPropNodeState::Continuing && PropInfo().Unlock.empty()) ShowSkip();
        });
    }
    SDK::SDKManager::NewProgressionEvent(_controller->CharacterID(), _stage, SDK::ProgressionStatus::Start);
    OnStepEnter();
}

void Fsm_BaseBeautyPropNode::OnExit() {
    // If Skip or Finish has already left the step, Leave finds it not entered and returns, so the
    // exit hook and the commit do not run twice.
    Leave();
}

void Fsm_BaseBeautyPropNode::OnUpdate() {
    if (_entered) OnStepUpdate();
}

// Driver-facing.

void Fsm_BaseBeautyPropNode::SetPlace(int id, int fullStep, int halfStep, std::shared_ptr<const Code::PropInfo> prop) {
    _id = id;
    _fullStep = fullStep;
    _halfStep = halfStep;
    _propInfo = std::move(prop);
}

void Fsm_BaseBeautyPropNode::EnterNextNode() {
    if (!_nextNode) {
        MESSAGE_ERROR("<color=red>" + Describe() + "</color>状态不存在下一个节点");
        return;
    }
    // Set before the change of node: Leave commits the records when it finds Complete.
    _state = BaseBeautyPropNodeState::Complete;
    _controller->Enter(*_nextNode);
}

void Fsm_BaseBeautyPropNode::EnterLastNode() {
    if (!_lastNode) {
        MESSAGE_ERROR("<color=red>" + Describe() + "</color>状态不存在上一个节点");
        return;
    }
    // The stage before was paid for when it was committed; going back into it would pay it twice.
    if (_lastNode->_fullStep != _fullStep) {
        MESSAGE_ERROR(Describe() + ": going back into a committed stage is refused");
        return;
    }
    // Await makes Leave clear this node's records in memory. The guest's progress keeps its former
    // entry until a later Commit.
    _state = BaseBeautyPropNodeState::Await;
    _controller->Enter(*_lastNode);
}

void Fsm_BaseBeautyPropNode::Skip() {
    if (!_entered) return;
    // Skipping the last step would carry the cursor past the end of the chain.
    if (_isCompleteNode) {
        MESSAGE_WARNING(Describe() + ": the visit's last step cannot be skipped");
        return;
    }
    // Leaving as Complete commits whatever is recorded at this moment; if nothing was chosen, the
    // step's entries are erased from the progress. Moving the machine to another node is not done
    // here.
    _state = BaseBeautyPropNodeState::Complete;
    Leave();
}

void Fsm_BaseBeautyPropNode::Reset() {
    if (_entered) OnStepReset();
}

void Fsm_BaseBeautyPropNode::Finish() {
    _state = BaseBeautyPropNodeState::Complete;
    // Leave does nothing for a step that is not entered, so an earlier half step of the stage,
    // left some time ago, has to be committed directly.
    if (_entered) {
        Leave();
    } else {
        Commit();
    }
}

void Fsm_BaseBeautyPropNode::EndVisit() {
    // Cleared before the scopes end, so that guarded helpers called by work on its way out do
    // nothing. The child scopes go before their parent.
    _entered = false;
    _entry.reset();
    _choice.reset();
    _restore.reset();
    if (_life) _life->End();
    _sound.Release();
    // The exchange empties the list before the loop, so no source can be given back a second time
    // by a later call.
    for (const Ref<AudioSource>& source : std::exchange(_borrowed, {})) {
        if (source) GameSceneController::Instance().RecycleSource(source);
    }
    _choiceSound = nullptr;
}

void Fsm_BaseBeautyPropNode::ReleaseResources() {
    ResourcesRelease();
    for (const std::shared_ptr<Sprite>& sprite : std::exchange(_loaded, {})) {
        ResManager::Instance().UnloadAsset(sprite);
    }
}

// The entry.

void Fsm_BaseBeautyPropNode::Leave() {
    if (!_entered) return;
    MESSAGE_LOG("退出" + Describe() + "状态");
    // The work goes first, so that nothing of it runs on the tidied look. Its clean-ups hide the skip button, the
    // finger hints and the item list of this entry.
    _entry.reset();
    _choice.reset();
    _sound.Release();
    for (const Ref<AudioSource>& source : std::exchange(_borrowed, {})) {
        if (source) GameSceneController::Instance().RecycleSource(source);
    }
    // From here Entry() gives the closed scope, so the exit hook below can start no new tween,
    // delay or sound through the base's helpers.
    _entered = false;
    _wait = false;
    IsCanMove = false;
    if (CharacterController* guest = _controller->_character.Get()) {
        // A step left at any point leaves the eyes open and still.
        if (EyeController* eyes = guest->EyeController.Get()) {
            eyes->Stop(false);
            eyes->EyeOpening();
        }
    }
    // Runs before the commit, so a Record made inside the hook still reaches the guest's progress.
    OnStepExit();
    if (_state == BaseBeautyPropNodeState::Complete) {
        Commit();
    } else {
        // The step returned to the untreated look.
        ClearRecord();
    }
    SDK::SDKManager::NewProgressionEvent(_controller->CharacterID(), _stage, SDK::ProgressionStatus::Complete);
}

void Fsm_BaseBeautyPropNode::Commit() const {
    GuestState* progress = _controller->GuestState();
    if (!progress) return;
    // Item 0 is a real choice and is stored; -1 and NoItem remove the entry, so that a step redone
    // without an item leaves no old one behind.
    if (_aloneRecord >= 0) {
        progress->aloneRecord[_id] = _aloneRecord;
    } else {
        progress->aloneRecord.erase(_id);
    }
    if (_multiRecord && !_multiRecord->empty()) {
        auto& groups = progress->multiRecord[_id];
        // Emptied first so that dropped groups do not linger: with {1: 4, 2: 7} stored and {1: 5}
        // recorded, the result is {1: 5}, without group 2.
        groups.clear();
        for (const auto& [group, item] : *_multiRecord) groups[group] = item;
    } else {
        progress->multiRecord.erase(_id);
    }
}

void Fsm_BaseBeautyPropNode::Restore() {
    // A restore happens without an entry, so it gets a scope of its own. It hangs on the visit,
    // and the first pick of a later entry ends it.
    _restore = std::make_unique<Scope>(_life.get());
    OnStepRestore();
}

void Fsm_BaseBeautyPropNode::OnStepRestore() {
    // With the state at Complete, the exit hook puts on the finished look. Calling the hook
    // directly instead of Leave keeps the commit and the analytics event out of a restore.
    OnStepExit();
}

// Completion.

void Fsm_BaseBeautyPropNode::Reopen() {
    // The order of the two tests matters: the flag is cleared only for an entered step, and a
    // second call finds it false and does not tell the driver again.
    if (!_entered || !std::exchange(_wait, false)) return;
    _controller->NodeReopened();
}

void Fsm_BaseBeautyPropNode::AwaitComplete() {
    if (!_entered) return;
    // Also keeps the skip button away: the ad listener in ShowSkip checks this flag, so an ad that
    // becomes ready after this point shows nothing.
    _wait = true;
    if (CharacterController* guest = _controller->_character.Get()) {
        if (EyeController* eyes = guest->EyeController.Get()) eyes->Stop(false);
    }
    _skipShown = false;
    UIEventDefine::LookAds2SkipButton::SendEventMessage(false);
    // OnEnter set the state to Continuing, so Complete here means that EnterNextNode, Skip or
    // Finish is already taking the step away, and the driver needs no button for it.
    if (_state == BaseBeautyPropNodeState::Complete) return;
    if (_isCompleteNode) {
        _controller->GameComplete();
    } else {
        _controller->NodeComplete();
    }
}

// What the step works with.

Engine::Camera& Fsm_BaseBeautyPropNode::Camera() const {
    return _controller->Camera();
}

BeautyProp& Fsm_BaseBeautyPropNode::Props() const {
    return _controller->Props();
}

CharacterController& Fsm_BaseBeautyPropNode::Guest() const {
    return _controller->Character();
}

GameController& Fsm_BaseBeautyPropNode::Controller() const {
    return *_controller;
}

const Code::PropInfo& Fsm_BaseBeautyPropNode::PropInfo() const {
    if (!_propInfo) throw Error("{} has no prop row", Describe());
    return *_propInfo;
}

const Code::GuestInfo& Fsm_BaseBeautyPropNode::GuestInfo() const {
    return _controller->GuestInfo();
}

Core::EventGroup& Fsm_BaseBeautyPropNode::ListenerGroup() const {
    return _controller->EventGroup();
}

Scope& Fsm_BaseBeautyPropNode::Entry() {
    return _entry ? *_entry : _closed;
}

Scope& Fsm_BaseBeautyPropNode::ChoiceScope() {
    // Before the first pick this is the entry's scope, and outside an entry the closed one. A
    // running restore is not considered here, so work of a restore has to use RestoreScope().
    return _choice ? *_choice : Entry();
}

Scope& Fsm_BaseBeautyPropNode::RestoreScope() {
    return _restore ? *_restore : _closed;
}

Tween Fsm_BaseBeautyPropNode::MoveCamera(Vec3 localPosition, Seconds duration, std::function<void()> then) {
    Transform& camera = Camera().GetTransform();
    // Whatever moved the camera before (another step's move, the photo move) gives way.
    Tweens::Kill(camera);
    Tween tween = Tweens::LocalMove(Entry(), camera, localPosition, duration);
    // An empty callback is not attached, since calling an empty std::function throws.
    if (then) tween.OnComplete([then = std::move(then)] { then(); });
    return tween;
}

TaskHandle Fsm_BaseBeautyPropNode::DelayCall(float time, std::function<void()> action) {
    // Outside an entry this lands in the closed scope, and the action does not run.
    return Entry().After(time, [action = std::move(action)] {
        if (action) action();
    });
}

void Fsm_BaseBeautyPropNode::MoveItem(Transform& prop) {
    if (!prop.GetObject().IsActiveInHierarchy() || !IsCanMove) return;
    const InputManager& input = InputManager::Instance();
    if (!input.IsTouch()) return;
    const Engine::Camera& camera = Camera();
    const Vec2 touch = input.TouchPosition();
    // The third value is the depth in front of the camera: at z -14 it is 14, which reaches the
    // plane z 0 when the camera looks straight along z.
    prop.SetLocalPosition(
        camera.ScreenToWorldPoint(Vec3(touch.x, touch.y, std::abs(camera.GetTransform().Position().z))));
}

// Sound.

void Fsm_BaseBeautyPropNode::AudioPlaying(ClipType type, bool loop) {
    if (_entered) _sound.Play(type, loop);
}

void Fsm_BaseBeautyPropNode::AudioOnPause(float delay, std::function<void()> todo) {
    // The entry's scope is handed over with the callback, tying the delayed pause to this entry.
    if (_entered) _sound.PauseAfter(delay, std::move(todo), Entry());
}

Ref<AudioSource> Fsm_BaseBeautyPropNode::BorrowSource() {
    if (!_entered) return nullptr;
    Ref<AudioSource> source = GameSceneController::Instance().RequestSource();
    // Leave and EndVisit recycle what this list holds, so a step must not give the source back
    // itself. Callers have to expect null, outside an entry or when no source is available.
    if (source) _borrowed.push_back(source);
    return source;
}

void Fsm_BaseBeautyPropNode::ChoiceSound(ClipType type) {
    if (!_entered) return;
    _choiceSound = GameAudioManager::Instance().PlaySound(type);
    // Remembered so that StopChoiceSound can tell whether the source still holds this sound.
    _choiceClip = type;
}

void Fsm_BaseBeautyPropNode::StopChoiceSound() {
    // A one-shot source goes back to the pool once it has stopped, and may be playing another's sound by now.
    const Ref<AudioSource> source = std::exchange(_choiceSound, nullptr);
    if (source && source->IsPlaying() && source->Clip == GameAudioManager::Instance().GetClip(_choiceClip)) {
        source->Stop();
    }
}

// Items and choices.

void Fsm_BaseBeautyPropNode::Enter2SProp() {
    if (!_entered) return;
    if (!PropInfo().Shop) {
        // Called before this method returns, so a step must have its data and tool ready before it
        // calls Enter2SProp.
        OnPropItem(NoItem);
        return;
    }
    // The list is hidden before the hook runs; the other way round, a list that OnPropItem opens
    // itself would be closed at once. Binding to the entry drops picks that arrive after the step
    // is left.
    ShowItems(std::make_shared<SingleStrategy>(PropInfo(), Entry().Bind([this](int index) {
                  HideItems();
                  OnPropItem(index);
              })),
              PropInfo().Random);
}

void Fsm_BaseBeautyPropNode::ShowItems(std::shared_ptr<IItemShowStrategy> strategy, bool random) {
    if (!_entered) return;
    // Showing another list while one is open adds no second clean-up. Hiding and showing again
    // does, but the exchange lets just the first of them send the hide message.
    if (!_itemsShown) {
        _itemsShown = true;
        Entry().OnEnd([this] {
            if (std::exchange(_itemsShown, false)) UIEventDefine::HideItemList::SendEventMessage();
        });
    }
    UIEventDefine::ShowItemList::SendEventMessage(std::move(strategy), random);
}

void Fsm_BaseBeautyPropNode::HideItems() {
    if (!std::exchange(_itemsShown, false)) return;
    UIEventDefine::HideItemList::SendEventMessage();
}

IItemShowStrategy::Callback Fsm_BaseBeautyPropNode::Choice(std::function<Task<>(int index)> choose) {
    return Entry().Bind([this, choose = std::move(choose)](int index) {
        if (!_entered) return;
        // The earlier pick, or a restore still loading, gives way with all its work and its sound.
        _restore.reset();
        // Replacing the scope ends the earlier pick's work before the new pick runs. Its parent is
        // the visit's scope and not the entry's, which is why Leave has to reset it explicitly.
        _choice = std::make_unique<Scope>(_life.get());
        // Both sounds stop before the new work starts; later, this would cut off a sound that the
        // new pick has just begun.
        _sound.Stop();
        StopChoiceSound();
        _choice->Run(choose(index));
    });
}

void Fsm_BaseBeautyPropNode::Record(int item) {
    // Changes the node alone; the guest's progress follows in Commit. The single item and the
    // groups are independent, and recording one leaves the other as it was.
    _aloneRecord = item;
}

void Fsm_BaseBeautyPropNode::Record(std::map<int, int> groups) {
    _multiRecord = std::move(groups);
}

void Fsm_BaseBeautyPropNode::ClearRecord() {
    _aloneRecord = NoItem;
    _multiRecord.reset();
}

// The skip offer and the finger hints.

void Fsm_BaseBeautyPropNode::ShowSkip() {
    // One subscription per entry is enough: a second call returns here until the entry's clean-up
    // has reset the flag.
    if (!_entered || _isCompleteNode || _skipOffered || !HasStepData()) return;
    _skipOffered = true;
    const SDK::UnRegisterHandle handle =
        SDK::SDKManager::OnLoadRewardedAd().RegisterWithInitValue(Listener<bool>(Entry().Bind([this](bool isReady) {
            // Tested at each notification, because the step may have reported its work done since
            // the offer began.
            if (!isReady || _wait || !_entered) return;
            _skipShown = true;
            UIEventDefine::LookAds2SkipButton::SendEventMessage(true);
        })));
    Entry().OnEnd([this, handle] {
        handle->UnRegister();
        _skipOffered = false;
        if (std::exchange(_skipShown, false)) UIEventDefine::LookAds2SkipButton::SendEventMessage(false);
    });
}

void Fsm_BaseBeautyPropNode::ShowFingerTips(EFingerPath path, bool show) {
    // Hiding is allowed outside an entry, showing is not, because no clean-up would be there to
    // take the hint away.
    if (!_entered && show) return;
    const auto slot = static_cast<std::size_t>(path);
    // Two paths are tracked. A path with a value of 2 or more would still be sent to the UI, but
    // hiding it would be left to the caller.
    if (slot < std::size(_fingerShown)) {
        // The clean-up is added on the change from hidden to shown, so repeated calls with true do
        // not pile up more of them.
        if (show && !_fingerShown[slot]) {
            Entry().OnEnd([this, path, slot] {
                if (std::exchange(_fingerShown[slot], false))
                    UIEventDefine::ShowFingerTips::SendEventMessage(path, false);
            });
        }
        _fingerShown[slot] = show;
    }
    UIEventDefine::ShowFingerTips::SendEventMessage(path, show);
}

// Loads.

Task<std::shared_ptr<Sprite>> Fsm_BaseBeautyPropNode::LoadSprite(std::string address) {
    std::shared_ptr<Sprite> sprite = co_await ResManager::Instance().AsyncLoadSprite(std::move(address));
    // A null result is not listed but is still returned, so callers have to test what they get.
    if (sprite) _loaded.push_back(sprite);
    co_return sprite;
}

void Fsm_BaseBeautyPropNode::Unload(const std::shared_ptr<Sprite>& sprite) {
    if (!sprite) return;
    const auto found = std::find(_loaded.begin(), _loaded.end(), sprite);
    // A sprite that this node did not load, or has already let go, is ignored, so a repeated call
    // cannot unload it twice.
    if (found == _loaded.end()) return;
    _loaded.erase(found);
    // Another load of the same picture by this node keeps it.
    if (std::find(_loaded.begin(), _loaded.end(), sprite) == _loaded.end()) ResManager::Instance().UnloadAsset(sprite);
}

}  // namespace Code
