/*
 * Checks gestures as plain lists of frames, without a scene or a hand: which kinds of frame they
 * hold, where they touch and how long they last. The drag test walks the frames to measure the
 * pace, and the sweep test checks the path points that such a drag can follow.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "autoplay/Gesture.h"
#include "autoplay/Strokes.h"

namespace {

using Autoplay::Gesture;
using Kind = Autoplay::Gesture::Frame::Kind;
using Engine::Vec2;

std::vector<Kind> KindsOf(const Gesture& gesture) {
    std::vector<Kind> kinds;
    for (const Gesture::Frame& frame : gesture.Frames()) kinds.push_back(frame.What);
    return kinds;
}

TEST(GestureTest, TapsHoldAndDoubleTapsGoDownAndUpOnTheirPoint) {
    EXPECT_THAT(KindsOf(Gesture::Tap({5, 6})), testing::ElementsAre(Kind::Down, Kind::Rest, Kind::Rest, Kind::Up));
    EXPECT_THAT(Gesture::Tap({5, 6}).TouchedPoints(), testing::Each(Vec2(5, 6)));
    const Gesture twice = Gesture::DoubleTap({5, 6});
    EXPECT_EQ(std::ranges::count(KindsOf(twice), Kind::Down), 2);
    EXPECT_EQ(std::ranges::count(KindsOf(twice), Kind::Up), 2);
    EXPECT_LT(twice.Seconds(), 0.3f) << "quick enough to count as a double tap";
    // A hold is made of whole frames, so its length may miss the second by up to two of them.
    EXPECT_NEAR(Gesture::Hold({1, 1}, 1).Seconds(), 1, 2 * Autoplay::FrameTime);
}

TEST(GestureTest, ADragMovesAtTheFingersSpeedAndEndsOnItsLastPoint) {
    // The path has a 3 pixel leg and a repeated point of zero length. Its legs are 100 + 3 + 0 +
    // 197 = 300 pixels, which is 30 moves of 10.
    const std::vector<Vec2> path{{0, 0}, {100, 0}, {100, 3}, {100, 3}, {100, 200}};
    const Gesture drag = Gesture::Drag(path, 600);
    const auto& frames = drag.Frames();
    ASSERT_EQ(frames.front().What, Kind::Down);
    EXPECT_EQ(frames.front().Point, Vec2(0, 0));
    ASSERT_EQ(frames.back().What, Kind::Up);
    EXPECT_EQ(frames.back().Point, Vec2(100, 200));
    Vec2 at = frames.front().Point;
    int moves = 0;
    for (const Gesture::Frame& frame : frames) {
        if (frame.What != Kind::Move) continue;
        // The straight distance is at most the way along the path, so a step round a corner may be
        // shorter; the small margin allows for float rounding.
        EXPECT_LE(glm::distance(at, frame.Point), 600 * Autoplay::FrameTime + 1e-3f)
            << "no jump faster than the finger";
        at = frame.Point;
        ++moves;
    }
    // 303 pixels of path at 10 pixels a frame: the corners do not break the pace, and the last step lands on the
    // end.
    EXPECT_EQ(moves, 30);
}

TEST(GestureTest, ASweepCoversItsRectangleRowByRowInsideIt) {
    // A height of 50 in bands of 20 needs three rows, as two would cover only 40.
    const std::vector<Vec2> sweep = Autoplay::Strokes::Sweep({10, 20, 100, 50}, 20);
    ASSERT_EQ(sweep.size(), 6u) << "three rows, two ends each";
    for (const Vec2 point : sweep) EXPECT_TRUE(Engine::Rect(10, 20, 100, 50).Contains(point));
    EXPECT_GT(sweep.front().y, sweep.back().y) << "from the top down";
}

}  // namespace
