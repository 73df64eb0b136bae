/*
 * Reads one chat line in the table's fixed field order, ending with a counted list of text parts.
 */
#include "game/config/tables/DialogueConfig.h"

#include "game/config/tables/ByteBuf.h"

namespace Code {

DialogueConfig DialogueConfig::Deserialize(ByteBuf& buf) {
    DialogueConfig row;
    row.Id = buf.ReadInt();
    row.Self = buf.ReadBool();
    row.Path = buf.ReadString();
    row.Content = buf.ReadList([](ByteBuf& b) { return b.ReadString(); });
    return row;
}

}  // namespace Code
