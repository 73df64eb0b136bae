/// The system's share sheet: it offers a file to the apps that can take it (messengers, mail, picture editors). A
/// service that the platform installs; until then there is none (`FindService` gives null).
#pragma once

#include <string_view>

#include "engine/base/Files.h"

namespace Engine {

class ShareSheet {
public:
    virtual ~ShareSheet() = default;

    /// Hands the file, of the media type given ("image/png"), to the system to be shared. False, after an error
    /// line, when the system could not be asked; the file must stay where it is until the player is done with it.
    virtual bool Share(const Path& file, std::string_view mediaType) = 0;
};

}  // namespace Engine
