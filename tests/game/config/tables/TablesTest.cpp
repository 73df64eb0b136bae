/*
 * Feeds hand-written table bytes to Code::Tables and checks what comes out. The row constants hold
 * one good row per table; the tests put a row count in front of them, cut them or swap bytes
 * inside them. FakeFiles takes the place of the file reader: it hands out bytes by table name and
 * notes the order of the requests. Loading happens in the constructor of Code::Tables, so damage
 * shows up as an exception from there, and the last name asked for tells which table stopped the
 * load.
 */
#include <map>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "TableBytes.h"
#include "game/GameTypes.h"
#include "game/Init.h"
#include "game/config/tables/Tables.h"

namespace Testing {
namespace {

using Code::ByteBuf;
using Code::SerializationException;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Pair;

// One full row of each table, byte by byte, in field order.

const std::string dialogueRow = Raw({0x03, 0x01}) + Text("Chat_Photo") + Raw({0x02}) + Text("Hi!") + Text("See you");

// The id needs two bytes because it is above 127: 0x81 0xF5 reads as 1 * 256 + 245 = 501. The 0x00
// after it is the Self flag.
const std::string storyRow = Raw({0x81, 0xF5, 0x00}) + Text("Welcome to the salon.") + Text("Story_BG");

// Level 2, the title, then the requirement in two bytes: 0x81 0x2C is 1 * 256 + 44 = 300.
const std::string actorRow = Raw({0x02}) + Text("Rising Stylist") + Raw({0x81, 0x2C});

// The row ends in the two-byte reward 300, so dropping its last byte leaves an integer cut in
// half, which the damage test relies on.
const std::string guestRow = Raw({0x07, 0x08}) + Text("Spring") + Text("Level_7") + Text("#FF000080") + Text("g2") +
                             Raw({0x03}) + Text("U1") + Text("Mira") + Raw({0x04, 0x01}) + Text("Head_7") +
                             Text("Loves roses") +
                             // Two stages: props 10, 11 for 50 gold, then prop 12 for 300.
                             Raw({0x02, 0x02, 0x0A, 0x0B, 0x32, 0x01, 0x0C, 0x81, 0x2C});

// Maps are a count followed by key and value in turn, so 0x02, 0x00 0x01, 0x01 0x00 is two
// entries. U2 stands before U1 on purpose: a map that sorted its keys would swap them and fail the
// order check.
const std::string propRow = Raw({0x0A}) + Text("Hair") + Text("Hairstyles") + Text("Icon_Hair") + Text("Code.Init") +
                            Raw({0x01}) +
                            // Unlock {0: true, 1: false}, Price {1: 200}, Shop.
                            Raw({0x02, 0x00, 0x01, 0x01, 0x00}) + Raw({0x01, 0x01, 0x80, 0xC8}) + Raw({0x01}) +
                            // UCount {"U2": [1], "U1": [2, 9]}, GIndex {"g2": true}.
                            Raw({0x02}) + Text("U2") + Raw({0x01, 0x01}) + Text("U1") + Raw({0x02, 0x02, 0x09}) +
                            Raw({0x01}) + Text("g2") + Raw({0x01}) +
                            // Random off, Item flags 5, Path ["a"].
                            Raw({0x00, 0x05, 0x01}) + Text("a");

// Two items of id, owned flag and price: (0, true, 0) and (1, false, 500), the last price being
// 0x81 0xF4 = 256 + 244. The closing 0x0F is ResExp, 15.
const std::string roomsRow = Raw({0x04}) + Text("Sofa") + Text("Seats") + Text("Rooms_SofaIcon_") +
                             Text("Rooms_Sofa_") + Raw({0x02, 0x00, 0x01, 0x00, 0x01, 0x00, 0x81, 0xF4}) + Raw({0x0F});

/// Bytes by file name; records what was asked for, in order.
struct FakeFiles {
    std::map<std::string, std::string> Bytes;
    std::vector<std::string> Asked;

    // The returned function keeps a pointer to this object, so the FakeFiles must outlive the load
    // that uses it.
    Code::Tables::Loader Loader() {
        return [this](const std::string& name) {
            Asked.push_back(name);
            const auto found = Bytes.find(name);
            // A name without bytes gets a table of zero rows, so a test only has to supply the
            // table it is about.
            return ByteBuf(found == Bytes.end() ? Raw({0x00}) : found->second);
        };
    }
};

TEST(TablesTest, LoadsAFullRowOfEveryTableInOrder) {
    // The prop row names the class Code.Init, which can only be matched to its registered type if
    // registration comes before the load.
    Code::RegisterTypes();
    FakeFiles files;
    files.Bytes = {{"tbdialogueconfig", Raw({0x01}) + dialogueRow}, {"tbstoryconfig", Raw({0x01}) + storyRow},
                   {"tbactorinfo", Raw({0x01}) + actorRow},         {"tbguestinfo", Raw({0x01}) + guestRow},
                   {"tbpropinfo", Raw({0x01}) + propRow},           {"tbroomsinfo", Raw({0x01}) + roomsRow}};
    const Code::Tables tables(files.Loader());
    // The order is part of the contract here: the damage test uses it to tell where a load
    // stopped.
    EXPECT_THAT(files.Asked, ElementsAre("tbdialogueconfig", "tbstoryconfig", "tbactorinfo", "tbguestinfo",
                                         "tbpropinfo", "tbroomsinfo"));

    ASSERT_EQ(tables.TbDialogueConfig().DataList().size(), 1u);
    const Code::DialogueConfig& line = *tables.TbDialogueConfig().DataList()[0];
    EXPECT_EQ(line.Id, 3);
    EXPECT_TRUE(line.Self);
    EXPECT_EQ(line.Path, "Chat_Photo");
    EXPECT_THAT(line.Content, ElementsAre("Hi!", "See you"));

    ASSERT_EQ(tables.TbStoryConfig().DataList().size(), 1u);
    const Code::StoryConfig& story = *tables.TbStoryConfig().DataList()[0];
    EXPECT_EQ(story.Id, 501);
    EXPECT_FALSE(story.Self);
    EXPECT_EQ(story.Content, "Welcome to the salon.");
    EXPECT_EQ(story.Background, "Story_BG");

    // The argument is the key, here the level, and not a position: the table has a single row.
    const Code::ActorInfo& actor = *tables.TbActorInfo().Get(2);
    EXPECT_EQ(actor.Title, "Rising Stylist");
    EXPECT_EQ(actor.ReqExp, 300);

    // The subscript looks up by key as well, so 7 is the guest's id.
    const Code::GuestInfo& guest = *tables.TbGuestInfo()[7];
    EXPECT_EQ(guest.Id, 7);
    EXPECT_EQ(guest.NextUnlockId, 8);
    EXPECT_EQ(guest.LevelTheme, "Spring");
    EXPECT_EQ(guest.LevelStory, "Level_7");
    EXPECT_EQ(guest.LevelColor.r, 1);
    EXPECT_EQ(guest.LevelColor.g, 0);
    // 0x80 is 128 of 255, about 0.502, hence the tolerance.
    EXPECT_NEAR(guest.LevelColor.a, 0.5, 0.01);
    EXPECT_EQ(guest.GGroup, "g2");
    EXPECT_EQ(guest.GIndex, 3);
    EXPECT_EQ(guest.UGroup, "U1");
    EXPECT_EQ(guest.Name, "Mira");
    EXPECT_EQ(guest.Level, 4);
    EXPECT_TRUE(guest.DialogueMain);
    EXPECT_EQ(guest.Icon, "Head_7");
    EXPECT_EQ(guest.Desc, "Loves roses");
    ASSERT_EQ(guest.FullStepList.size(), 2u);
    EXPECT_THAT(guest.FullStepList[0].HalfStepList, ElementsAre(10, 11));
    EXPECT_EQ(guest.FullStepList[0].Reward, 50);
    EXPECT_THAT(guest.FullStepList[1].HalfStepList, ElementsAre(12));
    EXPECT_EQ(guest.FullStepList[1].Reward, 300);

    const Code::PropInfo& prop = *tables.TbPropInfo().Get(10);
    EXPECT_EQ(prop.Name, "Hair");
    EXPECT_EQ(prop.Desc, "Hairstyles");
    EXPECT_EQ(prop.Icon, "Icon_Hair");
    EXPECT_EQ(prop.Type, Engine::Types::Find(typeid(Code::Init)));
    EXPECT_TRUE(prop.Back);
    EXPECT_THAT(prop.Unlock, ElementsAre(Pair(0, true), Pair(1, false)));
    EXPECT_THAT(prop.Price, ElementsAre(Pair(1, 200)));
    EXPECT_TRUE(prop.Shop);
    EXPECT_THAT(prop.UCount, ElementsAre(Pair("U2", ElementsAre(1)), Pair("U1", ElementsAre(2, 9))))
        << "in table order: the collection takes the first";
    EXPECT_THAT(prop.GIndex, ElementsAre(Pair("g2", true)));
    EXPECT_FALSE(prop.Random);
    // The row holds 5, which has to equal these two flags combined.
    EXPECT_EQ(prop.Item, static_cast<int>(Code::ItemFlag::SELECTABLE) | static_cast<int>(Code::ItemFlag::PERSONAL));
    EXPECT_THAT(prop.Path, ElementsAre("a"));

    const Code::RoomsInfo& room = *tables.TbRoomsInfo().Get(4);
    EXPECT_EQ(room.Name, "Sofa");
    EXPECT_EQ(room.Desc, "Seats");
    EXPECT_EQ(room.IconPrefix, "Rooms_SofaIcon_");
    EXPECT_EQ(room.ItemPrefix, "Rooms_Sofa_");
    ASSERT_EQ(room.Item.size(), 2u);
    EXPECT_EQ(room.Item[0].Id, 0);
    EXPECT_TRUE(room.Item[0].State);
    EXPECT_EQ(room.Item[0].Price, 0);
    EXPECT_EQ(room.Item[1].Id, 1);
    EXPECT_FALSE(room.Item[1].State);
    EXPECT_EQ(room.Item[1].Price, 500);
    EXPECT_EQ(room.ResExp, 15);
}

TEST(TablesTest, AnUnknownTypeCellIsNoClass) {
    std::string row = propRow;
    // The search finds the C of the class name; one step back is its length byte. Ten bytes are
    // therefore replaced, the length and nine letters, by a text that brings its own length.
    row.replace(row.find("Code.Init") - 1, 10, Text("Code.Nope"));
    ByteBuf buf(Raw({0x01}) + row);
    // The row still loads when its class name is not known; only the Type cell becomes null.
    EXPECT_EQ(Code::TbPropInfo(buf).Get(10)->Type, nullptr);
}

TEST(TablesTest, KeyedTablesShareTheirRowsAndWalkKeysInAscendingOrder) {
    // The smallest actor row: a level, a one-letter title and a requirement of 1.
    const auto actor = [](int level) { return Raw({level}) + Text("T") + Raw({0x01}); };
    // Bytes after the last row are not read.
    ByteBuf buf(Raw({0x03}) + actor(5) + actor(2) + actor(9) + Raw({0xFF, 0xFF}));
    const Code::TbActorInfo table(buf);

    std::vector<int> fileOrder, keyOrder;
    for (const auto& row : table.DataList()) fileOrder.push_back(row->Level);
    for (const auto& [key, row] : table.DataMap()) keyOrder.push_back(key);
    EXPECT_THAT(fileOrder, ElementsAre(5, 2, 9));
    EXPECT_THAT(keyOrder, ElementsAre(2, 5, 9));
    // Compares pointers, not contents: the list and the map must refer to the same row.
    EXPECT_EQ(table.DataMap().at(5), table.DataList()[0]) << "one row object for both";
    // The two lookups differ on a missing key: this one answers null, while Get throws and names
    // the table and the key.
    EXPECT_EQ(table.GetOrDefault(3), nullptr);
    EXPECT_THAT([&] { table.Get(3); }, ::testing::ThrowsMessage<Code::KeyNotFoundException>(
                                           HasSubstr("tbactorinfo has no row with the key 3")));
}

TEST(TablesTest, AnEmptyTableIsOneZeroByte) {
    FakeFiles files;
    const Code::Tables tables(files.Loader());
    // Each of the six tables is still asked for, and each gets the single count byte 0x00.
    EXPECT_EQ(files.Asked.size(), 6u);
    EXPECT_TRUE(tables.TbDialogueConfig().DataList().empty());
    EXPECT_TRUE(tables.TbGuestInfo().DataMap().empty());
    EXPECT_TRUE(tables.TbRoomsInfo().DataList().empty());
}

TEST(TablesTest, ACutOrDamagedTableNamesItsFile) {
    // One damaged table, with a part of the message its load must give.
    struct Case {
        const char* File;
        std::string Bytes;
        const char* Says;
    };
    std::string badColour = guestRow;
    // Swaps the length byte and nine characters for a shorter text with its own length, so the
    // fields after it still line up and the colour is the only thing wrong.
    badColour.replace(badColour.find("#FF000080") - 1, 10, Text("1,red,0"));
    // Each case breaks off at a different place. A count of 2 with one row fails at row 2. Nine
    // bytes of the prop row cover the id, "Hair" and the length 10 of "Hairstyles", but only two
    // of its letters. The dialogue bytes hold a count and an id and end where the flag at byte 2
    // should be.
    const Case cases[] = {
        {"tbstoryconfig", "", "the table tbstoryconfig: a compact integer at byte 0"},
        {"tbactorinfo", Raw({0x02}) + actorRow, "the table tbactorinfo, row 2 of 2"},
        {"tbguestinfo", Raw({0x01}) + guestRow.substr(0, guestRow.size() - 1), "the table tbguestinfo, row 1 of 1"},
        {"tbguestinfo", Raw({0x01}) + badColour, "not a number"},
        {"tbpropinfo", Raw({0x01}) + propRow.substr(0, 9), "the table tbpropinfo, row 1 of 1: a text"},
        {"tbroomsinfo", Raw({0x01}) + roomsRow.substr(0, roomsRow.size() - 2), "the table tbroomsinfo"},
        {"tbdialogueconfig", Raw({0x01, 0x03}), "the table tbdialogueconfig, row 1 of 1: a flag at byte 2"},
    };
    for (const Case& c : cases) {
        FakeFiles files;
        files.Bytes[c.File] = c.Bytes;
        EXPECT_THAT([&] { Code::Tables{files.Loader()}; },
                    ::testing::ThrowsMessage<SerializationException>(HasSubstr(c.Says)))
            << c.File;
        // Tables are requested one after another, so the damaged one must be the last name noted.
        EXPECT_EQ(files.Asked.back(), c.File) << "nothing after the failed table is loaded";
    }
}

TEST(TablesTest, DamageAnywhereReadsOrFailsWithTheTablesError) {
    // A cut may still read (a count is limited by the bytes left, so a cut list may end early); nothing else may
    // come of it than rows or the table's own error.
    const std::pair<const char*, std::string> tables[] = {{"tbguestinfo", Raw({0x01}) + guestRow},
                                                          {"tbpropinfo", Raw({0x01}) + propRow},
                                                          {"tbroomsinfo", Raw({0x01}) + roomsRow}};
    // A row of n bytes, count included, gives 7n inputs: one cut at each position and six
    // replacements of each byte.
    for (const auto& [file, bytes] : tables) {
        std::vector<std::string> damaged;
        for (std::size_t at = 0; at < bytes.size(); ++at) {
            // At position 0 this is an empty file.
            damaged.push_back(bytes.substr(0, at));
            // 0x7F is the largest one-byte compact integer and 0x80 upwards begins a longer one,
            // so these values turn lengths and counts into wrong, often far too large, ones.
            for (int value : {0x00, 0x7F, 0x80, 0xC0, 0xE0, 0xFF}) {
                std::string changed = bytes;
                changed[at] = static_cast<char>(value);
                damaged.push_back(changed);
            }
        }
        for (const std::string& input : damaged) {
            FakeFiles files;
            files.Bytes[file] = input;
            // A load that succeeds is accepted without a check. Only SerializationException is
            // caught, so an exception of another type leaves the test body and fails the test.
            try {
                Code::Tables{files.Loader()};
            } catch (const SerializationException& failure) {
                EXPECT_THAT(failure.what(), HasSubstr(file));
            }
        }
    }
}

TEST(TablesTest, AKeyGivenTwiceFailsTheLoad) {
    // Repeats a key inside one row's map, unlike the other two cases, which repeat a whole row and
    // with it the table key. The replacement is as long as the original, so the rest of the row
    // stays in place.
    std::string twoUnlocks = propRow;
    // Unlock {0: true, 0: false}
    twoUnlocks.replace(twoUnlocks.find(Raw({0x02, 0x00, 0x01, 0x01, 0x00})), 5, Raw({0x02, 0x00, 0x01, 0x00, 0x00}));
    const std::pair<const char*, std::string> cases[] = {
        {"tbactorinfo", Raw({0x02}) + actorRow + actorRow},
        {"tbguestinfo", Raw({0x02}) + guestRow + guestRow},
        {"tbpropinfo", Raw({0x01}) + twoUnlocks},
    };
    for (const auto& [file, bytes] : cases) {
        FakeFiles files;
        files.Bytes[file] = bytes;
        // Both parts are required, so the message has to name the table as well as the reason.
        EXPECT_THAT([&] { Code::Tables{files.Loader()}; },
                    ::testing::ThrowsMessage<SerializationException>(
                        ::testing::AllOf(HasSubstr(file), HasSubstr("occurs twice"))))
            << file;
    }
}

}  // namespace
}  // namespace Testing
