/*
 * Builds a guest row together with its nested stages, all from one buffer in strict field order.
 * An exception from any field, a bad colour included, leaves no partial row behind.
 */
#include "game/config/tables/GuestInfo.h"

#include "game/config/tables/ByteBuf.h"
#include "game/config/tables/ExternalTypeUtil.h"

namespace Code {

FullStep FullStep::Deserialize(ByteBuf& buf) {
    FullStep step;
    step.HalfStepList = buf.ReadList([](ByteBuf& b) { return b.ReadInt(); });
    step.Reward = buf.ReadInt();
    return step;
}

GuestInfo GuestInfo::Deserialize(ByteBuf& buf) {
    GuestInfo row;
    row.Id = buf.ReadInt();
    row.NextUnlockId = buf.ReadInt();
    row.LevelTheme = buf.ReadString();
    row.LevelStory = buf.ReadString();
    row.LevelColor = ExternalTypeUtil::NewColor(buf.ReadString());
    row.GGroup = buf.ReadString();
    row.GIndex = buf.ReadInt();
    row.UGroup = buf.ReadString();
    row.Name = buf.ReadString();
    row.Level = buf.ReadInt();
    row.DialogueMain = buf.ReadBool();
    row.Icon = buf.ReadString();
    row.Desc = buf.ReadString();
    // Each stage is itself a counted list of step ids followed by its reward, so stages vary in
    // length and can only be read in sequence.
    row.FullStepList = buf.ReadList([](ByteBuf& b) { return FullStep::Deserialize(b); });
    return row;
}

}  // namespace Code
