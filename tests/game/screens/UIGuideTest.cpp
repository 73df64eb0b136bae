/*
 * Teaches the home screen's album button through the tutorial overlay and checks which touches get
 * through to it. The fixture shows the home screen and hooks a listener to the button; Teach()
 * then pushes the overlay and gives it the button to frame. Touches go in through the engine's
 * input and take effect as frames run, so the tests step before reading the result.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "game/screens/HomeFixture.h"

namespace Testing {
namespace {

/// The tutorial overlay over the home screen, teaching its album button.
class UIGuideTest : public HomeFixture {
protected:
    void SetUp() override {
        StartGame({});
        Home = ShowHome();
        ASSERT_TRUE(Home);
        StepSeconds(0.5f);
        // Whether the overlay is still up has to be noted inside the click, because afterwards the
        // order of closing and clicking can't be told.
        Home->Btn_Album->OnClick.Connect(Work, Engine::Listener<>([this] {
                                             ++Clicks;
                                             OverlayUpAtClick = static_cast<bool>(Guide());
                                         }));
    }

    Engine::Ref<Code::UIGuide> Teach(Engine::Button& button) {
        Engine::Ref<Code::UIGuide> guide = Push<Code::UIGuide>();
        // The button is registered before the first frame runs, so the overlay knows its target
        // from the start. If the push gives no panel, the caller gets the empty reference.
        if (guide) guide->RegisterClick(button, 1);
        Step();
        return guide;
    }

    static Engine::Rect OnScreen(const Engine::Component& part) {
        return dynamic_cast<const Engine::RectTransform&>(part.GetTransform()).WorldRect();
    }

    Engine::Ref<Code::UIHome> Home;
    int Clicks = 0;
    // Starts as true so that a click that never came can't pass for one made with the overlay
    // gone.
    bool OverlayUpAtClick = true;
};

TEST_F(UIGuideTest, OnlyATapOnTheFramedButtonClosesTheOverlayAndThenClicksIt) {
    const Engine::Ref<Code::UIGuide> guide = Teach(*Home->Btn_Album);
    ASSERT_TRUE(guide);
    // Two misses, one on another button and one on a fixed point away from the album button;
    // neither may click or close.
    TouchTap(Middle(*Home->Btn_Rooms));
    TouchTap({200, 640});
    EXPECT_EQ(Clicks, 0);
    EXPECT_TRUE(Guide()) << "a tap beside the button leaves the overlay up";

    TouchTap(Middle(*Home->Btn_Album));
    EXPECT_EQ(Clicks, 1);
    EXPECT_FALSE(OverlayUpAtClick) << "the button's action runs with the overlay gone";
    EXPECT_FALSE(Guide());
}

TEST_F(UIGuideTest, LiftingTheFingerAnywhereEndsAPressThatBeganOnTheButton) {
    const Engine::Ref<Code::UIGuide> guide = Teach(*Home->Btn_Album);
    ASSERT_TRUE(guide);
    auto& fingers = Engine::Service<Engine::Input>();
    fingers.InjectTouchDown(0, Middle(*Home->Btn_Album));
    Step();
    EXPECT_TRUE(Home->Btn_Album->IsPressed());
    // The finger leaves the button before it lifts. The button must still hear of the lift, or it
    // would stay pressed, yet this must not count as a click.
    fingers.InjectTouchMove(0, {200, 300});
    Step();
    fingers.InjectTouchUp(0, {200, 300});
    Step();
    EXPECT_FALSE(Home->Btn_Album->IsPressed());
    EXPECT_EQ(Home->Btn_Album->CurrentState(), Engine::Selectable::State::Normal);
    EXPECT_EQ(Clicks, 0);
    EXPECT_TRUE(Guide());
}

TEST_F(UIGuideTest, FramesTheButtonWithItsPicturesSizeAndPulsesTheHandUnderIt) {
    const Engine::Ref<Code::UIGuide> guide = Teach(*Home->Btn_Album);
    ASSERT_TRUE(guide);
    StepSeconds(0.3f);
    // The album button's picture is its disc, drawn 112 × 124.
    const Engine::Rect frame = OnScreen(*guide->Frame());
    // The sizes are in pixels of a canvas 720 wide. On a screen 1080 wide, for example, the factor
    // is 1.5 and the frame measures 168 × 186.
    const float canvasPixel = static_cast<float>(Engine::ScreenSize().x) / 720;
    EXPECT_NEAR(frame.width, 112 * canvasPixel, 1);
    EXPECT_NEAR(frame.height, 124 * canvasPixel, 1);
    const Engine::Vec2 button = Middle(*Home->Btn_Album->TargetGraphic());
    EXPECT_NEAR(frame.Center().x, button.x, 1);
    EXPECT_NEAR(frame.Center().y, button.y, 1);

    // The fingertip is a third of the frame's height below its middle; the hand pulses between 0.25 and 0.35 of its
    // size, 5 radians a second: about 0.8 times a second.
    const auto& hand = dynamic_cast<const Engine::RectTransform&>(guide->Hand()->GetTransform());
    EXPECT_NEAR(hand.Position().y, frame.Center().y - frame.height / 3, 1);
    EXPECT_NEAR(hand.Position().x, frame.Center().x, 1);
    // Both start outside the expected range from the far side, so the first sample replaces each
    // of them.
    float least = 1;
    float most = 0;
    std::vector<double> peaks;
    float before = 0;
    float last = 0;
    // At 60 frames a second this is about 2.8 s, a little over two pulses of 1.26 s, so two peaks
    // fit in wherever the pulse starts.
    for (int frameIndex = 0; frameIndex < 170; ++frameIndex) {
        Step();
        const float scale = hand.LocalScale().x;
        least = std::min(least, scale);
        most = std::max(most, scale);
        // A peak is a sample above the one before and not below the one after, so it needs three
        // samples. It is noticed one frame late, which cancels out in the difference of two peaks.
        if (frameIndex >= 2 && last > before && last >= scale) peaks.push_back(Engine::Time::Real());
        before = last;
        last = scale;
    }
    EXPECT_NEAR(least, 0.25f, 0.002f);
    EXPECT_NEAR(most, 0.35f, 0.002f);
    ASSERT_GE(peaks.size(), 2u);
    EXPECT_NEAR(peaks[1] - peaks[0], 2 * M_PI / 5, 0.05);
}

TEST_F(UIGuideTest, AButtonThatIsNotShownGetsNoOverlay) {
    // The test needs a hidden button, and the level list is hidden without its feature.
    ASSERT_FALSE(Home->Btn_Level->GetObject().IsActiveInHierarchy());
    Teach(*Home->Btn_Level);
    StepSeconds(0.3f);
    EXPECT_FALSE(Guide());
    TouchTap(Middle(*Home->Btn_Album));
    EXPECT_EQ(Clicks, 1) << "the screen below takes taps again";
}

}  // namespace
}  // namespace Testing
