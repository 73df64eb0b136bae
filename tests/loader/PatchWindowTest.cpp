/*
 * Tests the patch window alone, with no flow and no server behind it. Each test sends the messages
 * that the flow would send and reads the labels, the bar and the boxes straight afterwards,
 * without stepping a frame, since messages are delivered within the send call. In the other
 * direction, a listener for each retry message writes its name to Sent, which shows what a box's
 * button asked for.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/events/EventGroup.h"
#include "core/events/EventManager.h"
#include "desktop/AllTypes.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/text/Label.h"
#include "loader/BuiltInResources.h"
#include "loader/NotImplementedError.h"
#include "loader/PatchEventDefine.h"
#include "loader/PatchWindow.h"
#include "loader/UserEventDefine.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

using namespace Loader::PatchEventDefine;
using namespace Loader::UserEventDefine;
using Loader::PatchWindow;
using ::testing::ElementsAre;

/// The patch window of the bake's resources, and the retry messages that its buttons send.
class PatchWindowTest : public EngineTest {
protected:
    PatchWindowTest() {
        static const bool registered = (Desktop::RegisterAllTypes(), true);
        (void)registered;
        Window = Loader::BuiltInResources::LoadTemplate(PatchWindow::TemplateName)
                     ->Instantiate()
                     .GetComponent<PatchWindow>()
                     .Get();
        // Makes one listener per message kind. The inner lambda copies the name pointer, because
        // the parameter is gone once the outer one returns; the string literals it points to last
        // for the whole run.
        const auto record = [this](const char* name) {
            return [this, name](const Core::IEventMessage&) { Sent.push_back(name); };
        };
        _retries.AddListener<UserTryInitialize>(record("UserTryInitialize"));
        _retries.AddListener<UserBeginDownloadWebFiles>(record("UserBeginDownloadWebFiles"));
        _retries.AddListener<UserTryUpdatePackageVersion>(record("UserTryUpdatePackageVersion"));
        _retries.AddListener<UserTryUpdatePatchManifest>(record("UserTryUpdatePatchManifest"));
        _retries.AddListener<UserTryDownloadWebFiles>(record("UserTryDownloadWebFiles"));
    }

    // Lists the visible boxes from bottom to top by their sibling index, so back() is the one the
    // player would press. The pointers still belong to the window, and the list is a snapshot that
    // must be taken again after a box opens or closes.
    std::vector<const PatchWindow::MessageBox*> Shown() const {
        std::vector<const PatchWindow::MessageBox*> shown;
        for (const auto& box : Window->MessageBoxes()) {
            if (box->ActiveSelf()) shown.push_back(box.get());
        }
        std::ranges::sort(shown, {}, [](const auto* box) { return box->Object()->SiblingIndex(); });
        return shown;
    }

    /// Presses the top box's button.
    void Answer() {
        // A failed assertion here leaves only this helper, not the test that called it. Press acts
        // on the button directly, with no touch or layout involved.
        const auto shown = Shown();
        ASSERT_FALSE(shown.empty());
        shown.back()->OkButton()->Press();
    }

    // Not owned: it refers to a component of the instantiated object and must not be used once
    // that object is destroyed.
    PatchWindow* Window;
    std::vector<std::string> Sent;

private:
    // Declared after Sent and so destroyed before it, as its listeners write to that vector.
    Core::EventGroup _retries;
};

TEST_F(PatchWindowTest, StartsWithItsGreetingAndNoBox) {
    EXPECT_EQ(Window->Tips()->Text(), "Initializing the game world !");
    EXPECT_TRUE(Shown().empty());
    EXPECT_FALSE(Window->GetObject().Find("UIWindow/MessgeBox")->IsActiveSelf()) << "the template box stays hidden";
}

TEST_F(PatchWindowTest, EachFailureAsksItsQuestionAndItsButtonSendsItsRetry) {
    struct Case {
        std::function<void()> Send;
        std::string Box;
        std::string Retry;
    };
    // The sizes show how the question words them: 3,145,728 bytes are exactly 3.0MB at 1,048,576
    // bytes each, while 50,000 bytes are about 0.05MB and appear as 0.1MB.
    const std::vector<Case> cases = {
        {[] { InitializeFailed::SendEventMessage(); }, "Failed to initialize package !", "UserTryInitialize"},
        {[] { FoundUpdateFiles::SendEventMessage(2, 3'145'728); },
         "Found update patch files, Total count 2 Total szie 3.0MB", "UserBeginDownloadWebFiles"},
        {[] { FoundUpdateFiles::SendEventMessage(1, 50'000); },
         "Found update patch files, Total count 1 Total szie 0.1MB", "UserBeginDownloadWebFiles"},
        {[] { PackageVersionUpdateFailed::SendEventMessage(); },
         "Failed to update static version, please check the network status.", "UserTryUpdatePackageVersion"},
        {[] { PatchManifestUpdateFailed::SendEventMessage(); },
         "Failed to update patch manifest, please check the network status.", "UserTryUpdatePatchManifest"},
        {[] { WebFileDownloadFailed::SendEventMessage("art_1f2e.bundle", "the server answered 404"); },
         "Failed to download file : art_1f2e.bundle", "UserTryDownloadWebFiles"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Box);
        // All cases share one window and one record, so the previous case's retry has to go first.
        Sent.clear();
        test.Send();
        ASSERT_EQ(Shown().size(), 1U);
        EXPECT_EQ(Shown().back()->Content()->Text(), test.Box);
        Answer();
        EXPECT_THAT(Sent, ElementsAre(test.Retry));
        EXPECT_TRUE(Shown().empty()) << "the button closes its box";
    }
    EXPECT_EQ(Window->MessageBoxes().size(), 1U) << "one box served every question in turn";
    EXPECT_EQ(Window->MessageBoxes().front()->Content()->Text(), "") << "a closed box forgets its text";
}

TEST_F(PatchWindowTest, ShowsStatusAndProgress) {
    PatchStatesChange::SendEventMessage("更新资源清单！");
    EXPECT_EQ(Window->Tips()->Text(), "更新资源清单！");

    // The totals come before the current values in each pair: 3 of 12 files and 1.5MB of 6.0MB.
    // Both ratios are 0.25, so the bar's value fits either of them.
    DownloadProgressUpdate::SendEventMessage(12, 3, 6'291'456, 1'572'864);
    EXPECT_FLOAT_EQ(Window->ProgressBar()->Value(), 0.25f);
    EXPECT_EQ(Window->Tips()->Text(), "3/12 1.5MB/6.0MB");

    // The same 50,000 bytes that the question calls 0.1MB.
    DownloadProgressUpdate::SendEventMessage(12, 0, 6'291'456, 50'000);
    EXPECT_EQ(Window->Tips()->Text(), "0/12 0.0MB/6.0MB") << "progress is not rounded up as the question is";
    EXPECT_TRUE(Shown().empty());
}

TEST_F(PatchWindowTest, AFailureDuringAQuestionOpensASecondBoxAboveIt) {
    FoundUpdateFiles::SendEventMessage(1, 1'048'576);
    WebFileDownloadFailed::SendEventMessage("a.bundle", "");
    auto shown = Shown();
    ASSERT_EQ(shown.size(), 2U);
    EXPECT_EQ(shown[0]->Content()->Text(), "Found update patch files, Total count 1 Total szie 1.0MB");
    EXPECT_EQ(shown[1]->Content()->Text(), "Failed to download file : a.bundle") << "the newer box is on top";

    // Closes only the upper box. The question about the update stays open and unanswered, so its
    // retry must not appear in Sent.
    Answer();
    EXPECT_THAT(Sent, ElementsAre("UserTryDownloadWebFiles"));
    PackageVersionUpdateFailed::SendEventMessage();
    // Taken afresh, since the earlier list still describes the boxes before the answer. The update
    // question is at index 0 again and the new failure above it.
    shown = Shown();
    ASSERT_EQ(shown.size(), 2U);
    EXPECT_EQ(shown[1]->Content()->Text(), "Failed to update static version, please check the network status.");
    EXPECT_EQ(Window->MessageBoxes().size(), 2U) << "the hidden box came back rather than a third";
}

TEST_F(PatchWindowTest, RefusesAMessageThatIsNotThePatchFlows) {
    try {
        // This is a message that the window itself sends, handed straight to its handler; the
        // exception names the refused class.
        Window->OnHandleEventMessage(UserTryInitialize());
        FAIL() << "taken";
    } catch (const Loader::NotImplementedError& error) {
        EXPECT_STREQ(error.what(), "Loader.UserEventDefine.UserTryInitialize");
    }
}

TEST_F(PatchWindowTest, HearsNothingOnceDestroyed) {
    Window->GetObject().DestroyNow();
    EXPECT_FALSE(Core::EventManager::Instance().HasListeners(Core::ClassId::Of<PatchStatesChange>()));
    // Sent with the window gone: the test passes if nothing reaches the destroyed component.
    // Window must not be touched from here on.
    InitializeFailed::SendEventMessage();
}

}  // namespace
}  // namespace Testing
