/*
 * Plays a phone chat from scripted rows and checks what it shows, when it types and what its start
 * button triggers. A test loads the rows with Start before the chat is opened, so the panel finds
 * its guest and lines ready. Time is then stepped to points a little beside the chat's own
 * durations, which makes the checks depend on those constants. Messages are compared as short
 * strings that carry the side, the text or the mark of a picture.
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/data/GameDataManager.h"
#include "game/screens/TalkFixture.h"
#include "game/screens/UIDialogue.h"

namespace Testing {
namespace {

using Code::UIDialogue;
using Code::UIDialogueMessage;

class UIDialogueTest : public TalkFixture {
protected:
    /// The show animation and the pause before the first message.
    static constexpr float Opening = 0.5f + UIDialogue::StartDelay;

    /// The messages as "<L|R> <text>", or "<L|R> picture".
    static std::vector<std::string> Shown(const UIDialogue& chat) {
        std::vector<std::string> shown;
        for (const auto& message : chat.ActiveMessages()) {
            const std::string side = message->IsSelf() ? "R " : "L ";
            shown.push_back(side + (message->IsPicture() ? "picture" : message->Message()->Text()));
        }
        return shown;
    }
    // Needs at least one message, since back() on an empty list is undefined. A new message moves
    // the end, so the result is fetched again for each one.
    static const UIDialogueMessage& Last(const UIDialogue& chat) { return *chat.ActiveMessages().back(); }
};

TEST_F(UIDialogueTest, AChosenReplyIsTypedOnTheRightAndChoosesTheGuestsAnswers) {
    FixtureTables rows;
    // The chosen index carries over to the guest's rows: reply 1, "Hello there", makes {"One",
    // "Two"} give "Two", while {"Look"} has no index 1 and still gives "Look". A row with text and
    // picture makes two messages and a row without text makes one, so these six rows end as seven
    // messages.
    rows.Dialogues = {Line(1, false, {"Hello"}),
                      Line(1, true, {"Yes", "Hello there"}),
                      Line(1, false, {"One", "Two"}),
                      Line(1, false, {"Look"}, "ChatAvatarDisc"),
                      Line(1, false, {}, "ChatAvatarDisc"),
                      Line(1, true, {"Bye"})};
    Start(rows);
    const Engine::Ref<UIDialogue> chat = Push<UIDialogue>();
    ASSERT_TRUE(chat);
    // Lands just after the first message is typed and before the replies have faded in, which is
    // when they must not yet count as open.
    StepSeconds(Opening + UIDialogueMessage::TypingTime + 0.1f);
    EXPECT_EQ(Shown(*chat), std::vector<std::string>{"L Hello"});
    EXPECT_FALSE(chat->AreOptionsOpen()) << "the replies fade in first";
    StepSeconds(UIDialogue::OptionsFadeTime + 0.05f);
    ASSERT_TRUE(chat->AreOptionsOpen());
    ASSERT_EQ(chat->ActiveOptions().size(), 2u);
    EXPECT_EQ(chat->ActiveOptions()[1]->Message()->Text(), "Hello there");

    TapOn(chat->ActiveOptions()[1]->GetObject());
    EXPECT_FALSE(chat->AreOptionsOpen());
    EXPECT_EQ(chat->OptionIndex(), 1);
    ASSERT_TRUE(StepUntil([&] { return chat->EnterGameButton()->GetObject().IsActiveSelf(); }, 15));
    EXPECT_EQ(Shown(*chat), (std::vector<std::string>{"L Hello", "R Hello there", "L Two", "L Look", "L picture",
                                                      "L picture", "R Bye"}))
        << "the choice holds while a row has its text, a picture follows its row's text, and a single reply of "
           "the player's is typed without buttons";

    TapOn(chat->EnterGameButton()->GetObject());
    // The handler is called directly as well, so a second request arrives whatever the button does
    // with taps by then.
    chat->OnClickBtn_EnterGame();
    Step();
    EXPECT_EQ(SceneChanges, std::vector<std::string>{"Main 1"}) << "one visit for two taps";
}

TEST_F(UIDialogueTest, TypingTakesTwoSecondsForAShortTextAndForALongOneAndPlaysItsSoundMeanwhile) {
    const std::string longText(120, 'a');
    FixtureTables rows;
    rows.Dialogues = {Line(1, false, {"Hi"}), Line(1, false, {longText})};
    Start(rows);
    const Engine::Ref<UIDialogue> chat = Push<UIDialogue>();
    StepSeconds(Opening);
    // Each pass covers one message: the checks fall 0.1 s into the typing, 0.2 s before its end
    // and at its end. The same times for 2 and for 120 characters show that the duration does not
    // depend on the length.
    for (const std::string& text : {std::string("Hi"), longText}) {
        StepSeconds(0.1f);
        EXPECT_TRUE(IsTypingHeard());
        EXPECT_EQ(TypingSourcesOut(), 1);
        // Fetched after the first 0.1 s, when the message being typed is the last one.
        const UIDialogueMessage& message = Last(*chat);
        StepSeconds(UIDialogueMessage::TypingTime - 0.3f);
        EXPECT_LT(message.Message()->Text().size(), text.size()) << text.size() << " characters";
        StepSeconds(0.2f);
        EXPECT_EQ(message.Message()->Text(), text);
    }
    StepSeconds(0.1f);
    EXPECT_EQ(TypingSourcesOut(), 0) << "each typing gives its source back";
    EXPECT_FALSE(IsTypingHeard());
}

TEST_F(UIDialogueTest, EachChatStartsAfreshWhateverTheGuestBeforeAnswered) {
    FixtureTables rows;
    rows.Guests = {Guest(1, 2), Guest(2, 0)};
    // The player picks reply 1 with guest 1; were that index kept, guest 2's row would show
    // "Second" instead of "First".
    rows.Dialogues = {Line(1, false, {"Hello"}), Line(1, true, {"A", "B"}), Line(2, false, {"First", "Second"})};
    Start(rows);
    Engine::Ref<UIDialogue> chat = Push<UIDialogue>();
    StepSeconds(Opening + UIDialogueMessage::TypingTime + UIDialogue::OptionsFadeTime + 0.2f);
    TapOn(chat->ActiveOptions().at(1)->GetObject());
    ASSERT_TRUE(StepUntil([&] { return chat->EnterGameButton()->GetObject().IsActiveSelf(); }, 5));
    TapOn(chat->EnterGameButton()->GetObject());
    StepSeconds(0.3f);

    Code::GameDataManager::Instance().GameData().UnlockCharactersID.push_back(2);
    chat = Push<UIDialogue>();
    ASSERT_TRUE(chat);
    EXPECT_EQ(chat->CharacterID(), 2);
    StepSeconds(Opening + UIDialogueMessage::TypingTime + 0.1f);
    EXPECT_EQ(Shown(*chat), std::vector<std::string>{"L First"});
}

TEST_F(UIDialogueTest, AChatClosedWhileItTypesStopsAndGivesItsSoundBack) {
    FixtureTables rows;
    rows.Dialogues = {Line(1, false, {"A rather long first line of the chat"}), Line(1, false, {"And more"})};
    Start(rows);
    const Engine::Ref<UIDialogue> chat = Push<UIDialogue>();
    StepSeconds(Opening + 1);
    ASSERT_EQ(TypingSourcesOut(), 1);
    const std::string typed = Last(*chat).Message()->Text();
    Panels().PopAll();
    StepSeconds(0.4f);
    EXPECT_EQ(TypingSourcesOut(), 0);
    EXPECT_FALSE(IsTypingHeard());
    // Leaves time for the second row to start typing if the chat's sequence had outlived the
    // panel.
    StepSeconds(3);
    EXPECT_TRUE(chat->ActiveMessages().empty()) << "the messages went back with the hide";
    EXPECT_EQ(TypingSourcesOut(), 0) << "the chat did not go on behind its back";
}

TEST_F(UIDialogueTest, AFirstVisitWithoutASalonTalkOpensThePhoneChat) {
    FixtureTables rows;
    rows.Dialogues = {Line(1, false, {"Hello"})};
    Start(rows);
    Code::GameDataManager::Instance().PlayMax();
    ASSERT_TRUE(StepUntil(
        [] {
            Engine::Ref<UIDialogue> chat;
            return Panels().TryGetActivatePanel(chat);
        },
        2));
    EXPECT_TRUE(SceneChanges.empty()) << "the chat's start button starts the visit";
}

}  // namespace
}  // namespace Testing
