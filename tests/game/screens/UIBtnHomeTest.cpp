/*
 * Puts a home button alone on the Middle layer and checks the question it asks before leaving.
 * Taps go through the screen, the question is fetched from the panel stack, and a listener writes
 * down each scene change that results. An empty list therefore means that the player stayed, and
 * its length shows how often the game was told to leave.
 */
#include <string>
#include <vector>

#include "core/events/EventManager.h"
#include "core/panels/UIMsg.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Label.h"
#include "game/config/UserEventDefine.h"
#include "game/screens/ScreensFixture.h"
#include "game/screens/UIBtnHome.h"

namespace Testing {
namespace {

using Code::UserEventDefine::ChangeScene;

class UIBtnHomeTest : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        StartAudio();
        auto& object = Engine::SceneObject::Create<Engine::RectTransform>(
            "Btn_Home", &Panels().LayerRoot(Core::UILayer::Middle)->GetObject());
        dynamic_cast<Engine::RectTransform&>(object.GetTransform()).SetSizeDelta({112, 112});
        object.AddComponent<Engine::Image>();
        object.AddComponent<Engine::Button>();
        Home = &object.AddComponent<Code::UIBtnHome>();
        // Written as "<scene> <guest>", so going home without a guest reads "Home 0".
        Core::EventManager::Instance().AddListener<ChangeScene>([this](const Core::IEventMessage& message) {
            const auto& change = static_cast<const ChangeScene&>(message);
            Changes.push_back(change.sceneName + " " + std::to_string(change.characterID));
        });
        Step();
    }

    /// The question box once it is up; null when none is shown.
    Engine::Ref<Core::UIMsg> Question() {
        // Time passes first, so that the box can load and open before it is looked up. The result
        // must be checked before use.
        StepSeconds(0.4f);
        Engine::Ref<Core::UIMsg> box;
        Panels().TryPeek(box);
        return box;
    }

    static std::string Text(const Core::UIMsg& box, const char* path) {
        return box.GetObject().Find(path)->GetComponent<Engine::Label>()->Text();
    }

    // Borrowed: the component belongs to the scene object made in SetUp.
    Code::UIBtnHome* Home = nullptr;
    std::vector<std::string> Changes;
};

TEST_F(UIBtnHomeTest, CancelStaysAndConfirmClosesEveryPanelAndGoesHome) {
    TapOn(Home->GetObject());
    EXPECT_GE(SoundsPlaying(), 1u) << "the click";
    auto box = Question();
    ASSERT_TRUE(box);
    EXPECT_EQ(Text(*box, "WhiteBoard/Txt_Message"), "Do you want to return to the main page?");
    EXPECT_EQ(Text(*box, "WhiteBoard/Img_TitleBG/Txt_Title"), "Back");
    EXPECT_EQ(Text(*box, "WhiteBoard/Btn_/Yes/Txt_Yes"), "Confirm");
    EXPECT_EQ(Text(*box, "WhiteBoard/Btn_/No/Txt_No"), "Cancel");
    TapOn(*box->GetObject().Find("WhiteBoard/Btn_/No"));
    StepSeconds(0.4f);
    EXPECT_TRUE(Changes.empty());
    // The button must stop asking once the box is cancelled, or the second tap below would open no
    // question.
    EXPECT_FALSE(Home->IsAsking());

    TapOn(Home->GetObject());
    box = Question();
    ASSERT_TRUE(box);
    TapOn(*box->GetObject().Find("WhiteBoard/Btn_/Yes"));
    ASSERT_TRUE(StepUntil([&] { return !Changes.empty(); }, 1));
    EXPECT_EQ(Changes, std::vector<std::string>{"Home 0"});
    // Confirming also clears the panel stack, the question box included.
    EXPECT_TRUE(Panels().ActivatePanels().empty());
}

TEST_F(UIBtnHomeTest, ASecondTapWhileTheQuestionOpensAsksNothingMore) {
    // The box's template loads at the first question: a second tap meanwhile lands on the button again.
    TapOn(Home->GetObject());
    TapOn(Home->GetObject());
    const auto box = Question();
    ASSERT_TRUE(box);
    // One panel for two taps. Counting changes after the answer then shows that no second question
    // was waiting behind the first.
    EXPECT_EQ(Panels().ActivatePanels().size(), 1u);
    TapOn(*box->GetObject().Find("WhiteBoard/Btn_/Yes"));
    StepSeconds(0.4f);
    EXPECT_EQ(Changes, std::vector<std::string>{"Home 0"});
}

}  // namespace
}  // namespace Testing
