/// One line of a phone chat with a guest.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/Code.h"

namespace Code {

class ByteBuf;

struct DialogueConfig {
    /// The guest whose chat this line belongs to; many lines share it.
    int Id = 0;
    /// The player's line rather than the guest's.
    bool Self = false;
    /// Sprite address (without "Image_") of a picture message; empty for a text line.
    std::string Path;
    /// The line's text parts.
    std::vector<std::string> Content;

    static DialogueConfig Deserialize(ByteBuf& buf);
};

using DialogueConfigPtr = std::shared_ptr<const DialogueConfig>;

}  // namespace Code
