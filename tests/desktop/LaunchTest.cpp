/*
 * Checks what the command line leads to, and which folders and settings ResolveFolders makes of
 * the options and the environment. Parse runs the launch options through ParseCommandLine with
 * string streams in place of the terminal. The folder tests use a temporary home and change
 * environment variables, which belong to the whole process, so EnvironmentGuard notes the old
 * values and puts them back.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <CLI/CLI.hpp>
#include <gmock/gmock.h>

#include "desktop/Launch.h"
#include "engine/base/Error.h"

namespace Desktop {
namespace {

using ::testing::HasSubstr;
using ::testing::MatchesRegex;

struct Outcome {
    // Empty when the command line gives no reason to exit and the game is to go on.
    std::optional<int> ExitCode;
    std::string Out, Err;
    LaunchOptions Options;
};

Outcome Parse(std::vector<const char*> arguments) {
    CLI::App app{"The game.", "salon"};
    Outcome outcome;
    // The options are tied to this outcome, so parsing fills in the very object that is returned.
    AddLaunchOptions(app, outcome.Options);
    app.set_version_flag("--version", std::string(Version));
    // The first argument is the program's name by convention and is not parsed as an option;
    // without it the first real argument would be taken for the name.
    arguments.insert(arguments.begin(), "salon");
    std::ostringstream out, err;
    outcome.ExitCode = ParseCommandLine(app, static_cast<int>(arguments.size()), arguments.data(), out, err);
    outcome.Out = out.str();
    outcome.Err = err.str();
    return outcome;
}

TEST(LaunchTest, ABadCommandLineIsOneLineAndExitCodeTwo) {
    // An unknown option, an option without its value, a settings file that does not exist and a
    // stray word.
    for (const std::vector<const char*>& arguments : std::vector<std::vector<const char*>>{
             {"--bogus"}, {"--size"}, {"--settings", "/no/such/file.json"}, {"stray"}}) {
        const Outcome outcome = Parse(arguments);
        EXPECT_EQ(outcome.ExitCode, 2) << arguments[0];
        // The pattern must match the whole text and its middle part accepts no line break, so a
        // message of two lines fails.
        EXPECT_THAT(outcome.Err, MatchesRegex("salon: [^\n]+ \\(see --help\\)\n")) << arguments[0];
        EXPECT_EQ(outcome.Out, "");
    }
    EXPECT_THAT(Parse({"--bogus"}).Err, HasSubstr("not expected: --bogus"));
}

TEST(LaunchTest, HelpAndVersionPrintAndExitCleanly) {
    const Outcome help = Parse({"--help"});
    EXPECT_EQ(help.ExitCode, 0);
    EXPECT_THAT(help.Out, HasSubstr("--data-dir"));
    EXPECT_EQ(help.Err, "");
    const Outcome version = Parse({"--version"});
    EXPECT_EQ(version.ExitCode, 0);
    EXPECT_THAT(version.Out, HasSubstr(std::string(Version)));

    const Outcome playing = Parse({"--data-dir", "saves", "--size", "360x640"});
    EXPECT_EQ(playing.ExitCode, std::nullopt);
    EXPECT_EQ(playing.Options.DataDir, "saves");
    EXPECT_EQ(playing.Options.Size, "360x640");
}

/// Sets and clears environment variables for one test, and puts back what was there.
class EnvironmentGuard {
public:
    ~EnvironmentGuard() {
        // Goes from the newest entry to the oldest, because a name may have been set several
        // times: the entry restored last holds the value from before the test.
        for (auto it = _saved.rbegin(); it != _saved.rend(); ++it) {
            if (it->second) {
                setenv(it->first.c_str(), it->second->c_str(), 1);
            } else {
                unsetenv(it->first.c_str());
            }
        }
    }
    void Set(const std::string& name, const char* value) {
        const char* old = std::getenv(name.c_str());
        // The old value is copied at once, since the change below may invalidate the pointer. No
        // value means that the variable was not set, which is not the same as empty.
        _saved.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        if (value) {
            setenv(name.c_str(), value, 1);
        } else {
            unsetenv(name.c_str());
        }
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> _saved;
};

class ResolveFoldersTest : public ::testing::Test {
protected:
    ResolveFoldersTest() {
        std::string pattern = (std::filesystem::temp_directory_path() / "launch-XXXXXX").string();
        // mkdtemp writes the chosen name over the X characters, so it needs a string it may
        // change, and it creates the folder as well.
        Root = mkdtemp(pattern.data());
        std::filesystem::create_directories(Root / "home" / ".config");
        // With its own HOME and without the XDG variables, a test does not depend on the settings
        // of the user who runs it.
        Env.Set("HOME", (Root / "home").c_str());
        Env.Set("XDG_CONFIG_HOME", nullptr);
        Env.Set("XDG_DATA_HOME", nullptr);
        Env.Set("XDG_CACHE_HOME", nullptr);
    }
    ~ResolveFoldersTest() override { std::filesystem::remove_all(Root); }

    void WriteFile(const std::filesystem::path& path, const std::string& text) {
        // The temporary stream is closed at the end of the statement, so the text can be read as
        // soon as this returns.
        std::ofstream(path, std::ios::binary) << text;
    }

    std::filesystem::path Root;
    EnvironmentGuard Env;
};

TEST_F(ResolveFoldersTest, TheXdgFoldersOrTheGivenOne) {
    const std::filesystem::path home = Root / "home";
    const std::filesystem::path config = home / ".config" / "user-dirs.dirs";
    struct Case {
        const char* What;
        // Null removes the variable, while an empty string sets it to nothing; the last case
        // expects the empty one to lead to the default below home as well.
        const char* DataHome;
        const char* CacheHome;
        std::string UserDirs;  // empty: no such file
        std::filesystem::path Data, Cache, Pictures;
    };
    const Case cases[] = {
        {"nothing set", nullptr, nullptr, "", home / ".local/share/veylins-salon", home / ".cache/veylins-salon",
         home / "Pictures"},
        {"both set", "/xdg/data", "/xdg/cache", "", "/xdg/data/veylins-salon", "/xdg/cache/veylins-salon",
         home / "Pictures"},
        {"pictures under home", nullptr, nullptr, "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n",
         home / ".local/share/veylins-salon", home / ".cache/veylins-salon", home / "Bilder"},
        {"pictures elsewhere", "", nullptr, "# comment\nXDG_PICTURES_DIR=\"/photos/mine\"\n",
         home / ".local/share/veylins-salon", home / ".cache/veylins-salon", "/photos/mine"},
    };
    for (const Case& c : cases) {
        Env.Set("XDG_DATA_HOME", c.DataHome);
        Env.Set("XDG_CACHE_HOME", c.CacheHome);
        // Removes what the case before may have left; it is no error if the file is not there.
        std::filesystem::remove(config);
        if (!c.UserDirs.empty()) WriteFile(config, c.UserDirs);
        const Engine::Environment folders = ResolveFolders({});
        EXPECT_EQ(folders.DataDir, c.Data) << c.What;
        EXPECT_EQ(folders.CacheDir, c.Cache) << c.What;
        EXPECT_EQ(folders.PicturesDir, c.Pictures) << c.What;
        EXPECT_FALSE(folders.IsStepped) << c.What;
    }

    LaunchOptions given;
    given.DataDir = (Root / "data").string();
    // Set to show that a folder given on the command line comes first.
    Env.Set("XDG_DATA_HOME", "/xdg/data");
    const Engine::Environment folders = ResolveFolders(given);
    EXPECT_EQ(folders.DataDir, Root / "data");
    EXPECT_EQ(folders.PicturesDir, Root / "data" / "Pictures") << "everything under the given folder";
}

TEST_F(ResolveFoldersTest, ASettingsFileMustHoldAJsonObject) {
    LaunchOptions options;
    options.DataDir = (Root / "data").string();
    options.SettingsFile = (Root / "settings.json").string();
    WriteFile(options.SettingsFile, R"({"ResConfigSO": {"Mode": 1}})");
    EXPECT_EQ(ResolveFolders(options).Settings["ResConfigSO"]["Mode"], 1);

    // The first text is not JSON; the other two are, but hold an array and a number. In all three
    // cases the message has to name the file.
    for (const char* text : {"{not json", "[1, 2]", "7"}) {
        WriteFile(options.SettingsFile, text);
        EXPECT_THAT([&] { ResolveFolders(options); },
                    ::testing::ThrowsMessage<Engine::Error>(HasSubstr(options.SettingsFile)))
            << text;
    }
}

}  // namespace
}  // namespace Desktop
