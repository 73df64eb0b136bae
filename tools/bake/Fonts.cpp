/*
 * Finds the font files on the machine. FindFont searches the given folders in their order and asks
 * fc-match only if none of them has the file; both ways accept nothing but the exact file name.
 */
#include "bake/Fonts.h"

#include <array>
#include <cstdio>
#include <memory>

namespace Bake {

const std::vector<SystemFont>& SystemFonts() {
    // The order matters: TextFontDescription takes the first entry as face and bold face and the
    // second as the fallback.
    static const std::vector<SystemFont> fonts{
        {"Quicksand Bold", "Quicksand-Bold", ".ttf", "Quicksand-Bold.ttf", "Quicksand:style=Bold", "fonts-quicksand"},
        {"WenQuanYi Micro Hei", "WenQuanYiMicroHei", ".ttc", "wqy-microhei.ttc", "WenQuanYi Micro Hei",
         "fonts-wqy-microhei"},
    };
    return fonts;
}

std::vector<Engine::Path> DefaultFontFolders() {
    return {"/usr/share/fonts", "/usr/local/share/fonts"};
}

namespace {

std::optional<Engine::Path> FindBelow(const Engine::Path& folder, const std::string& fileName) {
    // With an error code instead of exceptions, a folder that is missing or cannot be read simply
    // yields no font.
    std::error_code failure;
    if (!std::filesystem::is_directory(folder, failure)) return std::nullopt;
    std::vector<Engine::Path> found;
    const auto options = std::filesystem::directory_options::skip_permission_denied;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, options, failure);
         !failure && it != std::filesystem::recursive_directory_iterator(); it.increment(failure)) {
        if (it->path().filename() == fileName && it->is_regular_file(failure)) found.push_back(it->path());
    }
    if (found.empty()) return std::nullopt;
    // The order of a directory walk is unspecified, so the smallest path is taken: of a/X.ttf and
    // b/X.ttf it is a/X.ttf on every run.
    return *std::ranges::min_element(found);
}

std::optional<Engine::Path> AskFontconfig(const SystemFont& font) {
    // The pattern stands between single quotes for the shell, so it must not contain one.
    const std::string command = "fc-match -f '%{file}' '" + font.Pattern + "' 2>/dev/null";
    // The pointer's deleter is pclose, so the pipe is closed on every way out.
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return std::nullopt;
    std::string output;
    std::array<char, 512> buffer{};
    while (const std::size_t read = std::fread(buffer.data(), 1, buffer.size(), pipe.get()))
        output.append(buffer.data(), read);
    // fc-match always answers with some font: only the one asked for will do.
    const Engine::Path file = output;
    std::error_code failure;
    // If the command fails and prints nothing, the path is empty and its file name cannot match.
    if (file.filename() != font.FileName || !std::filesystem::is_regular_file(file, failure)) return std::nullopt;
    return file;
}

}  // namespace

std::optional<Engine::Path> FindFont(const SystemFont& font, const std::vector<Engine::Path>& folders,
                                     bool askFontconfig) {
    for (const Engine::Path& folder : folders) {
        if (auto found = FindBelow(folder, font.FileName)) return found;
    }
    return askFontconfig ? AskFontconfig(font) : std::nullopt;
}

Engine::Json TextFontDescription() {
    const auto& fonts = SystemFonts();
    return {{"face", fonts[0].Address}, {"bold", fonts[0].Address}, {"fallbacks", {fonts[1].Address}}};
}

}  // namespace Bake
