/*
 * Checks how YAML tables become the bytes that the game reads, and which mistakes stop them.
 * TableWriterTest covers the encoding of single values. TableStageTest holds a valid set of tables
 * and sprite names in memory, and its tests alter that set, call Bake() and look at the bytes or
 * at the errors. TableBakeTest runs the whole bake on files instead, with a real drawing behind
 * the sprite. The step classes at the top exist so that the prop table has types to name, each
 * with other demands on sprites.
 */
#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "BakeFixture.h"
#include "bake/TableStage.h"
#include "bake/TableWriter.h"
#include "engine/base/TypeBuilder.h"
#include "game/config/tables/PropItemSprites.h"
#include "game/config/tables/TableBytes.h"

namespace Testing::BakeTypes {

/// A step whose items are drawn on the guest with two prefixes.
class Fsm_Liner {
public:
    // Each prefix needs a sprite for each item. For the guest 1 (group g2, index 3) and two items
    // that makes g2_3_LineL_0, g2_3_LineR_0, g2_3_LineL_1 and g2_3_LineR_1, besides the icons
    // U1_Line_0 and U1_Line_1.
    static void Reflect(Engine::TypeBuilder<Fsm_Liner>& type) {
        type.With(Code::PropItemSprites({"LineL_", "LineR_"}));
    }
};

/// A step that declares nothing: icons for the guest, no item sprites.
class Fsm_Wash {
public:
    // Without a declaration the icons are still required: the prop 11 unlocks one item, so the
    // guest 1 needs U1_Wash_0.
    static void Reflect(Engine::TypeBuilder<Fsm_Wash>&) {}
};

/// A step without an item list.
class Fsm_Swab {
public:
    // The prefix list is empty and the icons are turned off, so a prop of this class needs no
    // sprites for items. That is why the prop 12 can go without Unlock.
    static void Reflect(Engine::TypeBuilder<Fsm_Swab>& type) {
        type.With(Code::PropItemSprites({}, Code::PropItemSprites::ItemIcons::None));
    }
};

}  // namespace Testing::BakeTypes

namespace Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The leading bits of the first byte tell the length: below 0x80 one byte, from 0x80 two, from
// 0xC0 three, from 0xE0 four, and 0xF0 is followed by four whole bytes. The high byte comes first:
// 258 is 0x0102, written as 0x81 0x02. Negative numbers keep their 32-bit two's complement pattern
// and so take five bytes.
TEST(TableWriterTest, WritesTheShortestFormOfEachInteger) {
    // The values sit on both sides of each limit, such as 127 and 128 or 0x3FFF and 0x4000, where
    // a wrong comparison would pick the wrong length.
    const std::pair<std::int32_t, std::string> cases[] = {
        {0, Raw({0x00})},
        {127, Raw({0x7F})},
        {128, Raw({0x80, 0x80})},
        {258, Raw({0x81, 0x02})},
        {0x3FFF, Raw({0xBF, 0xFF})},
        {0x4000, Raw({0xC0, 0x40, 0x00})},
        {65537, Raw({0xC1, 0x00, 0x01})},
        {0x1FFFFF, Raw({0xDF, 0xFF, 0xFF})},
        {0x200000, Raw({0xE0, 0x20, 0x00, 0x00})},
        {0x0FFFFFFF, Raw({0xEF, 0xFF, 0xFF, 0xFF})},
        {0x10000000, Raw({0xF0, 0x10, 0x00, 0x00, 0x00})},
        {-1, Raw({0xF0, 0xFF, 0xFF, 0xFF, 0xFF})},
        {-2, Raw({0xF0, 0xFF, 0xFF, 0xFF, 0xFE})},
    };
    // A new writer for each value, since one writer collects what is written to it, as the chain
    // of calls below shows.
    for (const auto& [value, bytes] : cases) EXPECT_EQ(Bake::TableWriter().Int(value).Bytes(), bytes) << value;
    EXPECT_EQ(Bake::TableWriter().String("").Bool(true).Bool(false).String("Rosé").Bytes(),
              Raw({0x00, 0x01, 0x00}) + Text("Rosé"));
}

/// Six tables that the game can play, and the sprites that they need. A test changes one table or a sprite.
class TableStageTest : public ::testing::Test {
protected:
    // GoogleTest builds the fixture anew for each test, so a test may change Tables and Sprites
    // without putting them back. The three step classes must be registered because the prop table
    // names them by their full names, and a name without a class is an error.
    TableStageTest() {
        RegisterBakeTypes();
        Engine::Types::Add<BakeTypes::Fsm_Liner>();
        Engine::Types::Add<BakeTypes::Fsm_Wash>();
        Engine::Types::Add<BakeTypes::Fsm_Swab>();
        // The rows depend on one another: the chat belongs to the guest 1, who unlocks the guest
        // 2, and their stages play the props 10, 11 and 12. The numbers at the right count the
        // lines of the YAML text. The error tests expect exactly these, so a line put in here
        // shifts the expected lines there.
        Tables = {
            {"tbdialogueconfig", "- {Id: 1, Self: true, Path: Chat_Photo, Content: [Hi!, See you]}\n"},
            {"tbstoryconfig", "- {Id: 501, Content: Welcome to the salon., Background: Story_BG}\n"},
            {"tbactorinfo",
             "- {Level: 1, Title: Eager Apprentice, ReqExp: 100}\n"
             "- {Level: 2, Title: Friendly Stylist, ReqExp: 300}\n"},
            {"tbguestinfo",
             "- Id: 1\n"                                            // 1
             "  NextUnlockId: 2\n"                                  // 2
             "  LevelTheme: Spring\n"                               // 3
             "  LevelStory: Level_1\n"                              // 4
             "  LevelColor: '#FF000080'\n"                          // 5
             "  GGroup: g2\n"                                       // 6
             "  GIndex: 3\n"                                        // 7
             "  UGroup: U1\n"                                       // 8
             "  Name: Mira\n"                                       // 9
             "  Level: 1\n"                                         // 10
             "  DialogueMain: true\n"                               // 11
             "  Icon: Head_1\n"                                     // 12
             "  Desc: Loves roses\n"                                // 13
             "  FullStepList:\n"                                    // 14
             "    - {HalfStepList: [10, 11], Reward: 50}\n"         // 15
             "    - {HalfStepList: [12], Reward: 300}\n"            // 16
             "- {Id: 2, FullStepList: [{HalfStepList: [12]}]}\n"},  // 17
            {"tbpropinfo",
             "- Id: 10\n"                             // 1
             "  Name: Line\n"                         // 2
             "  Desc: Eyeliner\n"                     // 3
             "  Icon: Icon_Line\n"                    // 4
             "  Type: Testing.BakeTypes.Fsm_Liner\n"  // 5
             "  Back: true\n"                         // 6
             "  Unlock: {0: true, 1: false}\n"        // 7
             "  Price: {1: 200}\n"                    // 8
             "  Shop: true\n"                         // 9
             "  UCount: {U2: [1], U1: [2, 9]}\n"      // 10
             "  GIndex: {g2: true}\n"                 // 11
             "  Random: false\n"                      // 12
             "  Item: 5\n"                            // 13
             "  Path: [a]\n"                          // 14
             "- {Id: 11, Name: Wash, Icon: Icon_Wash, Type: Testing.BakeTypes.Fsm_Wash, Unlock: {0: true}}\n"
             // No Unlock: a step without items.
             "- {Id: 12, Name: Swab, Icon: Icon_Swab, Type: Testing.BakeTypes.Fsm_Swab}\n"},
            {"tbroomsinfo",
             "- Id: 4\n"
             "  Name: Sofa\n"
             "  Desc: Seats\n"
             "  IconPrefix: Rooms_SofaIcon_\n"
             "  ItemPrefix: Rooms_Sofa_\n"
             "  Item:\n"
             "    - {Id: 0, State: true, Price: 0}\n"
             "    - {Id: 1, Price: 500}\n"
             "  ResExp: 15\n"},
        };
        // Names are put together from the rows. U1_Line_0 is the guest's UGroup, the prop's Name
        // and the item; g2_3_LineL_0 is GGroup, GIndex, a prefix of the step class and the item;
        // the last four are a room's prefixes followed by the item's Id, and Rooms_IconBack_4 ends
        // in the room's own Id. The guest's Icon, Head_1, is absent here and still no error is
        // expected.
        Sprites = {"Chat_Photo",       "Story_BG",         "Level_1",      "Icon_Line",        "Icon_Wash",
                   "Icon_Swab",        "U1_Line_0",        "U1_Line_1",    "g2_3_LineL_0",     "g2_3_LineL_1",
                   "g2_3_LineR_0",     "g2_3_LineR_1",     "U1_Wash_0",    "Rooms_IconBack_4", "Rooms_IconMark_4",
                   "Rooms_SofaIcon_0", "Rooms_SofaIcon_1", "Rooms_Sofa_0", "Rooms_Sofa_1"};
    }

    // Gives BakeTables the current tables and a lookup for sprites, so changes made by a test
    // before the call take effect. The method shares its name with the namespace; that works
    // because before "::" C++ looks for namespaces and types and passes over functions.
    Bake::BakedTables Bake() const {
        std::vector<Bake::TableSource> sources;
        // The path made here is the one that the errors cite. The map is sorted by name, so the
        // sources arrive in alphabetical order.
        for (const auto& [name, text] : Tables) sources.push_back({"tables/" + name + ".yaml", text});
        return Bake::BakeTables(sources, [this](const std::string& address) {
            // The prefix is six characters long and must be there: "Image_Level_1" is looked up as
            // "Level_1", while a plain "Level_1" counts as missing.
            return address.starts_with("Image_") && Sprites.contains(address.substr(6));
        });
    }

    // The YAML text by table name, without folder or extension.
    std::map<std::string, std::string> Tables;
    // The sprites that exist, without the "Image_" that their addresses start with.
    std::set<std::string> Sprites;
};

// The expected bytes are spelled out by hand. A table starts with its number of rows, and fields
// follow in a fixed order without names, so a field that moves or drops out shifts what comes
// after it. Lists and maps start with their number of entries.
TEST_F(TableStageTest, WritesEveryRowFieldByFieldInTheGamesFormat) {
    const Bake::BakedTables baked = Bake();
    ASSERT_THAT(baked.Errors, IsEmpty());
    ASSERT_EQ(baked.Tables.size(), 6u);

    // One row; Id 1; Self true; the path; then two lines of content.
    EXPECT_EQ(baked.Tables.at("tbdialogueconfig"),
              Raw({0x01, 0x01, 0x01}) + Text("Chat_Photo") + Raw({0x02}) + Text("Hi!") + Text("See you"));
    // 501 is 0x01F5 and takes two bytes, 0x81 0xF5. The 0x00 after it is Self, which the row
    // leaves out.
    EXPECT_EQ(baked.Tables.at("tbstoryconfig"),
              Raw({0x01, 0x81, 0xF5, 0x00}) + Text("Welcome to the salon.") + Text("Story_BG"));
    EXPECT_EQ(baked.Tables.at("tbactorinfo"), Raw({0x02, 0x01}) + Text("Eager Apprentice") + Raw({0x64, 0x02}) +
                                                  Text("Friendly Stylist") + Raw({0x81, 0x2C}));
    // The last bytes are the stages: two of them, the first with two steps (10 and 11) and the
    // reward 50 (0x32), the second with one step (12) and the reward 300, which is 0x012C and
    // becomes 0x81 0x2C.
    const std::string firstGuest = Raw({0x01, 0x02}) + Text("Spring") + Text("Level_1") + Text("#FF000080") +
                                   Text("g2") + Raw({0x03}) + Text("U1") + Text("Mira") + Raw({0x01, 0x01}) +
                                   Text("Head_1") + Text("Loves roses") +
                                   Raw({0x02, 0x02, 0x0A, 0x0B, 0x32, 0x01, 0x0C, 0x81, 0x2C});
    // Every field left out is zero, false or empty.
    const std::string secondGuest =
        Raw({0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x01, 0x0C, 0x00});
    // In the second guest, twelve zero bytes stand for the fields between Id and FullStepList. One
    // stage with the single step 12 and no reward follows.
    EXPECT_EQ(baked.Tables.at("tbguestinfo"), Raw({0x02}) + firstGuest + secondGuest);
    // Maps keep the order of the file: U2 comes before U1 in UCount, as written, and is not
    // sorted. The price 200 needs two bytes, 0x80 0xC8, as it is above 127.
    const std::string firstProp = Raw({0x0A}) + Text("Line") + Text("Eyeliner") + Text("Icon_Line") +
                                  Text("Testing.BakeTypes.Fsm_Liner") + Raw({0x01}) +
                                  Raw({0x02, 0x00, 0x01, 0x01, 0x00}) + Raw({0x01, 0x01, 0x80, 0xC8}) + Raw({0x01}) +
                                  Raw({0x02}) + Text("U2") + Raw({0x01, 0x01}) + Text("U1") + Raw({0x02, 0x02, 0x09}) +
                                  Raw({0x01}) + Text("g2") + Raw({0x01}) + Raw({0x00, 0x05, 0x01}) + Text("a");
    const std::string& props = baked.Tables.at("tbpropinfo");
    // The first byte counts the three props, and the comparison ends after the first row; the
    // other two rows are not compared.
    EXPECT_EQ(props.substr(0, 1 + firstProp.size()), Raw({0x03}) + firstProp);
    // The items follow as a list of two, each with Id, State and Price. The second gives 0x01,
    // 0x00 for the State left out, and 500 as 0x81 0xF4. The final 0x0F is ResExp.
    EXPECT_EQ(baked.Tables.at("tbroomsinfo"), Raw({0x01, 0x04}) + Text("Sofa") + Text("Seats") +
                                                  Text("Rooms_SofaIcon_") + Text("Rooms_Sofa_") +
                                                  Raw({0x02, 0x00, 0x01, 0x00, 0x01, 0x00, 0x81, 0xF4, 0x0F}));
}

TEST_F(TableStageTest, AnEmptyTableIsOneZeroByte) {
    // The titles keep their rows, because a game without titles is refused. The other tables may
    // be empty.
    for (auto& [name, text] : Tables) text = name == "tbactorinfo" ? text : "# none yet\n[]\n";
    // A file without any content counts as a table without rows, just like a written "[]".
    Tables["tbstoryconfig"] = "";
    const Bake::BakedTables baked = Bake();
    ASSERT_THAT(baked.Errors, IsEmpty());
    EXPECT_EQ(baked.Tables.at("tbguestinfo"), Raw({0x00}));
    EXPECT_EQ(baked.Tables.at("tbstoryconfig"), Raw({0x00}));
}

// Each case makes one change to the valid set and must yield exactly one error, so a change may
// not break a second rule by the way. Where a guest and a prop do not fit together, the line is
// that of the stage in the guest table, such as 15, and not that of the prop.
TEST_F(TableStageTest, RefusesWhatTheGameCannotPlayWithFileLineAndReason) {
    struct Case {
        const char* Table;
        /// Replaced in the table's text, once; or with an empty `From`, the whole text.
        std::string From, To;
        /// "tables/<Table>.yaml:<Line>: ..." contains it.
        int Line;
        // A part of the reason that follows the file and line.
        const char* Says;
        /// A sprite taken away instead, with the text left as it is.
        const char* Gone = "";
    };
    const Case cases[] = {
        // Guests.
        {"tbguestinfo", "- {Id: 2, FullStepList: [{HalfStepList: [12]}]}", "- {Id: 2}", 17, "has no stages"},
        {"tbguestinfo", "{HalfStepList: [12], Reward: 300}", "{Reward: 300}", 16,
         "stage 2 of the guest 1 has no steps"},
        {"tbguestinfo", "[10, 11]", "[10, 13]", 15, "plays the prop 13, which the prop table does not have"},
        {"tbguestinfo", "[10, 11]", "[10, 11, 10]", 15, "plays the class Testing.BakeTypes.Fsm_Liner twice"},
        {"tbguestinfo", "[{HalfStepList: [12]}]}\n",
         "[{HalfStepList: [12]}]}\n- {Id: 0, FullStepList: [{HalfStepList: [12]}]}\n", 18,
         "a guest's Id is 1 or more, not 0"},
        {"tbguestinfo", "NextUnlockId: 2", "NextUnlockId: 5", 2, "runs through consecutive ids"},
        {"tbguestinfo", "- {Id: 2, FullStepList: [{HalfStepList: [12]}]}\n",
         "- {Id: 2, FullStepList: [{HalfStepList: [12]}]}\n- {Id: 2, FullStepList: [{HalfStepList: [12]}]}\n", 18,
         "the Id 2 is taken already, by the row at tables/tbguestinfo.yaml:17"},
        {"tbguestinfo", "- {Id: 2, FullStepList: [{HalfStepList: [12]}]}\n", "", 2,
         "the guest 1 unlocks the guest 2, which the table does not have"},
        {"tbguestinfo", "LevelStory: Level_1", "LevelStory: Level_9", 4, "no sprite 'Image_Level_9' for LevelStory"},
        {"tbguestinfo", "LevelColor: '#FF000080'", "LevelColor: 1,red,0", 5, "not a number"},
        {"tbguestinfo", "GIndex: 3", "GIndex: 4", 15,
         "whose items need sprites that do not exist: Image_g2_4_LineL_0, Image_g2_4_LineR_0, Image_g2_4_LineL_1, "
         "Image_g2_4_LineR_1"},
        {"tbguestinfo", "", "", 15, "whose items need sprites that do not exist: Image_U1_Line_1", "U1_Line_1"},
        {"tbguestinfo", "DialogueMain: true", "DialogueMain: often", 11, "DialogueMain is true or false"},
        {"tbguestinfo", "Desc: Loves roses", "Mood: calm", 13, "a guest has no field 'Mood'"},
        {"tbguestinfo", "Level: 1", "Level: 1.5", 10, "Level is a whole number"},
        // The first guest in play is where the game starts, with the feature GuestOlder or without.
        {"tbguestinfo", "", "- {Id: 1, GGroup: g8, FullStepList: [{HalfStepList: [12]}]}\n", 1,
         "without the feature GuestOlder no guest is in play: it leaves out the group 'g8'"},
        {"tbguestinfo", "", "# Guests.\n- {Id: 1, FullStepList: [{HalfStepList: [12]}]}\n", 2,
         "with the feature GuestOlder no guest is in play"},
        // Props.
        {"tbpropinfo", "Testing.BakeTypes.Fsm_Liner", "Testing.BakeTypes.Fsm_Eraser", 5,
         "there is no class 'Testing.BakeTypes.Fsm_Eraser'"},
        {"tbpropinfo", "Testing.BakeTypes.Fsm_Liner", "Fsm_Liner", 5, "a class is named in full"},
        {"tbpropinfo", "Icon: Icon_Line", "Icon: Icon_Pen", 4, "no sprite 'Image_Icon_Pen' for Icon"},
        {"tbpropinfo", "  Icon: Icon_Line\n", "", 1, "the prop 10 has no Icon"},
        {"tbpropinfo", "Desc: Eyeliner", "Name: Eyeliner", 3, "the field 'Name' is given twice"},
        {"tbpropinfo", "{0: true, 1: false}", "{0: false, 1: false}", 7, "the prop 10 has no free item"},
        {"tbpropinfo", "{0: true, 1: false}", "{0: true, 2: false}", 7, "its entry 1 is the item 2"},
        {"tbpropinfo", "{0: true, 1: false}", "{0: true, 0: false}", 7, "Unlock: the key 0 is given twice"},
        {"tbpropinfo", "Price: {1: 200}", "Price: {2: 200}", 8, "prices the item 2, which has no unlock flag"},
        {"tbpropinfo", "U2: [1]", "U2: [3]", 10, "shows 3 items to the group 'U2', and Unlock flags 2"},
        {"tbpropinfo", "U2: [1]", "U2: []", 10, "gives the group 'U2' no number of items"},
        {"tbpropinfo", "- Id: 10\n", "- Id: ten\n", 1, "Id is a whole number"},
        {"tbpropinfo", "Path: [a]", "Path: a", 14, "Path is a list"},
        // Rooms.
        {"tbroomsinfo", "{Id: 1, Price: 500}", "{Id: 2, Price: 500}", 8,
         "items are numbered 0, 1, 2 … in order, and the item at position 1 has the Id 2"},
        {"tbroomsinfo", "ItemPrefix: Rooms_Sofa_", "ItemPrefix: Rooms_Chair_", 1,
         "the room 4 needs sprites that do not exist: Image_Rooms_Chair_0, Image_Rooms_Chair_1"},
        // Titles.
        {"tbactorinfo", "ReqExp: 300", "ReqExp: 0", 2, "the title 'Friendly Stylist' needs a positive ReqExp"},
        {"tbactorinfo", "Level: 2", "Level: 3", 2, "so it is 2"},
        {"tbactorinfo", "Level: 2, ", "", 2, "a title needs its Level"},
        {"tbactorinfo", "", "# None yet.\n[]\n", 2, "there are no titles"},
        {"tbactorinfo", "", "", 1, "there are no titles"},
        // Chats and stories.
        {"tbdialogueconfig", "Id: 1", "Id: 3", 1, "belongs to the guest 3, which the guest table does not have"},
        {"tbdialogueconfig", "Path: Chat_Photo", "Path: Chat_Selfie", 1, "no sprite 'Image_Chat_Selfie' for Path"},
        {"tbstoryconfig", "Background: Story_BG", "Background: Story_Night", 1, "no sprite 'Image_Story_Night'"},
        {"tbstoryconfig", "", "Id: 1", 1, "a table is a list of rows"},
    };
    for (const Case& c : cases) {
        // Copies of both, because the cases share one fixture and each must start from the valid
        // set.
        const std::string before = Tables[c.Table];
        const std::set<std::string> sprites = Sprites;
        // A reference into the map, so that the edit reaches what Bake() reads.
        std::string& text = Tables[c.Table];
        // Gone has to be asked first: such a case leaves From empty as well, and the next branch
        // would then replace the text with nothing.
        if (*c.Gone) {
            Sprites.erase(c.Gone);
        } else if (c.From.empty()) {
            text = c.To;
        } else {
            // Finds the first occurrence, so From has to be long enough to hit the intended place.
            const auto at = text.find(c.From);
            // Stops the test when the tables above were edited and a case no longer matches them;
            // replace() would throw for npos.
            ASSERT_NE(at, std::string::npos) << c.From;
            text.replace(at, c.From.size(), c.To);
        }
        const Bake::BakedTables baked = Bake();
        EXPECT_THAT(baked.Errors,
                    ElementsAre(::testing::AllOf(
                        ::testing::StartsWith(fmt::format("tables/{}.yaml:{}: ", c.Table, c.Line)), HasSubstr(c.Says))))
            << c.To;
        // One error holds back all six tables, not just the one at fault.
        EXPECT_THAT(baked.Tables, IsEmpty());
        // Reached after failed expectations too, since those do not end the test, so a failing
        // case does not spoil the next.
        text = before;
        Sprites = sprites;
    }
}

TEST_F(TableStageTest, NeedsEachOfTheSixTablesOnce) {
    Tables.erase("tbroomsinfo");
    Tables["tbshop"] = "[]";
    // ElementsAre compares in order: the unknown table is reported first, then the missing one,
    // under the path where it would have been.
    EXPECT_THAT(Bake().Errors, ElementsAre(HasSubstr("tables/tbshop.yaml: 'tbshop' is not a table of the game"),
                                           HasSubstr("tables/tbroomsinfo.yaml: the table is missing")));
}

TEST_F(TableStageTest, StepsWithoutAnItemListNeedNoIcons) {
    // Fsm_Swab (prop 12) declares no item list, so guest 2 (no icon group) needs no "Swab_0"; Fsm_Wash declares
    // nothing, so guest 1 needs its icon.
    Sprites.erase("U1_Wash_0");
    // Both guests play the prop 12, so the absence of a second error shows that neither needs an
    // icon for it.
    EXPECT_THAT(Bake().Errors, ElementsAre(HasSubstr("plays the prop 11 (Wash), whose items need sprites that do "
                                                     "not exist: Image_U1_Wash_0")));
}

class TableBakeTest : public BakeFixture {
protected:
    // No panels: no type derives from it.
    TableBakeTest() { Options.PanelBase = "Testing.BakeTypes.Dipper"; }
};

TEST_F(TableBakeTest, BakesTablesIntoLooseBytesAndChecksThemAgainstTheArtAtEveryBake) {
    // The file's name becomes the sprite Image_Story_BG. The rectangle is there because a drawing
    // that shows nothing is refused by RenderSvg.
    Write("art/Story_BG.svg",
          "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 10 10'><rect width='10' "
          "height='10'/></svg>");
    // No table may be missing, so each gets an empty list first. The two that matter here are then
    // written again with rows: one title, which is required, and the story that uses the sprite.
    for (std::string_view name : Bake::TableNames()) Write(fmt::format("tables/{}.yaml", name), "[]\n");
    Write("tables/tbactorinfo.yaml", "- {Level: 1, Title: Apprentice, ReqExp: 10}\n");
    Write("tables/tbstoryconfig.yaml", "- {Id: 1, Self: true, Content: Hello, Background: Story_BG}\n");
    const Bake::Report first = BakeInto();
    ASSERT_THAT(first.Errors, IsEmpty());
    // One row, the Id 1 and Self as true, then the two texts.
    EXPECT_EQ(Read("loose/tbstoryconfig.bytes"), Raw({0x01, 0x01, 0x01}) + Text("Hello") + Text("Story_BG"));
    EXPECT_EQ(Read("loose/tbguestinfo.bytes"), Raw({0x00}));

    // The tables stay as they are between the two bakes. Skipping the check for unchanged tables
    // would miss the lost sprite.
    Remove("art/Story_BG.svg");
    const Bake::Report second = BakeInto();
    EXPECT_THAT(second.Errors,
                ElementsAre("tables/tbstoryconfig.yaml:1: there is no sprite 'Image_Story_BG' for Background"));
}

}  // namespace
}  // namespace Testing
