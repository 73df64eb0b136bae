/// One line of a story.
#pragma once

#include <memory>
#include <string>

#include "game/Code.h"

namespace Code {

class ByteBuf;

struct StoryConfig {
    /// The story this line belongs to; many lines share it.
    int Id = 0;
    /// The player speaks the line.
    bool Self = false;
    std::string Content;
    /// Sprite address (without "Image_") of the background; empty keeps the one shown.
    std::string Background;

    static StoryConfig Deserialize(ByteBuf& buf);
};

using StoryConfigPtr = std::shared_ptr<const StoryConfig>;

}  // namespace Code
