/*
 * Checks that contents survive a write and a read unchanged and that a failed read or write throws
 * an error naming the file.
 */
#include <filesystem>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/Error.h"
#include "engine/base/Files.h"
#include "engine/base/ScratchFolder.h"

namespace {

using namespace Engine;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

TEST(FilesTest, WritesMakeTheirFoldersAndReadBackEveryByte) {
    const Testing::ScratchFolder dir;
    const Path file = dir.Path() / "a" / "b" / "data.bin";
    // The length is given because a plain literal would stop at the embedded zero, after "one".
    const Bytes content("one\0two\r\n", 9);
    Files::Write(file, content);
    EXPECT_EQ(Files::Read(file), content);
    // Shorter than the first content, so leftover bytes would show.
    Files::Write(file, "short");
    EXPECT_EQ(Files::Read(file), "short");
}

TEST(FilesTest, FailuresNameTheFile) {
    const Testing::ScratchFolder dir;
    EXPECT_THAT([&] { Files::Read(dir.Path() / "missing.txt"); }, ThrowsMessage<Error>(HasSubstr("missing.txt")));
    // A file cannot serve as the folder of under.txt.
    Files::Write(dir.Path() / "plain", "x");
    EXPECT_THAT([&] { Files::Write(dir.Path() / "plain" / "under.txt", "x"); },
                ThrowsMessage<Error>(HasSubstr("under.txt")));
}

}  // namespace
