/// One title level of the player: the title shown for it and the experience that leads to the next.
#pragma once

#include <memory>
#include <string>

#include "game/Code.h"

namespace Code {

class ByteBuf;

struct ActorInfo {
    /// The table's key.
    int Level = 0;
    std::string Title;
    /// Experience gathered within this level that raises the player to the next; positive.
    int ReqExp = 0;

    static ActorInfo Deserialize(ByteBuf& buf);
};

using ActorInfoPtr = std::shared_ptr<const ActorInfo>;

}  // namespace Code
