/*
 * Destroys the patch window if the blackboard still refers to one, and only then runs the
 * completion callback, so the game begins without it.
 */
#include "loader/FsmUpdaterDone.h"

#include <functional>

#include "engine/scene/SceneObject.h"
#include "loader/PatchEventDefine.h"

namespace Loader {

void FsmUpdaterDone::OnEnter() {
    PatchEventDefine::PatchStatesChange::SendEventMessage("资源加载完成！");
    if (const auto window = Machine().GetBlackboardValue<Ref<SceneObject>>(PatchKeys::PatchWindow)) {
        window->DestroyNow();
    }
    const auto complete = Machine().GetBlackboardValue<std::function<void()>>(PatchKeys::CompleteCallBack);
    if (complete) complete();
}

}  // namespace Loader
