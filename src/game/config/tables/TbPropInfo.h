/// The treatment steps, by prop id.
#pragma once

#include "game/config/tables/DataTable.h"
#include "game/config/tables/PropInfo.h"

namespace Code {

// The `HalfStepList` entries of a guest are keys of this table; `GetCharacterStepNames` looks each
// one up here and throws when its row is absent.
class TbPropInfo final : public KeyedTable<PropInfo, &PropInfo::Id> {
public:
    static constexpr const char* FileName = "tbpropinfo";

    TbPropInfo() : KeyedTable({}, FileName) {}
    explicit TbPropInfo(ByteBuf& buf) : KeyedTable(buf, FileName) {}
    explicit TbPropInfo(std::vector<RowPtr> rows) : KeyedTable(std::move(rows), FileName) {}
};

}  // namespace Code
