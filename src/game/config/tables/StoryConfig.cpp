/*
 * Decodes one story line by four reads in sequence; swapping two of them would put bytes into the
 * wrong field.
 */
#include "game/config/tables/StoryConfig.h"

#include "game/config/tables/ByteBuf.h"

namespace Code {

StoryConfig StoryConfig::Deserialize(ByteBuf& buf) {
    StoryConfig row;
    row.Id = buf.ReadInt();
    row.Self = buf.ReadBool();
    row.Content = buf.ReadString();
    row.Background = buf.ReadString();
    return row;
}

}  // namespace Code
