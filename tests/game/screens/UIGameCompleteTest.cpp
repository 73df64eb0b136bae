#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "desktop/JavaStandIns.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/services/JavaBridge.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "game/config/ConstantPool.h"
#include "game/config/RedDotHint.h"
#include "game/managers/GameSceneController.h"
#include "game/screens/RewardFixture.h"
#include "game/screens/UIGameComplete.h"

namespace Testing {
namespace {

using Code::UIGameComplete;

class UIGameCompleteTest : public RewardFixture {
protected:
    void SetUp() override {
        RewardFixture::SetUp();
        Desktop::RegisterJavaStandIns(Engine::Service<Engine::JavaBridge>());
        Engine::SceneObject& eye = Engine::SceneObject::Create("Salon Camera");
        eye.GetTransform().SetPosition({0, -2, -20});
        Engine::Camera& camera = eye.AddComponent<Engine::Camera>();
        camera.SetBackgroundColor(*Engine::Color::FromHex("#fbd0d2"));
        Code::GameSceneController::Instance().SetSceneData(Code::ConstantPool::Game_Camera, Engine::Ref(camera));
    }

    /// Shows the panel for the visit of `guest` with these guests unlocked, in order.
    Engine::Ref<UIGameComplete> Open(int guest, std::vector<int> unlocked = {1}) {
        // The unlock list, the guest's state and the current guest are set before the push,
        // because showing the panel already changes the first two: for guest 1 with {1} the list
        // becomes {1, 2} and the state of guest 1 is gone.
        Code::GameData& data = Hub().GameData();
        data.UnlockCharactersID = std::move(unlocked);
        data.TryGetGuestState(guest);
        Hub().GlobalData().SetData(Code::ConstantPool::CurGuestId, guest);
        return Push<UIGameComplete>();
    }

    /// Takes the photo and lets its flight play out.
    void TakePhoto(const UIGameComplete& panel, float seconds = 5) {
        // The default of 5 s outlasts the flight and the extra second that affordable furniture
        // adds, so the last buttons can be tapped afterwards. A test that looks at the way there
        // passes a shorter time.
        Tap(panel, "TakePicture/Btn_Take");
        StepSeconds(seconds);
    }

    static bool IsPending(Code::RedDotHint hint) { return Hub().GameSystemData().IsPending(hint); }
};

TEST_F(UIGameCompleteTest, ThePhotoGoesIntoTheAlbumAndFliesThereBeforeTheLastButtonsCome) {
    Engine::Ref<UIGameComplete> panel = Open(1);
    EXPECT_EQ(TextOf(*panel, "Complete/Tmp_Name"), "Noemi");
    EXPECT_TRUE(IsShown(*panel, "TakePicture/Btn_Take"));
    EXPECT_FALSE(IsShown(*panel, "Complete"));
    EXPECT_FALSE(IsShown(*panel, "Img_BG"));
    // Shown, it unlocks the next guest and drops the finished visit's progress.
    EXPECT_EQ(Hub().GameData().UnlockCharactersID, (std::vector<int>{1, 2}));
    EXPECT_FALSE(Hub().GameData().GuestStateMap.contains(1));

    Tap(*panel, "TakePicture/Btn_Take");
    EXPECT_FALSE(IsShown(*panel, "TakePicture/Btn_Take"));
    EXPECT_EQ(Analytics->Designs, std::vector<std::string>{"Button:Func:Photo"});
    const auto& album = Hub().GalleryData().GalleryData();
    ASSERT_EQ(album.size(), 1u);
    EXPECT_EQ(album.begin()->first, 128) << "the first picture of guest 1";
    EXPECT_GE(album.begin()->second.LikeCount, UIGameComplete::MinLikes);
    EXPECT_LE(album.begin()->second.LikeCount, UIGameComplete::MaxLikes);
    EXPECT_TRUE(IsPending(Code::RedDotHint::Picture2Album));
    ASSERT_TRUE(panel->Picture());
    EXPECT_EQ(panel->Picture()->Width(), 504);
    EXPECT_EQ(panel->Picture()->Height(), 586);
    EXPECT_EQ(Part<Engine::RawImage>(*panel, "Complete/BG/Raw_Picture")->GetTexture(), panel->Picture());
    EXPECT_TRUE(IsShown(*panel, "Img_Flash"));

    // Counted from the tap, the checks fall at 0.55 s with the flash over, at 3.4 s before the
    // last buttons, at 3.6 s with them shown and at 4.2 s with the flying copy gone.
    StepSeconds(0.55f);
    EXPECT_FALSE(IsShown(*panel, "Img_Flash"));
    EXPECT_FALSE(IsShown(*panel, "TakePicture"));
    EXPECT_TRUE(IsShown(*panel, "Img_BG"));
    EXPECT_TRUE(IsShown(*panel, "Complete/BG")) << "the card stays";
    EXPECT_TRUE(IsShown(*panel, "Complete/Picture")) << "its copy flies";
    EXPECT_TRUE(IsShown(*panel, "Complete/LR/Btn_Share"));
    EXPECT_FALSE(IsShown(*panel, "Complete/LR/Btn_Save"));

    StepSeconds(2.85f);  // 3.4 s after the flash
    EXPECT_FALSE(IsShown(*panel, "Complete/Btn_Complete"));
    StepSeconds(0.2f);
    EXPECT_EQ(TextOf(*panel, "Complete/Words/Tmp_Words"), UIGameComplete::Words);
    EXPECT_TRUE(IsShown(*panel, "Complete/Btn_Complete"));
    EXPECT_TRUE(IsShown(*panel, "Complete/LR/Btn_Save"));
    EXPECT_NEAR(Part<Engine::CanvasGroup>(*panel, "Complete/LR/Img_Album")->Alpha(), 0, 0.05f);
    StepSeconds(0.6f);
    // Find also returns hidden objects, so an empty result means that the copy was removed and not
    // merely switched off.
    EXPECT_FALSE(panel->GetObject().Find("Complete/Picture"));
    EXPECT_FALSE(MessageShown());
}

TEST_F(UIGameCompleteTest, AffordableFurnitureHoldsTheButtonsASecondLongerAndLeavesAHintOnTheRooms) {
    // With this gold the buttons are still absent 4.3 s after the tap and up at 4.6 s, against 3.4
    // s and 3.6 s without it.
    Hub().GoldData().AddGold(FurniturePrice, Code::GoldRewardType::Debug);
    Engine::Ref<UIGameComplete> panel = Open(1);
    TakePhoto(*panel, 4.3f);
    EXPECT_FALSE(IsShown(*panel, "Complete/Btn_Complete"));
    StepSeconds(0.3f);
    EXPECT_TRUE(IsShown(*panel, "Complete/Btn_Complete"));
    // The hint comes with the closing of the panel, so it must be absent while the panel is open.
    EXPECT_FALSE(IsPending(Code::RedDotHint::Home2Rooms));
    Panels().Pop(*panel);
    Step();
    EXPECT_TRUE(IsPending(Code::RedDotHint::Home2Rooms));
}

struct CompleteCase {
    // Becomes part of the test's name, so gtest needs it unique within the suite and made of
    // letters, digits and underscores.
    const char* Name;
    int Guest;
    // Order counts: the guest at the end is the one started when no further guest is unlocked.
    std::vector<int> Unlocked;
    /// The story of level 2 was shown before.
    bool StorySeen;
    std::string Change;
};

class CompleteButtonTest : public UIGameCompleteTest, public ::testing::WithParamInterface<CompleteCase> {};

TEST_P(CompleteButtonTest, PlaysTheLevelsStoryAndGoesHomeOrStartsTheGuestUnlockedLast) {
    const CompleteCase& test = GetParam();
    if (test.StorySeen) Code::GameStoryManager::Instance().GameStoryData().RecordStoryID(2);
    Engine::Ref<UIGameComplete> panel = Open(test.Guest, test.Unlocked);
    TakePhoto(*panel);
    // Two taps and a direct call of the handler must together cause a single scene change.
    Tap(*panel, "Complete/Btn_Complete");
    Tap(*panel, "Complete/Btn_Complete");
    panel->OnClickBtn_Complete();
    // A story plays to its end first: its one line stays 3 s.
    ASSERT_TRUE(StepUntil([&] { return !SceneChanges.empty(); }, 5));
    EXPECT_EQ(SceneChanges, std::vector<std::string>{test.Change});
}

// Opening the panel unlocks first: guest 1 with {1} gives {1, 2}, so level 2 is next and its story
// leads home unless it was seen. Guest 2 with {1, 2} gives {1, 2, 3} and goes to 3 at once, and
// guest 3 has no successor, so 3 is played again.
INSTANTIATE_TEST_SUITE_P(
    Visits, CompleteButtonTest,
    ::testing::Values(CompleteCase{"TheSecondLevelsStoryGoesHome", 1, {1}, false, "Home 1"},
                      CompleteCase{"ASeenStoryGoesStraightOn", 1, {1}, true, "Home2Main 2"},
                      CompleteCase{"LevelThreeHasNoStory", 2, {1, 2}, false, "Home2Main 3"},
                      CompleteCase{"AfterTheLastGuestTheSameGuestAgain", 3, {1, 2, 3}, false, "Home2Main 3"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(UIGameCompleteTest, SavedIsToldOnlyOnceTheGalleryHasThePicture) {
    Engine::Ref<UIGameComplete> panel = Open(1);
    TakePhoto(*panel);
    const Engine::Path gallery = Engine::Service<Engine::Environment>().PicturesDir;
    // The gallery cannot be written: the folder's place is taken by a file.
    Engine::Files::Write(gallery, std::string("not a folder"));
    Tap(*panel, "Complete/LR/Btn_Save");
    StepSeconds(0.5f);
    EXPECT_EQ(MessageShown(), UIGameComplete::SaveFailedText);
    EXPECT_EQ(Logs.Take("did not reach the gallery"), 1);
    Panels().Pop();
    StepSeconds(0.5f);

    // With the file out of the way the second save has to create the folder itself, as nothing
    // else here does.
    std::filesystem::remove(gallery);
    Tap(*panel, "Complete/LR/Btn_Save");
    StepSeconds(0.5f);
    EXPECT_EQ(MessageShown(), UIGameComplete::SavedText);
    std::vector<Engine::Path> saved;
    for (const auto& entry : std::filesystem::directory_iterator(gallery)) saved.push_back(entry.path());
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].extension(), ".png");
    EXPECT_EQ(Engine::PixelTexture::Decode(Engine::Files::Read(saved[0]))->Width(), 504);
}

TEST_F(UIGameCompleteTest, SharingWritesTheGuestsFileWholeFirstAndTellsAFailure) {
    Engine::Ref<UIGameComplete> panel = Open(1);
    TakePhoto(*panel);
    // Named after the guest alone, so sharing twice hands over the same path twice.
    const Engine::Path file = UIGameComplete::ShareFile(1);
    EXPECT_EQ(file, Engine::Service<Engine::Environment>().CacheDir / "1.png");

    Tap(*panel, "Complete/LR/Btn_Share");
    Tap(*panel, "Complete/LR/Btn_Share");
    ASSERT_EQ(Sheet->Shared, (std::vector<Engine::Path>{file, file}));
    EXPECT_EQ(Sheet->MediaTypes.front(), "image/png");
    EXPECT_EQ(Engine::PixelTexture::Decode(Engine::Files::Read(file))->Height(), 586);
    EXPECT_FALSE(MessageShown());

    // The system refuses the share sheet.
    Sheet->Works = false;
    Tap(*panel, "Complete/LR/Btn_Share");
    StepSeconds(0.5f);
    EXPECT_EQ(MessageShown(), UIGameComplete::ShareFailedText);
    Panels().Pop();
    StepSeconds(0.5f);

    // The file cannot be written: nothing is handed on.
    Sheet->Works = true;
    std::filesystem::remove_all(file.parent_path());
    Engine::Files::Write(file.parent_path(), std::string("not a folder"));
    Tap(*panel, "Complete/LR/Btn_Share");
    StepSeconds(0.5f);
    // Two shares that worked and the refused one make three; the failed write must not add a
    // fourth.
    EXPECT_EQ(Sheet->Shared.size(), 3u);
    EXPECT_EQ(MessageShown(), UIGameComplete::ShareFailedText);
    EXPECT_EQ(Logs.Take("could not be written"), 1);
}

}  // namespace
}  // namespace Testing
