/*
 * Checks that SaveFiles stores reflected objects, single values and pictures under one folder and
 * gets them back whole, also after failed writes, damage or a wrong password. The tests mostly
 * save through the fixture's own SaveFiles and load through a new one, so the result comes from
 * the files. Damage is made by writing over a file directly, and the outcome is judged by the
 * loaded value, the log lines and the names left in the folder. The cipher for sealed files is
 * also tested by itself, on bytes in memory.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/Error.h"
#include "engine/base/Files.h"
#include "engine/graphics/PixelTexture.h"
#include "engine/services/SaveFiles.h"
#include "support/EngineTest.h"
#include "support/FaultyFileSystem.h"

namespace {

using namespace Engine;
using Testing::FaultyFileSystem;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::ThrowsMessage;

// The defaults matter to the tests: a load that finds nothing usable must leave level 0, the name
// "new" and an empty map, which differs from every value the tests save.
struct Progress {
    int Level = 0;
    std::string Name = "new";
    std::map<int, bool> Unlocked;

    static void Reflect(TypeBuilder<Progress>& type) {
        type.Field("Level", &Progress::Level).Field("Name", &Progress::Name).Field("Unlocked", &Progress::Unlocked);
    }
    // Compares all the members, so a field that gets lost on the way through a file makes the
    // comparison of whole objects fail.
    bool operator==(const Progress&) const = default;
};

/// Saves under a folder of the test's own, on the disk unless a test gives it another file system.
class SaveFilesTest : public Testing::EngineTest {
protected:
    Path Folder() const { return Dir.Path() / "saves"; }
    SaveFiles Disk() const { return SaveFiles(Folder(), FileSystem::Disk()); }

    // Drops the result of LoadInto and starts from a default object, so a load that gave nothing
    // shows up as Progress{}. The new SaveFiles keeps the check independent of anything that
    // `saves` may hold in memory.
    Progress Loaded(std::string_view file, const SaveSettings& settings) {
        Progress progress;
        Disk().LoadInto("DefaultKey", file, progress, settings);
        return progress;
    }

    static void Overwrite(const Path& file, BytesView content) { Files::Write(file, content); }

    /// The names of the files in a folder that start with `prefix`.
    static std::vector<std::string> Named(const Path& folder, std::string_view prefix) {
        // The directory is listed in no particular order, so callers should rely on the number of
        // names, or on an index only when there is a single one. A folder that does not exist
        // makes the iterator throw.
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with(prefix)) names.push_back(name);
        }
        return names;
    }

    SaveFiles saves = Disk();
    // Must stay below `saves`: members are initialised in the order of their declaration, and this
    // one is made by calling it.
    SaveSettings plain = saves.MakeSettings();
};

TEST_F(SaveFilesTest, ValuesAreSavedWholeUnderTheirKeyAndLoadedIntoAnObject) {
    EXPECT_FALSE(saves.FileExists("Gallery/Album", plain));
    Progress progress;
    EXPECT_FALSE(saves.LoadInto("DefaultKey", "Gallery/Album", progress, plain));
    EXPECT_EQ(progress, Progress{}) << "nothing is loaded from a missing file";

    saves.Save("DefaultKey", Progress{3, "Ann", {{2, true}}}, "Gallery/Album", plain);
    saves.SaveValue("Other", 42, "Gallery/Album", plain);
    // The slash in the name becomes a subfolder, and the extension is added.
    EXPECT_TRUE(std::filesystem::exists(Folder() / "Gallery" / "Album.json"));
    EXPECT_TRUE(saves.FileExists("Gallery/Album", plain));
    EXPECT_TRUE(saves.KeyExists("Other", "Gallery/Album", plain));
    EXPECT_FALSE(saves.KeyExists("Missing", "Gallery/Album", plain));
    EXPECT_EQ(Json::parse(Files::Read(Folder() / "Gallery" / "Album.json"))["DefaultKey"]["Name"], "Ann")
        << "the file is plain JSON";

    // A level that was never saved shows that the load really replaces what the object held.
    progress.Level = 99;
    EXPECT_TRUE(saves.LoadInto("DefaultKey", "Gallery/Album", progress, plain));
    EXPECT_EQ(progress, (Progress{3, "Ann", {{2, true}}}));

    saves.Save("DefaultKey", Progress{4, "Bo", {}}, "Gallery/Album", plain);
    EXPECT_EQ(Loaded("Gallery/Album", plain), (Progress{4, "Bo", {}})) << "a save replaces the earlier value";
    EXPECT_EQ(saves.LoadValue("Other", "Gallery/Album", plain), 42) << "and leaves the other keys";

    saves.DeleteKey("Other", "Gallery/Album", plain);
    EXPECT_FALSE(saves.KeyExists("Other", "Gallery/Album", plain));
    EXPECT_TRUE(saves.KeyExists("DefaultKey", "Gallery/Album", plain));
    saves.DeleteFile("Gallery/Album", plain);
    EXPECT_FALSE(saves.FileExists("Gallery/Album", plain));
    // The repeated saves above left a .bak copy; deleting the file takes that copy with it.
    EXPECT_FALSE(std::filesystem::exists(Folder() / "Gallery" / "Album.json.bak"));
}

TEST_F(SaveFilesTest, NamesStayWithinTheSaveFolder) {
    saves.SaveValue("DefaultKey", 1, "", plain);
    EXPECT_TRUE(std::filesystem::exists(Folder() / (saves.DefaultFile() + ".json"))) << "the empty name";
    // A name that already ends in the extension does not get a second one.
    EXPECT_EQ(saves.PathOf("GameData.json", plain), Folder() / "GameData.json");
    // An absolute path and two ways of climbing out. The last one enters Gallery, steps back to
    // the save folder and then once more above it, so looking only at the start of a name would
    // not catch it.
    for (const char* name : {"/etc/passwd", "../outside", "Gallery/../../outside"}) {
        EXPECT_THAT([&] { saves.SaveValue("DefaultKey", 1, name, plain); }, ThrowsMessage<Error>(HasSubstr(name)));
    }
}

TEST_F(SaveFilesTest, AnUnchangedSaveLeavesTheFileAlone) {
    saves.Save("DefaultKey", Progress{1, "a", {}}, "Data", plain);
    saves.Save("DefaultKey", Progress{2, "b", {}}, "Data", plain);
    // The file now holds level 2 and its .bak level 1. If the equal save below were written after
    // all, level 2 would move into the .bak and the copy of the earlier value would be lost.
    const auto written = std::filesystem::last_write_time(Folder() / "Data.json");
    const Bytes backup = Files::Read(Folder() / "Data.json.bak");
    saves.Save("DefaultKey", Progress{2, "b", {}}, "Data", plain);
    EXPECT_EQ(std::filesystem::last_write_time(Folder() / "Data.json"), written);
    EXPECT_EQ(Files::Read(Folder() / "Data.json.bak"), backup) << "the last good copy is still the one before";
}

// A save that fails or is cut off at any one of its file operations leaves the old value or the new one, whole,
// never one set aside as damaged, and never the value before the old one; the next save then goes through.
TEST_F(SaveFilesTest, ASaveThatFailsAtAnyOperationLeavesTheOldValueOrTheNew) {
    const Progress older{1, "older", {}};
    const Progress old{2, "old", {{1, true}}};
    // The name equals the default one, but the level and the map do not, so falling back to the
    // defaults cannot pass for the new value.
    const Progress fresh{3, "new", {{1, true}, {2, true}}};
    const auto faulty = std::make_shared<FaultyFileSystem>();

    for (const auto fault : {FaultyFileSystem::Fault::Fails, FaultyFileSystem::Fault::CutsOff}) {
        int operations = 0;
        for (int at = 1;; ++at) {
            // Each round starts from an empty folder, since the round before it left other values,
            // a .bak file and perhaps remains of the failed save.
            std::filesystem::remove_all(Folder());
            saves.Save("DefaultKey", older, "Gallery/Data", plain);
            saves.Save("DefaultKey", old, "Gallery/Data", plain);
            // This further save leaves a .bak file that holds `old` without "Other". The later
            // check for "kept" therefore also fails if the load falls back to that copy.
            saves.SaveValue("Other", "kept", "Gallery/Data", plain);

            SaveFiles faultySaves(Folder(), faulty);
            // Armed after the preparation on the real disk, so position 1 is the first file
            // operation of the save under test.
            faulty->FailAt(at, fault);
            bool threw = false;
            try {
                faultySaves.Save("DefaultKey", fresh, "Gallery/Data", plain);
            } catch (const Error&) {
                threw = true;
            }
            // Asked before FailAt is called again, so that the answer belongs to this save.
            // Positions count from 1, and 0 turns the fault off for the saves that follow.
            const bool failed = faulty->HasFailed();
            faulty->FailAt(0);
            if (!failed) {
                // The fault was set one past the end: if it does not come at 15, the save has 14
                // operations.
                operations = at - 1;
                EXPECT_FALSE(threw);
            }

            const Progress found = Loaded("Gallery/Data", plain);
            EXPECT_TRUE(found == old || found == fresh) << "operation " << at << ": " << found.Name;
            // Returning without an error is a promise that the new value is stored, even when an
            // operation failed on the way.
            if (!threw) EXPECT_EQ(found, fresh) << "operation " << at;
            EXPECT_EQ(saves.LoadValue("Other", "Gallery/Data", plain), "kept") << "operation " << at;
            EXPECT_EQ(Logs.Take("cannot be read"), 0) << "operation " << at;

            // Uses the same object that has just failed, so nothing it remembers from that attempt
            // may block or skip the next save.
            faultySaves.Save("DefaultKey", Progress{4, "after", {}}, "Gallery/Data", plain);
            EXPECT_EQ(Loaded("Gallery/Data", plain).Name, "after") << "operation " << at;
            // Leaves only after the checks, so the round without a fault is checked like the
            // others.
            if (!failed) break;
        }
        EXPECT_GE(operations, 10) << "every operation of a save was tried";
    }
}

TEST_F(SaveFilesTest, AFileThatCannotBeReadIsSetAsideAndItsLastGoodCopyLoaded) {
    // The first text is cut off in the middle of an object; the second is whole JSON, but a list
    // has no keys to load from.
    const char* damages[] = {"{\"DefaultKey\": {\"Level\": 4", "[1, 2]", "", "\x89PNG"};
    for (const char* damage : damages) {
        std::filesystem::remove_all(Folder());
        saves.Save("DefaultKey", Progress{1, "good", {}}, "Data", plain);
        saves.Save("DefaultKey", Progress{2, "newest", {}}, "Data", plain);
        // After two saves the file holds "newest" and the .bak "good", so the name that is loaded
        // tells which of them was used.
        Overwrite(Folder() / "Data.json", damage);

        EXPECT_EQ(Loaded("Data", plain).Name, "good") << damage;
        EXPECT_EQ(Logs.Take("loaded the last good copy"), 1) << damage;
        const std::vector<std::string> aside = Named(Folder(), "Data.json.broken-");
        // An assertion that ends the test, because the lines below use the first name.
        ASSERT_EQ(aside.size(), 1u) << damage;
        EXPECT_EQ(Files::Read(Folder() / aside[0]), damage) << "the damaged file is kept as it was";

        saves.Save("DefaultKey", Progress{3, "later", {}}, "Data", plain);
        EXPECT_EQ(Loaded("Data", plain).Name, "later");
        EXPECT_EQ(Files::Read(Folder() / aside[0]), damage) << "and never overwritten";
    }
}

TEST_F(SaveFilesTest, WithoutAGoodCopyTheDefaultsAreUsedAndTheDamageIsKept) {
    // A single save has no earlier file to keep, so there is no copy to fall back on.
    saves.Save("DefaultKey", Progress{1, "only", {}}, "Data", plain);
    Overwrite(Folder() / "Data.json", "garbage");
    EXPECT_EQ(Loaded("Data", plain), Progress{});
    EXPECT_EQ(Logs.Take("starting from the defaults"), 1);
    EXPECT_EQ(Named(Folder(), "Data.json.broken-").size(), 1u);

    // A second damage on the same date gets a name of its own.
    saves.Save("DefaultKey", Progress{2, "next", {}}, "Data", plain);
    Overwrite(Folder() / "Data.json", "garbage again");
    Overwrite(Folder() / "Data.json.bak", "garbage too");
    EXPECT_EQ(Loaded("Data", plain), Progress{});
    EXPECT_EQ(Logs.Take("cannot be read either"), 1);
    // One file from each of the two loads; the damaged .bak adds none under this prefix.
    EXPECT_EQ(Named(Folder(), "Data.json.broken-").size(), 2u);
}

TEST_F(SaveFilesTest, AValueThatDoesNotFitLeavesTheObjectAsItWas) {
    saves.Save("DefaultKey", Progress{1, "good", {}}, "Data", plain);
    // The level fits but the name is a number. If fields were put into the object one by one,
    // level 5 would stay behind; the expected level 1 shows that a value is taken whole or not at
    // all.
    saves.SaveValue("DefaultKey", Json{{"Level", 5}, {"Name", 7}}, "Data", plain);
    Progress progress{9, "mine", {{1, false}}};
    EXPECT_TRUE(saves.LoadInto("DefaultKey", "Data", progress, plain)) << "the last good copy fits";
    EXPECT_EQ(progress, (Progress{1, "good", {}}));
    EXPECT_EQ(Logs.Take("does not fit"), 1);
    EXPECT_EQ(Named(Folder(), "Data.json.broken-").size(), 1u);

    // When the last good copy does not fit either, the object keeps what it had.
    saves.SaveValue("DefaultKey", Json{{"Level", "high"}}, "Data", plain);
    saves.SaveValue("DefaultKey", Json{{"Level", "higher"}}, "Data", plain);
    progress = {9, "mine", {{1, false}}};
    EXPECT_FALSE(saves.LoadInto("DefaultKey", "Data", progress, plain));
    EXPECT_EQ(progress, (Progress{9, "mine", {{1, false}}}));
    EXPECT_EQ(Logs.Take("does not fit"), 2);

    saves.SaveValue("DefaultKey", Json{{"Level", 6}, {"Gone", true}}, "Data", plain);
    // The name and the map are missing from this value, and it still loads: absent fields do not
    // count as a misfit.
    EXPECT_EQ(Loaded("Data", plain).Level, 6) << "a field that the type no longer has is dropped";
    EXPECT_EQ(Logs.Take("Gone"), 1);
}

TEST_F(SaveFilesTest, AnEncryptedFileReadsBackOnlyWithItsPassword) {
    SaveSettings sealed = saves.MakeSettings();
    sealed.Encryption = SaveEncryption::Aes;
    sealed.Password = "salon";
    saves.Save("DefaultKey", Progress{5, "secret", {{3, true}}}, "Data", sealed);
    // Encrypted settings give the file the extension .sav instead of .json.
    const Path file = Folder() / "Data.sav";
    const Bytes content = Files::Read(file);
    EXPECT_EQ(content.find("secret"), std::string::npos);
    EXPECT_TRUE(SaveCipher::LooksSealed(content));
    EXPECT_EQ(Loaded("Data", sealed), (Progress{5, "secret", {{3, true}}}));
    saves.Save("DefaultKey", Progress{6, "again", {}}, "Data", sealed);
    EXPECT_NE(Files::Read(file).substr(0, 64), content.substr(0, 64)) << "each save has a fresh IV";

    SaveSettings wrong = sealed;
    wrong.Password = "salon!";
    // The second save left a .bak as well, but it is sealed with the same password and cannot help
    // here.
    EXPECT_EQ(Loaded("Data", wrong), Progress{}) << "a wrong password gives no values";
    EXPECT_EQ(Logs.Take("the password is wrong or the encrypted content is damaged"), 1);
    EXPECT_EQ(Named(Folder(), "Data.sav.broken-").size(), 1u) << "and the file is kept for the right one";
}

TEST_F(SaveFilesTest, AnyChangedByteOfSealedContentIsRefused) {
    SaveCipher cipher;
    const Bytes content = R"({"DefaultKey": {"Level": 1}})";
    const Bytes sealed = cipher.Seal(content, "salon");
    EXPECT_EQ(SaveCipher().Open(sealed, "salon"), content) << "another cipher opens it with the password alone";
    EXPECT_THAT([&] { cipher.Open(sealed, "Salon"); }, ThrowsMessage<Error>(HasSubstr("password is wrong")));
    EXPECT_THAT([&] { cipher.Open(content, "salon"); }, ThrowsMessage<Error>(HasSubstr("not encrypted")));
    // Lacks just the last byte, the smallest cut there can be.
    EXPECT_THROW(cipher.Open(sealed.substr(0, sealed.size() - 1), "salon"), Error) << "a cut-off file";

    // The magic, version, rounds, salt, IV, content and tag: every byte counts.
    for (std::size_t at = 0; at < sealed.size(); ++at) {
        Bytes flipped = sealed;
        // Flipping the lowest bit always gives a different byte. The operator works on int, hence
        // the casts back to char.
        flipped[at] = static_cast<char>(flipped[at] ^ 0x01);
        EXPECT_THROW(cipher.Open(flipped, "salon"), Error) << "byte " << at;
    }
    // A changed round count is refused as it stands, before any key is derived from it.
    for (std::size_t at = 5; at < 9; ++at) {
        Bytes rounds = sealed;
        rounds[at] = static_cast<char>(rounds[at] ^ 0x01);
        EXPECT_THAT([&] { cipher.Open(rounds, "salon"); }, ThrowsMessage<Error>(Not(HasSubstr("password")))) << at;
    }
}

TEST_F(SaveFilesTest, PicturesAreSavedAsPngAndLoadedBack) {
    PixelTexture picture(3, 2);
    // The pixel in the far corner of a picture that is not square: mirrored columns, upside-down
    // rows or swapped axes would put the colour elsewhere.
    picture.SetPixel(2, 1, {10, 20, 30, 255});
    saves.SaveImage(picture, "Gallery/258.png");
    // A PNG file starts with one byte that is not text, followed by these three letters.
    EXPECT_EQ(Files::Read(Folder() / "Gallery" / "258.png").substr(1, 3), "PNG");
    const std::shared_ptr<PixelTexture> loaded = saves.LoadImage("Gallery/258.png");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->GetPixel(2, 1), (Color32{10, 20, 30, 255}));
    // A picture that does not exist gives null, while one that cannot be decoded throws an error
    // with its name.
    EXPECT_EQ(saves.LoadImage("Gallery/259.png"), nullptr);
    Overwrite(Folder() / "Gallery" / "260.png", "not a picture");
    EXPECT_THAT([&] { saves.LoadImage("Gallery/260.png"); }, ThrowsMessage<Error>(HasSubstr("260.png")));
}

}  // namespace
