/// The rooms of the salon and their furniture, by room id.
#pragma once

#include "game/config/tables/DataTable.h"
#include "game/config/tables/RoomsInfo.h"

namespace Code {

class TbRoomsInfo final : public KeyedTable<RoomsInfo, &RoomsInfo::Id> {
public:
    static constexpr const char* FileName = "tbroomsinfo";

    TbRoomsInfo() : KeyedTable({}, FileName) {}
    explicit TbRoomsInfo(ByteBuf& buf) : KeyedTable(buf, FileName) {}
    explicit TbRoomsInfo(std::vector<RowPtr> rows) : KeyedTable(std::move(rows), FileName) {}
};

}  // namespace Code
