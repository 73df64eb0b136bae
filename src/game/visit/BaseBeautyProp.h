/// The base of a tool on the tool rack (brush, pencil, swab, razor ...): the rack finds it by type, and a step brings
/// it in with `Init`.
#pragma once

#include "engine/animation/Animator.h"
#include "engine/base/Reflect.h"
#include "engine/scene/Component.h"
#include "game/Code.h"

namespace Code {

class BaseBeautyProp : public Component {
public:
    static void Reflect(TypeBuilder<BaseBeautyProp>& type);

    /// The animator on the tool's own object. A tool without one logs an error each time it is asked, and gives
    /// none.
    Ref<Animator> BaseAnimator();

    /// Brings the tool in: shows its object. Tools with parts to reset do that first.
    virtual void Init();

protected:
    BaseBeautyProp() = default;

private:
    Ref<Animator> _baseAnim;
};

}  // namespace Code
