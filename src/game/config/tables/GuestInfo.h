/// One guest of the salon: how it looks, where it stands in the unlock chain, and the stages of its visit.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "game/Code.h"

namespace Code {

class ByteBuf;

/// One stage of a visit: steps played one after another, paid for together once the last is done.
struct FullStep {
    /// Prop ids of the stage's steps, in play order.
    std::vector<int> HalfStepList;
    /// Gold paid when the stage is completed.
    int Reward = 0;

    static FullStep Deserialize(ByteBuf& buf);
};

struct GuestInfo {
    /// The table's key.
    int Id = 0;
    /// The guest unlocked when this guest's visit is finished; 0 or less for none.
    int NextUnlockId = 0;
    /// Theme text of the guest's entry in the level list.
    std::string LevelTheme;
    /// Sprite address (without "Image_") of the guest's level picture; empty for none.
    std::string LevelStory;
    /// The salon's background colour during this guest's visit.
    Color LevelColor = Color::Clear();
    /// Model group: part of the model and item sprite addresses, and of which guests are in play.
    std::string GGroup;
    /// Index within the model group.
    int GIndex = 0;
    /// Icon group: part of the item icon addresses.
    std::string UGroup;
    std::string Name;
    /// The title level the player needs to pick this guest from the guest list.
    int Level = 0;
    /// The guest talks in the salon before the first step.
    bool DialogueMain = false;
    /// Not read by the game.
    std::string Icon;
    /// Shown in the guest list.
    std::string Desc;
    /// The stages, in play order.
    std::vector<FullStep> FullStepList;

    static GuestInfo Deserialize(ByteBuf& buf);
};

using GuestInfoPtr = std::shared_ptr<const GuestInfo>;

}  // namespace Code
