// The accessories as the player taps them: one item a group, a second tap takes it off, even while it loads; the
// step is done three seconds in; coming back, the list shows what she wears; and a saved item that the list no longer
// has is left off.
#include <gtest/gtest.h>

#include "game/steps/styling/StylingPlay.h"
#include "game/visit/VisitFixture.h"

namespace Testing {
namespace {

class FacePartTest : public VisitFixture {
public:
    using VisitFixture::Guest;
    using VisitFixture::Screen;
    using VisitFixture::StepUntil;

    /// The accessories open the visit; a filler follows in their stage, with back into them.
    void Start() {
        SetGuest(
            {{{Engine::Types::Find("Code.Fsm_FacePart"), false, {}, StylingPlay::AccessoryGroups}, {Work<1>(), true}},
             {{Work<2>()}}});
        StartAndFly();
    }

    void FinishFiller() { StepSeconds(1 + WorkStep<1>::WorkTime + 0.2f); }
    void WaitForList() {
        ASSERT_TRUE(StepUntil([&] { return Screen().Strategy != nullptr; }, 3));
    }

    Code::Fsm_FacePart& Node() const { return NodeAs<Code::Fsm_FacePart>(0, 0); }
    std::string Look() { return StylingPlay::AccessoriesLook(*this); }
};

TEST_F(FacePartTest, ATapPutsOnAnotherReplacesASecondTakesOffAndGroupsGoTogether) {
    Start();
    WaitForList();
    Screen().Tap(0);
    Step(3);
    EXPECT_EQ(Look(), "Image_g1_Earrings_0 - - - -");
    Screen().Tap(1);
    Step(3);
    EXPECT_EQ(Look(), "Image_g1_Earrings_1 - - - -");
    Screen().Tap(1);
    Step(3);
    EXPECT_EQ(Look(), "- - - - -");

    // Three groups in one go, and one more over the last.
    Screen().Tap(5);
    Screen().Tap(9);
    Screen().Tap(15);
    Screen().Tap(14);
    Step(3);
    EXPECT_EQ(Look(), "- Image_g1_FaceDraw_1 Image_g1_Necklace_2 - Image_g1_Addition_0");
    ASSERT_TRUE(StepUntil([&] { return !Screen().Offered.empty(); }, 3)) << "done three seconds in";
    Screen().Next();
    EXPECT_EQ(Progress().multiRecord.at(Node().ID()), (std::map<int, int>{{1, 5}, {2, 9}, {4, 14}}));
}

TEST_F(FacePartTest, ASecondTapWhileItLoadsLeavesItOffAndANewerPickOfTheGroupWins) {
    Start();
    WaitForList();
    Screen().Tap(8);
    Screen().Tap(8);
    Screen().Tap(2);
    Screen().Tap(3);
    StepSeconds(1);
    EXPECT_EQ(Look(), "Image_g1_Earrings_3 - - - -");
    EXPECT_EQ(Node().Worn(), (std::map<int, int>{{0, 3}}));
    EXPECT_EQ(Screen().Strategy->Multiple_Index(), Node().Worn()) << "the list shows what she wears";
}

TEST_F(FacePartTest, ComingBackTheListShowsWhatSheWearsAndASavedItemTheListLacksIsLeftOff) {
    Start();
    WaitForList();
    Screen().Tap(2);
    Screen().Tap(12);
    ASSERT_TRUE(StepUntil([&] { return !Screen().Offered.empty(); }, 4));
    Screen().Next();
    FinishFiller();
    Screen().Back();
    WaitForList();
    EXPECT_EQ(Screen().Strategy->Multiple_Index(), (std::map<int, int>{{0, 2}, {3, 12}}));
    Screen().Tap(12);  // takes the flower crown off, as the list shows it on
    Step(2);
    EXPECT_EQ(Look(), "Image_g1_Earrings_2 - - - -");
    ASSERT_TRUE(StepUntil([&] { return !Screen().Offered.empty(); }, 4));
    Screen().Next();

    // A save that names an item beyond the list, and one under another group's number.
    Progress().multiRecord[Node().ID()] = {{0, 1}, {2, 40}, {3, 5}};
    QuitAndResume();
    StepSeconds(1);
    EXPECT_EQ(Look(), "Image_g1_Earrings_1 - - - -");
    Screen().Back();
    WaitForList();
    EXPECT_EQ(Screen().Strategy->Multiple_Index(), (std::map<int, int>{{0, 1}}));
    ASSERT_TRUE(StepUntil([&] { return !Screen().Offered.empty(); }, 4));
    Screen().Next();
    EXPECT_EQ(Progress().multiRecord.at(Node().ID()), (std::map<int, int>{{0, 1}}));
}

}  // namespace
}  // namespace Testing
