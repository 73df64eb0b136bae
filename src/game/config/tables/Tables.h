/// The six configuration tables of the game, loaded together at start-up and read-only from then on.
#pragma once

#include <functional>
#include <string>

#include "game/Code.h"
#include "game/config/tables/ByteBuf.h"
#include "game/config/tables/TbActorInfo.h"
#include "game/config/tables/TbDialogueConfig.h"
#include "game/config/tables/TbGuestInfo.h"
#include "game/config/tables/TbPropInfo.h"
#include "game/config/tables/TbRoomsInfo.h"
#include "game/config/tables/TbStoryConfig.h"

namespace Code {

class Tables {
public:
    /// A reader at the start of the bytes of the table with that file name ("tbguestinfo").
    using Loader = std::function<ByteBuf(const std::string& fileName)>;

    /// Every table empty.
    Tables() = default;
    /// Loads "tbdialogueconfig", "tbstoryconfig", "tbactorinfo", "tbguestinfo", "tbpropinfo" and "tbroomsinfo",
    /// in this order. What the loader or a table throws is passed on; a table's error names its file.
    explicit Tables(const Loader& loader);
    /// From tables at hand.
    Tables(Code::TbDialogueConfig dialogue, Code::TbStoryConfig story, Code::TbActorInfo actor, Code::TbGuestInfo guest,
           Code::TbPropInfo prop, Code::TbRoomsInfo rooms);

    const Code::TbDialogueConfig& TbDialogueConfig() const { return _dialogue; }
    const Code::TbStoryConfig& TbStoryConfig() const { return _story; }
    const Code::TbActorInfo& TbActorInfo() const { return _actor; }
    const Code::TbGuestInfo& TbGuestInfo() const { return _guest; }
    const Code::TbPropInfo& TbPropInfo() const { return _prop; }
    const Code::TbRoomsInfo& TbRoomsInfo() const { return _rooms; }

private:
    Code::TbDialogueConfig _dialogue;
    Code::TbStoryConfig _story;
    Code::TbActorInfo _actor;
    Code::TbGuestInfo _guest;
    Code::TbPropInfo _prop;
    Code::TbRoomsInfo _rooms;
};

}  // namespace Code
