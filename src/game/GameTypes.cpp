/*
 * Fills the engine's type registry with the game's own types, so that content and callers can
 * reach them by their reflected names. RegisterTypes first runs the framework's registration, then
 * hands each game type to Engine::Types::Add in one straight run without conditions. Start-up, the
 * step bases, the shared managers and the visit driver come early. The make-over steps follow in
 * groups of three, with the painting helpers before them and screens between and after them. The
 * long include list is needed because each template argument must be a type declared here.
 */
#include "game/GameTypes.h"

#include "core/CoreTypes.h"
#include "engine/base/TypeBuilder.h"
#include "game/Init.h"
#include "game/config/ABTesting.h"
#include "game/managers/EffectController.h"
#include "game/managers/ModelFraming.h"
#include "game/painting/CustomSprites.h"
#include "game/painting/DotLine.h"
#include "game/painting/MaskEraser.h"
#include "game/painting/MaskFiller.h"
#include "game/painting/Pixels2Draw.h"
#include "game/painting/SplineRender.h"
#include "game/screens/AdPrompt.h"
#include "game/screens/FingerTips.h"
#include "game/screens/GamePropItem.h"
#include "game/screens/GameStepItem.h"
#include "game/screens/RedDot.h"
#include "game/screens/RewardEffectItem.h"
#include "game/screens/RewardEffectMoveController.h"
#include "game/screens/ToggleController.h"
#include "game/screens/UIBtnHome.h"
#include "game/screens/UIBtnSetting.h"
#include "game/screens/UIDialogue.h"
#include "game/screens/UIDialogueChat.h"
#include "game/screens/UIDialogueMain.h"
#include "game/screens/UIDialogueMessage.h"
#include "game/screens/UIDialogueOption.h"
#include "game/screens/UIDialoguePlan.h"
#include "game/screens/UIGame.h"
#include "game/screens/UIGameComplete.h"
#include "game/screens/UIGoldController.h"
#include "game/screens/UIGuide.h"
#include "game/screens/UIHome.h"
#include "game/screens/UIMsgAds.h"
#include "game/screens/UIMsgAds2Gold.h"
#include "game/screens/UISetting.h"
#include "game/screens/UIStepComplete.h"
#include "game/screens/UIStory.h"
#include "game/steps/eyes/EyeLash.h"
#include "game/steps/makeup/EyeBrowDrawing.h"
#include "game/steps/makeup/EyeBrowShaping.h"
#include "game/steps/makeup/EyeLine.h"
#include "game/steps/makeup/FaceBase.h"
#include "game/steps/makeup/FaceBlush.h"
#include "game/steps/makeup/FaceHighLight.h"
#include "game/steps/makeup/FaceShadow.h"
#include "game/steps/skin/EyeBag.h"
#include "game/steps/skin/FaceClean.h"
#include "game/steps/skin/FaceCover.h"
#include "game/steps/skin/FaceMask.h"
#include "game/steps/skin/FaceNevus.h"
#include "game/steps/skin/FaceScar.h"
#include "game/steps/skin/FaceSwell.h"
#include "game/steps/skin/FaceWash.h"
#include "game/steps/skin/FaceWound.h"
#include "game/steps/skin/NoseBlackhead.h"
#include "game/steps/styling/FacePart.h"
#include "game/steps/styling/Hair.h"
#include "game/steps/styling/Wear.h"
#include "game/visit/BaseBeautyProp.h"
#include "game/visit/BaseStepData.h"
#include "game/visit/BeautyProp.h"
#include "game/visit/CharacterController.h"
#include "game/visit/EyeController.h"
#include "game/visit/Fsm_BaseBeautyPropNode.h"
#include "game/visit/GameController.h"
#include "game/visit/TriggerGroup.h"

namespace Code {

// Takes no input and reports no result, and keeps no state of its own: a second call would run
// every Add again. A new type needs both its header above and its own line here.
void RegisterTypes() {
    using Engine::Types::Add;
    // The game's content holds the framework's components too (the contact relays on the guests' faces).
    Core::RegisterTypes();
    // Init has no fields to describe. Its Reflect publishes just the method text "EnterGame", the
    // name by which the boot starts the game, so this entry matters although no object of Init
    // holds data.
    Add<Code::Init>();
    // The two step bases come ahead of the concrete Data and Prop types further down.
    Add<Code::BaseStepData>();
    Add<Code::BaseBeautyProp>();
    Add<Code::CharacterController>();
    Add<Code::EyeController>();
    Add<Code::BeautyProp>();
    // Its Reflect names Component as the base and publishes one field, "feature", the value that
    // Awake turns into the stored set.
    Add<Code::ABTesting>();
    Add<Code::EffectController>();
    Add<Code::ModelFraming>();
    // These three are declared in namespace Core although their headers lie among the game's
    // screens, so they are added here with the game's types.
    Add<Core::AdPrompt>();
    Add<Core::UIMsgAds>();
    Add<Core::UIMsgAds2Gold>();
    Add<Code::GameStepItem>();
    Add<Code::FingerTips>();
    Add<Code::UIBtnHome>();
    Add<Code::GamePropItem>();
    Add<Code::UIGame>();
    Add<Code::GameController>();
    // The base node of the step chain, ahead of the Fsm_ types of the single steps.
    Add<Code::Fsm_BaseBeautyPropNode>();
    Add<Code::Pixels2Draw>();
    Add<Code::DotLine>();
    Add<Code::SplineRender>();
    Add<Code::TriggerGroup>();
    Add<Code::MaskFiller>();
    Add<Code::MaskEraser>();
    Add<Code::CustomSprites>();
    Add<Code::RewardEffectItem>();
    Add<Code::RewardEffectMoveController>();
    Add<Code::UIGoldController>();
    Add<Code::UIStepComplete>();
    Add<Code::UIGameComplete>();
    // From here a step takes three entries in a fixed pattern: its Data, its Prop and its Fsm_
    // node, all from one header. FaceHighLight.h, for example, gives FaceHighLightData,
    // FaceHighLightProp and Fsm_FaceHighLight. A new step follows the same pattern, with all three
    // lines.
    Add<Code::FaceHighLightData>();
    Add<Code::FaceHighLightProp>();
    Add<Code::Fsm_FaceHighLight>();
    Add<Code::FaceMaskData>();
    Add<Code::FaceMaskProp>();
    Add<Code::Fsm_FaceMask>();
    Add<Code::NoseBlackheadData>();
    Add<Code::NoseBlackheadProp>();
    Add<Code::Fsm_NoseBlackhead>();
    Add<Code::EyeBagData>();
    Add<Code::EyeBagProp>();
    Add<Code::Fsm_EyeBag>();
    Add<Code::EyeLineData>();
    Add<Code::EyeLineProp>();
    Add<Code::Fsm_EyeLine>();
    Add<Code::EyeBrowDrawingData>();
    Add<Code::EyeBrowDrawingProp>();
    Add<Code::Fsm_EyeBrowDrawing>();
    Add<Code::EyeBrowShapingData>();
    Add<Code::EyeBrowShapingProp>();
    Add<Code::Fsm_EyeBrowShaping>();
    Add<Code::FaceBaseData>();
    Add<Code::FaceBaseProp>();
    Add<Code::Fsm_FaceBase>();
    Add<Code::FaceShadowData>();
    Add<Code::FaceShadowProp>();
    Add<Code::Fsm_FaceShadow>();
    Add<Code::FaceBlushData>();
    Add<Code::FaceBlushProp>();
    Add<Code::Fsm_FaceBlush>();
    // The leading :: picks the global RedDot, even if Code or Core were to declare the same name.
    // Since C++11 the characters <:: are read as < and ::, so no space is needed.
    Add<::RedDot>();
    Add<Code::UIBtnSetting>();
    Add<Code::ToggleController>();
    Add<Code::UISetting>();
    Add<Code::UIGuide>();
    Add<Code::UIHome>();
    // The groups of three resume here after the screens, first the styling steps, then the skin
    // steps from FaceWash on.
    Add<Code::FacePartData>();
    Add<Code::FacePartProp>();
    Add<Code::Fsm_FacePart>();
    Add<Code::HairData>();
    Add<Code::HairProp>();
    Add<Code::Fsm_Hair>();
    Add<Code::WearData>();
    Add<Code::WearProp>();
    Add<Code::Fsm_Wear>();
    Add<Code::FaceWashData>();
    Add<Code::FaceWashProp>();
    Add<Code::Fsm_FaceWash>();
    Add<Code::FaceCleanData>();
    Add<Code::FaceCleanProp>();
    Add<Code::Fsm_FaceClean>();
    Add<Code::FaceScarData>();
    Add<Code::FaceScarProp>();
    Add<Code::Fsm_FaceScar>();
    Add<Code::FaceNevusData>();
    Add<Code::FaceNevusProp>();
    Add<Code::Fsm_FaceNevus>();
    Add<Code::FaceWoundData>();
    Add<Code::FaceWoundProp>();
    Add<Code::Fsm_FaceWound>();
    Add<Code::FaceCoverData>();
    Add<Code::FaceCoverProp>();
    Add<Code::Fsm_FaceCover>();
    Add<Code::FaceSwellData>();
    Add<Code::FaceSwellProp>();
    Add<Code::Fsm_FaceSwell>();
    // The last group of three; what follows belongs to the dialogues and the story screen.
    Add<Code::EyeLashData>();
    Add<Code::EyeLashProp>();
    Add<Code::Fsm_EyeLash>();
    Add<Code::UIDialogueMessage>();
    Add<Code::UIDialogueOption>();
    Add<Code::UIDialogue>();
    Add<Code::UIDialogueChat>();
    Add<Code::UIDialoguePlan>();
    Add<Code::UIDialogueMain>();
    Add<Code::UIStory>();
}

}  // namespace Code
