/*
 * Decodes a room row together with its nested furniture items from the table bytes. The reads name
 * no field, so their order alone decides which bytes land in which member.
 */
#include "game/config/tables/RoomsInfo.h"

#include "game/config/tables/ByteBuf.h"

namespace Code {

RoomsItem RoomsItem::Deserialize(ByteBuf& buf) {
    RoomsItem item;
    item.Id = buf.ReadInt();
    item.State = buf.ReadBool();
    item.Price = buf.ReadInt();
    return item;
}

RoomsInfo RoomsInfo::Deserialize(ByteBuf& buf) {
    RoomsInfo row;
    row.Id = buf.ReadInt();
    row.Name = buf.ReadString();
    row.Desc = buf.ReadString();
    row.IconPrefix = buf.ReadString();
    row.ItemPrefix = buf.ReadString();
    row.Item = buf.ReadList([](ByteBuf& b) { return RoomsItem::Deserialize(b); });
    row.ResExp = buf.ReadInt();
    return row;
}

}  // namespace Code
