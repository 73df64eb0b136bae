#include <mutex>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "desktop/JavaStandIns.h"
#include "engine/base/Service.h"
#include "engine/services/Gallery.h"
#include "engine/services/JavaBridge.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

using Engine::JavaArgs;
using ::testing::ElementsAre;

class JavaStandInsTest : public EngineTest {};

TEST_F(JavaStandInsTest, TheMediaScannerLogsEachFileAndAnswersFromTheCallbackThread) {
    Engine::JavaBridge& java = Engine::Service<Engine::JavaBridge>();
    Desktop::RegisterJavaStandIns(java);
    std::mutex mutex;
    std::vector<std::string> answers;
    bool onCallbackThread = true;
    const auto listener = Engine::JavaProxy("android.media.MediaScannerConnection$OnScanCompletedListener")
                              .On("onScanCompleted", [&](JavaArgs args) {
                                  const std::scoped_lock lock(mutex);
                                  // One call on a wrong thread makes this false for good.
                                  onCallbackThread = onCallbackThread && java.IsCallbackThread();
                                  answers.push_back(args[0].As<std::string>() + " " + args[1].As<std::string>());
                              });
    java.CallStatic(Engine::Gallery::ScannerClass, "scanFile", java.CurrentActivity(),
                    Engine::JavaValue::Strings{"/p/a.png", "/p/b.png"}, nullptr, listener);
    // Waits before taking the lock: holding it here would block the listener that the wait depends
    // on. Without the wait the answers might not have arrived yet.
    java.WaitUntilIdle();

    const std::scoped_lock lock(mutex);
    EXPECT_THAT(answers, ElementsAre("/p/a.png file:///p/a.png", "/p/b.png file:///p/b.png"));
    EXPECT_TRUE(onCallbackThread);
    EXPECT_EQ(Logs.Take("nothing to index on the desktop"), 2);
}

}  // namespace
}  // namespace Testing
