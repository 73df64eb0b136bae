/*
 * Plays stories built from table rows and checks how their lines type, wait, change by taps and
 * end. A test fills the rows, starts the game, asks the story manager through Play() and then
 * steps time or taps while it reads the panel's stage. A line goes from loading its picture, if it
 * names one, through typing to waiting, and after the last line the story is over. Two things are
 * watched throughout: the end callback runs once at most, and typing sounds are given back.
 */
#include <functional>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "game/managers/GameStoryManager.h"
#include "game/screens/TalkFixture.h"
#include "game/screens/UIDialogue.h"
#include "game/screens/UIStory.h"

namespace Testing {
namespace {

using Code::UIStory;
using Stage = Code::UIStory::Stage;

class UIStoryTest : public TalkFixture {
protected:
    // Rows with the same story number are the lines of one story, in the order given. The self
    // flag marks the player's own line; without it the guest speaks.
    static Code::StoryConfig Said(int story, bool self, std::string content, std::string background = "") {
        return {.Id = story, .Self = self, .Content = std::move(content), .Background = std::move(background)};
    }

    /// Asks the story gate for the story; its answer, once it has given one.
    std::optional<bool> Play(int story) {
        // Empty means no answer yet, which is different from a refusal; a test that compares with
        // true or false fails on it.
        std::optional<bool> answer;
        Run([&answer, story, this]() -> Engine::Task<> {
            answer = co_await Code::GameStoryManager::Instance().StoryAble(story, [this] { ++Ended; });
        });
        // EXPECT and not ASSERT, because ASSERT can't be used in a function that returns a value.
        EXPECT_TRUE(StepUntil([&answer] { return answer.has_value(); }, 2));
        return answer;
    }

    // Empty when no story panel is active, which is how the tests see that it has closed.
    static Engine::Ref<UIStory> Story() {
        Engine::Ref<UIStory> story;
        Panels().TryGetActivatePanel(story);
        return story;
    }
    static std::string Typed(const UIStory& story) { return TextOf(story, "WhiteBoard/T_Content/Tmp_Content"); }
    void TapTheStory(const UIStory& story) { TapOn(*story.GetObject().Find("BlackBoard")); }

    // How often the end callback has run, over all the stories of a test.
    int Ended = 0;
};

TEST_F(UIStoryTest, ALineTypesAtItsPaceAndStaysThreeSecondsAndTwoTapsSkipToTheNextLine) {
    const std::string first(100, 'a');
    FixtureTables rows;
    rows.Stories = {Said(1002, true, first), Said(1002, true, "The second line"), Said(1002, false, "The third")};
    Start(rows);
    ASSERT_EQ(Play(1002), true);
    const Engine::Ref<UIStory> story = Story();
    ASSERT_TRUE(story);

    // A hundred characters at 0.03 s take 3 s: about 95 are there after 2.85 s, and the line is
    // whole at 3.05 s.
    StepSeconds(2.85f);
    EXPECT_LT(Typed(*story).size(), first.size()) << "0.03 s a character";
    EXPECT_TRUE(IsTypingHeard());
    StepSeconds(0.2f);
    EXPECT_EQ(Typed(*story), first);
    EXPECT_FALSE(IsTypingHeard()) << "the sound ends with the typing";
    // Now 5.75 s in. The line was whole at 3 s and stays until 6 s, so the next 0.4 s lead into
    // the second line.
    StepSeconds(2.7f);
    EXPECT_EQ(Typed(*story), first) << "a typed line stays 3 s";
    StepSeconds(0.4f);
    EXPECT_EQ(story->CurrentStage(), Stage::Typing);
    // The index counts the lines begun, so it is 2 during the second line.
    EXPECT_EQ(story->CurContentIndex(), 2);

    TapTheStory(*story);
    EXPECT_EQ(Typed(*story), "The second line") << "the first tap shows the line whole";
    EXPECT_EQ(story->CurrentStage(), Stage::Waiting);
    TapTheStory(*story);
    EXPECT_EQ(story->CurContentIndex(), 3) << "the second goes on at once";
    EXPECT_EQ(story->CurrentStage(), Stage::Typing);

    EXPECT_EQ(Ended, 0);
    // The nine characters of the last line take 0.27 s and then stay 3 s, which fits well into the
    // 5 s allowed.
    ASSERT_TRUE(StepUntil([&] { return Ended > 0; }, 5));
    StepSeconds(0.3f);
    EXPECT_EQ(Ended, 1);
    EXPECT_FALSE(Story()) << "the panel closed";
    // False means the story no longer waits to be played, and the manager then refuses to play it
    // again.
    EXPECT_FALSE(Code::GameStoryManager::Instance().GameStoryData().WaitTriggers.at(1002));
    EXPECT_EQ(Play(1002), false) << "a story plays once";
    EXPECT_EQ(TypingSourcesOut(), 0);
}

TEST_F(UIStoryTest, AStoryOfOnePlayersLineShowsHerAloneOverNoPicture) {
    FixtureTables rows;
    rows.Stories = {Said(5, true, "Only me")};
    Start(rows);
    ASSERT_EQ(Play(5), true);
    const Engine::Ref<UIStory> story = Story();
    StepSeconds(0.3f);
    EXPECT_TRUE(IsShown(*story, "WhiteBoard/Img_Player"));
    EXPECT_TRUE(IsShown(*story, "WhiteBoard/T_Content/BG_Player"));
    EXPECT_EQ(TextOf(*story, "WhiteBoard/T_Content/BG_Player/Tmp_Name_Player"), "Veylin");
    EXPECT_FALSE(IsShown(*story, "WhiteBoard/Raw_Guest"));
    EXPECT_FALSE(IsShown(*story, "WhiteBoard/T_Content/BG_Guest"));
    const auto guest = story->GetObject().Find("WhiteBoard/Raw_Guest")->GetComponent<Engine::RawImage>();
    EXPECT_FALSE(guest->GetTexture()) << "the guest's portrait is never set";
    const auto picture = story->GetObject().Find("BlackBoard/Img_BG")->GetComponent<Engine::Image>();
    EXPECT_EQ(picture->GetColor().a, 0) << "a first line without a picture leaves the backdrop bare";
    EXPECT_FALSE(picture->GetSprite());
}

TEST_F(UIStoryTest, ATapWhileALinesPictureLoadsIsIgnored) {
    FixtureTables rows;
    rows.Stories = {Said(3, true, "First"), Said(3, false, "Second", "LoadingBackground"), Said(3, true, "Third")};
    Start(rows);
    ASSERT_EQ(Play(3), true);
    const Engine::Ref<UIStory> story = Story();
    StepSeconds(0.5f);
    // Five characters are typed after 0.15 s, so half a second in, the first line is waiting and
    // the next tap moves on to the second.
    ASSERT_EQ(story->CurrentStage(), Stage::Waiting);
    // Taps as quick as the load: within its frame.
    story->OnClickBtn_BlackBoard();
    ASSERT_EQ(story->CurrentStage(), Stage::Loading);
    // Without the guard on loading, these would start further lines while the second is not yet
    // up, with a typing sound for each.
    story->OnClickBtn_BlackBoard();
    story->OnClickBtn_BlackBoard();
    ASSERT_TRUE(StepUntil([&] { return story->CurrentStage() != Stage::Loading; }, 2));
    EXPECT_EQ(story->CurContentIndex(), 2) << "the taps did not start the third line";
    EXPECT_EQ(TypingSourcesOut(), 1) << "one line types, with one sound";
    const auto picture = story->GetObject().Find("BlackBoard/Img_BG")->GetComponent<Engine::Image>();
    EXPECT_TRUE(picture->GetSprite());
    EXPECT_EQ(picture->GetColor().a, 1);
    // The second and third lines still need about 6.3 s, typing and waiting together.
    ASSERT_TRUE(StepUntil([&] { return Ended > 0; }, 10));
    EXPECT_EQ(TypingSourcesOut(), 0);
    EXPECT_FALSE(IsTypingHeard());
}

TEST_F(UIStoryTest, TapsAfterTheLastLineWhileThePanelHidesNeitherPopAgainNorEndTwice) {
    FixtureTables rows;
    rows.Stories = {Said(4, true, "Bye")};
    rows.Dialogues = {Line(1, false, {"Hello"})};
    Start(rows);
    // Gives a second pop something to remove: if the story popped twice, this panel would go as
    // well.
    ASSERT_TRUE(Push<Code::UIDialogue>()) << "a panel under the story";
    ASSERT_EQ(Play(4), true);
    const Engine::Ref<UIStory> story = Story();
    StepSeconds(0.3f);
    // The three characters are typed by now, so this tap already ends the story, and the one after
    // it meets a panel that is on its way out.
    TapTheStory(*story);
    TapTheStory(*story);
    EXPECT_EQ(Ended, 1);
    EXPECT_EQ(story->CurrentStage(), Stage::Over);
    TapTheStory(*story);
    story->OnClickBtn_BlackBoard();
    // Ending it directly must be harmless as well, since the story is already over.
    story->StoryOver();
    StepSeconds(0.5f);
    EXPECT_EQ(Ended, 1);
    Engine::Ref<Code::UIDialogue> below;
    EXPECT_TRUE(Panels().TryGetActivatePanel(below)) << "the panel below stays";
}

TEST_F(UIStoryTest, AStoryClosedWhileItTypesStopsGivesItsSoundBackAndStaysPending) {
    FixtureTables rows;
    rows.Stories = {Said(2, false, std::string(80, 'b')), Said(2, true, "More")};
    Start(rows);
    ASSERT_EQ(Play(2), true);
    // Eighty characters take 2.4 s, so after one second the line is still typing and holds its
    // sound.
    StepSeconds(1);
    ASSERT_EQ(TypingSourcesOut(), 1);
    // Closes the panel from outside, without going through the end of the story, so the typing has
    // to be stopped by the closing itself.
    Panels().PopAll();
    StepSeconds(0.5f);
    EXPECT_EQ(TypingSourcesOut(), 0);
    EXPECT_FALSE(IsTypingHeard());
    StepSeconds(6);
    EXPECT_EQ(Ended, 0);
    // Still waiting to be played, as the story was cut off before its end.
    EXPECT_TRUE(Code::GameStoryManager::Instance().GameStoryData().WaitTriggers.at(2));
}

}  // namespace
}  // namespace Testing
