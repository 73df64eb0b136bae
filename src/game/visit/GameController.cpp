/*
 * Drives a guest's visit as a coroutine started by the enter-scene message: it reads the guest's
 * row and saved progress, loads the model, links the step nodes, starts the intro and opens the
 * screen. From then on control passes back and forth: `Enter` hands a node to the state machine,
 * the step reports back through `NodeComplete` or its siblings, and navigation messages go to
 * `_currentStep`. The cursor lives in the saved progress, apart from `_currentStep`, and the two
 * can differ for a while after a stage is committed. `_ended` is set once and never cleared, so a
 * driver serves one visit.
 */
#include "game/visit/GameController.h"

#include <algorithm>
#include <any>

#include <fmt/format.h>

#include "core/Message.h"
#include "core/panels/UIManager.h"
#include "core/resources/ResManager.h"
#include "engine/async/TransformTweens.h"
#include "engine/base/Error.h"
#include "engine/base/TypeBuilder.h"
#include "game/config/AssetPath.h"
#include "game/config/BeautyPropEventDefine.h"
#include "game/config/ConstantPool.h"
#include "game/config/UserEventDefine.h"
#include "game/config/tables/GuestInfo.h"
#include "game/config/tables/PropInfo.h"
#include "game/data/GameDataManager.h"
#include "game/data/GuestState.h"
#include "game/managers/GameSceneController.h"
#include "game/visit/BeautyProp.h"
#include "game/visit/CharacterController.h"
#include "game/visit/FsmGameStep0_MoveCharacter.h"
#include "game/visit/Fsm_BaseBeautyPropNode.h"
#include "game/visit/IGameScreen.h"
#include "game/visit/ISalonTalk.h"
#include "sdk/SDKManager.h"

namespace Code {

namespace {

/// Seconds of the camera's move to the photo position.
constexpr float TakePictureMoveTime = 1;

// The name is taken by value so that the coroutine frame owns its own copy whenever the body runs.
// An unregistered name throws before the panel manager is asked for anything.
Task<Ref<BaseUIPanel>> PushPanel(std::string className) {
    const TypeInfo* type = Types::Find(className);
    if (!type) throw Error("no panel class {} is registered", className);
    co_return co_await UIManager::Instance().AsyncPush(*type);
}

}  // namespace

// Fields that the visit fills itself, such as `_character` and `_model`, are left out.
void GameController::Reflect(TypeBuilder<GameController>& type) {
    type.Base<Component>()
        .Field("_camera", &GameController::_camera)
        .Field("_root", &GameController::_root)
        .Field("_beautyProp", &GameController::_beautyProp)
        .Field("_bg", &GameController::_bg)
        .Field("_initRootPos", &GameController::_initRootPos)
        .Field("_takePicturePosition", &GameController::_takePicturePosition)
        .Field("_screenPanel", &GameController::_screenPanel)
        .Field("_talkPanel", &GameController::_talkPanel);
}

GameController::GameController() : _visit(this), _machine(this) {}

GameController::~GameController() = default;

// The cursor.

int GameController::FullIndex() const {
    // 0 is also the index of the first stage, so a caller that must tell "no visit" from "first
    // stage" has to check `GuestState()`.
    return _guestState ? _guestState->fullIndex : 0;
}

int GameController::HalfIndex() const {
    return _guestState ? _guestState->halfIndex : 0;
}

void GameController::SetFullIndex(int index) {
    if (!_guestState) return;
    // The half index is checked when it is written: a stage change writes the stage first, then its step.
    if (!_guestPropNodeMap.contains(index)) {
        MESSAGE_ERROR(fmt::format("the visit has no stage {}; the cursor stays", index));
        return;
    }
    // The old half index stays for the moment. Going from (0, 3) to (1, 0) passes through (1, 3),
    // and if stage 1 has two steps, `CurrentPropNode` gives null until `SetHalfIndex(0)` follows.
    _guestState->fullIndex = index;
}

void GameController::SetHalfIndex(int index) {
    if (!_guestState) return;
    // The step is checked against the stage already stored, so the stage must be written first. At
    // (0, 1) in a two-step stage, asking for step 3 of stage 1 before `SetFullIndex(1)` is
    // refused.
    if (!NamesNode(_guestState->fullIndex, index)) {
        MESSAGE_ERROR(fmt::format("the stage {} has no step {}; the cursor stays", _guestState->fullIndex, index));
        return;
    }
    _guestState->halfIndex = index;
}

// A stage of three steps accepts 0 to 2. The negative check matters because `CurrentPropNode`
// casts the index to an unsigned type. While the node map is still empty, no cursor passes.
bool GameController::NamesNode(int fullIndex, int halfIndex) const {
    const auto stage = _guestPropNodeMap.find(fullIndex);
    return stage != _guestPropNodeMap.end() && halfIndex >= 0 && halfIndex < static_cast<int>(stage->second.size());
}

const Code::GuestInfo& GameController::GuestInfo() const {
    if (!_guestInfo) throw Error("no visit has started");
    return *_guestInfo;
}

// Follows the cursor, not the machine: once `CompleteStage` has moved the cursor on, this gives
// the first node of the next stage while `_currentStep` is still the finished one.
Fsm_BaseBeautyPropNode* GameController::CurrentPropNode() const {
    if (!NamesNode(FullIndex(), HalfIndex())) return nullptr;
    return _guestPropNodeMap.at(FullIndex())[static_cast<std::size_t>(HalfIndex())];
}

int GameController::CurPropId() const {
    const Fsm_BaseBeautyPropNode* node = CurrentPropNode();
    if (!node) throw Error("the cursor names no step");
    return node->ID();
}

const std::string& GameController::CurPropName() const {
    const Fsm_BaseBeautyPropNode* node = CurrentPropNode();
    if (!node) throw Error("the cursor names no step");
    return node->PropInfo().Name;
}

// `_screen` is a plain pointer and cannot tell that its panel is gone, so the `Ref` beside it is
// tested first. Reach the screen through this method rather than through `_screen`.
IGameScreen* GameController::Screen() const {
    return _screenComponent ? _screen : nullptr;
}

Engine::Camera& GameController::Camera() const {
    if (!_camera) throw Error("the salon has no camera");
    return *_camera;
}

BeautyProp& GameController::Props() const {
    if (!_beautyProp) throw Error("the salon has no tool rack");
    return *_beautyProp;
}

CharacterController& GameController::Character() const {
    if (!_character) throw Error("no guest model is loaded");
    return *_character;
}

// The component.

void GameController::Awake() {
    // Despite its name, `_initRootPos` places the camera, not `_root`.
    if (_camera) _camera->GetTransform().SetLocalPosition(_initRootPos);
    // A rack found among the children replaces the one set by the scene; with none found, the
    // scene's reference stays.
    if (const Ref<BeautyProp> rack = GetObject().GetComponentInChildren<BeautyProp>()) _beautyProp = rack;
    // Openers given through `SetPanels` before this point are kept, and a missing one is filled in
    // on its own, so a caller may replace just one of the two.
    if (!_panels.Screen || !_panels.Talk) {
        Panels defaults = DefaultPanels();
        if (!_panels.Screen) _panels.Screen = std::move(defaults.Screen);
        if (!_panels.Talk) _panels.Talk = std::move(defaults.Talk);
    }
    _eventGroup.AddListener<UserEventDefine::EnterGameScene>({this, &GameController::OnEnterGameScene});
    _eventGroup.AddListener<UserEventDefine::ChangeScene>({this, &GameController::OnChangeScene});
    _eventGroup.AddListener<BeautyPropEventDefine::Fsm_EnterNextNode>({this, &GameController::OnEnterNextNode});
    _eventGroup.AddListener<BeautyPropEventDefine::Fsm_EnterLastNode>({this, &GameController::OnEnterLastNode});
    _eventGroup.AddListener<BeautyPropEventDefine::Fsm_OnSkip>({this, &GameController::OnSkip});
    _eventGroup.AddListener<BeautyPropEventDefine::Fsm_OnReset>({this, &GameController::OnReset});
}

void GameController::Update() {
    if (!_ended) _machine.Update();
}

// Work is stopped before anything is released, so no step still runs on resources that are being
// let go. After a scene change `EndVisit` does nothing here, but the releases still happen, as
// they are not part of it. The nodes can still be called because the machine that owns them is
// destroyed later, with the members.
void GameController::OnDestroy() {
    EndVisit();
    _eventGroup.RemoveAllListener();
    for (const auto& [stage, nodes] : _guestPropNodeMap) {
        for (Fsm_BaseBeautyPropNode* node : nodes) node->ReleaseResources();
    }
    if (_model) ResManager::Instance().UnloadAsset(_model);
}

GameController::Panels GameController::DefaultPanels() const {
    // Both lambdas are coroutines, and their captures live in the closure held by `_panels`, not
    // in the coroutine frame. The talk opener reads `name` again after its await, so `_panels`
    // must not be replaced while a panel is opening.
    return {
        .Screen = [name = _screenPanel]() -> Task<Ref<Component>> {
            co_return Ref<Component>(co_await PushPanel(name));
        },
        .Talk = [name = _talkPanel](Ref<Transform> chat) -> Task<> {
            const Ref<BaseUIPanel> panel = co_await PushPanel(name);
            auto* talk = dynamic_cast<ISalonTalk*>(panel.Get());
            if (!talk) throw Error("the panel {} is no salon talk", name);
            // A null `chat` is accepted: the talk panel is shown and `SetChat` is skipped.
            if (chat) talk->SetChat(*chat);
        },
    };
}

// The visit's start.

void GameController::OnEnterGameScene(const IEventMessage& message) {
    // The cast is unchecked and relies on `Awake` having registered this handler for exactly this
    // message type.
    const auto& enter = static_cast<const UserEventDefine::EnterGameScene&>(message);
    if (_ended) return;
    // `OnEnterGame` sets `_guestState` ahead of its first await, so a visit counts as running
    // while its model is still loading.
    if (_guestState) {
        MESSAGE_ERROR(fmt::format("a visit runs already; the visit of guest {} is not started", enter.characterID));
        return;
    }
    _visit.Run(OnEnterGame(enter.characterID));
}

Task<> GameController::OnEnterGame(int characterID) {
    _characterID = characterID;
    SDK::SDKManager::TrackGameLevel(_characterID, SDK::LevelStatus::Start);
    GameDataManager& hub = GameDataManager::Instance();
    _guestInfo = hub.CharacterConfig().Get(_characterID);
    if (_bg) _bg->SetColor(_guestInfo->LevelColor);

    // The talk belongs to the first, unstarted visit of the guest unlocked last.
    GameData& data = hub.GameData();
    // With guest 7 as the highest unlocked, no progress stored for 7 and `DialogueMain` set in the
    // row, this is true for 7 and false for guest 5. The result is kept in a local so that the
    // home button, set after two awaits, agrees with what the blackboard was told.
    const bool dialogue = _guestInfo->DialogueMain && data.MaxUnlockedGuestId() == _characterID &&
                          !data.GuestStateMap.contains(_characterID);
    _machine.SetBlackboardValue(DialogueKey, dialogue);
    _guestStatePtr = data.TryGetGuestState(_characterID);
    _guestState = _guestStatePtr.get();

    // Must finish before the screen gets the driver in `InitData`, since the screen reads the
    // cursor and the chain from it. The intro is already running when this returns, so it overlaps
    // with the opening of the screen.
    co_await ReadCharacterConfig(_characterID);

    const Ref<Component> screen = co_await _panels.Screen();
    auto* gameScreen = dynamic_cast<IGameScreen*>(screen.Get());
    if (!gameScreen) throw Error("the make-over screen did not open");
    _screenComponent = screen;
    _screen = gameScreen;
    _screen->ShowHomeButton(!dialogue);
    _screen->InitData(*this, _characterID);
}

Task<> GameController::ReadCharacterConfig(int characterID) {
    if (!_root) throw Error("the salon has no guest root");
    const Ref<SceneObject> model =
        co_await ResManager::Instance().AsyncLoadSceneObject(AssetPath::GetGuestPrefabPath(characterID), *_root);
    // Stored before the component check, so `OnDestroy` unloads the model even when that check
    // throws.
    _model = model;
    _character = model->GetComponent<CharacterController>();
    if (!_character) throw Error("the guest model {} has no CharacterController", model->Name());
    _machine.SetBlackboardValue(CharacterKey, _character);

    GameSceneController& scene = GameSceneController::Instance();
    // Published before the chain is built and the intro runs, so that code started by either can
    // look these objects up.
    scene.SetSceneData(ConstantPool::Game_GameController, Ref<GameController>(this));
    scene.SetSceneData(ConstantPool::Game_Camera, _camera);
    scene.SetSceneData(ConstantPool::Game_BeautyProp, _beautyProp);
    scene.SetSceneData(ConstantPool::Game_CharacterRoot, _root);
    scene.SetSceneData(ConstantPool::Game_CharacterController, _character);
    scene.SetSceneData(ConstantPool::Game_BG, _bg);

    // The cursor is corrected from the row, because the node map is still empty and the public
    // setters would refuse any index.
    ClampCursor(_guestInfo->FullStepList);
    InitFullStep(_guestInfo->FullStepList);

    _machine.AddNode<FsmGameStep0_MoveCharacter>();
    _machine.Run<FsmGameStep0_MoveCharacter>();
}

void GameController::ClampCursor(const std::vector<Code::FullStep>& fullStepList) {
    // Also protects the clamp below, whose upper bound would be -1 for an empty list; `std::clamp`
    // is undefined when the bounds cross.
    if (fullStepList.empty()) throw Error("the guest {} has no stage", _characterID);
    const int stages = static_cast<int>(fullStepList.size());
    const int full = std::clamp(_guestState->fullIndex, 0, stages - 1);
    const int steps = static_cast<int>(fullStepList[static_cast<std::size_t>(full)].HalfStepList.size());
    // A cursor past the end of its stage, or of the visit, stands on the last step there.
    int half = _guestState->fullIndex >= stages ? steps - 1 : _guestState->halfIndex;
    // With three stages, the last of four steps, a saved (3, 0) becomes (2, 3); a saved (1, 9) in
    // a two-step stage becomes (1, 1). The inner `max` keeps the upper bound at 0 for a stage
    // without steps, which `InitHalfStep` then rejects.
    half = std::clamp(half, 0, std::max(steps - 1, 0));
    if (full == _guestState->fullIndex && half == _guestState->halfIndex) return;
    MESSAGE_WARNING(fmt::format("the saved cursor ({}, {}) of guest {} names no step; it resumes at ({}, {})",
                                _guestState->fullIndex, _guestState->halfIndex, _characterID, full, half));
    _guestState->fullIndex = full;
    _guestState->halfIndex = half;
}

// `previous` is carried by reference across the stages, so the last step of one stage links to the
// first step of the next and the visit forms a single chain. Its final node alone is marked
// complete, which is how `CompleteStage` recognises the end of the visit.
void GameController::InitFullStep(const std::vector<Code::FullStep>& fullStepList) {
    Fsm_BaseBeautyPropNode* previous = nullptr;
    for (std::size_t i = 0; i < fullStepList.size(); ++i) {
        InitHalfStep(static_cast<int>(i), fullStepList[i].HalfStepList, previous);
    }
    if (previous) previous->SetIsCompleteNode(true);
}

void GameController::InitHalfStep(int fullStepIndex, const std::vector<int>& halfStepList,
                                  Fsm_BaseBeautyPropNode*& lastNode) {
    // Both lists grow by one entry per step, so the same index means the same half step in each.
    // `NodeComplete` depends on that when it looks up the previous step's row.
    std::vector<std::shared_ptr<const Code::PropInfo>>& props = _guestPropInfoMap[fullStepIndex];
    std::vector<Fsm_BaseBeautyPropNode*>& nodes = _guestPropNodeMap[fullStepIndex];
    // The screen walks the cursor from stage to stage, so an empty one would hold it where there is no step.
    if (halfStepList.empty()) throw Error("the stage {} of guest {} has no step", fullStepIndex, _characterID);
    const std::map<int, PropInfoPtr>& propInfoMap = GameDataManager::Instance().BeautyPropConfig().PropInfoMap();
    for (std::size_t i = 0; i < halfStepList.size(); ++i) {
        const auto found = propInfoMap.find(halfStepList[i]);
        if (found == propInfoMap.end()) throw Error("no prop row has the id {}", halfStepList[i]);
        const std::shared_ptr<const Code::PropInfo>& prop = found->second;
        if (!prop->Type || !prop->Type->DerivesFrom(Types::Add<Fsm_BaseBeautyPropNode>())) {
            throw Error("the prop {} ({}) names no step class", prop->Id, prop->Name);
        }
        props.push_back(prop);
        std::unique_ptr<Fsm_BaseBeautyPropNode> node = prop->Type->Create<Fsm_BaseBeautyPropNode>();
        node->SetPlace(prop->Id, fullStepIndex, static_cast<int>(i), prop);
        // Taken before the move empties `node`. The machine owns the object from then on; the maps
        // and links hold plain pointers.
        Fsm_BaseBeautyPropNode* const made = node.get();
        // The machine keeps one node per class: a second node of a class would be the first one again.
        if (&_machine.AddNode(std::move(node)) != made) {
            throw Error("the guest {} repeats the step class {}", _characterID, prop->Type->Name);
        }
        nodes.push_back(made);
        if (lastNode) {
            lastNode->SetNextNode(made);
            made->SetLastNode(lastNode);
        }
        lastNode = made;
    }
}

// The visit's course.

void GameController::Enter(Fsm_BaseBeautyPropNode& node) {
    _guestState->fullIndex = node.FullStep();
    _guestState->halfIndex = node.HalfStep();
    _currentStep = &node;
    _machine.ChangeState(node);
}

void GameController::StartCleanupProcess() {
    if (_ended) return;
    Fsm_BaseBeautyPropNode* node = CurrentPropNode();
    if (!node) throw Error("the cursor names no step");
    // Entering comes before `UpdateItems`, which rebuilds the step bar from the cursor.
    Enter(*node);
    if (IGameScreen* screen = Screen()) {
        screen->ShowItemParent();
        screen->UpdateItems();
    }
}

void GameController::NodeComplete() {
    IGameScreen* screen = Screen();
    if (!screen) return;
    const int full = FullIndex();
    const int half = HalfIndex();
    const std::vector<std::shared_ptr<const Code::PropInfo>>& props = _guestPropInfoMap.at(full);
    // In a three-step stage, steps 0 and 1 offer next and step 2 offers step complete. Back at
    // step 2 depends on the `Back` flag of step 1; at step 0 it is not offered, so this never
    // leads back into an earlier stage.
    const bool back = half > 0 && props[static_cast<std::size_t>(half - 1)]->Back;
    if (half + 1 < static_cast<int>(_guestPropNodeMap.at(full).size())) {
        screen->ShowHalfStepCompleteButton(back);
    } else {
        screen->ShowFullStepCompleteButton(back);
    }
}

// Pays no gold and saves nothing; the success is tracked even when the screen is gone.
void GameController::GameComplete() {
    SDK::SDKManager::TrackGameLevel(_characterID, SDK::LevelStatus::Successful);
    if (IGameScreen* screen = Screen()) screen->ShowGameCompleteButton();
}

void GameController::NodeReopened() {
    if (IGameScreen* screen = Screen()) screen->HideCompleteButtons();
}

int GameController::CompleteStage() {
    Fsm_BaseBeautyPropNode* node = _currentStep;
    // Comparing with the cursor is what stops a second payment. Committing a three-step stage 0
    // moves the cursor from (0, 2) to (1, 0) while `_currentStep` stays at (0, 2), so a repeated
    // call finds two different nodes and returns 0. A null node also makes this false, which lets
    // the next condition use `node` freely.
    const bool isStageEnd = node && node == CurrentPropNode() &&
                            node->HalfStep() + 1 == static_cast<int>(_guestPropNodeMap.at(node->FullStep()).size());
    if (_ended || !isStageEnd || node->IsCompleteNode() || !node->IsDone()) {
        MESSAGE_ERROR("no finished stage to commit at the cursor");
        return 0;
    }
    // Comes before the saves so that the recorded choice is part of the progress they write.
    node->Finish();
    const int reward = GuestInfo().FullStepList[static_cast<std::size_t>(node->FullStep())].Reward;
    // A next stage exists, since the visit's last node was refused above. The cursor moves but the
    // machine does not: the next node is not entered here.
    _guestState->fullIndex = node->FullStep() + 1;
    _guestState->halfIndex = 0;
    GameDataManager& hub = GameDataManager::Instance();
    hub.GoldData().AddGold(reward, GoldRewardType::StepCompleteReward);
    hub.GameData().Save();
    hub.GoldData().Save();
    return reward;
}

void GameController::MoveCameraToTakePicturePosition(std::function<void()> callback) {
    Transform& camera = Camera().GetTransform();
    // Ends a move still running on the camera, so that two tweens do not pull it to different
    // places.
    Tweens::Kill(camera);
    Tween move = Tweens::LocalMove(_visit, camera, _takePicturePosition, TakePictureMoveTime);
    // Calling an empty `std::function` throws, so the completion handler is attached only when a
    // callback was given.
    if (callback) move.OnComplete([callback = std::move(callback)] { callback(); });
}

// Navigation: only the current step hears it.

void GameController::OnEnterNextNode(const IEventMessage& /*message*/) {
    // A message that arrives during the intro or after the end is dropped, not kept for later.
    if (!_ended && _currentStep) _currentStep->EnterNextNode();
}

void GameController::OnEnterLastNode(const IEventMessage& /*message*/) {
    if (_ended || !_currentStep) return;
    // Remembered because a successful move replaces `_currentStep` through `Enter`; an unchanged
    // pointer afterwards means that the step stayed. The public setters can move the cursor ahead
    // of this message, which is why it may need putting back.
    Fsm_BaseBeautyPropNode* const node = _currentStep;
    node->EnterLastNode();
    // A refused move leaves the cursor on the step that stays.
    if (_currentStep == node) {
        _guestState->fullIndex = node->FullStep();
        _guestState->halfIndex = node->HalfStep();
    }
}

void GameController::OnSkip(const IEventMessage& /*message*/) {
    if (!_ended && _currentStep) _currentStep->Skip();
}

void GameController::OnReset(const IEventMessage& /*message*/) {
    if (!_ended && _currentStep) _currentStep->Reset();
}

void GameController::OnChangeScene(const IEventMessage& message) {
    const auto& change = static_cast<const UserEventDefine::ChangeScene&>(message);
    // The scene switcher refuses a change to the scene that is current; any other ends the salon. This runs before
    // the switcher takes the salon's sound sources back, so that each goes back once.
    if (change.sceneName != GameSceneController::Instance().CurrentSceneName()) EndVisit();
}

void GameController::EndVisit() {
    if (_ended) return;
    // Set before the nodes are told, so that a message or a nested call they cause finds the visit
    // already closed.
    _ended = true;
    _currentStep = nullptr;
    for (const auto& [stage, nodes] : _guestPropNodeMap) {
        // The nodes end before `_visit`, because their own scopes hang from it.
        for (Fsm_BaseBeautyPropNode* node : nodes) node->EndVisit();
    }
    _visit.End();
}

}  // namespace Code
