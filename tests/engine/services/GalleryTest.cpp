/*
 * Saves pictures through the Gallery service into the fixture's pictures folder and reads them
 * back, then checks the call that asks Android to scan a new file. That call goes through
 * JavaBridge, where the test registers a class of its own to receive the arguments.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/Error.h"
#include "engine/base/Service.h"
#include "engine/services/Gallery.h"
#include "engine/services/JavaBridge.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

class GalleryTest : public Testing::EngineTest {
protected:
    static std::vector<std::string> FilesIn(const Path& folder) {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
        // The directory iterator gives names in no promised order, and the test compares them as a
        // list.
        std::ranges::sort(names);
        return names;
    }

    Gallery& gallery = Service<Gallery>();
};

TEST_F(GalleryTest, SavesIntoThePicturesFolderInPlaceOfAFileOfTheSameName) {
    EXPECT_EQ(gallery.Folder(), Folders.PicturesDir);
    // The folder does not exist until the first Save makes it.
    EXPECT_FALSE(std::filesystem::exists(Folders.PicturesDir));
    const Path first = gallery.Save("20240601_100000.png", "first");
    EXPECT_EQ(first, Folders.PicturesDir / "20240601_100000.png");
    gallery.Save("20240601_100000.png", "second");
    gallery.Save("other.png", "other");
    EXPECT_EQ(Files::Read(first), "second");
    EXPECT_THAT(FilesIn(Folders.PicturesDir), ElementsAre("20240601_100000.png", "other.png")) << "no temporary file";

    // Each of these is empty or would lead out of the folder or into one below it.
    for (const char* name : {"", "../escape.png", "sub/photo.png", ".."}) {
        EXPECT_THAT([&] { gallery.Save(name, "x"); }, ThrowsMessage<Error>(HasSubstr("not the name of a file")));
    }
}

TEST_F(GalleryTest, ScanningAsksTheScannerClassThroughTheJavaBridge) {
    // Has to come before the class is registered below, while the lookup still fails.
    EXPECT_THAT([&] { gallery.Scan("/photos/a.png"); },
                ThrowsMessage<Error>(HasSubstr("no Java class android.media.MediaScannerConnection")));

    JavaBridge& java = Service<JavaBridge>();
    std::vector<JavaValue> received;
    java.RegisterClass(std::string(Gallery::ScannerClass), JavaClass().Static("scanFile", [&](JavaArgs args) {
        received.assign(args.begin(), args.end());
    }));
    gallery.Scan("/photos/a.png");
    ASSERT_EQ(received.size(), 4u);
    EXPECT_EQ(received[0].As<JavaObject>(), java.CurrentActivity());
    EXPECT_THAT(received[1].As<JavaValue::Strings>(), ElementsAre("/photos/a.png"));
    // In Android's scanFile the last two arguments are the MIME types and the completion callback,
    // and both may be null.
    EXPECT_TRUE(received[2].IsNull());
    EXPECT_TRUE(received[3].IsNull());
}

}  // namespace
