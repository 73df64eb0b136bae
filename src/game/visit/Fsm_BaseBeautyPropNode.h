/// The base of every treatment step: its place in the guest's chain, its state, what all steps share, and the rule
/// that a step's work belongs to the step's entry.
///
/// The visit driver makes one node per half step of the guest's row and registers it with its step machine. The
/// machine-facing operations are the base's own; a step writes the hooks below (see docs/steps.md):
///
///     void Fsm_FaceHighLight::OnStepEnter() {
///         IsCanMove = false;
///         MoveCamera(Data().InitCameraPos, 1s, [this] {  // cancelled when the step is left
///             Data().Init();
///             Prop().Init();
///             Enter2SProp();
///         });
///     }
///
/// Each entry of a step is a scope (`Entry()`): its tweens, delayed calls, loads and handlers, its finger hints, its
/// skip button and its ad subscription end when the step is left, by any way. A step that is not entered gets no
/// updates, contacts or tool messages. Each choice within a step is a scope of its own that a newer choice ends.
/// What the player chose is recorded as what the guest wears when the step is left finished, and replaces what was
/// recorded before; restoring a finished step writes nothing. Main thread only.
#pragma once

#include <climits>
#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/components/CodeEvent.h"
#include "core/events/EventGroup.h"
#include "core/state/BaseStateNode.h"
#include "engine/async/Scope.h"
#include "engine/async/Seconds.h"
#include "engine/async/Tween.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Math.h"
#include "engine/base/Reflect.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Sprite.h"
#include "game/Code.h"
#include "game/config/ClipType.h"
#include "game/config/EFingerPath.h"
#include "game/visit/IItemShowStrategy.h"
#include "game/visit/StepSound.h"

namespace Code {

class BaseStepData;
class BeautyProp;
class CharacterController;
class GameController;
struct GuestInfo;
struct PropInfo;

enum class BaseBeautyPropNodeState { Await = 0, Continuing = 1, Complete = 2 };

class Fsm_BaseBeautyPropNode : public BaseStateNode, public Object {
public:
    /// The item value of "no item": what `OnPropItem` gets when the step offers no list.
    static constexpr int NoItem = INT_MIN;

    static void Reflect(TypeBuilder<Fsm_BaseBeautyPropNode>& type);

    ~Fsm_BaseBeautyPropNode() override;

    /// The id of the step's prop row; the key of its records in the guest's progress.
    int ID() const { return _id; }
    int FullStep() const { return _fullStep; }
    int HalfStep() const { return _halfStep; }
    /// The chain across stages; null at its ends.
    Fsm_BaseBeautyPropNode* LastNode() const { return _lastNode; }
    Fsm_BaseBeautyPropNode* NextNode() const { return _nextNode; }
    /// The chain's last node: finishing it finishes the visit.
    bool IsCompleteNode() const { return _isCompleteNode; }
    BaseBeautyPropNodeState State() const { return _state; }
    /// Between the machine's entry and the step being left.
    bool IsEntered() const { return _entered; }
    /// The step's work is done: it reported so in this entry, or it was left finished.
    bool IsDone() const { return _wait || _state == BaseBeautyPropNodeState::Complete; }

    /// The item the guest wears from this step, or below 0 for none.
    int AloneRecord() const { return _aloneRecord; }
    /// Group → item the guest wears from a step with groups; null for none.
    const std::optional<std::map<int, int>>& MultiRecord() const { return _multiRecord; }

    /// The step's work is done: the eyes go back to the middle, the skip button goes, and the driver shows the
    /// next, step-complete or game-complete button (only once for a step that was left finished). Nothing when the
    /// step is not entered.
    void AwaitComplete();
    /// The work is to be done again: a pick that starts over after the step reported done. The driver takes back
    /// its next or complete button until `AwaitComplete` comes again. Nothing when the step is not entered or has
    /// not reported in this entry.
    void Reopen();

protected:
    Fsm_BaseBeautyPropNode() = default;

    // The hooks of a step. None needs to call the base unless said.

    /// When the chain is built, before this node is linked. Subscriptions made here (`Listen`) last the visit.
    virtual void OnStepCreate() {}
    /// The step starts, afresh, whatever it did before.
    virtual void OnStepEnter() {}
    /// Every frame while the step is entered.
    virtual void OnStepUpdate() {}
    /// The step is left; its work has been cancelled already. A `Complete` step keeps its finished look, any other
    /// returns its data to the untreated look.
    virtual void OnStepExit() {}
    /// A finished step of a resumed visit puts its finished look on. The base runs `OnStepExit` (the state is
    /// `Complete`). Choice steps load the recorded choice first (`SavedAloneRecord`), in `RestoreScope()`, then call
    /// the base.
    virtual void OnStepRestore();
    /// The reset button.
    virtual void OnStepReset() {}
    /// The tool's variant is chosen (`NoItem` when the step offers no list): the step brings its tool in.
    virtual void OnPropItem(int /*index*/) {}
    /// The visit ends: unload what the step loaded itself (`LoadSprite` loads are unloaded by the base).
    virtual void ResourcesRelease() {}
    /// The step's data on the guest; null for a step without data, or a guest without it. `Step` gives it.
    virtual BaseStepData* FindStepData() const { return nullptr; }
    /// Whether the step's class has data on the guest at all (then it is shown or restored when the chain is
    /// built, and the step may offer a skip).
    virtual bool HasStepData() const { return false; }

    // What the step works with.

    Engine::Camera& Camera() const;
    BeautyProp& Props() const;
    CharacterController& Guest() const;
    GameController& Controller() const;
    const Code::PropInfo& PropInfo() const;
    const Code::GuestInfo& GuestInfo() const;

    /// The scope of this entry; outside an entry, a closed scope in which nothing runs.
    Scope& Entry();
    /// The scope of the current choice (see `Choice`), or of a running restore.
    Scope& ChoiceScope();
    Scope& RestoreScope();

    /// Moves the camera to the local position (the data's `InitCameraPos`, typically), in the tween library's
    /// default easing, then calls `then`; all of it ends with the entry.
    Tween MoveCamera(Vec3 localPosition, Seconds duration, std::function<void()> then = nullptr);
    /// Calls `action` once `time` seconds of game time have passed in this entry (at once for none).
    TaskHandle DelayCall(float time, std::function<void()> action);
    /// Puts the tool under the finger while one is down outside the UI and `IsCanMove` holds; steps call it every
    /// frame. The world point becomes the tool's local position, so the rack stands at the world's origin.
    void MoveItem(Transform& prop);

    /// The step sound: play while the tool works, and pause `delay` seconds after it rests (see `StepSound`).
    void AudioPlaying(ClipType type, bool loop);
    void AudioOnPause(float delay, std::function<void()> todo);
    StepSound& Sound() { return _sound; }
    /// A further sound source for a step that plays two sounds at once; given back when the step is left.
    Ref<AudioSource> BorrowSource();
    /// A one-shot sound of the current choice, which a newer choice stops.
    void ChoiceSound(ClipType type);

    /// The tool's variants: with a shop, the item list with one item per unlock entry; without, `OnPropItem` at
    /// once with `NoItem`.
    void Enter2SProp();
    /// Shows the item list; it is hidden again when the step is left.
    void ShowItems(std::shared_ptr<IItemShowStrategy> strategy, bool random);
    void HideItems();
    /// The list callback of a choice step: every pick ends the earlier pick's work and sound, then runs `choose`
    /// in a new `ChoiceScope()`. Put the look on in one go once its loads are in, then call `Record` and
    /// `AwaitComplete`. Picks after the step is left do nothing.
    IItemShowStrategy::Callback Choice(std::function<Task<>(int index)> choose);
    /// The guest wears this item (or these items by group) from this step now.
    void Record(int item);
    void Record(std::map<int, int> groups);
    void ClearRecord();
    /// What the guest's progress held for this step when the chain was built; below 0, or null, for none.
    int SavedAloneRecord() const { return _savedAloneRecord; }
    const std::optional<std::map<int, int>>& SavedMultiRecord() const { return _savedMultiRecord; }

    /// Offers the skip-by-ad button for this entry, while a rewarded ad is ready and the work is not done; never on
    /// the visit's last step. The base offers it 1 s into an entry of a step without lockable items.
    void ShowSkip();
    /// The animated finger hint; one still shown is hidden when the step is left.
    void ShowFingerTips(EFingerPath path, bool show);

    /// Hears a contact relay's event, or a tool's message on the bus, only while the step is entered. Made during
    /// an entry, the subscription ends with it; made in `OnStepCreate`, it lasts the visit.
    ///     Listen(*Data().Cheek, &CommonTriggerEnter2D::OnTriggerEnter2DEvent, [this](Collider2D& other) { ... });
    ///     Listen<BeautyPropEventDefine::Fsm_FaceMask_AnimFull>([this](const IEventMessage&) { ... });
    template <std::derived_from<Component> Relay, class Owner, class... Args, class Handler>
    void Listen(Relay& relay, CodeEvent<Owner, Args...> Relay::*event, Handler handler);
    template <std::derived_from<IEventMessage> Message, class Handler>
    void Listen(Handler handler);

    /// Loads a sprite that the base unloads when the visit ends, or earlier through `Unload`.
    Task<std::shared_ptr<Sprite>> LoadSprite(std::string address);
    void Unload(const std::shared_ptr<Sprite>& sprite);

    /// Whether the tool may follow the finger now. False at every entry.
    bool IsCanMove = false;

private:
    friend class GameController;

    // Machine-facing: the step's hooks above run from these, once per entry.
    void OnCreate(StateMachine& machine) final;
    void OnEnter() final;
    void OnExit() final;
    void OnUpdate() final;

    // Driver-facing.
    void SetPlace(int id, int fullStep, int halfStep, std::shared_ptr<const Code::PropInfo> prop);
    void SetLastNode(Fsm_BaseBeautyPropNode* node) { _lastNode = node; }
    void SetNextNode(Fsm_BaseBeautyPropNode* node) { _nextNode = node; }
    void SetIsCompleteNode(bool isComplete) { _isCompleteNode = isComplete; }
    /// Navigation of the current node: into the next or the previous node, or finish at once.
    void EnterNextNode();
    void EnterLastNode();
    void Skip();
    void Reset();
    /// The stage is being committed: leaves the step finished (if it is entered) and commits its records.
    void Finish();
    /// The visit ends: every piece of work is cancelled and every source given back; no hook runs.
    void EndVisit();
    void ReleaseResources();

    /// Leaves the entry: cancels its work, tidies up through `OnStepExit`, and commits or clears the records.
    void Leave();
    void Commit() const;
    void Restore();
    Core::EventGroup& ListenerGroup() const;
    void StopChoiceSound();

    GameController* _controller = nullptr;
    std::shared_ptr<const Code::PropInfo> _propInfo;
    int _id = 0;
    int _fullStep = 0;
    int _halfStep = 0;
    Fsm_BaseBeautyPropNode* _lastNode = nullptr;
    Fsm_BaseBeautyPropNode* _nextNode = nullptr;
    bool _isCompleteNode = false;
    BaseBeautyPropNodeState _state = BaseBeautyPropNodeState::Await;

    int _aloneRecord = NoItem;
    std::optional<std::map<int, int>> _multiRecord;
    int _savedAloneRecord = NoItem;
    std::optional<std::map<int, int>> _savedMultiRecord;

    /// The node's work for the visit: the parent of the others. Made when the chain is built.
    std::unique_ptr<Scope> _life;
    std::unique_ptr<Scope> _entry;
    std::unique_ptr<Scope> _choice;
    std::unique_ptr<Scope> _restore;
    /// A scope closed from the start, in which work never runs: it stands in for `_entry` outside an entry.
    class ClosedScope final : public Scope {
    public:
        ClosedScope() { Close(); }
    };
    ClosedScope _closed;

    StepSound _sound;
    std::vector<Ref<AudioSource>> _borrowed;
    Ref<AudioSource> _choiceSound;
    ClipType _choiceClip = ClipType::None;
    std::vector<std::shared_ptr<Sprite>> _loaded;

    bool _entered = false;
    /// The work is done in this entry, so no skip is offered.
    bool _wait = false;
    bool _skipOffered = false;
    bool _skipShown = false;
    bool _itemsShown = false;
    bool _fingerShown[2] = {false, false};
    /// The analytics stage of this entry.
    std::string _stage;
};

template <std::derived_from<Component> Relay, class Owner, class... Args, class Handler>
void Fsm_BaseBeautyPropNode::Listen(Relay& relay, CodeEvent<Owner, Args...> Relay::*event, Handler handler) {
    const Listener<Args...> listener([this, handler = std::move(handler)](Args... args) mutable {
        if (_entered) handler(std::forward<Args>(args)...);
    });
    (relay.*event).Add(listener);
    Scope& owner = _entered ? Entry() : *_life;
    owner.OnEnd([relay = Ref<Relay>(relay), event, listener] {
        if (relay) ((*relay).*event).Remove(listener);
    });
}

template <std::derived_from<IEventMessage> Message, class Handler>
void Fsm_BaseBeautyPropNode::Listen(Handler handler) {
    const EventListener listener([this, handler = std::move(handler)](const IEventMessage& message) mutable {
        if (_entered) handler(message);
    });
    Core::EventGroup& group = ListenerGroup();
    group.AddListener<Message>(listener);
    if (_entered) Entry().OnEnd([&group, listener] { group.RemoveListener<Message>(listener); });
}

}  // namespace Code
