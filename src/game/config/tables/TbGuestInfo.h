/// The guests, by id.
#pragma once

#include "game/config/tables/DataTable.h"
#include "game/config/tables/GuestInfo.h"

namespace Code {

class TbGuestInfo final : public KeyedTable<GuestInfo, &GuestInfo::Id> {
public:
    // `Load` in Tables.cpp hands this name to the loader before a table object exists, which is
    // why it is a static member.
    static constexpr const char* FileName = "tbguestinfo";

    TbGuestInfo() : KeyedTable({}, FileName) {}
    explicit TbGuestInfo(ByteBuf& buf) : KeyedTable(buf, FileName) {}
    explicit TbGuestInfo(std::vector<RowPtr> rows) : KeyedTable(std::move(rows), FileName) {}
};

}  // namespace Code
