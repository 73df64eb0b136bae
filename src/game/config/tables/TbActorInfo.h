/// The title levels of the player, by level.
#pragma once

#include "game/config/tables/ActorInfo.h"
#include "game/config/tables/DataTable.h"

namespace Code {

class TbActorInfo final : public KeyedTable<ActorInfo, &ActorInfo::Level> {
public:
    static constexpr const char* FileName = "tbactorinfo";

    TbActorInfo() : KeyedTable({}, FileName) {}
    explicit TbActorInfo(ByteBuf& buf) : KeyedTable(buf, FileName) {}
    explicit TbActorInfo(std::vector<RowPtr> rows) : KeyedTable(std::move(rows), FileName) {}
};

}  // namespace Code
