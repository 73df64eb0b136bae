// Playing tweens makes no allocation once the pools are warm.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/async/TransformTweens.h"
#include "engine/async/TweenRunner.h"
#include "engine/base/Service.h"
#include "engine/scene/SceneObject.h"
#include "support/AllocationCounter.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;

// Counts allocations only while the runner advances, after a few uncounted frames in which the
// pools can grow to the size needed.
class TweenAllocationTest : public Testing::EngineTest {
protected:
    // A counter that isn't hooked in would report 0 and let every test pass. A string of 100
    // characters on the heap must allocate, so a count of 0 here stops the test before its body.
    void SetUp() override {
        ASSERT_GT(Testing::AllocationCounter::Of([] { (void)std::make_unique<std::string>(100, 'x'); }), 0)
            << "the count is not taken";
    }

    /// Allocations made by the runner during `frames` frames.
    static long CountWhileAdvancing(int frames) {
        // Fetched before the counting, so that looking up the service isn't part of the result.
        TweenRunner& runner = Service<TweenRunner>();
        return Testing::AllocationCounter::Of([&] {
            for (int i = 0; i < frames; ++i) runner.Advance(FrameTime, FrameTime);
        });
    }

    Scope scope;
};

TEST_F(TweenAllocationTest, TwoHundredRunningTweensAllocateNothingAFrame) {
    int updates = 0;
    for (int i = 0; i < 100; ++i) {
        Transform& transform = SceneObject::Create("mover").GetTransform();
        // Endless loops keep all tweens alive, so no slot is freed or reused while counting.
        Tweens::Move(scope, transform, Vec3(static_cast<float>(i)), 5).SetLoops(-1, LoopType::Yoyo);
        Tweens::Rotate(scope, transform, {0, 0, 90}, 3).SetLoops(-1).OnUpdate([&updates] { ++updates; });
    }
    CountWhileAdvancing(2);
    EXPECT_EQ(CountWhileAdvancing(120), 0);
    EXPECT_EQ(Service<TweenRunner>().Count(), 200);
    // Only the 100 rotations count updates, once in each of the 2 + 120 frames.
    EXPECT_EQ(updates, 100 * 122);
}

TEST_F(TweenAllocationTest, StartingTweensOnceWarmAllocatesNothing) {
    std::vector<float> values(200);
    // Each tween starts the next on its slot when it completes, as a show after a hide would.
    std::function<void(int)> start = [&](int slot) {
        // The two durations make even slots restart twice as often as odd ones, so completions and
        // starts mix. `start` is captured by reference, because copying a std::function could
        // itself allocate.
        Tweens::To(
            scope, [&values, slot] { return values[slot]; }, [&values, slot](float v) { values[slot] = v; },
            values[slot] + 1, slot % 2 == 0 ? 0.05f : 0.1f)
            .SetTarget(values[slot])
            .OnComplete([&start, slot] { start(slot); });
    };
    for (int slot = 0; slot < 200; ++slot) start(slot);
    CountWhileAdvancing(60);
    EXPECT_EQ(CountWhileAdvancing(240), 0);
    // Each tween raises its slot by 1, so a value above 10 proves that the chain kept restarting.
    EXPECT_GT(values[0], 10);
}

}  // namespace
