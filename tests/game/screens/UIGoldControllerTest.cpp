/*
 * Drives the gold counter and its coin effect through the engine's frames and compares two
 * numbers: the stored balance, which moves at once, and the label, which may lag behind while it
 * counts up. Gold reaches the balance either straight through the gold data or through the
 * counter's own AddGold, which can ask for a count-up. The counter is made on first use, so gold
 * added before that is simply its starting number. The coin tests build their effect from an
 * inline template and follow its coins from the start to the report.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/Template.h"
#include "engine/ui/RectTransform.h"
#include "game/screens/RewardEffectMoveController.h"
#include "game/screens/RewardFixture.h"
#include "game/screens/UIGoldController.h"
#include "game/screens/UIMsgAds2Gold.h"

namespace Testing {
namespace {

using Code::GoldRewardType;

class UIGoldControllerTest : public RewardFixture {
protected:
    /// The shipped counter, on the high layer; it shows the balance as it appears.
    Code::UIGoldController& Counter() {
        // Made on first use, so a test can set the balance beforehand and the counter reads it as
        // it appears; later calls hand back the same object.
        if (!_counter) {
            const auto counter = Core::ResManager::Instance().SyncLoadAsset("GoldCounter");
            _counter = counter->Instantiate(&Panels().LayerRoot(Core::UILayer::High)->GetObject())
                           .GetComponent<Code::UIGoldController>();
            Step();
        }
        return *_counter;
    }

    // Reads the label and not the balance, so midway numbers of a count can be seen. A label that
    // doesn't begin with a number makes stoi throw, which fails the test.
    int Shown() { return std::stoi(Counter().Tmp_Gold()->Text()); }

    /// A coin effect of `maxCount` coins at most, 1 s a flight and 0.1 s between starts, with a target and a start
    /// point 300 pixels apart.
    Code::RewardEffectMoveController& Effect(int maxCount) {
        const Engine::Json effect = {
            {"name", "Effect"},
            {"transform", {{"type", "RectTransform"}, {"fields", {{"sizeDelta", {600, 600}}}}}},
            {"components",
             {{{"type", "Code.RewardEffectMoveController"},
               {"fields", {{"_item", "/Coin"}, {"_maxCount", maxCount}, {"_duration", 1}, {"_delay", 0.1}}}}}},
            {"children",
             {{{"name", "Coin"},
               {"transform", {{"type", "RectTransform"}, {"fields", {{"sizeDelta", {40, 40}}}}}},
               {"components", {{{"type", "Image"}}, {{"type", "Code.RewardEffectItem"}}}}},
              {{"name", "From"},
               {"transform", {{"type", "RectTransform"}, {"fields", {{"anchoredPosition", {-150, 0}}}}}}},
              {{"name", "To"},
               {"transform", {{"type", "RectTransform"}, {"fields", {{"anchoredPosition", {150, 0}}}}}}}}}};
        // The callback answers null to each request, so the effect has to work without anything it
        // would look up there.
        _effectTemplate.emplace(effect, [](const std::string&, const std::type_info&) { return nullptr; });
        Engine::SceneObject& made = _effectTemplate->Instantiate(&Panels().LayerRoot(Core::UILayer::High)->GetObject());
        Step();
        return *made.GetComponent<Code::RewardEffectMoveController>();
    }

    // The name must be that of a child such as "From" or "To": the result of Find is used
    // unchecked, and the reference cast throws on a transform of another type.
    static const Engine::RectTransform& RectAt(const Code::RewardEffectMoveController& effect, const char* name) {
        return dynamic_cast<const Engine::RectTransform&>(effect.GetObject().Find(name)->GetTransform());
    }

private:
    Engine::Ref<Code::UIGoldController> _counter;
    // Kept as a member so that the template outlives the call that instantiates it; a second
    // Effect() in a test replaces it.
    std::optional<Engine::Template> _effectTemplate;
};

TEST_F(UIGoldControllerTest, ARewardCountsUpFromTheShownBalanceAndEndsExactlyOnTheTotal) {
    Hub().GoldData().AddGold(1000, GoldRewardType::Debug);
    EXPECT_EQ(Shown(), 1000);

    // The last argument asks for a count-up: the balance is 1150 straight away and the label
    // follows.
    Counter().AddGold(150, GoldRewardType::ViewADReward, true);
    EXPECT_EQ(Gold(), 1150);
    std::vector<int> shown;
    for (int frame = 0; frame < 60; ++frame) {
        // Read before the frame runs, so shown[0] is the number before the count has had a frame.
        shown.push_back(Shown());
        Step();
    }
    // Frame 24 of the count is 0.4 s into it: half of the way.
    EXPECT_NEAR(shown[23], 1075, 4);
    // At 60 frames a second 0.8 s is 48 frames. A steady count would be near 1000 + 150 × 45 / 48
    // = 1141 at index 45, and it has to be complete at index 48.
    EXPECT_LT(shown[45], 1150);
    EXPECT_EQ(shown[48], 1150) << "0.8 s after the change";
    // The label may stand still between frames but must not run backwards or pass the total.
    for (std::size_t i = 1; i < shown.size(); ++i) {
        EXPECT_LE(shown[i - 1], shown[i]);
        EXPECT_LE(shown[i], 1150);
    }
    EXPECT_FALSE(Counter().IsCounting());

    // The count-up was one change's: the next one shows at once.
    Counter().AddGold(5, GoldRewardType::Debug);
    EXPECT_EQ(Shown(), 1155);
}

TEST_F(UIGoldControllerTest, TheNewestChangeWinsOverACountUpThatIsStillRunning) {
    Hub().GoldData().AddGold(1000, GoldRewardType::Debug);
    Counter().AddGold(150, GoldRewardType::ViewADReward, true);
    // Stops the count part way: 0.3 s of 0.8 s is near 1056, while the balance is already 1150.
    StepSeconds(0.3f);

    // A change shown at once is not overwritten by the older count.
    Hub().GoldData().UseGold(200, Code::GoldUseType::BuyRoom);
    EXPECT_EQ(Shown(), 950);
    // Longer than the first count had left, so a count still running would have put its own number
    // back by now.
    StepSeconds(1);
    EXPECT_EQ(Shown(), 950);

    // A second count-up takes over from the number shown.
    Counter().AddGold(100, GoldRewardType::ViewADReward, true);
    StepSeconds(0.2f);
    Counter().AddGold(100, GoldRewardType::ViewADReward, true);
    // The first count ran 0.2 s of its 0.8 s from 950 towards 1050, so about 975 shows. Asking for
    // the second must neither throw the label back to 950 nor jump it ahead.
    const int taken = Shown();
    EXPECT_GT(taken, 950);
    EXPECT_LT(taken, 1050);
    // The second count has its own 0.8 s from the takeover and aims at the whole balance, 950 +
    // 100 + 100.
    StepSeconds(0.85f);
    EXPECT_EQ(Shown(), 1150);
    EXPECT_EQ(Gold(), 1150);
}

TEST_F(UIGoldControllerTest, AHiddenCounterHearsNoChangeAndShowsTheBalanceWhenShownAgain) {
    EXPECT_EQ(Shown(), 0);
    Counter().GetObject().SetActive(false);
    Hub().GoldData().AddGold(300, GoldRewardType::Debug);
    // Both changes reach the balance, 300 + 50, although the hidden label keeps its "0".
    Counter().AddGold(50, GoldRewardType::ViewADReward, true);
    EXPECT_EQ(Counter().Tmp_Gold()->Text(), "0");

    Counter().GetObject().SetActive(true);
    // No frame runs in between: becoming active is enough to read the balance again.
    EXPECT_EQ(Shown(), 350);
    // The count-up asked for while hidden was not heard, so it waits for no later change.
    Hub().GoldData().AddGold(10, GoldRewardType::Debug);
    EXPECT_EQ(Shown(), 360);
}

TEST_F(UIGoldControllerTest, TheAddGoldButtonAsksFirstAndPaysForAWatchedAdEvenOnceTheCounterIsGone) {
    Hub().GoldData().AddGold(1000, GoldRewardType::Debug);
    // A failed ASSERT inside a lambda leaves just the lambda, so the test itself goes on to its
    // next check.
    const auto answer = [&](const char* button) {
        Counter().Btn_Gold()->Press();
        Engine::Ref<Core::UIMsgAds2Gold> prompt;
        // The order of the two conditions matters, since prompt is empty until TryGetActivatePanel
        // has filled it. Tapping waits for the Show state, when the prompt has finished opening.
        ASSERT_TRUE(StepUntil(
            [&] { return Panels().TryGetActivatePanel(prompt) && prompt->State() == Core::UIPanelState::Show; }, 2));
        Tap(*prompt, button);
        StepSeconds(0.3f);
    };

    answer("WhiteBoard/Btn_No");
    EXPECT_TRUE(Ads->Placements.empty());
    // Logged at the press, so even a refusal counts. Take also forgets what it counted: the last
    // check expects 2 although the button was pressed three times in all.
    EXPECT_EQ(Logs.Take("点击了添加金币"), 1);

    answer("WhiteBoard/Btn_Yes");
    EXPECT_EQ(Ads->Placements, std::vector<std::string>{"AddGold"});
    EXPECT_EQ(Gold(), 1000) << "nothing until the ad has been watched";
    Ads->Reward();
    EXPECT_EQ(Gold(), 1150);
    EXPECT_TRUE(Counter().IsCounting());
    StepSeconds(0.85f);
    EXPECT_EQ(Shown(), 1150);

    answer("WhiteBoard/Btn_Yes");
    // The counter goes away between the request and the reward, so the payment must not depend on
    // it: 1150 + 150 = 1300.
    Counter().GetObject().Destroy();
    Step();
    Ads->Reward();
    EXPECT_EQ(Gold(), 1300);
    EXPECT_EQ(Logs.Take("点击了添加金币"), 2);
}

struct CoinCase {
    const char* Name;
    int Count;
    int MaxCount;
    // The smaller of Count and MaxCount, and 0 for a negative Count: 25 with room for 10 gives 10,
    // and -3 gives 0.
    int Coins;
    /// Seconds from the start to the last coin's landing; below 0 for no report.
    float Report;
};

class CoinEffectTest : public UIGoldControllerTest, public ::testing::WithParamInterface<CoinCase> {};

TEST_P(CoinEffectTest, SendsAtMostItsMostCoinsAndReportsWhenTheLastOneLands) {
    const CoinCase& test = GetParam();
    Code::RewardEffectMoveController& effect = Effect(test.MaxCount);
    int reports = 0;
    effect.PlayLinearEffect(RectAt(effect, "From"), RectAt(effect, "To"), test.Count, [&] { ++reports; });
    // Checked before a frame has run, so coins still waiting for their staggered start count as
    // flying too.
    EXPECT_EQ(effect.CountFlying(), test.Coins);
    if (test.Report < 0) {
        StepSeconds(3);
        EXPECT_EQ(reports, 0);
        return;
    }
    // Coins land 0.1 s apart, so 0.05 s before the last landing the one before it is already down:
    // with ten coins, the ninth lands at 1.8 s and this looks at 1.85 s.
    StepSeconds(test.Report - 0.05f);
    EXPECT_EQ(reports, 0);
    EXPECT_EQ(effect.CountFlying(), 1) << "the last coin is still on its way";
    StepSeconds(0.1f);
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(effect.CountFlying(), 0);
    StepSeconds(1);
    EXPECT_EQ(reports, 1);
}

// A report is due (coins - 1) × 0.1 + 1 seconds after the start: 1.9 s for ten and 1.2 s for
// three. The names become parts of test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Starts, CoinEffectTest,
                         ::testing::Values(CoinCase{"TwentyFiveSendTen", 25, 10, 10, 0.9f + 1},
                                           CoinCase{"ThreeSendThree", 3, 10, 3, 0.2f + 1},
                                           CoinCase{"NoneSendNothing", 0, 10, 0, -1},
                                           CoinCase{"FewerThanNone", -3, 10, 0, -1},
                                           CoinCase{"NoRoomForAny", 5, 0, 0, -1}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(UIGoldControllerTest, ALaterStartTakesOverTheReportOfAnEarlierOne) {
    Code::RewardEffectMoveController& effect = Effect(10);
    int first = 0;
    int second = 0;
    effect.PlayLinearEffect(RectAt(effect, "From"), RectAt(effect, "To"), 3, [&] { ++first; });
    // Much shorter than a flight, so the three coins of the first start are still out when two
    // more join them.
    StepSeconds(0.05f);
    effect.PlayRandomEffect(RectAt(effect, "From"), RectAt(effect, "To"), 2, [&] { ++second; });
    EXPECT_EQ(effect.CountFlying(), 5);
    StepSeconds(3);
    // The earlier callback is dropped, not called late, although its coins fly on to the end.
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(effect.CountFlying(), 0);
}

}  // namespace
}  // namespace Testing
