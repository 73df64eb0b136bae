/// What the intro asks of the salon talk's panel: where the guest stands, so that the bubbles point at it. The panel
/// sends `BeautyPropEventDefine::Fsm_OnMove` when the talk is over.
#pragma once

#include "engine/scene/Transform.h"
#include "game/Code.h"

namespace Code {

class ISalonTalk {
public:
    virtual ~ISalonTalk() = default;

    /// `chat`: the guest model's bubble anchor.
    virtual void SetChat(Transform& chat) = 0;
};

}  // namespace Code
