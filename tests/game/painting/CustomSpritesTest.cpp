/*
 * Checks a peel that raises OffsetX from 0 to 1 to fold a sheet over, then slides the sheet aside,
 * hides it and calls back. The tests start it with Play and step the clock into each phase: the
 * fold takes about a second and the slide follows. SetBackTex has to come before Play, since
 * without it the sheet has no distance to slide. Init ends a peel in whatever phase it is and puts
 * the sheet back.
 */
#include <memory>

#include <gtest/gtest.h>

#include "engine/graphics/Material.h"
#include "engine/graphics/PixelTexture.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/painting/CustomSprites.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

using Code::CustomSprites;
using Engine::SceneObject;
using Engine::Sprite;
using Engine::SpriteRenderer;
using Engine::Vec3;

class CustomSpritesTest : public EngineTest {
protected:
    /// 4 by 2 scene units, laid at x = 1 at half width, as a template places it before the peel wakes.
    static SpriteRenderer& AddSheet() {
        auto& sheet = SceneObject::Create("Sheet").AddComponent<SpriteRenderer>();
        // 40 by 20 texels at 10 texels to the unit give the 4 by 2 units.
        sheet.SetSprite(std::make_shared<Sprite>(std::make_shared<Engine::PixelTexture>(40, 20),
                                                 Engine::Rect{0, 0, 40, 20}, Engine::Vec2(0.5f), 10));
        sheet.GetTransform().SetLocalPosition({1, 2, 0});
        sheet.GetTransform().SetLocalScale({0.5f, 1, 1});
        return sheet;
    }

    float X() const { return sheet.GetTransform().LocalPosition().x; }

    // Members are built in the order of their declaration, so the sheet already lies at x = 1 when
    // the peel is added. Init later has to bring it back to that place.
    SpriteRenderer& sheet = AddSheet();
    CustomSprites& peel = sheet.GetObject().AddComponent<CustomSprites>();
    int peeled = 0;
};

TEST_F(CustomSpritesTest, APeelFoldsTheSheetOffThenSlidesItAwayAndHidesIt) {
    EXPECT_EQ(sheet.GetMaterial()->GetShader(), Engine::Shader::Find("Peel"));
    EXPECT_FLOAT_EQ(peel.OffsetX(), 0);
    peel.SetBackTex();
    EXPECT_EQ(sheet.GetMaterial()->GetTexture(CustomSprites::BackTextureParameter), sheet.GetSprite()->GetTexture());

    peel.Play([this] { ++peeled; });
    StepSeconds(0.5f);
    EXPECT_NEAR(peel.OffsetX(), 0.5f, 0.05f);
    EXPECT_FLOAT_EQ(X(), 1);
    StepSeconds(0.75f);
    EXPECT_FLOAT_EQ(peel.OffsetX(), 1);
    // One sheet width, 4 units, at half scale.
    EXPECT_GT(X(), 1.5f);
    EXPECT_TRUE(sheet.GetObject().IsActiveSelf());
    StepSeconds(0.5f);
    // The slide ends at 1 + 4 * 0.5 = 3.
    EXPECT_FLOAT_EQ(X(), 3);
    EXPECT_FALSE(sheet.GetObject().IsActiveSelf());
    EXPECT_EQ(peeled, 1);
    EXPECT_FALSE(peel.IsPlaying());
}

TEST_F(CustomSpritesTest, ASecondPlayCarriesOnFromWhereTheFirstStoodWithoutItsCallback) {
    peel.SetBackTex();
    peel.Play([this] { ++peeled; });
    StepSeconds(0.5f);
    const float halfway = peel.OffsetX();
    int second = 0;
    peel.Play([&] { ++second; });
    StepSeconds(0.5f);
    // The rest of the way, in the whole duration.
    EXPECT_GT(peel.OffsetX(), halfway);
    // From about 0.5 the second play spends a full second on the remaining half, so after half a
    // second it stands near 0.75. At the first play's speed it would already be at 1.
    EXPECT_LT(peel.OffsetX(), 0.9f);
    StepSeconds(0.55f);
    EXPECT_FLOAT_EQ(peel.OffsetX(), 1);
    StepSeconds(1);
    EXPECT_EQ(peeled, 0);
    EXPECT_EQ(second, 1);
    EXPECT_FLOAT_EQ(X(), 3);
}

TEST_F(CustomSpritesTest, InitLaysAPeeledSheetBackFlatInItsPlace) {
    peel.SetBackTex();
    const struct {
        const char* What;
        float Seconds;
    } moments[] = {{"folding", 0.5f}, {"sliding", 1.25f}, {"gone", 3}};
    for (const auto& moment : moments) {
        SCOPED_TRACE(moment.What);
        sheet.GetObject().SetActive(true);
        peel.Play([this] { ++peeled; });
        StepSeconds(moment.Seconds);
        // In the "gone" round the peel has ended and called back before Init, so the count is
        // compared with its value here and not with 0.
        const int before = peeled;
        peel.Init();
        EXPECT_FLOAT_EQ(peel.OffsetX(), 0);
        EXPECT_FLOAT_EQ(X(), 1);
        EXPECT_FALSE(peel.IsPlaying());
        StepSeconds(2);
        EXPECT_FLOAT_EQ(X(), 1);
        EXPECT_EQ(peeled, before) << "a peel laid back never calls back";
    }
}

// The slide covers no distance, yet the peel still runs to its end and calls back.
TEST_F(CustomSpritesTest, WithoutABackTheSheetSlidesByNothing) {
    peel.Play([this] { ++peeled; });
    StepSeconds(2);
    EXPECT_FLOAT_EQ(X(), 1);
    EXPECT_EQ(peeled, 1);
}

}  // namespace
}  // namespace Testing
