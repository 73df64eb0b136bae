/*
 * Starts real child processes through DesktopShareSheet and checks what the opener receives and
 * what is logged when it is missing or fails. The openers are small shell scripts written into the
 * test's own folder, and they leave files beside themselves as signs of having run. The tests wait
 * for those files, because Share does not tell how the opener ended.
 */
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "desktop/DesktopShareSheet.h"
#include "engine/base/Files.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

class DesktopShareSheetTest : public EngineTest {
protected:
    /// An opener that writes down how many arguments it got and the first of them, beside itself.
    Engine::Path RecordingOpener() const {
        const Engine::Path opener = Dir.Path() / "opener";
        // The count is written under another name and moved into place last, so once the file
        // count exists, both it and argument are complete.
        Engine::Files::Write(opener,
                             "#!/bin/sh\n"
                             "here=$(dirname \"$0\")\n"
                             "printf '%s' \"$#\" > \"$here/count.tmp\"\n"
                             "printf '%s' \"$1\" > \"$here/argument\"\n"
                             "mv \"$here/count.tmp\" \"$here/count\"\n");
        // A newly written file is not executable, and the script could not be started without
        // this.
        std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
        return opener;
    }

    /// Waits, in real time, for the opener to have run.
    bool WaitFor(const Engine::Path& file) const {
        // Up to 500 waits of 10 ms, about five seconds. The file is looked for once more at the
        // end, so one that appears during the last wait still counts.
        for (int i = 0; i < 500 && !std::filesystem::exists(file); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return std::filesystem::exists(file);
    }
};

TEST_F(DesktopShareSheetTest, TheFileReachesTheOpenerAsOneArgumentWhateverItsNameHolds) {
    // Spaces, quotes of both kinds, a command separator, substitutions and a variable: a shell would act on each.
    const Engine::Path picture =
        Dir.Path() / "Noemi's \"best\" look; touch hacked $(touch hacked) `touch hacked` $HOME.png";
    Engine::Files::Write(picture, std::string("picture"));
    Desktop::DesktopShareSheet sheet(RecordingOpener().string());

    ASSERT_TRUE(sheet.Share(picture, "image/png"));
    ASSERT_TRUE(WaitFor(Dir.Path() / "count"));
    EXPECT_EQ(Engine::Files::Read(Dir.Path() / "count"), "1");
    EXPECT_EQ(Engine::Files::Read(Dir.Path() / "argument"), picture.string());
    // A touch run by a shell would leave its file in that shell's working folder, so both likely
    // places are checked.
    EXPECT_FALSE(std::filesystem::exists(Dir.Path() / "hacked"));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::current_path() / "hacked"));
    EXPECT_EQ(Logs.Take("sharing"), 1);
}

TEST_F(DesktopShareSheetTest, AMissingOpenerIsAnErrorLineAndAFalseAnswer) {
    // One opener is a bare command name, the other a full path into a folder that does not exist.
    // Either failure must be known before Share returns.
    Desktop::DesktopShareSheet onPath("an-opener-that-no-desktop-has");
    EXPECT_FALSE(onPath.Share(Dir.Path() / "a.png", "image/png"));
    Desktop::DesktopShareSheet byPath((Dir.Path() / "missing" / "opener").string());
    EXPECT_FALSE(byPath.Share(Dir.Path() / "a.png", "image/png"));
    EXPECT_EQ(Logs.Take("cannot be shared"), 2);
}

TEST_F(DesktopShareSheetTest, AnOpenerThatFailsLeavesAWarningOnceItHasEnded) {
    const Engine::Path opener = Dir.Path() / "failing";
    Engine::Files::Write(opener, "#!/bin/sh\ntouch \"$(dirname \"$0\")/ran\"\nexit 3\n");
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    {
        Desktop::DesktopShareSheet sheet(opener.string());
        // True although the script will exit with 3: the answer covers the start of the opener,
        // not its end.
        EXPECT_TRUE(sheet.Share(Dir.Path() / "a.png", "image/png"));
        ASSERT_TRUE(WaitFor(Dir.Path() / "ran"));
        // The script leaves its sign before it exits, so the exit itself gets a little more time.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    // Read after the block, when the sheet has been destroyed too.
    EXPECT_EQ(Logs.Take("could not show the shared picture"), 1);
    EXPECT_EQ(Logs.Take("sharing"), 1);
}

}  // namespace
}  // namespace Testing
