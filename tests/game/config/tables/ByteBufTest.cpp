/*
 * Checks the reader of the binary table format: compact integers, flags, texts, lists and maps.
 * The buffers are written out byte by byte, and successive reads advance through one buffer, so a
 * later read also proves that the earlier one took the right number of bytes. Reads beyond the end
 * and repeated map keys throw SerializationException.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <tsl/ordered_map.h>

#include "TableBytes.h"
#include "game/config/tables/ByteBuf.h"

namespace Testing {
namespace {

using Code::ByteBuf;
using Code::SerializationException;

TEST(ByteBufTest, ReadsEveryFormOfCompactInteger) {
    struct Case {
        std::string Bytes;
        int Value;
    };
    // The leading one bits of the first byte give the length, and its remaining bits are the
    // highest of the value. 0x81 0x02 has two bytes: 1 * 256 + 2 = 258. 0xC1 0x00 0x01 has three:
    // 1 * 65536 + 1 = 65537.
    const Case cases[] = {
        {Raw({0x00}), 0},
        {Raw({0x7F}), 127},
        {Raw({0x81, 0x02}), 258},
        {Raw({0xBF, 0xFF}), 0x3FFF},
        {Raw({0xC1, 0x00, 0x01}), 65537},
        {Raw({0xDF, 0xFF, 0xFF}), 0x1FFFFF},
        {Raw({0xE1, 0x02, 0x03, 0x04}), 0x01020304},
        {Raw({0xF0, 0xFF, 0xFF, 0xFF, 0xFF}), -1},
        {Raw({0xF0, 0x80, 0x00, 0x00, 0x00}), -2147483647 - 1},
        // The low bits of the five-byte form's head are not part of the value.
        {Raw({0xFF, 0x00, 0x00, 0x00, 0x05}), 5},
    };
    for (const Case& c : cases) {
        // 0x2A is the one-byte form of 42 and marks where the next read has to begin.
        ByteBuf buf(c.Bytes + Raw({0x2A}));
        EXPECT_EQ(buf.ReadInt(), c.Value) << "bytes: " << c.Bytes.size();
        EXPECT_EQ(buf.ReadInt(), 42) << "the next value starts right after";
    }
}

TEST(ByteBufTest, ReadsPastTheEndFail) {
    // Each one is a single byte shorter than its first byte demands, and the empty buffer lacks
    // even that.
    const std::string cut[] = {"", Raw({0x81}), Raw({0xC1, 0x00}), Raw({0xE1, 0, 0}), Raw({0xF0, 1, 2, 3})};
    for (const std::string& bytes : cut) {
        ByteBuf buf(bytes);
        EXPECT_THROW(buf.ReadInt(), SerializationException) << bytes.size() << " bytes";
    }
    ByteBuf empty;
    EXPECT_THROW(empty.ReadBool(), SerializationException);
    // Announces five bytes, but only three follow.
    ByteBuf shortText(Raw({0x05}) + "abc");
    EXPECT_THAT([&] { shortText.ReadString(); },
                ::testing::ThrowsMessage<SerializationException>(::testing::HasSubstr("needs 5 bytes")));
}

TEST(ByteBufTest, ReadsTextsAndFlags) {
    ByteBuf buf(Raw({0x00}) + Text("Rosé") + Raw({0xF0, 0xFF, 0xFF, 0xFF, 0xFF}) + Raw({0x00, 0x02}));
    EXPECT_EQ(buf.ReadString(), "");
    EXPECT_EQ(buf.ReadString(), "Rosé");
    EXPECT_EQ(buf.ReadString(), "") << "a negative length is the empty text, and nothing follows it";
    EXPECT_FALSE(buf.ReadBool());
    // The byte is 2: a flag needn't be exactly 1 to be true.
    EXPECT_TRUE(buf.ReadBool());
    EXPECT_EQ(buf.Remaining(), 0u);
}

TEST(ByteBufTest, ListCountsAreLimitedByTheBytesLeft) {
    // 256 flags are announced, three bytes follow.
    ByteBuf buf(Raw({0x81, 0x00, 1, 0, 1}));
    // The count is cut to the three bytes left, so a damaged count can't ask for a huge list, and
    // the elements present are still read.
    EXPECT_THAT(buf.ReadList([](ByteBuf& b) { return b.ReadBool(); }), ::testing::ElementsAre(true, false, true));

    ByteBuf negative(Raw({0xF0, 0xFF, 0xFF, 0xFF, 0xFF, 7}));
    EXPECT_TRUE(negative.ReadList([](ByteBuf& b) { return b.ReadInt(); }).empty());
    // A count of -1 gives an empty list and takes no bytes beyond its own five.
    EXPECT_EQ(negative.ReadInt(), 7);
}

TEST(ByteBufTest, MapsKeepTheirOrderAndRefuseAKeyTwice) {
    using Map = tsl::ordered_map<int, bool>;
    const auto key = [](ByteBuf& b) { return b.ReadInt(); };
    const auto flag = [](ByteBuf& b) { return b.ReadBool(); };

    // Three pairs: 5 true, 0 false, 2 true. The keys are deliberately unsorted, so a sorting map
    // would fail the checks of first and third place.
    ByteBuf buf(Raw({0x03, 5, 1, 0, 0, 2, 1}));
    const Map map = buf.ReadMap<Map>(key, flag);
    ASSERT_EQ(map.size(), 3u);
    EXPECT_EQ(map.begin()->first, 5);
    EXPECT_EQ(map.nth(2)->first, 2);

    ByteBuf twice(Raw({0x02, 4, 1, 4, 0}));
    EXPECT_THAT([&] { twice.ReadMap<Map>(key, flag); },
                ::testing::ThrowsMessage<SerializationException>(::testing::HasSubstr("the key 4 occurs twice")));
}

}  // namespace
}  // namespace Testing
