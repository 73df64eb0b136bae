// Counts the program's allocations, to show that playing tweens makes none once the pools are warm. The sanitizers
// put their own allocator in place, so under them the count is not taken.
#include <atomic>
#include <cstdlib>
#include <functional>
#include <new>
#include <vector>

#include <gtest/gtest.h>

#include "engine/async/TransformTweens.h"
#include "engine/async/TweenRunner.h"
#include "engine/base/Service.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define SALON_ALLOCATOR_REPLACED 1
#endif
#endif

namespace {

std::atomic<long> allocations{0};

}  // namespace

#ifndef SALON_ALLOCATOR_REPLACED
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}
#endif

namespace {

using namespace Engine;

class TweenAllocationTest : public Testing::EngineTest {
protected:
    void SetUp() override {
#ifdef SALON_ALLOCATOR_REPLACED
        GTEST_SKIP() << "the sanitizer's allocator cannot be counted";
#endif
        const long before = allocations.load();
        ::operator delete(::operator new(16));
        ASSERT_EQ(allocations.load(), before + 1) << "the count is not taken";
    }

    /// Allocations made by the runner during `frames` frames.
    long CountWhileAdvancing(int frames) {
        TweenRunner& runner = Service<TweenRunner>();
        const long before = allocations.load();
        for (int i = 0; i < frames; ++i) runner.Advance(FrameTime, FrameTime);
        return allocations.load() - before;
    }

    Scope scope;
};

TEST_F(TweenAllocationTest, TwoHundredRunningTweensAllocateNothingAFrame) {
    int updates = 0;
    for (int i = 0; i < 100; ++i) {
        Transform& transform = SceneObject::Create("mover").GetTransform();
        Tweens::Move(scope, transform, Vec3(static_cast<float>(i)), 5).SetLoops(-1, LoopType::Yoyo);
        Tweens::Rotate(scope, transform, {0, 0, 90}, 3).SetLoops(-1).OnUpdate([&updates] { ++updates; });
    }
    CountWhileAdvancing(2);
    EXPECT_EQ(CountWhileAdvancing(120), 0);
    EXPECT_EQ(Service<TweenRunner>().Count(), 200);
    EXPECT_EQ(updates, 100 * 122);
}

TEST_F(TweenAllocationTest, StartingTweensOnceWarmAllocatesNothing) {
    std::vector<float> values(200);
    // Each tween starts the next on its slot when it completes, as a show after a hide would.
    std::function<void(int)> start = [&](int slot) {
        Tweens::To(
            scope, [&values, slot] { return values[slot]; }, [&values, slot](float v) { values[slot] = v; },
            values[slot] + 1, slot % 2 == 0 ? 0.05f : 0.1f)
            .SetTarget(values[slot])
            .OnComplete([&start, slot] { start(slot); });
    };
    for (int slot = 0; slot < 200; ++slot) start(slot);
    CountWhileAdvancing(60);
    EXPECT_EQ(CountWhileAdvancing(240), 0);
    EXPECT_GT(values[0], 10);
}

}  // namespace
