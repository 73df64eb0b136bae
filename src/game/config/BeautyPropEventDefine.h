/// The messages of a visit's steps: the make-over screen's navigation, heard by the current step node, and the
/// tools' animation events, each sent by a method that the tool's clip calls by name.
#pragma once

#include "core/events/IEventMessage.h"
#include "game/Code.h"

namespace Code {

namespace BeautyPropEventDefine {

// Navigation of the step chain.

/// Go on to the next step.
class Fsm_EnterNextNode final : public IEventMessage {
public:
    static void SendEventMessage();
};

/// Go back to the previous step.
class Fsm_EnterLastNode final : public IEventMessage {
public:
    static void SendEventMessage();
};

/// Finish the current step at once.
class Fsm_OnSkip final : public IEventMessage {
public:
    static void SendEventMessage();
};

/// Undo the current step's work.
class Fsm_OnReset final : public IEventMessage {
public:
    static void SendEventMessage();
};

/// The opening talk is over; the camera flight goes on.
class Fsm_OnMove final : public IEventMessage {
public:
    static void SendEventMessage();
};

// Tool animation events.

/// The acne extractor's blackhead animation has ended.
class Fsm_AcneTool_BlackheadAnimationPlayComplete final : public IEventMessage {
public:
    static void SendEventMessage();
};

/// A blackhead animation of the acne extractor is half-way; `animationParameter` is the animation parameter id of
/// that blackhead and half.
class Fsm_AcneTool_BlackheadAnimationPlayHalf final : public IEventMessage {
public:
    int blackHeadIndex = 0;
    int animationParameter = 0;

    static void SendEventMessage(int blackHeadIndex, int animationParameter);
};

/// The swab animation has ended.
class AcneSwab_AnimPlayFull final : public IEventMessage {
public:
    static void SendEventMessage();
};

/// The swab animation is half-way at the blackhead.
class AcneSwab_AnimPlayHalf final : public IEventMessage {
public:
    int blackHeadIndex = 0;

    static void SendEventMessage(int blackHeadIndex);
};

/// The nose strip animation has ended.
class Fsm_NoseBlackhead_AnimFull final : public IEventMessage {
public:
    static void SendEventMessage();
};

/// The face mask animation has ended.
class Fsm_FaceMask_AnimFull final : public IEventMessage {
public:
    static void SendEventMessage();
};

/// The foundation bottle's lid is off.
class Fsm_LiquidFoundation_TakeOffLidAnimationPlayComplete final : public IEventMessage {
public:
    static void SendEventMessage();
};

/// Foundation has been squeezed out at the squeeze point `index`.
class Fsm_LiquidFoundation_ExtrusionAnimationPlayComplete final : public IEventMessage {
public:
    int index = 0;

    static void SendEventMessage(int index);
};

/// The contour box's lid is off.
class Fsm_MakeupBrash_TakeOffLidAnimationPlayComplete final : public IEventMessage {
public:
    static void SendEventMessage();
};

/// The ice bag animation is half-way.
class FaceSwell_IceBagAnimHalf final : public IEventMessage {
public:
    static void SendEventMessage();
};

/// The ice bag animation has ended.
class FaceSwell_IceBagAnimFull final : public IEventMessage {
public:
    static void SendEventMessage();
};

/// The eyelash animation asks for the next sub-step.
class Fsm_EysLashNextStep final : public IEventMessage {
public:
    static void SendEventMessage();
};

/// The right lens animation has ended.
class Fsm_EyeLens_AnimFull_R final : public IEventMessage {
public:
    static void SendEventMessage();
};

/// The left lens animation has ended.
class Fsm_EyeLens_AnimFull_L final : public IEventMessage {
public:
    static void SendEventMessage();
};

/// The shaving foam can is open.
class FaceHair_Foam_OpenFull final : public IEventMessage {
public:
    static void SendEventMessage();
};

}  // namespace BeautyPropEventDefine

}  // namespace Code
