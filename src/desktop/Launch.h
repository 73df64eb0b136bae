/// The options that every program of the game takes, and the folders and window size that follow from them.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Environment.h"
#include "engine/base/Math.h"

namespace CLI {
class App;
}

namespace Desktop {

inline constexpr std::string_view Version = "1.0.0";

struct LaunchOptions {
    std::string DataDir;
    std::string Size;
    std::string SettingsFile;
};

/// Adds --data-dir, --size and --settings.
void AddLaunchOptions(CLI::App& app, LaunchOptions& options);

/// Reads the command line into `app`'s options. Returns the program's exit code when it should stop here: 0 once
/// --help or --version has printed its text to `out`, 2 for a command line that cannot be read, after one line
/// on `err`: "<program>: <what was wrong> (see --help)". Empty when the program goes on.
std::optional<int> ParseCommandLine(CLI::App& app, int argc, const char* const* argv, std::ostream& out,
                                    std::ostream& err);

/// The data folder (given, or the XDG ones), the content beside the program and the settings file laid over the
/// configuration. Throws an `Error` that names a settings file that cannot be read or is not a JSON object.
Engine::Environment ResolveFolders(const LaunchOptions& options);

/// The window's size from --size "WxH"; zero, for the display to fit 9:16 to the desktop, when not given. Throws an
/// `Error` for a size that cannot be read.
Engine::Vec2i WindowSize(const LaunchOptions& options);

}  // namespace Desktop
