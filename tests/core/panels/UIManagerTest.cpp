/*
 * Exercises the panel stack of the UI manager: pushing, popping, pausing, looking up, refusing and
 * finally destroying panels. Each test calls Start, which writes the registry and initializes the
 * manager, then pushes panels through coroutines that the fixture steps to completion. What
 * happened is read from the shared event list, the panel states and the children of the layers.
 * PanelA changes at once while PanelB fades for 0.2 s, and several tests act inside that fade.
 */
#include "core/panels/UIManagerFixture.h"
#include "engine/base/Time.h"
#include "engine/ui/events/EventSystem.h"

namespace Testing {
namespace {

using Default::LowPanel;
using Default::PanelA;
using Default::PanelB;
using Default::TopPanel;
using testing::ElementsAre;

TEST_F(UIManagerTest, PushPausesTheOneBelowAndPopResumesIt) {
    Start();
    const auto a = Push<PanelA>();
    const auto b = Push<PanelB>();
    ASSERT_TRUE(a && b);
    EXPECT_EQ(b->GetObject().Name(), "PanelB");
    // Lets the 0.2 s fade-in of PanelB end, so that its OnShow is recorded before the pop.
    StepSeconds(0.3f);
    Manager().Pop();
    StepSeconds(0.3f);
    // The order matters on both sides: the panel below is paused as soon as the new one starts to
    // fade in, and it resumes when the fade-out starts, before PanelB reports OnHide.
    EXPECT_THAT(PanelEvents(), ElementsAre("PanelA.OnLoad", "PanelA.OnShowAnimStart", "PanelA.OnShow", "PanelB.OnLoad",
                                           "PanelB.OnShowAnimStart", "PanelA.OnPause", "PanelB.OnShow",
                                           "PanelB.OnHideAnimStart", "PanelA.OnReShow", "PanelB.OnHide"));
    EXPECT_EQ(a->State(), Core::UIPanelState::Show);
    EXPECT_FALSE(b->GetObject().IsActiveSelf());

    // Back from the hidden pool: the same panel, not loaded again.
    PanelEvents().clear();
    EXPECT_EQ(Push<PanelB>(), b);
    // There is no OnLoad because the instance was kept, and no OnShow yet because the push answers
    // while the fade is still running.
    EXPECT_THAT(PanelEvents(), ElementsAre("PanelB.OnShowAnimStart", "PanelA.OnPause"));

    Manager().PopAll();
    EXPECT_TRUE(Manager().ActivatePanels().empty());
    // Popping an empty stack has to be harmless.
    Manager().Pop();
}

TEST_F(UIManagerTest, TryPeekSeesOnlyTheTopAndTryGetActivatePanelTheWholeStack) {
    Start();
    const auto a = Push<PanelA>();
    Push<PanelB>();
    Engine::Ref<PanelA> found;
    // The top is a PanelB, so asking for a PanelA fails and leaves the handle empty, although a
    // PanelA lies just beneath.
    EXPECT_FALSE(Manager().TryPeek(found));
    EXPECT_FALSE(found);
    EXPECT_TRUE(Manager().TryGetActivatePanel(found));
    EXPECT_EQ(found, a);
    Engine::Ref<PanelB> top;
    EXPECT_TRUE(Manager().TryPeek(top));

    Manager().PopAll();
    EXPECT_FALSE(Manager().TryGetActivatePanel(found));
}

TEST_F(UIManagerTest, ThePanelRegistryPlacesPanelsOnTheirLayers) {
    Start();
    const auto top = Push<TopPanel>();
    const auto low = Push<LowPanel>();
    const auto a = Push<PanelA>();
    // The registry says Middle, although the class declares Top.
    EXPECT_EQ(&a->GetTransform().Parent()->GetObject(), &Manager().LayerRoot(Core::UILayer::Middle)->GetObject());
    // The object's parent is compared with the layer's own object, so the panel has to hang
    // directly under its layer.
    EXPECT_EQ(&low->GetTransform().Parent()->GetObject(), &Manager().LayerRoot(Core::UILayer::Low)->GetObject());

    // The stack follows the pushes, across the layers; the drawing follows the layers.
    Manager().Pop();
    // LowPanel was pushed after TopPanel, so it is next on the stack once PanelA is gone, though
    // it is drawn underneath.
    Engine::Ref<LowPanel> peeked;
    EXPECT_TRUE(Manager().TryPeek(peeked));
    StepSeconds(0.1f);
    // The close buttons of all the test panels share this point, so the hit tells which panel is
    // drawn in front: the one on the Top layer.
    const auto hit = Engine::EventSystem::Raycast(CloseButton);
    ASSERT_TRUE(hit);
    EXPECT_TRUE(hit->Object->IsWithin(top->GetObject()));
    Manager().Pop();
    Engine::Ref<TopPanel> shown;
    EXPECT_TRUE(Manager().TryPeek(shown));
}

TEST_F(UIManagerTest, ASecondPushOfAClassThatIsShownOrStillLoadingIsRefused) {
    Start();
    std::vector<Engine::Ref<PanelA>> results;
    // Both pushes start before a frame is stepped, so the second arrives while the first is still
    // loading its template.
    for (int i = 0; i < 2; ++i) {
        Run([&]() -> Engine::Task<> { results.push_back(co_await Manager().AsyncPush<PanelA>()); });
    }
    ASSERT_TRUE(StepUntil([&] { return results.size() == 2; }, 5));
    // The one refused while the template loaded answers first.
    EXPECT_FALSE(results[0]);
    EXPECT_TRUE(results[1]);
    EXPECT_EQ(Logs.Take("已经显示类型为PanelA的UI,无法重复显示"), 1);
    // The refused push must not leave a second instance behind on the layer.
    EXPECT_EQ(Manager().LayerRoot(Core::UILayer::Middle)->GetObject().ChildCount(), 1);

    // This time the panel is already on the stack, not loading; the refusal and its log message
    // are the same.
    EXPECT_FALSE(Push<PanelA>());
    EXPECT_EQ(Logs.Take("已经显示类型为PanelA的UI,无法重复显示"), 1);
    EXPECT_EQ(Manager().ActivatePanels().size(), 1u);
    EXPECT_EQ(results[1]->State(), Core::UIPanelState::Show);
}

TEST_F(UIManagerTest, ADoubleTapOnACloseButtonPopsOnePanelOnly) {
    Start();
    const auto a = Push<PanelA>();
    const auto b = Push<PanelB>();
    // Both buttons pop whatever is on top, so a second tap that got through would take PanelA away
    // as well.
    WireClose(*a);
    WireClose(*b);
    StepSeconds(0.3f);

    // Both close buttons lie in the same place; the second tap comes while the first panel still fades out.
    Tap(CloseButton);
    // A tap lasts two frames, so both fit into the 0.2 s fade and the second one meets a panel
    // that is still hiding.
    Tap(CloseButton);
    EXPECT_EQ(b->State(), Core::UIPanelState::OnHide);
    StepSeconds(0.3f);
    EXPECT_EQ(Manager().ActivatePanels().size(), 1u);
    EXPECT_EQ(a->State(), Core::UIPanelState::Show);

    // Once it is gone, the panel below takes taps again.
    Tap(CloseButton);
    EXPECT_TRUE(Manager().ActivatePanels().empty());
}

TEST_F(UIManagerTest, APoppedPanelIsDestroyedAfterTwoMinutesOfGameTimeUnlessPushedAgain) {
    Start();
    auto a = Push<PanelA>();
    // Kept as a number because the handle turns empty once the panel is destroyed, and the record
    // is looked up after that.
    const int instance = a->GetObject().InstanceId();
    EXPECT_TRUE(IsRecorded(instance));
    Manager().Pop();
    // 100 s is short of the 120 s limit, so the next push still gets the same instance back.
    StepSeconds(100);
    EXPECT_EQ(Push<PanelA>(), a);
    Manager().Pop();

    // The countdown starts again at the pop and stands still while the game's time does.
    Engine::Time::SetScale(0);
    // 2000 frames of 0.1 s make 200 s, well past the limit, but at a scale of 0 none of it counts
    // as game time.
    Step(2000, 1.0f / 10);
    Engine::Time::SetScale(1);
    // 119 s since the second pop. Had the 100 s from the first pop been carried over, the panel
    // would be gone by now.
    StepSeconds(119);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->Count("OnExit"), 0);
    // Crosses the limit at 121 s: the panel exits, its handle turns empty and the resource manager
    // drops the record of its load.
    StepSeconds(2);
    EXPECT_FALSE(a);
    EXPECT_THAT(PanelEvents(), testing::Contains("PanelA.OnExit"));
    EXPECT_FALSE(IsRecorded(instance));

    PanelEvents().clear();
    const auto again = Push<PanelA>();
    ASSERT_TRUE(again);
    // The list was cleared, so this single OnLoad belongs to a new instance.
    EXPECT_EQ(again->Count("OnLoad"), 1);
}

TEST_F(UIManagerTest, AFailedPushLeavesTheStackAsItWas) {
    // The extra text starts with a comma because it is spliced into the registry's JSON array. It
    // names a class that does not exist, which must not stop the start.
    Start(R"(, {"AssemblyName": "Default.NoSuchPanel", "Path": "Nothing", "UILayer": "Low"})");
    const auto a = Push<PanelA>();
    std::string failure;
    Run([&]() -> Engine::Task<> {
        try {
            // The template at this address carries a PanelA on its root, so the expected class is
            // not found and the push throws into the coroutine, where it is caught.
            co_await Manager().AsyncPush<Default::MissingPanel>();
        } catch (const std::exception& error) {
            failure = error.what();
        }
    });
    ASSERT_TRUE(StepUntil([&] { return !failure.empty(); }, 5));
    EXPECT_THAT(failure, testing::HasSubstr("MissingPanel"));
    EXPECT_EQ(Manager().ActivatePanels().size(), 1u);
    // PanelA must not be left paused by a push that never put anything above it.
    EXPECT_EQ(a->State(), Core::UIPanelState::Show);
    // High is the registered layer of MissingPanel; the instance made for the failed push may not
    // stay there.
    EXPECT_EQ(Manager().LayerRoot(Core::UILayer::High)->GetObject().ChildCount(), 0);
}

TEST_F(UIManagerTest, ARegistryThatNamesAClassTwiceFailsTheStart) {
    EXPECT_THROW(Start(R"(, {"AssemblyName": "Default.PanelA", "Path": "PanelA", "UILayer": "Top"})"), std::exception);
    // Marked set up before the registry is read, so a second start does not try again.
    EXPECT_TRUE(Manager().Initialized());
    // The failed start leaves no UI root behind.
    EXPECT_FALSE(Manager().Root());
}

}  // namespace
}  // namespace Testing
