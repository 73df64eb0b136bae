/*
 * Checks the two mask brushes: MaskFiller hides a paper and brings texels back under the brush,
 * and MaskEraser wipes texels away. Each test makes a paper, calls Init with the brush, its size,
 * a callback and a completion rate, then moves the brush with PaintAt, which lets one frame pass
 * per stroke. Picture and Shown read what the paper displays, while GetCounts gives the running
 * total and FrameFillCount the texels changed in the last frame. The brush object is shared, so a
 * brush component still at work reacts to each move.
 */
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/graphics/PixelTexture.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/painting/MaskEraser.h"
#include "game/painting/MaskFiller.h"
#include "game/painting/PaperTest.h"

namespace Testing {
namespace {

using Code::MaskEraser;
using Code::MaskFiller;
using Engine::Color32;
using Engine::SceneObject;
using Engine::Sprite;
using Engine::SpriteRenderer;
using ::testing::ElementsAre;

constexpr Color32 Rose{230, 120, 140, 255};
constexpr Color32 Clear{0, 0, 0, 0};

class MaskBrushTest : public PaperTest {
protected:
    MaskFiller& Fill(SpriteRenderer& paper, int brushSize, float rate) {
        auto& filler = paper.GetObject().AddComponent<MaskFiller>();
        // EXPECT and not ASSERT, because gtest's ASSERT macros cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(filler.Init(
            paper, brush, brushSize, [this] { ++completions; }, true, rate));
        return filler;
    }

    int completions = 0;
};

TEST_F(MaskBrushTest, TheFillerHidesThePaperAndBringsBackWhatTheBrushCovers) {
    // Clear but coloured at x = 0: never hidden, counted or brought back.
    SpriteRenderer& paper = AddPaper({16, 16}, [](int x, int) { return x == 0 ? Color32{9, 9, 9, 0} : Rose; });
    const std::shared_ptr<Sprite> untreated = paper.GetSprite();
    MaskFiller& filler = Fill(paper, 2, 1);
    EXPECT_EQ(filler.Paint(), untreated);
    EXPECT_EQ(filler.GetCounts().Max, 15 * 16);
    EXPECT_THAT(Picture(paper, 6, 6, 9, 9), ElementsAre("....", "....", "....", "...."));
    // Hidden texels keep their colour; only their alpha goes.
    EXPECT_EQ(Shown(paper, 8, 8), (Color32{230, 120, 140, 0}));

    PaintAt({8, 8});
    // A texel is covered within a distance of 2, the edge included, but the scan runs from 6 up to
    // 9 on both axes. So (6, 8) and (8, 6) come back, while (10, 8) and (8, 10), just as far away,
    // do not. From the top the rows add up to 3 + 4 + 3 + 1 = 11.
    EXPECT_THAT(Picture(paper, 5, 5, 11, 11), ElementsAre(".......",  //
                                                          ".......",  // y = 10: the scan stops short of it
                                                          "..###..",  //
                                                          ".####..",  // y = 8
                                                          "..###..",  //
                                                          "...#...",  // y = 6
                                                          "......."));
    EXPECT_EQ(Shown(paper, 8, 8), Rose);
    EXPECT_EQ(filler.FrameFillCount(), 11);
    EXPECT_EQ(source->GetPixel(8, 8), Rose) << "the content's own texture is left as it was";

    // Over texels brought back already, and off the paper, nothing more.
    PaintAt({8, 8});
    EXPECT_EQ(filler.FrameFillCount(), 0);
    PaintAt({40, 40});
    EXPECT_EQ(filler.FrameFillCount(), 0);

    // A brush that only overlaps the corner brings back the overlap alone; the clear column stays clear.
    PaintAt({0, 0});
    EXPECT_THAT(Picture(paper, 0, 0, 2, 2), ElementsAre("...", ".#.", ".#."));
    // The 11 from the first stroke and the two at (1, 0) and (1, 1).
    EXPECT_EQ(filler.GetCounts().Cur, 13);
}

TEST_F(MaskBrushTest, TheFillerCallsBackOnceInTheUpdateAfterItsRateAndGoesOnFilling) {
    SpriteRenderer& paper = AddPaper({4, 4}, Rose);
    MaskFiller& filler = Fill(paper, 2, 0.5f);
    PaintAt({1, 1});
    // Around (1, 1) the scan covers 0 to 2 on both axes, and even the corners are only about 1.41
    // away, so 9 of 16 texels come back. That is 0.5625, above the 0.5 asked for.
    EXPECT_FLOAT_EQ(filler.Rate(), 9.0f / 16);
    EXPECT_EQ(completions, 0) << "the rate is tested before the pass";
    PaintAt({1, 1});
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(filler.IsComplete());
    PaintAt({3, 3});
    EXPECT_GT(filler.FrameFillCount(), 0);
    Step(3);
    EXPECT_EQ(completions, 1);

    // Hiding the paper or the brush pauses it.
    PaintAt({3, 1});
    const int before = filler.GetCounts().Cur;
    brush.SetActive(false);
    // By now 15 texels are back and only (0, 3) is missing. The brush at (1, 3) would reach it, so
    // an unchanged count shows the pause and not a stroke with nothing to do.
    PaintAt({1, 3});
    EXPECT_EQ(filler.GetCounts().Cur, before);
}

TEST_F(MaskBrushTest, AnEmptyTargetIsCompleteAtOnce) {
    SpriteRenderer& paper = AddPaper({8, 8}, Clear);
    MaskFiller& filler = Fill(paper, 2, 0.8f);
    EXPECT_EQ(filler.GetCounts().Max, 0);
    Step();
    EXPECT_EQ(completions, 1);
    // With nothing to fill, the rate is 1 and not 0 / 0, so the first update already completes.
    EXPECT_FLOAT_EQ(filler.Rate(), 1);
}

TEST_F(MaskBrushTest, RestoreGivesBackTheUntreatedLookAndAStartOverBeginsFromIt) {
    SpriteRenderer& paper = AddPaper({16, 16}, Rose);
    const std::shared_ptr<Sprite> untreated = paper.GetSprite();
    MaskFiller& filler = Fill(paper, 2, 1);
    PaintAt({8, 8});

    // Started over on the half-filled paper: everything is hidden again and the target is whole.
    ASSERT_TRUE(filler.Init(
        paper, brush, 2, [this] { ++completions; }, true, 1));
    // The target is counted on the untreated sprite, 16 * 16 texels. Counted on the paper as it
    // showed, it would be just the 11 that the brush had brought back.
    EXPECT_EQ(filler.GetCounts().Max, 256);
    EXPECT_EQ(Shown(paper, 8, 8).a, 0);
    EXPECT_EQ(filler.Paint(), untreated);

    PaintAt({4, 4});
    filler.Restore();
    EXPECT_EQ(paper.GetSprite(), untreated);
    PaintAt({12, 12});
    // The 11 are from the stroke at (4, 4), after the new start had set the count back.
    EXPECT_EQ(filler.GetCounts().Cur, 11) << "stopped";
    EXPECT_EQ(completions, 0);
}

TEST_F(MaskBrushTest, ARefusedPaperStopsTheBrush) {
    SpriteRenderer& paper = AddPaper({8, 8}, Rose);
    MaskFiller& filler = Fill(paper, 2, 1);
    auto& unreadable = SceneObject::Create("Unreadable").AddComponent<SpriteRenderer>();
    unreadable.SetSprite(
        std::make_shared<Sprite>(std::make_shared<Engine::PixelTexture>(4, 4, Engine::TextureFormat::Rgba8, false)));
    // Any progress meets a rate of 0, so the callback staying silent shows that a refused start
    // never completes. The refusal also ends the earlier filling of the good paper.
    EXPECT_FALSE(filler.Init(
        unreadable, brush, 2, [this] { ++completions; }, true, 0));
    EXPECT_EQ(Logs.Take("Invalid sprite or texture is not readable."), 1);
    PaintAt({4, 4});
    EXPECT_EQ(filler.FrameFillCount(), 0);
    EXPECT_EQ(completions, 0);
}

TEST_F(MaskBrushTest, TheEraserWipesWhatTheBrushCovers) {
    const struct {
        const char* What;
        bool InitFill;
        int Target;
    } cases[] = {
        // The left half is clear but coloured, the right half rose.
        {"as it shows", false, 8 * 16},
        {"filled first", true, 8 * 16},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        SpriteRenderer& paper = AddPaper({16, 16}, [](int x, int) { return x < 8 ? Color32{200, 10, 10, 0} : Rose; });
        auto& eraser = paper.GetObject().AddComponent<MaskEraser>();
        int done = 0;
        ASSERT_TRUE(eraser.Init(
            paper, brush, 2, [&] { ++done; }, c.InitFill, 0.05f));
        // Filling first makes the clear left half show, but does not add it to the target: both
        // cases count the 128 rose texels alone.
        EXPECT_EQ(eraser.GetCounts().Max, c.Target);
        EXPECT_EQ(Shown(paper, 3, 3).a, c.InitFill ? 255 : 0);

        PaintAt({8, 8});
        EXPECT_THAT(Picture(paper, 6, 6, 9, 9), c.InitFill ? ElementsAre("#...", "....", "#...", "##.#")
                                                           : ElementsAre("....", "....", "....", "...#"));
        EXPECT_EQ(Shown(paper, 9, 8), (Color32{230, 120, 140, 0})) << "a wiped texel keeps its colour";
        // The brush covers the same 11 texels as the filler's. Four of them, (7, 9), (6, 8), (7,
        // 8) and (7, 7), lie in the left half and can only be wiped if it was filled first, which
        // leaves 7 otherwise.
        EXPECT_EQ(eraser.FrameFillCount(), c.InitFill ? 11 : 7);
        // Even 7 of 128 is about 0.055, above the rate of 0.05, and the next update calls back.
        PaintAt({8, 8});
        EXPECT_EQ(done, 1);
        // The eraser's callback refers to this round's `done`, and the next round moves the same
        // brush, so the paper has to go before the round ends.
        paper.GetObject().Destroy();
        Step();
    }
}

}  // namespace
}  // namespace Testing
