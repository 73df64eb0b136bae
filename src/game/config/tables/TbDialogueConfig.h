/// The lines of every phone chat, in table order; the lines of one guest share its id.
#pragma once

#include "game/config/tables/DataTable.h"
#include "game/config/tables/DialogueConfig.h"

namespace Code {

class TbDialogueConfig final : public ListTable<DialogueConfig> {
public:
    static constexpr const char* FileName = "tbdialogueconfig";

    TbDialogueConfig() = default;
    explicit TbDialogueConfig(ByteBuf& buf) : ListTable(buf, FileName) {}
    explicit TbDialogueConfig(std::vector<RowPtr> rows) : ListTable(std::move(rows)) {}
};

}  // namespace Code
