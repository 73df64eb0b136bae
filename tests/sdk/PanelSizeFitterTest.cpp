/*
 * Checks how a panel's margins follow the ad banner and the safe area, and how its listed children
 * make up for those margins. A test builds its panel from a JSON template, steps two frames so
 * that the fitter has applied itself, then sets the banner's height on the scripted adapter and
 * reads the resulting rectangles. Heights are fractions of the screen: 0.0625 of 1280 is 80 units.
 * A test that needs another banner edge must choose it before it makes the panel, because that
 * launches the engine again.
 */
#include <memory>
#include <optional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/graphics/PixelTexture.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "sdk/PanelSizeFitter.h"
#include "sdk/SDKManager.h"
#include "sdk/SdkTest.h"
#include "sdk/ads/ScriptedAdapter.h"

namespace Testing {
namespace {

using Engine::Vec2;
using SDK::PanelSizeFitter;

/// A panel on a 720 × 1280 canvas at one pixel a unit, with one banner-aware child ("View", whose edges the
/// template sets 10 units inside the panel) and two that cover the canvas ("Full", and "Picture" with a wide
/// sprite whose shape it keeps: wider than the screen).
class PanelSizeFitterTest : public SdkTest {
protected:
    // The facade is left out of the start hooks, so the adapter the manager holds is the one
    // installed here.
    PanelSizeFitterTest() : SdkTest(Facade::Left) { Install(); }

    // The manager and the fixture share the adapter, so a test can change the banner's height
    // after the manager has it.
    void Install() {
        adapter = std::make_shared<ScriptedAdapter>();
        SDK::SDKManager::SetAdsAdapter(adapter);
    }

    /// Launches again with the banner at this edge of the screen.
    void UsePosition(Engine::Json position) {
        // The settings go in before the relaunch, which starts from the current folders. The
        // adapter is installed afterwards, for the new launch.
        Folders.Settings["SDKSettings"] = {{"bannerViewPosition", std::move(position)}};
        Restart();
        Install();
    }

    // Builds a new panel and points `panel` at it, so `Rect` measures the latest one when a test
    // calls this more than once.
    PanelSizeFitter& MakePanel() {
        const auto rect = [](Engine::Json fields = Engine::Json::object()) {
            return Engine::Json{{"type", "Engine.RectTransform"}, {"fields", std::move(fields)}};
        };
        // Stretched anchors with a size 20 smaller than the parent leave 10 units on each side:
        // offsets of 10 at the lower left and -10 at the upper right.
        const Engine::Json inset = {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {-20, -20}}};
        const Engine::Json root = {{"name", "Root"},
                                   {"children",
                                    {{{"name", "Canvas"},
                                      {"transform", rect()},
                                      {"components", {{{"type", "Engine.Canvas"}}}},
                                      {"children",
                                       {{{"name", "Panel"},
                                         {"transform", rect()},
                                         {"components",
                                          {{{"type", "SDK.PanelSizeFitter"},
                                            {"fields", {{"views", {"View"}}, {"fulls", {"Full", "Picture"}}}}}}},
                                         {"children",
                                          {{{"name", "View"}, {"transform", rect(inset)}},
                                           {{"name", "Full"}, {"transform", rect(inset)}},
                                           {{"name", "Picture"},
                                            {"transform", rect(inset)},
                                            {"components",
                                             {{{"type", "Engine.Image"},
                                               {"fields", {{"sprite", "Wide"}, {"preserveAspect", true}}}}}}}}}}}}}}}};
        // Twice as wide as it is high, against a screen that is higher than wide. The loader below
        // answers every asset name with this one sprite.
        const auto wide = std::make_shared<Engine::Sprite>(std::make_shared<Engine::PixelTexture>(200, 100));
        panelTemplate.emplace(root, [wide](const std::string&, const std::type_info&) { return wide; });
        panel = &*panelTemplate->Instantiate().Find("Canvas/Panel");
        return *panel->GetComponent<PanelSizeFitter>();
    }

    // An empty path means the panel itself. The cast to a reference throws if the object has a
    // plain transform.
    Engine::RectTransform& Rect(std::string_view path) const {
        return dynamic_cast<Engine::RectTransform&>((path.empty() ? *panel : *panel->Find(path)).GetTransform());
    }

    std::shared_ptr<ScriptedAdapter> adapter;
    std::optional<Engine::Template> panelTemplate;
    // Not owned: it points into the scene that the template was instantiated in.
    Engine::SceneObject* panel = nullptr;
};

// The anchors are moved away from the full area first, so that the unchanged 0.2 after one frame
// and the 0 to 1 after the second show exactly when the fitter acts.
TEST_F(PanelSizeFitterTest, WithoutABannerThePanelFillsTheSafeAreaOneFrameAfterItStarts) {
    PanelSizeFitter& fitter = MakePanel();
    Rect("").SetAnchors(Vec2(0.2f), Vec2(0.4f));
    Step();
    EXPECT_EQ(Rect("").AnchorMin(), Vec2(0.2f)) << "it waits a frame";
    Step();
    EXPECT_EQ(fitter.AnchorMin(), Vec2(0));
    EXPECT_EQ(fitter.AnchorMax(), Vec2(1));
    EXPECT_EQ(Rect("").AnchorMin(), Vec2(0));
    EXPECT_EQ(Rect("").AnchorMax(), Vec2(1));
    EXPECT_EQ(Rect("").OffsetMin(), Vec2(0));
}

// The 80 units of the banner appear twice with opposite signs: as the margin added to the panel's
// lower edge, and as the offset of -80 with which a child gets back to the screen's edge. The
// values are read with no step after the height changes, so the fitter has to react within that
// call.
TEST_F(PanelSizeFitterTest, ABottomBannerKeepsItsHeightFreeAndTheChildrenReachBackOverTheRest) {
    PanelSizeFitter& fitter = MakePanel();
    Step(2);
    adapter->SetBannerHeight(0.0625f);
    EXPECT_EQ(fitter.AddPixel(), Vec2(0, 80));
    EXPECT_FLOAT_EQ(fitter.AnchorMin().y, 0.0625f);
    EXPECT_EQ(fitter.OffsetMin(), Vec2(0, -80));
    EXPECT_EQ(fitter.OffsetMax(), Vec2(0));
    EXPECT_EQ(Rect("").WorldRect(), (Engine::Rect{0, 80, 720, 1200}));

    // The banner-aware child keeps its lower edge, which the template set, above the banner.
    EXPECT_EQ(Rect("View").OffsetMin(), Vec2(10));
    // The upper edge gives up the template's inset of 10, as no banner is there, so the child runs
    // from 90 up to 1280.
    EXPECT_EQ(Rect("View").OffsetMax(), Vec2(0));
    // The panel starts at 80 and the child's lower offset is -80, which puts it back at 0.
    EXPECT_EQ(Rect("Full").WorldRect(), (Engine::Rect{0, 0, 720, 1280}));
    // A picture wider than the screen grows by a screen on either side, so that it still covers it.
    EXPECT_EQ(Rect("Picture").OffsetMin(), Vec2(-720, -80));
    EXPECT_EQ(Rect("Picture").OffsetMax(), Vec2(720, 0));
}

TEST_F(PanelSizeFitterTest, TheLargerOfTheSafeAreaInsetAndTheBannerWins) {
    struct Case {
        float safeBottom;
        float panelBottom;
    };
    // The margins are not added up. An inset of 120 exceeds the banner's 80 and stays 120; an
    // inset of 40 gives way to 80, not to 120.
    for (const Case& c : {Case{120, 120}, Case{40, 80}}) {
        SCOPED_TRACE(c.safeBottom);
        // The 60 units taken off the top put the safe area's upper edge at 1220 in both cases, so
        // the panel's height is 1220 less its bottom: 1100, then 1140.
        Engine::Canvas::SetSafeArea(Engine::Rect{0, c.safeBottom, 720, 1280 - c.safeBottom - 60});
        MakePanel();
        Step(2);
        adapter->SetBannerHeight(0.0625f);
        EXPECT_EQ(Rect("").WorldRect(), (Engine::Rect{0, c.panelBottom, 720, 1220 - c.panelBottom}));
        EXPECT_EQ(Rect("Full").WorldRect(), (Engine::Rect{0, 0, 720, 1280}));
    }
    // The safe area is set on the canvas class and not on one canvas, so it is cleared again here.
    // The checks above are expectations, which let the test run on to this line after a failure.
    Engine::Canvas::SetSafeArea(std::nullopt);
}

// The mirror image of the bottom banner: the margin moves to `SubPixel`, the panel ends at 1200,
// and it is the child's lower edge that loses its inset.
TEST_F(PanelSizeFitterTest, ATopBannerKeepsTheTopFree) {
    UsePosition("Top");
    PanelSizeFitter& fitter = MakePanel();
    Step(2);
    adapter->SetBannerHeight(0.0625f);
    EXPECT_EQ(fitter.SubPixel(), Vec2(0, 80));
    EXPECT_EQ(fitter.AddPixel(), Vec2(0));
    EXPECT_EQ(Rect("").WorldRect(), (Engine::Rect{0, 0, 720, 1200}));
    EXPECT_EQ(Rect("View").OffsetMin(), Vec2(0));
    EXPECT_EQ(Rect("View").OffsetMax(), Vec2(-10)) << "its upper edge, as the template set it, stays below the banner";
}

TEST_F(PanelSizeFitterTest, ABannerAtNeitherEdgeLeavesTheMarginsAndTheBannerAwareChildrenAlone) {
    // A number in place of an edge's name stands for a position that is neither top nor bottom.
    UsePosition(7);
    PanelSizeFitter& fitter = MakePanel();
    Step(2);
    adapter->SetBannerHeight(0.0625f);
    EXPECT_EQ(fitter.AddPixel(), Vec2(0));
    EXPECT_EQ(fitter.SubPixel(), Vec2(0));
    EXPECT_EQ(Rect("View").OffsetMin(), Vec2(10));
    EXPECT_EQ(Rect("View").OffsetMax(), Vec2(-10));
    // The children that cover the canvas are still stretched, from the template's inset of 10 to
    // the full 720 by 1280.
    EXPECT_EQ(Rect("Full").WorldRect(), (Engine::Rect{0, 0, 720, 1280}));
}

}  // namespace
}  // namespace Testing
