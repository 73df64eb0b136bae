/*
 * Checks that preferences come back from their JSON file with the value and kind they were stored
 * with, and that neither a failing save nor a damaged file loses them. Values are set in memory,
 * reach the file on a save, and are then read by a second Preferences object opened on the same
 * path. The failure test writes through a FaultyFileSystem but reads through the real disk, so it
 * sees what a restarted program would find.
 */
#include <filesystem>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/Error.h"
#include "engine/base/Files.h"
#include "engine/base/Service.h"
#include "engine/scene/Runtime.h"
#include "engine/services/Preferences.h"
#include "support/EngineTest.h"
#include "support/FaultyFileSystem.h"

namespace {

using namespace Engine;
using Testing::FaultyFileSystem;

class PreferencesTest : public Testing::EngineTest {
protected:
    Path File() const { return Dir.Path() / "preferences.json"; }
    // Each call builds a new object from the file, so a value seen through it has been written and
    // does not merely sit in the memory of the object that set it.
    Preferences Reopened() const { return Preferences(File(), FileSystem::Disk()); }
};

TEST_F(PreferencesTest, ValuesKeepTheirKindAndMissingOrOtherKindsGiveTheFallback) {
    Preferences preferences = Reopened();
    EXPECT_FALSE(preferences.HasKey("Feature"));
    EXPECT_EQ(preferences.GetString("Feature", "0"), "0");

    preferences.SetInt("Count", -3);
    preferences.SetFloat("GASpend", 2);
    preferences.SetFloat("Timer", 0.1f);
    preferences.SetString("Feature", "7");
    preferences.Save();

    Preferences reopened = Reopened();
    EXPECT_EQ(reopened.GetInt("Count"), -3);
    EXPECT_EQ(reopened.GetFloat("GASpend"), 2.0f) << "a whole float stays a float";
    EXPECT_EQ(reopened.GetFloat("Timer"), 0.1f);
    EXPECT_EQ(reopened.GetString("Feature"), "7");
    // The fallback comes back although the key exists: no kind is converted into another, not even
    // the whole float 2 into an int or the string "7" into a number.
    EXPECT_EQ(reopened.GetInt("GASpend", 5), 5);
    EXPECT_EQ(reopened.GetFloat("Count", 5), 5);
    EXPECT_EQ(reopened.GetString("Count", "none"), "none");
    EXPECT_EQ(reopened.GetInt("Feature", -1), -1);

    reopened.DeleteKey("Count");
    EXPECT_FALSE(reopened.HasKey("Count"));
    reopened.Save();
    EXPECT_FALSE(Reopened().HasKey("Count"));
    reopened.DeleteAll();
    reopened.Save();
    EXPECT_FALSE(Reopened().HasKey("Feature"));
}

TEST_F(PreferencesTest, TheServiceSavesWhenPausedAndWhenQuitting) {
    Service<Preferences>().SetInt("AtPause", 1);
    EXPECT_FALSE(Reopened().HasKey("AtPause")) << "nothing is written before a save";
    Runtime::Current().SetPaused(true);
    EXPECT_EQ(Reopened().GetInt("AtPause"), 1);
    Runtime::Current().SetPaused(false);

    Service<Preferences>().SetString("AtQuit", "yes");
    Quit();
    EXPECT_EQ(Reopened().GetString("AtQuit"), "yes");
}

TEST_F(PreferencesTest, ASaveThatFailsAtAnyOperationLeavesTheOldPreferencesOrTheNew) {
    const auto faulty = std::make_shared<FaultyFileSystem>();
    // Both kinds of fault are tried at operation 1, 2, 3 and so on, until a save finishes without
    // reaching the fault.
    for (const auto fault : {FaultyFileSystem::Fault::Fails, FaultyFileSystem::Fault::CutsOff}) {
        int operations = 0;
        for (int at = 1;; ++at) {
            std::filesystem::remove_all(File());
            {
                Preferences first = Reopened();
                first.SetInt("Level", 1);
                first.SetString("Name", "old");
                first.Save();
            }
            Preferences preferences(File(), faulty);
            preferences.SetInt("Level", 2);
            preferences.SetString("Name", "new");
            // The fault is armed only after the object is built and filled, so the count covers
            // the operations of the save alone.
            faulty->FailAt(at, fault);
            bool threw = false;
            try {
                preferences.Save();
            } catch (const Error&) {
                threw = true;
            }
            const bool failed = faulty->HasFailed();
            faulty->FailAt(0);
            // With 12 operations in a save, the fault set for the 13th never comes and this gives
            // 12.
            if (!failed) operations = at - 1;

            const Preferences found = Reopened();
            const int level = found.GetInt("Level");
            EXPECT_TRUE((level == 1 && found.GetString("Name") == "old") ||
                        (level == 2 && found.GetString("Name") == "new"))
                << "operation " << at;
            if (!threw) EXPECT_EQ(level, 2) << "operation " << at;
            EXPECT_EQ(Logs.Take("cannot be read"), 0) << "operation " << at;

            preferences.Save();
            EXPECT_EQ(Reopened().GetInt("Level"), 2) << "a failed save is done again by the next";
            if (!failed) break;
        }
        EXPECT_GE(operations, 10);
    }
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideForItsLastGoodCopy) {
    {
        Preferences preferences = Reopened();
        preferences.SetInt("Level", 1);
        preferences.Save();
        preferences.SetInt("Level", 2);
        preferences.Save();
    }
    // The first text is cut off before its closing brace; the second is whole JSON, but a list is
    // no kind of preference.
    for (const char* damage : {"{\"Level\": 3", R"({"Level": [3]})"}) {
        Files::Write(File(), damage);
        // The second save kept the file with level 1 as the last good copy, and loading from that
        // copy leaves it usable for the next round.
        EXPECT_EQ(Reopened().GetInt("Level"), 1) << damage;
        EXPECT_EQ(Logs.Take("loaded the last good copy"), 1) << damage;
    }
    int aside = 0;
    for (const auto& entry : std::filesystem::directory_iterator(Dir.Path())) {
        aside += entry.path().filename().string().starts_with("preferences.json.broken-");
    }
    EXPECT_EQ(aside, 2);
}

}  // namespace
