/*
 * Drives panel animations frame by frame and compares what the panel shows and which life steps it
 * records. Each test builds its panel with MakePanel, which also loads it, then starts a show or
 * hide and steps the clock to a point inside or just past the animation. Placement gathers scale,
 * position and opacity, so one matcher can judge a slide, a growth or a fade. The recorded steps
 * live in one list shared by the panels, so tests that loop clear it at the start of a round.
 * BannerAds at the end stands in for the ads layer, to change the banner height under a loaded
 * panel.
 */
#include <functional>
#include <memory>

#include "core/panels/PanelFixture.h"
#include "engine/base/Random.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/events/EventSystem.h"
#include "sdk/SDKManager.h"
#include "sdk/ads/IAdsAdapter.h"

namespace Testing {
namespace {

using Core::UIPanelAnimHideMode;
using Core::UIPanelAnimShowMode;
using Core::UIPanelState;
using Engine::Ease;
using Engine::Vec2;
using Engine::Vec3;

class PanelAnimationTest : public PanelTest {};

// The cast is to a reference, so a panel on a plain transform throws std::bad_cast here instead of
// yielding a null to check.
Engine::RectTransform& RectOfPanel(const Core::BaseUIPanel& panel) {
    return dynamic_cast<Engine::RectTransform&>(panel.GetTransform());
}

// The three things that the plain modes change: slides move Position, growing changes Scale and
// fading changes Alpha. Comparing them together also catches a mode that disturbs a value it
// should leave alone.
struct Placement {
    Vec3 Scale;
    Vec2 Position;
    float Alpha;
};

// Takes a RecordingPanel rather than the base class, because that class is the one that makes
// GetCanvasGroup public.
Placement PlacementOf(const RecordingPanel& panel) {
    return {panel.GetTransform().LocalScale(), RectOfPanel(panel).AnchoredPosition(), panel.GetCanvasGroup()->Alpha()};
}

// Position is compared in canvas units and gets half a unit of room, while scale and alpha run
// from 0 to 1 and get a hundredth. A slide at -359.7 matches -360, but an alpha of 0.48 does not
// match 0.5.
MATCHER_P(IsPlacement, expected, "") {
    constexpr float tolerance = 0.5f;
    return glm::all(glm::epsilonEqual(arg.Scale, expected.Scale, 0.01f)) &&
           glm::all(glm::epsilonEqual(arg.Position, expected.Position, tolerance)) &&
           std::abs(arg.Alpha - expected.Alpha) < 0.01f;
}

struct ModePair {
    const char* Name;
    UIPanelAnimShowMode Show;
    UIPanelAnimHideMode Hide;
    /// Halfway through the 0.3 s show and through the hide.
    Placement MidShow;
    // Half of the 0.3 s hide. In the table it equals MidShow, since each pair leaves by the way it
    // came and runs linearly.
    Placement MidHide;
};

TEST_F(PanelAnimationTest, EachPairOfModesMovesThePanelAndEndsWithOneOnShowAndOneOnHide) {
    // The canvas is 720 × 1280, so the slides start and end one panel's size off centre.
    const ModePair pairs[] = {
        {"Slides from and to the left",
         UIPanelAnimShowMode::LeftToCenter,
         UIPanelAnimHideMode::CenterToLeft,
         {Vec3(1), {-360, 0}, 1},
         {Vec3(1), {-360, 0}, 1}},
        {"Slides from and to the right",
         UIPanelAnimShowMode::RightToCenter,
         UIPanelAnimHideMode::CenterToRight,
         {Vec3(1), {360, 0}, 1},
         {Vec3(1), {360, 0}, 1}},
        {"Slides from and to the top",
         UIPanelAnimShowMode::TopToCenter,
         UIPanelAnimHideMode::CenterToTop,
         {Vec3(1), {0, 640}, 1},
         {Vec3(1), {0, 640}, 1}},
        {"Slides from and to the bottom",
         UIPanelAnimShowMode::BottomToCenter,
         UIPanelAnimHideMode::CenterToBottom,
         {Vec3(1), {0, -640}, 1},
         {Vec3(1), {0, -640}, 1}},
        {"Grows and shrinks",
         UIPanelAnimShowMode::ZeroToOne,
         UIPanelAnimHideMode::OneToZero,
         {Vec3(0.5f), {0, 0}, 1},
         {Vec3(0.5f), {0, 0}, 1}},
        {"Fades",
         UIPanelAnimShowMode::Fade,
         UIPanelAnimHideMode::Fade,
         {Vec3(1), {0, 0}, 0.5f},
         {Vec3(1), {0, 0}, 0.5f}},
    };
    // Where a finished show must leave the panel whatever its mode: full size, centred and opaque.
    const Placement atRest{Vec3(1), {0, 0}, 1};
    for (const ModePair& pair : pairs) {
        SCOPED_TRACE(pair.Name);
        // The event check below compares the whole list, so steps left by the previous pair would
        // fail it.
        PanelEvents().clear();
        auto& panel = MakePanel<PlainPanel>();

        // Linear easing makes the middle easy to work out: 0.15 s of 0.3 s is half, so a slide
        // from -720 to 0 stands at -360.
        panel.OnAnimShow(pair.Show, 0.3f, Ease::Linear);
        EXPECT_TRUE(panel.GetObject().IsActiveSelf());
        EXPECT_EQ(panel.State(), UIPanelState::OnShow);
        StepSeconds(0.15f);
        EXPECT_THAT(PlacementOf(panel), IsPlacement(pair.MidShow));
        // Brings the total to 0.35 s, just past the 0.3 s end, so the final state is checked after
        // the animation has closed itself.
        StepSeconds(0.2f);
        EXPECT_EQ(panel.State(), UIPanelState::Show);
        EXPECT_THAT(PlacementOf(panel), IsPlacement(atRest));

        panel.OnAnimHide(pair.Hide, 0.3f, Ease::Linear);
        EXPECT_EQ(panel.State(), UIPanelState::OnHide);
        StepSeconds(0.15f);
        EXPECT_THAT(PlacementOf(panel), IsPlacement(pair.MidHide));
        // The object has to stay active while it animates out; it is switched off when the hide
        // ends, as the check after the next step shows.
        EXPECT_TRUE(panel.GetObject().IsActiveSelf());
        StepSeconds(0.2f);
        EXPECT_EQ(panel.State(), UIPanelState::Hide);
        EXPECT_FALSE(panel.GetObject().IsActiveSelf());

        // ElementsAre wants exactly these entries in this order, so a second OnShow or OnHide
        // fails as surely as a missing one.
        EXPECT_THAT(PanelEvents(),
                    testing::ElementsAre("PlainPanel.OnLoad", "PlainPanel.OnShowAnimStart", "PlainPanel.OnShow",
                                         "PlainPanel.OnHideAnimStart", "PlainPanel.OnHide"));
        // Destroyed after the event check, so whatever the destruction records is wiped by the
        // clear at the start of the next round.
        panel.GetObject().DestroyNow();
    }
}

TEST_F(PanelAnimationTest, DefaultModesAreInstantAndAClassWithoutDeclarationsUsesThem) {
    // The derived class declares nothing itself, so its base's boards and modes do not count for it.
    auto& panel = MakePanel<DerivedBoardPanel>();
    // BoardPanel declares Extras with 0.2 s. Reading Default and 0.3 s here shows that the
    // attributes are taken from the class itself and not from its base.
    EXPECT_EQ(panel.AnimationShowMode(), UIPanelAnimShowMode::Default);
    EXPECT_EQ(panel.AnimationHideMode(), UIPanelAnimHideMode::Default);
    EXPECT_FLOAT_EQ(panel.AnimationShowDuration(), 0.3f);
    EXPECT_EQ(panel.AnimationShowEase(), Ease::Linear);

    // No time is stepped between the call and the check, so the default show has to reach Show
    // before it returns; the hide below likewise.
    panel.OnAnimShow();
    EXPECT_EQ(panel.State(), UIPanelState::Show);
    panel.OnAnimHide();
    EXPECT_EQ(panel.State(), UIPanelState::Hide);
    EXPECT_FALSE(panel.GetObject().IsActiveSelf());
    EXPECT_EQ(panel.Count("OnShow"), 1);
    EXPECT_EQ(panel.Count("OnHide"), 1);
}

TEST_F(PanelAnimationTest, BoardsFadeTheBackdropAndGrowTheCardWithOneOnShowAndOneOnHide) {
    // The second round leaves out the WhiteBoard child, so the panel has to finish its show and
    // hide with the backdrop alone.
    for (const bool withCard : {true, false}) {
        SCOPED_TRACE(withCard ? "Card and backdrop" : "Backdrop alone");
        PanelEvents().clear();
        auto& panel = MakePanel<BoardPanel>(withCard);
        auto backdrop = panel.GetObject().Find("BlackBoard")->GetComponent<Engine::Image>();
        // Gives the backdrop a tint that is neither black nor white, so that a fade which rewrote
        // the colour instead of just its alpha would show up in the red channel.
        backdrop->SetColor(Engine::Color::FromHex("#3d1a2b").value());

        panel.OnAnimShow();
        // The show sets its starting alpha at once, before a frame has passed, so the backdrop
        // does not flash at full strength.
        EXPECT_FLOAT_EQ(backdrop->GetColor().a, 0);
        // Half of the declared 0.2 s: the backdrop is on its way to 0.8 and so near 0.4, the card
        // on its way to 1 and so near 0.5.
        StepSeconds(0.1f);
        EXPECT_NEAR(backdrop->GetColor().a, 0.4f, 0.05f);
        if (withCard) EXPECT_NEAR(panel.GetObject().Find("WhiteBoard")->GetTransform().LocalScale().x, 0.5f, 0.05f);
        StepSeconds(0.15f);
        EXPECT_EQ(panel.State(), UIPanelState::Show);
        EXPECT_FLOAT_EQ(backdrop->GetColor().a, 0.8f);
        // The backdrop keeps the tint that its template gives it.
        EXPECT_NEAR(backdrop->GetColor().r, 0x3d / 255.0f, 0.01f);

        panel.OnAnimHide();
        StepSeconds(0.25f);
        EXPECT_EQ(panel.State(), UIPanelState::Hide);
        EXPECT_FLOAT_EQ(backdrop->GetColor().a, 0);
        // Card and backdrop are animated together, yet the panel may report the end just once, not
        // once for each board.
        EXPECT_EQ(panel.Count("OnShow"), 1);
        EXPECT_EQ(panel.Count("OnHide"), 1);
        panel.GetObject().DestroyNow();
    }
}

TEST_F(PanelAnimationTest, AShowDuringAHideStopsTheHideAndAHideDuringAShowSkipsTheShow) {
    auto& panel = MakePanel<FadePanel>();
    panel.OnAnimShow();
    // Longer than the panel's 0.2 s fade, so the show is over before the first hide starts.
    StepSeconds(0.3f);

    panel.OnAnimHide();
    StepSeconds(0.1f);
    panel.OnAnimShow();
    // A new show starts from its own beginning: the half-faded panel drops to 0 rather than going
    // on from about 0.5.
    EXPECT_FLOAT_EQ(panel.GetCanvasGroup()->Alpha(), 0);
    StepSeconds(0.3f);
    EXPECT_EQ(panel.State(), UIPanelState::Show);
    EXPECT_TRUE(panel.GetObject().IsActiveSelf());
    EXPECT_FLOAT_EQ(panel.GetCanvasGroup()->Alpha(), 1);
    // The hide that was cut off must not complete later, or it would switch off a panel that is
    // being shown.
    EXPECT_EQ(panel.Count("OnHide"), 0);

    // Three calls in a row, each cutting off the one before: a hide stopped after 0.1 s, a show
    // stopped after 0.05 s and a last hide that runs to its end.
    panel.OnAnimHide();
    StepSeconds(0.1f);
    panel.OnAnimShow();
    StepSeconds(0.05f);
    panel.OnAnimHide();
    StepSeconds(0.3f);
    EXPECT_EQ(panel.State(), UIPanelState::Hide);
    // The first two shows finished and the third was cut off, which leaves two. Of the three
    // hides, the last alone ran out.
    EXPECT_EQ(panel.Count("OnShow"), 2);
    EXPECT_EQ(panel.Count("OnHide"), 1);
}

TEST_F(PanelAnimationTest, AnInstantShowAfterASlideOutPutsThePanelBackInPlace) {
    auto& panel = MakePanel<PlainPanel>();
    panel.OnAnimShow();
    panel.OnAnimHide(UIPanelAnimHideMode::CenterToRight, 0.2f, Ease::Linear);
    StepSeconds(0.3f);
    // The slide leaves the panel one canvas width to the right and does not move it back, so the
    // next show has to undo the offset.
    EXPECT_FLOAT_EQ(RectOfPanel(panel).AnchoredPosition().x, 720);

    // The default mode moves nothing by itself, so it must reset position, scale and alpha
    // explicitly; the checks follow without a step in between.
    panel.OnAnimShow(UIPanelAnimShowMode::Default, 0.2f, Ease::Linear);
    EXPECT_THAT(PlacementOf(panel), IsPlacement(Placement{Vec3(1), {0, 0}, 1}));
    // A scale of nothing on any axis would leave the panel's rectangle impossible to hit.
    EXPECT_EQ(panel.GetTransform().LocalScale(), Vec3(1));
}

TEST_F(PanelAnimationTest, RandomPicksAPlainModeAndKeepsThePanelsOwnDuration) {
    auto& panel = MakePanel<FadePanel>();
    // The mode is drawn anew on each call, so many rounds give different modes, and different
    // pairs of show and hide, a chance to come up.
    for (int round = 0; round < 24; ++round) {
        // Asked for five seconds, the panel still takes its own 0.2 s, whichever mode comes up.
        panel.OnAnimShow(UIPanelAnimShowMode::Random, 5, Ease::InBack);
        // Enough for the panel's 0.2 s but far from the five seconds asked for, so a duration
        // taken from the argument would still be running here.
        StepSeconds(0.25f);
        // Stops the test on failure, because the following hide and the later rounds build on a
        // finished show.
        ASSERT_EQ(panel.State(), UIPanelState::Show) << "round " << round;
        EXPECT_THAT(PlacementOf(panel), IsPlacement(Placement{Vec3(1), {0, 0}, 1}));
        panel.OnAnimHide(UIPanelAnimHideMode::Random, 5, Ease::InBack);
        StepSeconds(0.25f);
        ASSERT_EQ(panel.State(), UIPanelState::Hide) << "round " << round;
    }
}

TEST_F(PanelAnimationTest, AHidingPanelTakesNoTaps) {
    auto& panel = MakePanel<FadePanel>();
    auto& button =
        AddGraphic("Close", {300, 100, 120, 120}, panel.GetObject()).GetObject().AddComponent<Engine::Button>();
    int clicks = 0;
    button.OnClick.Connect([&] { ++clicks; });
    panel.OnAnimShow();
    StepSeconds(0.3f);
    // The middle of the button: 300 + 60 across and 100 + 60 up, for a button of 120 by 120.
    Tap({360, 160});
    EXPECT_EQ(clicks, 1);

    // Below the panel lies another button, which the tap must not reach either.
    auto& below = AddGraphic("Below", {300, 100, 120, 120}).GetObject().AddComponent<Engine::Button>();
    // The first sibling is drawn first and so lies under the panel; as the last one it would take
    // the taps itself.
    below.GetObject().SetAsFirstSibling();
    int belowClicks = 0;
    below.OnClick.Connect([&] { ++belowClicks; });
    // The tap follows at once, while the 0.2 s fade is still running. The panel has to swallow it:
    // neither its own button nor the one beneath may count a click.
    panel.OnAnimHide();
    Tap({360, 160});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(belowClicks, 0);

    // Showing again in the middle of the hide makes the panel take taps right away, without
    // waiting for the fade-in to end.
    panel.OnAnimShow();
    Tap({360, 160});
    EXPECT_EQ(clicks, 2);

    // After 0.3 s the fade is over and the panel inactive, so the same tap now falls through to
    // the button beneath.
    panel.OnAnimHide();
    StepSeconds(0.3f);
    Tap({360, 160});
    EXPECT_EQ(belowClicks, 1);
}

/// The ads layer as far as the panels see it: a banner whose height the test sets.
class BannerAds final : public SDK::IAdsAdapter {
public:
    // Writes the property that OnLoadBannerView hands out, so a panel that watches it hears of the
    // change. The value is a fraction of the screen height.
    void SetBanner(float fraction) { _banner.SetValue(fraction); }

    void Initialize() override {}
    SDK::BindableProperty<bool>& OnAppLoaded() override { return _appLoaded; }
    SDK::IReadonlyBindableProperty<SDK::AdLoadState>& OnLoadAppOpenAd() override { return _appOpen; }
    void ShowAppOpenAd() override {}
    SDK::IReadonlyBindableProperty<float>& OnLoadBannerView() override { return _banner; }
    void ShowBannerView(bool) override {}
    SDK::IReadonlyBindableProperty<bool>& OnLoadInterstitialAd() override { return _interstitial; }
    void ShowInterstitialAd() override {}
    void PlayInterstitialAd() override {}
    void StopInterstitialAd() override {}
    SDK::IReadonlyBindableProperty<bool>& OnLoadRewardedAd() override { return _rewarded; }
    void ShowRewardedAd(std::string, std::function<void()>, std::function<void()>) override {}

private:
    // The interface returns references to these, so they must live as long as the adapter. Of the
    // five, the test changes just the banner.
    SDK::BindableProperty<bool> _appLoaded;
    SDK::BindableProperty<SDK::AdLoadState> _appOpen;
    SDK::BindableProperty<float> _banner;
    SDK::BindableProperty<bool> _interstitial;
    SDK::BindableProperty<bool> _rewarded;
};

TEST_F(PanelAnimationTest, ThePanelKeepsToTheSafeAreaAboveTheBannerUntilItsFirstHide) {
    auto ads = std::make_shared<BannerAds>();
    // Set before MakePanel, as is the safe area below, because the anchors are checked straight
    // after loading, with no show in between.
    SDK::SDKManager::SetAdsAdapter(ads);
    // A notch of 40 px at the top and a bar of 60 px at the bottom of the 720 × 1280 screen.
    Engine::Canvas::SetSafeArea(Engine::Rect{0, 60, 720, 1180});
    auto& panel = MakePanel<BoardPanel>();
    auto& rect = RectOfPanel(panel);
    auto& backdrop = RectOf(*panel.GetObject().Find("BlackBoard"));
    // The safe area starts 60 px up and is 1180 px high, so it ends at 1240; divided by 1280,
    // these are the panel's lower and upper anchors.
    EXPECT_EQ(rect.AnchorMin(), Vec2(0, 60.0f / 1280));
    EXPECT_EQ(rect.AnchorMax(), Vec2(1, 1240.0f / 1280));
    // The backdrop reaches out over both edges again.
    EXPECT_EQ(backdrop.OffsetMin(), Vec2(0, -60));
    EXPECT_EQ(backdrop.OffsetMax(), Vec2(0, 40));

    // A tenth of 1280 is 128 px, which stacks on the 60 px bar: the lower anchor goes to 188 /
    // 1280 while the upper one stays.
    ads->SetBanner(0.1f);
    EXPECT_FLOAT_EQ(rect.AnchorMin().y, (60 + 128.0f) / 1280);
    EXPECT_EQ(rect.AnchorMax(), Vec2(1, 1240.0f / 1280));

    panel.OnAnimShow(UIPanelAnimShowMode::Default, 0, Ease::Linear);
    panel.OnAnimHide(UIPanelAnimHideMode::Default, 0, Ease::Linear);
    // After the first hide the panel no longer follows the banner. Its lower anchor stays at 188 /
    // 1280, even through another show, instead of falling back to 60 / 1280.
    ads->SetBanner(0);
    panel.OnAnimShow(UIPanelAnimShowMode::Default, 0, Ease::Linear);
    EXPECT_FLOAT_EQ(rect.AnchorMin().y, (60 + 128.0f) / 1280);
    // The safe area is static state of the canvas class, so it is cleared here to keep it out of
    // later tests.
    Engine::Canvas::SetSafeArea(std::nullopt);
}

}  // namespace
}  // namespace Testing
