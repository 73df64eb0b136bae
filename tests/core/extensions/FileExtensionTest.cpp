/*
 * Checks the file helpers on a real temporary folder: bytes written and read back, folders made,
 * emptied and deleted, paths taken apart, and objects stored and restored. Read errors must be
 * both logged and thrown, so tests look at the exception and then count the log entries. The path
 * cases work on text alone and touch no file.
 */
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/extensions/FileExtension.h"
#include "engine/base/TypeBuilder.h"
#include "support/LogRecorder.h"
#include "support/TempDir.h"

namespace Testing {
namespace {

using namespace Core::FileExtension;
namespace fs = std::filesystem;

struct Album {
    std::string Title;
    std::vector<int> Pictures;
    std::map<std::string, float> Scores;

    // Lists the fields to be stored, by name. Between them they cover a text, a list and a map.
    static void Reflect(Engine::TypeBuilder<Album>& type) {
        type.Field("Title", &Album::Title).Field("Pictures", &Album::Pictures).Field("Scores", &Album::Scores);
    }
};

// Stands for a wrong type: bytes of an album must not be read as this one.
struct Other {
    int Value = 0;

    static void Reflect(Engine::TypeBuilder<Other>& type) { type.Field("Value", &Other::Value); }
};

class FileExtensionTest : public ::testing::Test {
protected:
    LogRecorder Logs;
    TempDir Dir;
};

TEST_F(FileExtensionTest, BytesGoOutAndBackWholeAndMissingFilesAreLoggedAndThrown) {
    const fs::path file = Dir.Path() / "deep/er/data.bin";
    // The length is given because the text holds a zero byte, at which a plain C string would end
    // after "a".
    const std::string bytes("a\0b\xff", 4);
    // The folders "deep/er" do not exist yet; the write makes them.
    WriteByteArrayToFile(bytes, file);
    EXPECT_EQ(ReadFileToBytes(file), bytes);
    WriteByteArrayToFile("c", file);
    EXPECT_EQ(ReadFileToBytes(file), "c") << "earlier content is discarded";

    EXPECT_THROW(ReadFileToBytes(Dir.Path() / "missing.bin"), Engine::Error);
    EXPECT_EQ(Logs.Take("读取文件时发生错误"), 1);

    const fs::path here = fs::current_path();
    fs::current_path(Dir.Path());
    WriteByteArrayToFile("bare", "bare.bin");
    // The working folder belongs to the whole process, so it is put back before the check, which
    // uses a full path.
    fs::current_path(here);
    EXPECT_EQ(ReadFileToBytes(Dir.Path() / "bare.bin"), "bare") << "a bare file name lands in the working folder";
}

TEST_F(FileExtensionTest, FoldersAreMadeEmptiedAndDeleted) {
    const fs::path folder = Dir.Path() / "a/b";
    EXPECT_EQ(CreateDirIfNotExists(folder), folder);
    EXPECT_TRUE(fs::is_directory(folder));
    WriteByteArrayToFile("x", folder / "c/file.txt");

    EmptyDirIfExists(Dir.Path() / "a");
    EXPECT_TRUE(fs::is_directory(Dir.Path() / "a"));
    EXPECT_TRUE(fs::is_empty(Dir.Path() / "a"));
    EmptyDirIfExists(Dir.Path() / "new");
    EXPECT_TRUE(fs::is_directory(Dir.Path() / "new")) << "a missing folder is made";

    DeleteDirIfExists(Dir.Path() / "a");
    EXPECT_FALSE(fs::exists(Dir.Path() / "a"));
    // Deleting a folder that is already gone is no error.
    DeleteDirIfExists(Dir.Path() / "a");

    // Takes the path of a file and makes the folder above it, but not the file.
    CheckDirectoryExists(Dir.Path() / "d/e/file.txt");
    EXPECT_TRUE(fs::is_directory(Dir.Path() / "d/e"));
    EXPECT_FALSE(fs::exists(Dir.Path() / "d/e/file.txt"));

    WriteByteArrayToFile("x", Dir.Path() / "f.txt");
    EXPECT_TRUE(DeleteFileIfExists(Dir.Path() / "f.txt"));
    EXPECT_FALSE(DeleteFileIfExists(Dir.Path() / "f.txt"));
    EXPECT_FALSE(DeleteFileIfExists(Dir.Path() / "d")) << "a folder is not a file";
    EXPECT_TRUE(fs::is_directory(Dir.Path() / "d"));
}

TEST_F(FileExtensionTest, PathPieces) {
    struct Combine {
        const char* self;
        const char* more;
        const char* expected;
    };
    // The parts are joined with exactly one slash. A second part that starts at the root replaces
    // the first, as with the standard path operator.
    for (const Combine& test : std::vector<Combine>{{"Gallery", "3.png", "Gallery/3.png"},
                                                    {"a/", "b", "a/b"},
                                                    {"a", "/b", "/b"},
                                                    {"", "b", "b"},
                                                    {"a", "", "a"}}) {
        EXPECT_EQ(CombinePath(test.self, test.more), test.expected) << test.self << " + " << test.more;
    }

    struct Pieces {
        const char* path;
        const char* name;
        const char* stem;
        const char* extension;
        const char* folder;
    };
    // Only the last dot splits a name, so "a.tar.gz" has the stem "a.tar". Two rows differ from
    // std::filesystem: ".hidden" counts as an extension with an empty stem, and the dot that ends
    // "name." belongs to neither piece.
    for (const Pieces& test : std::vector<Pieces>{
             {"a/b/c.png", "c.png", "c", ".png", "a/b"},
             {"Gallery/CharacterGalleryData", "CharacterGalleryData", "CharacterGalleryData", "", "Gallery"},
             {"a.tar.gz", "a.tar.gz", "a.tar", ".gz", ""},
             {"/c.png", "c.png", "c", ".png", "/"},
             {"a//c", "c", "c", "", "a"},
             {"dir/", "", "", "", "dir"},
             {"x/name.", "name.", "name", "", "x"},
             {"x/.hidden", ".hidden", "", ".hidden", "x"},
             {"", "", "", "", ""}}) {
        EXPECT_EQ(GetFileName(test.path), test.name) << test.path;
        EXPECT_EQ(GetFileNameWithoutExtend(test.path), test.stem) << test.path;
        EXPECT_EQ(GetFileExtendName(test.path), test.extension) << test.path;
        EXPECT_EQ(GetFolderPath(test.path), test.folder) << test.path;
    }
    // The cast gives the null the type of a C string; it yields an empty folder instead of a
    // crash.
    EXPECT_EQ(GetFolderPath(static_cast<const char*>(nullptr)), "");
}

TEST_F(FileExtensionTest, ObjectsReadBackAsTheirOwnTypeOnly) {
    const Album album{"Summer", {3, 1, 2}, {{"best", 0.5f}}};
    const fs::path file = Dir.Path() / "album/data.bin";
    SerializeObj(album, file);

    const auto back = Deserialize<Album>(file);
    EXPECT_EQ(back.Title, "Summer");
    EXPECT_EQ(back.Pictures, album.Pictures);
    EXPECT_EQ(back.Scores, album.Scores);
    // Without a file the bytes are returned and read directly, and a plain vector needs no Reflect
    // of its own.
    EXPECT_EQ(Deserialize<std::vector<int>>(SerializeObj(std::vector{4, 5})), (std::vector{4, 5}));

    EXPECT_THROW(Deserialize<Other>(SerializeObj(album)), Engine::Error);
    // Passed as a string view to be taken as the bytes themselves, not as the path of a file.
    EXPECT_THROW(Deserialize<Album>(std::string_view("not bytes of an object")), std::exception);
    // The wrong type and the unreadable bytes are each logged before they are thrown, which makes
    // two.
    EXPECT_EQ(Logs.Take("序列化对象时发生错误"), 2);
}

}  // namespace
}  // namespace Testing
