/// The visit driver: the component of the salon scene that runs one guest's visit. When the salon is ready it loads
/// the guest, builds the chain of step nodes from the guest's row (one node per half step), flies the camera in with
/// the intro, opens the make-over screen and then hands the player from step to step.
///
/// It holds the visit's cursor (`FullIndex`, `HalfIndex`, kept in the guest's saved progress): the cursor always
/// names the node that is current or about to be entered, and moves only to a node of the chain. The screen's
/// navigation messages reach the current step alone, through the driver. A stage's completion is committed in one
/// place, `CompleteStage`: the step's choice, the gold and the cursor change and are saved together.
///
/// The visit ends when the salon is left (a scene change) or the driver is destroyed: every step's work stops, every
/// borrowed sound source goes back once, and the guest model and the steps' loads are released. Main thread only.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/events/EventGroup.h"
#include "core/state/StateMachine.h"
#include "engine/base/Math.h"
#include "engine/base/Reflect.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "game/Code.h"

namespace Code {

class BeautyProp;
class CharacterController;
class Fsm_BaseBeautyPropNode;
class FsmGameStep0_MoveCharacter;
class IGameScreen;
struct FullStep;
struct GuestInfo;
struct GuestState;
struct PropInfo;

class GameController final : public Component {
public:
    /// Blackboard keys of the step machine.
    static constexpr const char* DialogueKey = "UIDialogueMain";
    static constexpr const char* CharacterKey = "CharacterController";

    static void Reflect(TypeBuilder<GameController>& type);

    GameController();
    ~GameController() override;

    /// How the visit opens its two panels. By default they are pushed on the panel stack by the class names that
    /// the scene gives (`_screenPanel`, `_talkPanel`); a test puts stand-ins here before the visit starts.
    struct Panels {
        /// Completes with the make-over screen, a component that is an `IGameScreen`.
        std::function<Task<Ref<Component>>()> Screen;
        /// Completes once the salon talk is shown with its bubbles at `chat`; the talk sends `Fsm_OnMove` when over.
        std::function<Task<>(Ref<Transform> chat)> Talk;
    };
    void SetPanels(Panels panels) { _panels = std::move(panels); }

    int CharacterID() const { return _characterID; }
    /// The cursor; 0 before the visit. A write that names no node of the chain is refused with an error line.
    int FullIndex() const;
    int HalfIndex() const;
    void SetFullIndex(int index);
    void SetHalfIndex(int index);

    /// The guest's saved progress; null before the visit.
    Code::GuestState* GuestState() const { return _guestState; }
    /// Stage → the prop rows, and the nodes, of its half steps in order.
    const std::map<int, std::vector<std::shared_ptr<const Code::PropInfo>>>& GuestPropInfoMap() const {
        return _guestPropInfoMap;
    }
    const std::map<int, std::vector<Fsm_BaseBeautyPropNode*>>& GuestPropNodeMap() const { return _guestPropNodeMap; }
    /// The guest's row. Throws before the visit.
    const Code::GuestInfo& GuestInfo() const;
    /// The node at the cursor; null before the chain is built.
    Fsm_BaseBeautyPropNode* CurrentPropNode() const;
    /// The step that the machine runs now; null during the intro and after the visit.
    Fsm_BaseBeautyPropNode* CurrentStep() const { return _currentStep; }
    int CurPropId() const;
    const std::string& CurPropName() const;

    /// The listeners of the driver and of the steps.
    Core::EventGroup& EventGroup() { return _eventGroup; }
    StateMachine& Machine() { return _machine; }
    /// The make-over screen; null until it is open, and once it is gone.
    IGameScreen* Screen() const;

    /// The salon camera, the tool rack and the guest model. Throw when the scene or the visit has none.
    Engine::Camera& Camera() const;
    BeautyProp& Props() const;
    CharacterController& Character() const;

    /// The intro's flight has ended: the node at the cursor is entered and the screen shows its step bar.
    void StartCleanupProcess();
    /// A step other than the last has done its work: the screen offers next, or step complete at a stage's end;
    /// back when the half step before allows it.
    void NodeComplete();
    /// The last step has done its work.
    void GameComplete();
    /// The current step has work to do again after it reported done: the screen takes back what it offered.
    void NodeReopened();
    /// Commits the stage whose last step is done, at once: the step is left finished and its choice recorded, the
    /// stage's gold is paid, the cursor moves to the next stage, and the progress and the gold are saved. Gives the
    /// gold paid. Refused (0, with an error line) unless the current step is the done last step of a stage that is
    /// not the visit's last, so a stage is paid once. The reward panel only shows what was paid.
    int CompleteStage();
    /// Tweens the camera to the photo position in 1 s, then calls `callback`.
    void MoveCameraToTakePicturePosition(std::function<void()> callback);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    friend class Fsm_BaseBeautyPropNode;
    friend class FsmGameStep0_MoveCharacter;

    Task<> OnEnterGame(int characterID);
    Task<> ReadCharacterConfig(int characterID);
    void InitFullStep(const std::vector<Code::FullStep>& fullStepList);
    void InitHalfStep(int fullStepIndex, const std::vector<int>& halfStepList, Fsm_BaseBeautyPropNode*& lastNode);
    /// Moves a saved cursor that names no stage or step of the row onto the nearest one.
    void ClampCursor(const std::vector<Code::FullStep>& fullStepList);
    bool NamesNode(int fullIndex, int halfIndex) const;

    /// Makes the node current, with the cursor on it first.
    void Enter(Fsm_BaseBeautyPropNode& node);
    /// Stops the visit's work; safe to call again.
    void EndVisit();
    /// The scope of the visit's work, which the nodes' scopes hang from.
    Scope& VisitScope() { return _visit; }

    void OnEnterGameScene(const IEventMessage& message);
    void OnEnterNextNode(const IEventMessage& message);
    void OnEnterLastNode(const IEventMessage& message);
    void OnSkip(const IEventMessage& message);
    void OnReset(const IEventMessage& message);
    void OnChangeScene(const IEventMessage& message);

    Panels DefaultPanels() const;

    // Set by the scene.
    Ref<Engine::Camera> _camera;
    Ref<Transform> _root;
    Ref<BeautyProp> _beautyProp;
    Ref<SpriteRenderer> _bg;
    Vec3 _initRootPos{-18, -1.2f, -18};
    Vec3 _takePicturePosition{0, -2, -20};
    std::string _screenPanel = "Code.UIGame";
    std::string _talkPanel = "Code.UIDialogueMain";

    Panels _panels;
    int _characterID = 0;
    /// Kept, so that it stays valid when the progress record lets go of it at the end of the visit.
    std::shared_ptr<Code::GuestState> _guestStatePtr;
    Code::GuestState* _guestState = nullptr;
    std::shared_ptr<const Code::GuestInfo> _guestInfo;
    Ref<CharacterController> _character;
    Ref<SceneObject> _model;
    Ref<Component> _screenComponent;
    IGameScreen* _screen = nullptr;
    std::map<int, std::vector<std::shared_ptr<const Code::PropInfo>>> _guestPropInfoMap;
    std::map<int, std::vector<Fsm_BaseBeautyPropNode*>> _guestPropNodeMap;
    Fsm_BaseBeautyPropNode* _currentStep = nullptr;
    bool _ended = false;

    // Declared in this order so that the nodes, owned by the machine, go first, while the scope that their scopes
    // hang from and the group that holds their listeners still stand.
    Core::EventGroup _eventGroup;
    Scope _visit;
    StateMachine _machine;
};

}  // namespace Code
