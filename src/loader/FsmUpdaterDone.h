/// The last node: takes the patch window down at once, so that nothing of it is left when the game begins, and
/// hands control back to whoever started the flow.
#pragma once

#include "loader/PatchStateNode.h"

namespace Loader {

class FsmUpdaterDone final : public PatchStateNode {
protected:
    void OnEnter() override;
};

}  // namespace Loader
