/*
 * Exercises a plain singleton whose set-up counts as done only when the base InitialLogic has been
 * called. Manager can delay that call by a frame, which separates a set-up that was started from
 * one that is finished.
 */
#include "core/single/SingleTon.h"
#include "engine/async/Wait.h"
#include "engine/scene/Runtime.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

/// Counts its set-ups; with `IsSlow`, it calls the base only once a frame has passed.
class Manager : public Core::SingleTon<Manager> {
public:
    int SetUps = 0;
    bool IsSlow = false;

protected:
    Manager() = default;

    void InitialLogic() override {
        ++SetUps;
        if (!IsSlow) {
            SingleTon::InitialLogic();
            return;
        }
        // The lambda captures this and resumes a frame later, so the manager has to outlive that
        // frame.
        Engine::Runtime::Current().Work().Run([this]() -> Engine::Task<> {
            co_await Engine::NextFrame();
            SingleTon::InitialLogic();
        });
    }
};

class SingleTonTest : public EngineTest {};

TEST_F(SingleTonTest, IsMadeOnFirstUseAndInitialisedOnce) {
    Manager& manager = Manager::Instance();
    EXPECT_EQ(&Manager::Instance(), &manager);
    EXPECT_FALSE(manager.Initialized()) << "Instance does not initialise";

    manager.Init();
    manager.Init();
    EXPECT_TRUE(manager.Initialized());
    EXPECT_EQ(manager.SetUps, 1);
}

TEST_F(SingleTonTest, AnUnfinishedSetUpRunsAgainWhenAskedAgain) {
    Manager& manager = Manager::Instance();
    manager.IsSlow = true;
    manager.Init();
    manager.Init();
    EXPECT_FALSE(manager.Initialized());
    // Neither Init found the set-up finished, so both started one; once it is finished, Init does
    // nothing more.
    EXPECT_EQ(manager.SetUps, 2);

    Step();
    EXPECT_TRUE(manager.Initialized());
    manager.Init();
    EXPECT_EQ(manager.SetUps, 2);
}

TEST_F(SingleTonTest, EndsWithTheEngine) {
    Manager::Instance().Init();
    Relaunch();
    // Find has to come first, since Instance would make a new manager.
    EXPECT_EQ(Manager::Find(), nullptr);
    EXPECT_FALSE(Manager::Instance().Initialized());
}

}  // namespace
}  // namespace Testing
