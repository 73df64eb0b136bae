#include <string>

#include <gtest/gtest.h>

#include "core/events/EventGroup.h"
#include "game/config/BeautyPropEventDefine.h"
#include "game/screens/RewardEffectMoveController.h"
#include "game/screens/RewardFixture.h"
#include "game/screens/UIGoldController.h"
#include "game/screens/UIStepComplete.h"

namespace Testing {
namespace {

using Code::GoldRewardType;
using Code::UIStepComplete;

class UIStepCompleteTest : public RewardFixture {
protected:
    void SetUp() override {
        RewardFixture::SetUp();
        _group.AddListener<Code::BeautyPropEventDefine::Fsm_EnterNextNode>(
            [this](const Core::IEventMessage&) { ++NextNodes; });
    }

    /// As the make-over screen does it: the stage is paid and saved first, then the panel shows what it paid.
    Engine::Ref<UIStepComplete> Open(int reward) {
        Hub().GoldData().AddGold(reward, GoldRewardType::StepCompleteReward);
        Engine::Ref<UIStepComplete> panel = Push<UIStepComplete>();
        panel->SetAward(reward);
        return panel;
    }

    static int Counted(const UIStepComplete& panel) { return panel.GoldController()->ShownGold(); }

    int NextNodes = 0;

private:
    Core::EventGroup _group;
};

TEST_F(UIStepCompleteTest, TheCoinsCarryTheRewardIntoTheCounterAndTheVisitGoesOnASecondLater) {
    Hub().GoldData().AddGold(1000, GoldRewardType::Debug);
    Engine::Ref<UIStepComplete> panel = Open(30);
    EXPECT_EQ(TextOf(*panel, "Panel/Gold/Text"), "30");
    EXPECT_EQ(Counted(*panel), 1000) << "the balance before the reward while the card is up";
    EXPECT_TRUE(IsShown(*panel, "Panel"));
    EXPECT_EQ(Code::EffectManager::Instance().CountIdle(Code::EffectMode::ColorPaper), 0u) << "paper over the card";

    Tap(*panel, "Panel/Btn_Complete");
    StepSeconds(0.3f + 0.45f);
    const int midway = std::stoi(TextOf(*panel, "Panel/Gold/Text"));
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 30);
    EXPECT_EQ(panel->GoldController()->RewardEffectMoveController()->CountFlying(), 10);

    // The last of the ten coins leaves 0.9 s after the first and lands a second later (pop, flight, shrink).
    ASSERT_TRUE(StepUntil([&] { return !IsShown(*panel, "Panel"); }, 2.5f));
    EXPECT_EQ(TextOf(*panel, "Panel/Gold/Text"), "0");
    EXPECT_TRUE(panel->GoldController()->IsCounting());
    StepSeconds(0.8f);
    EXPECT_EQ(Counted(*panel), 1030);
    EXPECT_EQ(NextNodes, 0);
    EXPECT_EQ(panel->State(), Core::UIPanelState::Show);

    StepSeconds(0.25f);
    EXPECT_NE(panel->State(), Core::UIPanelState::Show);
    EXPECT_EQ(NextNodes, 1);
    EXPECT_EQ(Ads->Interstitials, 1);
    // The panel showed the gold; it paid none of it.
    EXPECT_EQ(Gold(), 1030);
}

TEST_F(UIStepCompleteTest, ASecondTapAndARewardOfNothingChangeNothing) {
    Engine::Ref<UIStepComplete> panel = Open(0);
    EXPECT_EQ(TextOf(*panel, "Panel/Gold/Text"), "0");
    Tap(*panel, "Panel/Btn_Complete");
    Tap(*panel, "Panel/Btn_Complete");
    panel->OnClickBtn_Complete();
    EXPECT_EQ(panel->GoldController()->RewardEffectMoveController()->CountFlying(), 10);
    StepSeconds(4);
    EXPECT_EQ(NextNodes, 1);
    EXPECT_EQ(Ads->Interstitials, 1);
    EXPECT_EQ(Gold(), 0);

    // Shown again for the next stage, it takes the first tap of that showing.
    panel = Open(20);
    EXPECT_EQ(Counted(*panel), 0);
    Tap(*panel, "Panel/Btn_Complete");
    StepSeconds(4);
    EXPECT_EQ(NextNodes, 2);
    EXPECT_EQ(Counted(*panel), 20);
}

}  // namespace
}  // namespace Testing
