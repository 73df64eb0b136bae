/*
 * Reads a step row whose maps and lists are nested in the buffer, each with its own leading count.
 */
#include "game/config/tables/PropInfo.h"

#include "game/config/tables/ByteBuf.h"
#include "game/config/tables/ExternalTypeUtil.h"

namespace Code {

namespace {

// ReadMap and ReadList call their reader with the buffer as argument, which a member function
// cannot serve directly; these free functions adapt the three basic reads.
int ReadInt(ByteBuf& buf) {
    return buf.ReadInt();
}
bool ReadBool(ByteBuf& buf) {
    return buf.ReadBool();
}
std::string ReadString(ByteBuf& buf) {
    return buf.ReadString();
}

}  // namespace

PropInfo PropInfo::Deserialize(ByteBuf& buf) {
    PropInfo row;
    row.Id = buf.ReadInt();
    row.Name = buf.ReadString();
    row.Desc = buf.ReadString();
    row.Icon = buf.ReadString();
    row.Type = ExternalTypeUtil::NewType(buf.ReadString());
    row.Back = buf.ReadBool();
    // Keys and values alternate after the count: the bytes 2, 1, 1, 2, 0 give item 1 unlocked and
    // item 2 locked.
    row.Unlock = buf.ReadMap<decltype(row.Unlock)>(ReadInt, ReadBool);
    row.Price = buf.ReadMap<decltype(row.Price)>(ReadInt, ReadInt);
    row.Shop = buf.ReadBool();
    row.UCount = buf.ReadMap<decltype(row.UCount)>(ReadString, [](ByteBuf& b) { return b.ReadList(ReadInt); });
    row.GIndex = buf.ReadMap<decltype(row.GIndex)>(ReadString, ReadBool);
    row.Random = buf.ReadBool();
    row.Item = buf.ReadInt();
    row.Path = buf.ReadList(ReadString);
    return row;
}

}  // namespace Code
