/*
 * Reads one row field by field; the bytes carry no field names, so the read order is the format.
 */
#include "game/config/tables/ActorInfo.h"

#include "game/config/tables/ByteBuf.h"

namespace Code {

ActorInfo ActorInfo::Deserialize(ByteBuf& buf) {
    ActorInfo row;
    row.Level = buf.ReadInt();
    row.Title = buf.ReadString();
    row.ReqExp = buf.ReadInt();
    return row;
}

}  // namespace Code
