/*
 * Turns a screen capture into a numbered PNG on disk. The constructor reads the folder once to
 * find where numbering starts; after that Take counts on in memory and leaves the capture and the
 * write to TakeInto.
 */
#include "autoplay/Shots.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "engine/base/Files.h"
#include "engine/base/Service.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/PixelTexture.h"

namespace Autoplay {

namespace {

/// Letters, digits, dashes and underscores; runs of anything else become one dash.
std::string FileName(std::string_view name) {
    std::string clean;
    for (const char c : name) {
        const bool isPlain = std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
        if (isPlain) {
            clean += c;
        } else if (!clean.empty() && clean.back() != '-') {
            // A slash after an underscore still gets its dash: "UIGame/Btn_/Next" becomes
            // "UIGame-Btn_-Next".
            clean += '-';
        }
    }
    while (!clean.empty() && clean.back() == '-') clean.pop_back();
    return clean.empty() ? "screen" : clean.substr(0, 80);
}

}  // namespace

Shots::Shots(std::filesystem::path folder) : _folder(std::move(folder)) {
    std::filesystem::create_directories(_folder);
    for (const auto& entry : std::filesystem::directory_iterator(_folder)) {
        const std::string name = entry.path().filename().string();
        if (name.size() > 4 && std::isdigit(static_cast<unsigned char>(name[0]))) {
            // atoi stops at the first character that is not a digit, so "007-Main.png" gives 7 and
            // the next number is at least 8.
            _next = std::max(_next, std::atoi(name.c_str()) + 1);
        }
    }
}

std::filesystem::path Shots::Take(std::string_view name) {
    const std::filesystem::path file = _folder / fmt::format("{:03}-{}.png", _next++, FileName(name));
    TakeInto(file);
    // Reached only when TakeInto returns, whereas the file's number is used up before the capture.
    ++_count;
    return file;
}

void Shots::TakeInto(const std::filesystem::path& file) {
    const std::shared_ptr<Engine::PixelTexture> picture = Engine::Service<Engine::Graphics>().CaptureScreen();
    Engine::Files::Write(file, picture->EncodePng());
}

}  // namespace Autoplay
