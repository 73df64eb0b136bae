/*
 * Exercises a painter that clears or brings back the texels of a paper's sprite around a moving
 * brush, and checks it through text pictures of the paper and the painter's own counts. A test
 * adds a paper, initializes a painter over it, then moves the brush with `PaintAt`, or by hand
 * followed by `Step`. The touch state in the shared `InputManager` decides whether successive
 * positions join into one stroke, so the order of lifting, moving and touching matters. In the
 * pictures `#` is a texel that shows, `.` one that does not, and rows run from the highest y down.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/graphics/PixelTexture.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/managers/InputManager.h"
#include "game/painting/PaperTest.h"
#include "game/painting/Pixels2Draw.h"

namespace Testing {
namespace {

using Code::InputManager;
using Code::Pixels2Draw;
using Engine::Color32;
using Engine::PixelTexture;
using Engine::Rect;
using Engine::SceneObject;
using Engine::Sprite;
using Engine::SpriteRenderer;
using Engine::Vec2;
using Engine::Vec2i;
using Engine::Vec3;

constexpr Color32 Red{255, 0, 0, 255};
constexpr Color32 Black{0, 0, 0, 255};
constexpr Color32 Clear{0, 0, 0, 0};

class Pixels2DrawTest : public PaperTest {
protected:
    // The touch flag lives in a singleton, so it is set here for a test to begin with the finger
    // down, whatever an earlier one left behind.
    Pixels2DrawTest() { InputManager::Instance().SetIsTouch(true); }

    /// The painter on the paper's object; `brushSize` is in texels here.
    Pixels2Draw& Start(SpriteRenderer& paper, float brushSize, float completePercent, bool draw) {
        // The painter sits on the paper's own object, which is what the `Initialize` form without
        // a paper argument relies on. Destroying that object therefore takes the painter with it.
        auto& painter = paper.GetObject().AddComponent<Pixels2Draw>();
        // `EXPECT_TRUE` rather than `ASSERT_TRUE`, because the fatal form cannot be used in a
        // function that returns a value. `completePercent` is a share from 0 to 1, not a number
        // out of 100.
        EXPECT_TRUE(painter.Initialize(
            brush, brushSize, [this] { ++completions; }, completePercent, draw));
        return painter;
    }

    // Counts the calls of the callback given by `Start`. A test that loops over several papers has
    // to reset it for each one.
    int completions = 0;
};

TEST_F(Pixels2DrawTest, AStampClearsTheTexelsWithinItsRadiusShortOfItsFarEdges) {
    SpriteRenderer& paper = AddPaper({16, 16}, Red);
    // Held so that the sprite from before `Initialize` can be compared with what follows:
    // `Paint()` still gives this one, while the paper shows another that takes the strokes.
    const std::shared_ptr<Sprite> untreated = paper.GetSprite();
    Pixels2Draw& painter = Start(paper, 2, 1, false);
    EXPECT_EQ(painter.Paint(), untreated);
    EXPECT_NE(paper.GetSprite(), untreated);
    EXPECT_EQ(painter.Paper().Get(), &paper);

    PaintAt({8, 8});
    // The texels at x = 10 and y = 10 are within the radius, but the scan stops short of them.
    EXPECT_THAT(Picture(paper, 5, 5, 11, 11), ::testing::ElementsAre("#######",  //
                                                                     "#######",  // y = 10
                                                                     "##...##",  //
                                                                     "#....##",  // y = 8
                                                                     "##...##",  //
                                                                     "###.###",  // y = 6
                                                                     "#######"));
    EXPECT_EQ(painter.GetCounts().All, 256);
    // By rows from y = 9 down to y = 6 the stamp clears 3 + 4 + 3 + 1 = 11 texels. Later tests
    // reuse this 11 as the yield of one whole stamp of radius 2.
    EXPECT_EQ(painter.GetCounts().Cur, 11);
    EXPECT_FLOAT_EQ(painter.Fill(), 11.0f / 256);
    EXPECT_TRUE(painter.PerDrawing());
    // The content's own texture is left as it was.
    EXPECT_EQ(source->GetPixel(8, 8), Red);

    // Resting over painted texels changes nothing.
    PaintAt({8, 8});
    EXPECT_FALSE(painter.PerDrawing());
    EXPECT_EQ(painter.GetCounts().Cur, 11);
}

TEST_F(Pixels2DrawTest, DrawModeStartsBareButForBlackAndBringsTheSourceBack) {
    // Red left of x = 8, opaque black at x = 8, and clear but coloured right of it.
    SpriteRenderer& paper = AddPaper({16, 16}, [](int x, int) {
        // The blue has zero alpha, so it counts as nothing to paint although its colour channels
        // are set.
        return x < 8 ? Red : x == 8 ? Black : Color32{0, 0, 255, 0};
    });
    Pixels2Draw& painter = Start(paper, 2, 1, true);
    // Only the 8 red columns of 16 texels make up the total. The black column already shows at the
    // start, so it is left out.
    EXPECT_EQ(painter.GetCounts().All, 8 * 16);
    EXPECT_EQ(Shown(paper, 3, 3), Clear);
    EXPECT_EQ(Shown(paper, 8, 3), Black);
    EXPECT_EQ(Shown(paper, 12, 3), (Color32{0, 0, 255, 0}));

    // The same 11 texels as in clearing mode are under the brush: 4 red ones return, 4 black ones
    // stay, and the 3 at x = 9 remain clear and uncounted.
    PaintAt({8, 8});
    EXPECT_THAT(Picture(paper, 5, 5, 9, 10), ::testing::ElementsAre("...#.",  // y = 10
                                                                    "..##.",  //
                                                                    ".###.",  // y = 8
                                                                    "..##.",  //
                                                                    "...#.",  // y = 6
                                                                    "...#."));
    EXPECT_EQ(Shown(paper, 6, 8), Red);
    EXPECT_EQ(Shown(paper, 8, 8), Black);
    // The black texels under the brush count as well: 4 red and 4 black.
    EXPECT_EQ(painter.GetCounts().Cur, 8);
    EXPECT_EQ(source->GetPixel(6, 8), Red);
}

TEST_F(Pixels2DrawTest, AFastMoveIsStampedAtMostHalfARadiusApart) {
    SpriteRenderer& paper = AddPaper({64, 32}, Red);
    Pixels2Draw& painter = Start(paper, 8, 1, false);
    PaintAt({10, 12});
    // Both positions belong to one stroke, since the finger stays down and the brush stays on the
    // paper. Spacing is half the radius, 8 / 2 = 4, which puts stamps at x = 10, 14, 18 and so on
    // up to 50.
    PaintAt({50, 12});
    // 40 texels at 4 a stamp: 11 stamps, each touching the bottom row of its circle at its centre alone.
    EXPECT_THAT(Picture(paper, 8, 4, 52, 4), ::testing::ElementsAre("##.###.###.###.###.###.###.###.###.###.###.##"));
    EXPECT_THAT(Picture(paper, 8, 20, 52, 20), ::testing::ElementsAre(std::string(45, '#')));
    EXPECT_TRUE(painter.PerDrawing());
}

TEST_F(Pixels2DrawTest, AStrokeBreaksWhenTheFingerLiftsOrTheBrushLeavesThePaper) {
    // Each entry is an interruption run between two touches of the paper. Its name goes into the
    // trace, so a failure tells which one was at work.
    const std::vector<std::pair<const char*, std::function<void()>>> breaks{
        {"finger lifted",
         [this] {
             InputManager::Instance().SetIsTouch(false);
             Step();
             InputManager::Instance().SetIsTouch(true);
         }},
        // The draw rectangle reaches 8 texels beyond the texture.
        {"brush off the paper",
         [this] {
             PaintAt({-8.5f, 12});
         }},
    };
    for (const auto& [what, breakStroke] : breaks) {
        SCOPED_TRACE(what);
        SpriteRenderer& paper = AddPaper({64, 32}, Red);
        Start(paper, 8, 1, false);
        PaintAt({10, 12});
        breakStroke();
        PaintAt({50, 12});
        // Only the stamps at x = 10 and x = 50 reach the bottom row. The 39 texels from 11 to 49
        // stay whole, where a joined stroke would have left a gap at every fourth.
        EXPECT_THAT(Picture(paper, 8, 4, 52, 4), ::testing::ElementsAre("##." + std::string(39, '#') + ".##"));
        paper.GetObject().Destroy();
        Step();
    }
}

TEST_F(Pixels2DrawTest, ItCompletesOnceAtItsShareAndPaintsOutTheCompletingMove) {
    SpriteRenderer& paper = AddPaper({16, 16}, Red);
    // A target of 20 of the 256 texels.
    Pixels2Draw& painter = Start(paper, 2, 20.0f / 256, false);
    float fillAtCompletion = 0;
    // Initializes a second time because the callback needs the painter by reference, which exists
    // only once `Start` has returned. This callback replaces the one from `Start`, so
    // `completions` still rises by one.
    ASSERT_TRUE(painter.Initialize(
        brush, 2,
        [&] {
            ++completions;
            fillAtCompletion = painter.Fill();
        },
        20.0f / 256, false));

    PaintAt({3, 8});
    EXPECT_FLOAT_EQ(painter.Fill(), 11.0f / 20);
    // Nine stamps from x = 3 to 11, each adding 4 texels after the first: the one at x = 6 reaches 23.
    PaintAt({11, 8});
    EXPECT_EQ(completions, 1);
    // After the first 11 texels the stamps at x = 4, 5 and 6 bring 15, 19 and 23. The callback
    // runs with the count that passed the target, so `Fill` reads 1.15 there and is not capped at
    // 1.
    EXPECT_FLOAT_EQ(fillAtCompletion, 23.0f / 20);
    EXPECT_EQ(painter.GetCounts().Cur, 11 + 8 * 4);
    // The stroke goes on to x = 11 despite completing at 6: the cleared span runs from 3 - 2 = 1
    // to 11 + 1 = 12.
    EXPECT_THAT(Picture(paper, 0, 8, 15, 8), ::testing::ElementsAre("#............###"));
    EXPECT_FALSE(painter.PerDrawing());

    // No pass runs after the completion.
    PaintAt({8, 3});
    EXPECT_EQ(Shown(paper, 8, 3), Red);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(painter.PerDrawing());
}

TEST_F(Pixels2DrawTest, APaperWithNothingToPaintCompletesOnItsFirstPass) {
    // Three ways to a target of zero: no visible texel, only black ones that drawing mode leaves
    // out of the total, and a share of 0 on a paper full of colour.
    struct Case {
        const char* What;
        Color32 Colour;
        float Percent;
        bool Draw;
    };
    for (const Case& c : {Case{"all clear", Clear, 1, false}, Case{"all black, drawn", Black, 1, true},
                          Case{"a share of nothing", Red, 0, false}}) {
        SCOPED_TRACE(c.What);
        completions = 0;
        SpriteRenderer& paper = AddPaper({8, 8}, c.Colour);
        Pixels2Draw& painter = Start(paper, 2, c.Percent, c.Draw);
        // Being empty is not yet being complete: the share reads 0 until the first pass has run,
        // then 1.
        EXPECT_EQ(painter.Fill(), 0);
        // Far from the paper: the paper is done without the brush.
        PaintAt({100, 100});
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(painter.Fill(), 1);
        EXPECT_FALSE(painter.PerDrawing());
        PaintAt({4, 4});
        EXPECT_EQ(completions, 1);
        paper.GetObject().Destroy();
        Step();
    }
}

TEST_F(Pixels2DrawTest, TheBrushFindsItsTexelThroughThePapersPlacementAndFlip) {
    SpriteRenderer& paper = AddPaper({8, 8}, Red);
    // Four texels a unit, placed by the centre.
    paper.SetSprite(std::make_shared<Sprite>(source, Rect{0, 0, 8, 8}, Vec2(0.5f), 4));
    paper.SetFlipX(true);
    Engine::Transform& place = paper.GetTransform();
    place.SetPosition({10, 20, 0});
    place.SetEulerAngles({0, 0, 90});
    place.SetLocalScale({2, 2, 1});
    // A brush of 0.75 texels covers the one texel at its centre's bottom-left. Texel point (6.5, 2.5) is
    // (0.625, -0.375) from the pivot, mirrored to (-0.625, -0.375), scaled to (-1.25, -0.75), turned to (0.75, -1.25).
    Pixels2Draw& painter = Start(paper, 0.75f / 4, 1, false);
    // The brush stands at a different depth from the paper, and z plays no part in finding the
    // texel.
    brush.GetTransform().SetPosition({10.75f, 18.75f, 3});
    Step();
    EXPECT_THAT(Picture(paper, 0, 0, 7, 7), ::testing::ElementsAre("########",  //
                                                                   "########",  //
                                                                   "########",  //
                                                                   "########",  //
                                                                   "########",  //
                                                                   "######.#",  // y = 2
                                                                   "########",  //
                                                                   "########"));
    EXPECT_EQ(painter.GetCounts().Cur, 1);
}

TEST_F(Pixels2DrawTest, HidingThePaperOrTheBrushPausesWithoutLosingProgress) {
    SpriteRenderer& paper = AddPaper({32, 16}, Red);
    auto& painter = SceneObject::Create("Painter").AddComponent<Pixels2Draw>();
    // The form that names its paper lets the painter live on another object, so hiding the paper
    // does not also hide the painter.
    ASSERT_TRUE(painter.Initialize(paper, brush, 2, nullptr, 1, false));
    PaintAt({8, 8});
    EXPECT_TRUE(painter.PerDrawing());

    InputManager::Instance().SetIsTouch(false);
    for (SceneObject* hidden : {&paper.GetObject(), &brush}) {
        hidden->SetActive(false);
        PaintAt({20, 8});
        hidden->SetActive(true);
        EXPECT_EQ(Shown(paper, 20, 8), Red);
        EXPECT_EQ(painter.GetCounts().Cur, 11);
    }
    // Hiding the painter's own object ends what its latest pass reported.
    InputManager::Instance().SetIsTouch(true);
    PaintAt({20, 8});
    EXPECT_TRUE(painter.PerDrawing());
    painter.SetActive(false);
    EXPECT_FALSE(painter.PerDrawing());
    // Two separate stamps, 11 + 11. Had the stroke from x = 8 been carried on to 20, its 12
    // further stamps would have added 4 texels each, for 59 in all.
    EXPECT_EQ(painter.GetCounts().Cur, 22);
}

TEST_F(Pixels2DrawTest, ARefusedPaperStopsThePainter) {
    SpriteRenderer& paper = AddPaper({16, 16}, Red);
    Pixels2Draw& painter = Start(paper, 2, 0.5f, false);
    PaintAt({4, 4});

    auto& bare = SceneObject::Create("Bare").AddComponent<SpriteRenderer>();
    auto& unreadable = SceneObject::Create("Unreadable").AddComponent<SpriteRenderer>();
    unreadable.SetSprite(
        std::make_shared<Sprite>(std::make_shared<PixelTexture>(4, 4, Engine::TextureFormat::Rgba8, false)));
    // The cast gives the list's entries one type, without which it could not be deduced. The cases
    // are no paper, a renderer without a sprite, and a sprite whose texture cannot be read.
    for (SpriteRenderer* refused : {static_cast<SpriteRenderer*>(nullptr), &bare, &unreadable}) {
        // A share of 0 would complete on the very next pass if a refused call took effect, so
        // `completions` staying at 0 shows that it did not.
        EXPECT_FALSE(painter.Initialize(
            refused, brush, 2, [this] { ++completions; }, 0, false));
        EXPECT_EQ(Logs.Take("Invalid sprite or texture is not readable."), 1);
    }
    // The earlier paper is still reported after a refusal, yet it takes no more paint until an
    // `Initialize` succeeds.
    EXPECT_EQ(painter.Paper().Get(), &paper);
    PaintAt({12, 12});
    EXPECT_EQ(Shown(paper, 12, 12), Red);
    EXPECT_EQ(completions, 0);

    // The own-object form says nothing on an object without a display.
    auto& alone = SceneObject::Create("Alone").AddComponent<Pixels2Draw>();
    EXPECT_FALSE(alone.Initialize(brush, 2, nullptr, 1, false));
}

TEST_F(Pixels2DrawTest, ACallbackThatStartsOverKeepsItsNewCallback) {
    SpriteRenderer& paper = AddPaper({16, 16}, Red);
    auto& painter = paper.GetObject().AddComponent<Pixels2Draw>();
    int second = 0;
    // The target is 256 * 0.04 = 10.24 texels, so a single stamp of 11 is enough to complete.
    ASSERT_TRUE(painter.Initialize(
        brush, 2,
        [&] {
            ++completions;
            // On what the paper shows now: the 245 texels left, 9 of them to go.
            EXPECT_TRUE(painter.Initialize(
                brush, 2, [&] { ++second; }, 0.04f, false));
        },
        0.04f, false));
    PaintAt({4, 4});
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(painter.GetCounts().All, 245);
    EXPECT_EQ(painter.GetCounts().Cur, 0);

    PaintAt({12, 12});
    // The new round needs 245 * 0.04 = 9.8, cut to 9, and the second stamp brings 11. If the
    // painter dropped its callback after calling it, `second` would stay 0.
    EXPECT_EQ(second, 1);
    EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace Testing
