#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <gmock/gmock.h>

#include "desktop/Launch.h"

namespace Desktop {
namespace {

using ::testing::HasSubstr;
using ::testing::MatchesRegex;

struct Outcome {
    std::optional<int> ExitCode;
    std::string Out, Err;
    LaunchOptions Options;
};

Outcome Parse(std::vector<const char*> arguments) {
    CLI::App app{"The game.", "salon"};
    Outcome outcome;
    AddLaunchOptions(app, outcome.Options);
    app.set_version_flag("--version", std::string(Version));
    arguments.insert(arguments.begin(), "salon");
    std::ostringstream out, err;
    outcome.ExitCode = ParseCommandLine(app, static_cast<int>(arguments.size()), arguments.data(), out, err);
    outcome.Out = out.str();
    outcome.Err = err.str();
    return outcome;
}

TEST(LaunchTest, ABadCommandLineIsOneLineAndExitCodeTwo) {
    for (const std::vector<const char*>& arguments : std::vector<std::vector<const char*>>{
             {"--bogus"}, {"--size"}, {"--settings", "/no/such/file.json"}, {"stray"}}) {
        const Outcome outcome = Parse(arguments);
        EXPECT_EQ(outcome.ExitCode, 2) << arguments[0];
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

}  // namespace
}  // namespace Desktop
