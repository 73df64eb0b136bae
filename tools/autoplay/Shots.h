/// Pictures of the screen as the player saw it, numbered in the order taken: "007-Main-UIGame-highlighter.png".
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Autoplay {

class Shots {
public:
    /// Makes the folder. Pictures already in it are left alone; the numbers go on after the highest one there.
    explicit Shots(std::filesystem::path folder);

    /// Draws the screen as it stands and writes it. Returns the file written. Needs an open display.
    std::filesystem::path Take(std::string_view name);
    /// The same, into a file of that exact name in any folder.
    static void TakeInto(const std::filesystem::path& file);

    const std::filesystem::path& Folder() const { return _folder; }
    int Count() const { return _count; }

private:
    std::filesystem::path _folder;
    int _next = 1;
    int _count = 0;
};

}  // namespace Autoplay
