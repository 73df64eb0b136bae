/*
 * Sends the messages of the make-over steps through the shared EventManager. Each static method
 * builds a message of its own class, fills in the fields if it has any, and passes it on. The
 * class itself tells what happened, so most messages carry no data.
 */
#include "game/config/BeautyPropEventDefine.h"

#include "core/events/EventManager.h"

namespace Code::BeautyPropEventDefine {

void Fsm_EnterNextNode::SendEventMessage() {
    Fsm_EnterNextNode message;
    EventManager::Instance().SendMessage(message);
}

void Fsm_EnterLastNode::SendEventMessage() {
    Fsm_EnterLastNode message;
    EventManager::Instance().SendMessage(message);
}

// The message does not name a step: skipping, like resetting below, applies to the step node that
// is listening at the time.
void Fsm_OnSkip::SendEventMessage() {
    Fsm_OnSkip message;
    EventManager::Instance().SendMessage(message);
}

void Fsm_OnReset::SendEventMessage() {
    Fsm_OnReset message;
    EventManager::Instance().SendMessage(message);
}

void Fsm_OnMove::SendEventMessage() {
    Fsm_OnMove message;
    EventManager::Instance().SendMessage(message);
}

void Fsm_AcneTool_BlackheadAnimationPlayComplete::SendEventMessage() {
    Fsm_AcneTool_BlackheadAnimationPlayComplete message;
    EventManager::Instance().SendMessage(message);
}

// Both arguments are plain ints, so swapping them would still compile. For the second half of
// blackhead 1 they are 1 and AnimParam::Acne_1_2.
void Fsm_AcneTool_BlackheadAnimationPlayHalf::SendEventMessage(int blackHeadIndex, int animationParameter) {
    Fsm_AcneTool_BlackheadAnimationPlayHalf message;
    message.blackHeadIndex = blackHeadIndex;
    message.animationParameter = animationParameter;
    EventManager::Instance().SendMessage(message);
}

void AcneSwab_AnimPlayFull::SendEventMessage() {
    AcneSwab_AnimPlayFull message;
    EventManager::Instance().SendMessage(message);
}

// Unlike the extractor's half-way message, this one carries just the blackhead and no animation
// parameter.
void AcneSwab_AnimPlayHalf::SendEventMessage(int blackHeadIndex) {
    AcneSwab_AnimPlayHalf message;
    message.blackHeadIndex = blackHeadIndex;
    EventManager::Instance().SendMessage(message);
}

void Fsm_NoseBlackhead_AnimFull::SendEventMessage() {
    Fsm_NoseBlackhead_AnimFull message;
    EventManager::Instance().SendMessage(message);
}

void Fsm_FaceMask_AnimFull::SendEventMessage() {
    Fsm_FaceMask_AnimFull message;
    EventManager::Instance().SendMessage(message);
}

void Fsm_LiquidFoundation_TakeOffLidAnimationPlayComplete::SendEventMessage() {
    Fsm_LiquidFoundation_TakeOffLidAnimationPlayComplete message;
    EventManager::Instance().SendMessage(message);
}

// The squeeze point is passed on as given, with no range check, so the clip and the listener must
// number the points alike.
void Fsm_LiquidFoundation_ExtrusionAnimationPlayComplete::SendEventMessage(int index) {
    Fsm_LiquidFoundation_ExtrusionAnimationPlayComplete message;
    message.index = index;
    EventManager::Instance().SendMessage(message);
}

void Fsm_MakeupBrash_TakeOffLidAnimationPlayComplete::SendEventMessage() {
    Fsm_MakeupBrash_TakeOffLidAnimationPlayComplete message;
    EventManager::Instance().SendMessage(message);
}

// Half-way and end are separate classes, so a listener tells them apart by type and not by a
// field.
void FaceSwell_IceBagAnimHalf::SendEventMessage() {
    FaceSwell_IceBagAnimHalf message;
    EventManager::Instance().SendMessage(message);
}

void FaceSwell_IceBagAnimFull::SendEventMessage() {
    FaceSwell_IceBagAnimFull message;
    EventManager::Instance().SendMessage(message);
}

void Fsm_EysLashNextStep::SendEventMessage() {
    Fsm_EysLashNextStep message;
    EventManager::Instance().SendMessage(message);
}

// The side is part of the class name: right here, left in the next one.
void Fsm_EyeLens_AnimFull_R::SendEventMessage() {
    Fsm_EyeLens_AnimFull_R message;
    EventManager::Instance().SendMessage(message);
}

void Fsm_EyeLens_AnimFull_L::SendEventMessage() {
    Fsm_EyeLens_AnimFull_L message;
    EventManager::Instance().SendMessage(message);
}

void FaceHair_Foam_OpenFull::SendEventMessage() {
    FaceHair_Foam_OpenFull message;
    EventManager::Instance().SendMessage(message);
}

}  // namespace Code::BeautyPropEventDefine
