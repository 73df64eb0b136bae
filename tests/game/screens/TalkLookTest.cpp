/*
 * Plays a story, a phone chat and a salon talk from the shipped tables, once for each screen size
 * given at the end, and saves pictures along the way. Every test begins with StartGame, which
 * feeds the tables to the data hub, starts the managers and waits until the first guest's portrait
 * and head have been drawn. A test then triggers its panel the way the game does, through a
 * manager or an event, fetches it with Shown and moves on by waiting for the panel's state rather
 * than for a fixed time. Fixed pauses remain only where an animation should settle before a
 * picture.
 */
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "core/resources/ResManager.h"
#include "core/storage/StorageManager.h"
#include "engine/base/Asset.h"
#include "engine/base/Time.h"
#include "engine/graphics/PixelTexture.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "game/config/ConstantPool.h"
#include "game/config/UserEventDefine.h"
#include "game/data/GameDataManager.h"
#include "game/managers/EffectManager.h"
#include "game/managers/GameModelManager.h"
#include "game/managers/GameSceneController.h"
#include "game/managers/GameStoryManager.h"
#include "game/managers/InputManager.h"
#include "game/screens/ScreensFixture.h"
#include "game/screens/UIDialogue.h"
#include "game/screens/UIDialogueMain.h"
#include "game/screens/UIGame.h"
#include "game/screens/UIStory.h"
#include "game/visit/GameController.h"

namespace Testing {
namespace {

using Engine::Color32;
using Engine::Vec2;

/// The chat, the stories and the salon talk as the player sees them, on the shipped tables, on a phone of each
/// shape; kept as pictures and checked at a few telling points.
class TalkLookTest : public ScreensFixture, public ::testing::WithParamInterface<Engine::Vec2i> {
protected:
    // GetParam is already usable in the constructor of a parameterised test, and the size is thus
    // in place before SetUp runs.
    TalkLookTest() { ScreenSize = GetParam(); }

    /// The managers over the shipped tables, which `change` may rewrite first, and the first guest's pictures.
    void StartGame(const std::function<void(std::vector<Code::GuestInfoPtr>&, std::vector<Code::DialogueConfigPtr>&)>&
                       change = nullptr) {
        Core::StorageManager::Instance();
        StartAudio();
        Core::ResManager& resources = Core::ResManager::Instance();
        // The tables ask this loader for each of their files by name; it answers with the text
        // asset's content wrapped in a ByteBuf. Loading is synchronous, so all rows are there when
        // the constructor returns.
        Code::Tables shipped([&resources](const std::string& fileName) {
            const auto asset = resources.SyncLoadAsset<Engine::TextAsset>(fileName);
            return Code::ByteBuf(asset->Content);
        });
        // These are copies of the lists, so `change` may add, drop or swap entries freely. The
        // entries are shared pointers to the shipped rows, so a changed row should be a new object
        // put in the old one's place, as the salon talk does with its guest.
        std::vector<Code::GuestInfoPtr> guests = shipped.TbGuestInfo().DataList();
        std::vector<Code::DialogueConfigPtr> dialogues = shipped.TbDialogueConfig().DataList();
        if (change) change(guests, dialogues);
        // Rebuilt from the two lists that may have been changed and from the other four tables as
        // shipped. The hub gets its tables before the story gate and the other managers are
        // started.
        Code::GameDataManager::Instance().SetUp(Code::Tables(
            Code::TbDialogueConfig(dialogues), Code::TbStoryConfig(shipped.TbStoryConfig().DataList()),
            Code::TbActorInfo(shipped.TbActorInfo().DataList()), Code::TbGuestInfo(guests),
            Code::TbPropInfo(shipped.TbPropInfo().DataList()), Code::TbRoomsInfo(shipped.TbRoomsInfo().DataList())));
        Code::GameStoryManager::Instance().Init();
        Code::GameSceneController::Instance().Init();
        Code::InputManager::Instance().Init();
        Code::EffectManager::Instance().Init();
        Code::GameModelManager& models = Code::GameModelManager::Instance();
        models.Init();
        models.UpdateGuest(1);
        models.GetGuestHead(1);
        // The portrait and the head are drawn off screen, one after the other.
        const auto isIdle = [](const Engine::Ref<Engine::Camera>& camera) {
            return !camera->GetObject().IsActiveSelf() && camera->GetObject().ChildCount() == 0;
        };
        // A camera that has not begun to draw can look just as idle as one that has finished, so
        // idleness counts only after frame 5. The heads camera must also have let go of its target
        // texture.
        const auto isDone = [&] {
            return Engine::Time::Frame() > 5 && isIdle(models.GuestCamera()) && isIdle(models.HeadsCamera()) &&
                   !models.HeadsCamera()->TargetTexture();
        };
        // The limit is 20 seconds of real time, not of game time, and each round sleeps for a
        // millisecond, which leaves other threads room to work. The condition is tested once more
        // after the loop, so running out of time fails the test instead of passing unnoticed.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!isDone() && std::chrono::steady_clock::now() < end) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(isDone()) << "the first guest's portrait and head are drawn";
    }

    // Keeps the two runs from writing over each other's pictures: "Chat_Start" stays as it is at a
    // height of 1280 and becomes "Chat_Start_Tall" at 1600.
    std::string Named(const std::string& name) const { return name + (ScreenSize.y > 1280 ? "_Tall" : ""); }
    static Color32 At(const Engine::PixelTexture& picture, Vec2 point) {
        return picture.GetPixel(static_cast<int>(point.x), static_cast<int>(point.y));
    }
    static bool IsCream(Color32 c) { return c.r > 235 && c.g > 220 && c.b > 210; }

    // Gives an empty Ref when no panel of type P is active, so the tests can poll it with a cast
    // to bool.
    template <class P>
    static Engine::Ref<P> Shown() {
        Engine::Ref<P> panel;
        Panels().TryGetActivatePanel(panel);
        return panel;
    }
};

TEST_P(TalkLookTest, AStoryLineOfThePlayerAndOneOfTheGuest) {
    StartGame();
    std::optional<bool> played;
    Run([&played]() -> Engine::Task<> { played = co_await Code::GameStoryManager::Instance().StoryAble(2, nullptr); });
    // The optional separates "not finished yet" from "finished with false": the wait ends on
    // either result, and the next line then demands true.
    ASSERT_TRUE(StepUntil([&] { return played.has_value(); }, 3));
    ASSERT_TRUE(*played);
    const Engine::Ref<Code::UIStory> story = Shown<Code::UIStory>();
    ASSERT_TRUE(StepUntil([&] { return story->CurrentStage() == Code::UIStory::Stage::Waiting; }, 5));
    const auto player = Shoot(Named("Story_Player"));
    // The sample point is taken from the content box itself and not from fixed numbers, so it
    // holds on both screen shapes.
    const Vec2 box = ScreenPoint(*story->GetObject().Find("WhiteBoard/T_Content"));
    EXPECT_TRUE(IsCream(At(*player, box)));

    // Calls the click handler directly instead of tapping. The wait that follows is for the same
    // Waiting stage, this time reached by the guest's line.
    story->OnClickBtn_BlackBoard();
    ASSERT_TRUE(StepUntil([&] { return story->CurrentStage() == Code::UIStory::Stage::Waiting; }, 5));
    Shoot(Named("Story_Guest"));
    EXPECT_EQ(
        story->GetObject().Find("WhiteBoard/T_Content/BG_Guest/Tmp_Name_Guest")->GetComponent<Engine::Label>()->Text(),
        "Noemi");
    // The guest's side needs a texture to show, which is why StartGame waits for the portrait
    // before any story begins.
    EXPECT_TRUE(story->GetObject().Find("WhiteBoard/Raw_Guest")->GetComponent<Engine::RawImage>()->GetTexture());
}

TEST_P(TalkLookTest, ThePhoneChatWithAPictureAndAChoiceOfReplies) {
    StartGame();
    Code::GameDataManager::Instance().PlayMax();
    ASSERT_TRUE(StepUntil([] { return static_cast<bool>(Shown<Code::UIDialogue>()); }, 3));
    const Engine::Ref<Code::UIDialogue> chat = Shown<Code::UIDialogue>();
    // Open replies mean that the chat has stopped for the player. The tap on the second reply sets
    // it going again until the next choice, where the picture message must already be in the list.
    ASSERT_TRUE(StepUntil([&] { return chat->AreOptionsOpen(); }, 10));
    Shoot(Named("Chat_FirstReplies"));
    TapOn(chat->ActiveOptions().at(1)->GetObject());
    ASSERT_TRUE(StepUntil([&] { return chat->AreOptionsOpen(); }, 15));
    const auto picture = Shoot(Named("Chat_Replies"));
    bool hasPicture = false;
    for (const auto& message : chat->ActiveMessages()) hasPicture = hasPicture || message->IsPicture();
    EXPECT_TRUE(hasPicture) << "the invitation came before the second choice";
    EXPECT_EQ(chat->ActiveOptions().size(), 2u);
    const auto& reply = dynamic_cast<const Engine::RectTransform&>(chat->ActiveOptions()[0]->GetTransform());
    // Samples 40 units in from the reply's left edge at the height of its screen point: with the
    // edge at x = 100 the pixel read is at x = 140. This aims at the bubble's face near its edge,
    // away from the middle.
    const Vec2 face(reply.WorldCorners()[0].x + 40, ScreenPoint(reply.GetObject()).y);
    EXPECT_TRUE(IsCream(At(*picture, face))) << "a white reply";

    TapOn(chat->ActiveOptions().at(0)->GetObject());
    // Active in the hierarchy, not merely on its own: the button counts only when all its parents
    // are shown as well.
    ASSERT_TRUE(StepUntil([&] { return chat->EnterGameButton()->GetObject().IsActiveInHierarchy(); }, 15));
    StepSeconds(0.2f);
    Shoot(Named("Chat_Start"));
}

TEST_P(TalkLookTest, TheSalonTalkOverTheGuestAndTheFlightGoesOnAfterIt) {
    // The first guest as a guest who talks in the salon, with the second guest's lines.
    StartGame([](auto& guests, auto& dialogues) {
        // The row is copied before DialogueMain is set, so the shipped row that the pointer refers
        // to stays unchanged.
        auto first = std::make_shared<Code::GuestInfo>(*guests.at(0));
        first->DialogueMain = true;
        guests.at(0) = first;
        // Every shipped line goes, so the talk consists of just the four rows below, all for guest
        // 1. The third offers two plates and the fourth has two texts, one for each plate.
        dialogues.clear();
        const auto say = [&](bool self, std::vector<std::string> texts) {
            dialogues.push_back(std::make_shared<const Code::DialogueConfig>(
                Code::DialogueConfig{.Id = 1, .Self = self, .Content = std::move(texts)}));
        };
        say(false, {"Hello! So this is the famous salon!"});
        say(false, {"I have a job interview on Monday."});
        say(true, {"You came to the right place!", "Let's find your most confident look."});
        say(false, {"I hoped you'd say that!", "Yes, please! Natural but bright."});
    });
    const auto salon = Core::ResManager::Instance().SyncLoadAsset<Engine::Template>("Main");
    // `salon` is a local of the test body, so the template lives until the test ends.
    Engine::Service<Engine::World>().LoadScene("Main", *salon, Engine::LoadSceneMode::Single);
    Step();
    Code::UserEventDefine::EnterGameScene::SendEventMessage(1);
    ASSERT_TRUE(StepUntil([] { return static_cast<bool>(Shown<Code::UIDialogueMain>()); }, 10));
    const Engine::Ref<Code::UIDialogueMain> talk = Shown<Code::UIDialogueMain>();
    ASSERT_TRUE(StepUntil([&] { return !talk->ActiveChats().empty(); }, 2));
    StepSeconds(0.2f);
    talk->Fast();
    Step();
    const auto bubble = Shoot(Named("Talk_Bubble"));
    // Corners 0 and 2 lie opposite each other, left bottom and right top, so these two are enough
    // to check both sides and the lower edge.
    const auto body = talk->ActiveChats().back()->Body()->WorldCorners();
    EXPECT_GE(body[0].x, 0);
    EXPECT_LE(body[2].x, static_cast<float>(ScreenSize.x));
    // Screen y grows upwards. The bubble's lower edge must lie above 704 on a screen 1280 high and
    // above 880 on one 1600 high.
    EXPECT_GT(body[0].y, static_cast<float>(ScreenSize.y) * 0.55f) << "above the guest's face";

    ASSERT_TRUE(StepUntil([&] { return !talk->ActivePlans().empty(); }, 10));
    StepSeconds(0.1f);
    Shoot(Named("Talk_Plates"));
    // Plate 1 is "Let's find your most confident look.", so the guest's next row should give its
    // text at index 1, "Yes, please! Natural but bright."
    TapOn(talk->ActivePlans().at(1)->GetObject());
    ASSERT_TRUE(StepUntil([&] { return !talk->ActiveChats().empty(); }, 2));
    StepSeconds(0.5f);
    EXPECT_EQ(talk->ActiveChats().back()->Text()->Text().rfind("Yes", 0), 0u) << "the answer to the second plate";

    ASSERT_TRUE(StepUntil([] { return static_cast<bool>(Shown<Code::UIGame>()); }, 15))
        << "the flight went on to the make-over";
}

// The sizes give the test names Reference and Tall. GoogleTest needs these to be unique, so
// another size of either kind also needs a new name here.
INSTANTIATE_TEST_SUITE_P(Phones, TalkLookTest, ::testing::Values(Engine::Vec2i{720, 1280}, Engine::Vec2i{720, 1600}),
                         [](const auto& info) { return info.param.y > 1280 ? std::string("Tall") : "Reference"; });

}  // namespace
}  // namespace Testing
