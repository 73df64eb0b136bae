/*
 * Turns the command line and the user's environment into the values that a launch needs.
 * `AddLaunchOptions` binds the fields of a `LaunchOptions` to the parser, `ParseCommandLine` fills
 * them, and `ResolveFolders` and `WindowSize` read them afterwards. They belong in that order on
 * one object, which has to live until the parsing is done.
 */
#include "desktop/Launch.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <ostream>
#include <regex>

#include <CLI/CLI.hpp>

#include "engine/base/Error.h"
#include "engine/base/Files.h"

namespace Desktop {

namespace {

constexpr std::string_view FolderName = "veylins-salon";

/// $VARIABLE, or $HOME/fallback.
Engine::Path XdgFolder(const char* variable, const char* fallback) {
    // A variable that is set but empty counts as unset. When HOME is missing too, the folder falls
    // under the working directory.
    if (const char* value = std::getenv(variable); value && *value) return Engine::Path(value);
    const char* home = std::getenv("HOME");
    return Engine::Path(home && *home ? home : ".") / fallback;
}

/// The user's pictures folder as the desktop names it in user-dirs.dirs, else ~/Pictures.
Engine::Path UserPicturesFolder() {
    const char* home = std::getenv("HOME");
    const Engine::Path homeDir(home && *home ? home : ".");
    const Engine::Path dirs = XdgFolder("XDG_CONFIG_HOME", ".config") / "user-dirs.dirs";
    std::error_code error;
    // With the error code, a folder that cannot be looked into does not throw here; it counts as
    // having no such file.
    if (std::filesystem::exists(dirs, error)) {
        const std::string text = Engine::Files::Read(dirs);
        std::smatch match;
        if (std::regex_search(text, match, std::regex(R"re(XDG_PICTURES_DIR="([^"]*)")re"))) {
            std::string value = match[1];
            // The slash after $HOME is skipped because joining an absolute path would replace the
            // home folder: "$HOME/Pictures" gives substr(6), "Pictures". A bare "$HOME" has only 5
            // characters, so substr(5) gives an empty rest.
            if (value.starts_with("$HOME")) return homeDir / value.substr(value.size() > 5 ? 6 : 5);
            if (!value.empty()) return Engine::Path(value);
        }
    }
    return homeDir / "Pictures";
}

}  // namespace

void AddLaunchOptions(CLI::App& app, LaunchOptions& options) {
    app.add_option("--data-dir", options.DataDir,
                   "Where saves, the album, preferences, the cache and pictures go (default: the XDG folders)");
    app.add_option("--size", options.Size, "The window's size as WxH (default: 9:16, fitted to the desktop)");
    app.add_option("--settings", options.SettingsFile,
                   "A JSON file laid over the configuration assets, by asset and field name")
        ->check(CLI::ExistingFile);
}

std::optional<int> ParseCommandLine(CLI::App& app, int argc, const char* const* argv, std::ostream& out,
                                    std::ostream& err) {
    try {
        app.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        // --help and --version arrive this way too, as successes.
        if (error.get_exit_code() == 0) return app.exit(error, out, err);
        // Line breaks become spaces to keep the message on the one line that callers are promised.
        std::string what = error.what();
        std::ranges::replace(what, '\n', ' ');
        // Lower case to follow the program's name, unless it opens with a name such as "--size".
        if (what.size() > 1 && std::isupper(static_cast<unsigned char>(what[0])) &&
            std::islower(static_cast<unsigned char>(what[1]))) {
            what[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(what[0])));
        }
        err << app.get_name() << ": " << what << " (see --help)\n";
        return 2;
    }
}

Engine::Environment ResolveFolders(const LaunchOptions& options) {
    Engine::Environment folders;
    if (!options.DataDir.empty()) {
        // Made absolute, so that a later change of the working directory does not move the
        // folders.
        folders = Engine::Environment::Under(std::filesystem::absolute(options.DataDir));
    } else {
        folders = Engine::Environment::Under(XdgFolder("XDG_DATA_HOME", ".local/share") / FolderName);
        // With --data-dir everything stays under the given folder; only without it do the cache
        // and the pictures get places of their own.
        folders.CacheDir = XdgFolder("XDG_CACHE_HOME", ".cache") / FolderName;
        folders.PicturesDir = UserPicturesFolder();
    }
    folders.IsStepped = false;
    if (!options.SettingsFile.empty()) {
        Engine::Json settings;
        try {
            settings = Engine::Json::parse(Engine::Files::Read(options.SettingsFile));
        } catch (const Engine::Json::exception& error) {
            throw Engine::Error("the settings file {} is not JSON: {}", options.SettingsFile, error.what());
        }
        // An array or a bare number is valid JSON too and gets through the parser, so the shape is
        // checked apart.
        if (!settings.is_object()) {
            throw Engine::Error("the settings file {} must hold an object of assets and their fields",
                                options.SettingsFile);
        }
        folders.Settings = std::move(settings);
    }
    return folders;
}

Engine::Vec2i WindowSize(const LaunchOptions& options) {
    if (options.Size.empty()) return {0, 0};
    std::smatch match;
    // Each side has 2 to 5 digits and no leading zero, so it lies between 10 and 99999 and
    // `std::stoi` cannot overflow. "720x1280" gives {720, 1280}; "9x16" and "0720x1280" are
    // refused.
    if (!std::regex_match(options.Size, match, std::regex(R"(([1-9][0-9]{1,4})[xX]([1-9][0-9]{1,4}))"))) {
        throw Engine::Error("--size takes a width and a height in pixels, such as 720x1280, not \"{}\"", options.Size);
    }
    return {std::stoi(match[1]), std::stoi(match[2])};
}

}  // namespace Desktop
