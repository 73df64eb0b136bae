/*
 * Checks sprites mostly by rendering them through a camera and reading back single pixels: drawing
 * order, blending, flipping and sliced borders. Two tests instead read sprite files and renderer
 * fields from JSON, with small loaders that hand back textures made here, and the last counts what
 * was drawn. A change to a renderer shows in the next capture, so tests that alter one capture
 * again before they look.
 */
#include "GraphicsFixture.h"
#include "engine/base/Asset.h"
#include "engine/base/Error.h"
#include "engine/base/TypeBuilder.h"
#include "engine/graphics/SpriteRenderer.h"

namespace Testing {
namespace {

using Engine::Projection;
using Engine::Vec2;

class SpriteRendererTest : public GraphicsTest {};

TEST_F(SpriteRendererTest, SortsByLayerThenOrderThenDistance) {
    // The names are listed from back to front, so a sprite on a later layer covers one on an
    // earlier layer.
    Engine::Service<Engine::Graphics>().SetSortingLayers({"Back", "Default", "Front"});
    // Two overlapping sprites, red always added first, and the colour that must be on top.
    struct Case {
        const char* Name;
        const char* RedLayer;
        int RedOrder;
        float RedZ;
        const char* BlueLayer;
        int BlueOrder;
        float BlueZ;
        Engine::Color32 Seen;
    };
    // Layer is compared before order and order before depth. In the first case red at order 0
    // covers blue at order 5, since Front comes after Default; in OrderBeatsDistance red covers
    // blue though it lies 10 units further off. With everything equal, the sprite added later
    // wins.
    const Case cases[] = {
        {"LaterLayerOnTop", "Front", 0, 0, "Default", 5, 0, Red},
        {"EarlierLayerBelow", "Back", 9, 0, "Default", 0, 0, Blue},
        {"HigherOrderOnTop", "Default", 2, 0, "Default", 1, 0, Red},
        {"NearerOnTopAtEqualOrder", "Default", 0, 1, "Default", 0, -1, Blue},
        {"OrderBeatsDistance", "Default", 1, 5, "Default", 0, -5, Red},
        {"EqualKeysKeepTheOrderOfEnabling", "Default", 0, 0, "Default", 0, 0, Blue},
        {"UnknownLayersGoOnTop", "Later", 0, 0, "Front", 0, 0, Red},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Engine::Camera& camera = AddCamera(Projection::Perspective);
        Engine::SpriteRenderer& red = AddSprite({0, 0, c.RedZ}, {1, 0, 0, 1}, 3);
        red.SetSortingLayer(c.RedLayer);
        red.SetSortingOrder(c.RedOrder);
        Engine::SpriteRenderer& blue = AddSprite({0, 0, c.BlueZ}, {0, 0, 1, 1}, 3);
        blue.SetSortingLayer(c.BlueLayer);
        blue.SetSortingOrder(c.BlueOrder);
        // Both sprites are opaque and cover this pixel, so its colour tells which was drawn last
        // and needs no tolerance.
        EXPECT_THAT(At(*camera.Capture(ScreenPixels), {45, 80}), NearColor(c.Seen, 0));
        // All three go at once, not at the end of a frame, so the next case starts without their
        // pixels or a second camera.
        for (auto* object : {&camera.GetObject(), &red.GetObject(), &blue.GetObject()}) object->DestroyNow();
    }
}

TEST_F(SpriteRendererTest, BlendsPremultipliedOverWhatLiesBeneath) {
    Engine::Camera& camera = AddCamera(Projection::Orthographic, {0, 0, 1, 1});
    AddSprite({0, 0, 0}, {1, 0, 0, 0.5f}, 2);
    AddSprite({0, 3, 0}, {1, 1, 1, 0.25f}, 2);
    const auto picture = camera.Capture(ScreenPixels, true);
    // Half red over the blue background leaves 255 × 0.5, or 128, of each. Alpha stays 255 because
    // the background is opaque.
    EXPECT_THAT(At(*picture, {45, 80}), NearColor((Engine::Color32{128, 0, 128, 255}), 1));
    // A quarter of white adds 64 to each channel and three quarters of the blue remain, 191, so
    // blue comes back to 255.
    EXPECT_THAT(At(*picture, Vec2(camera.WorldToScreenPoint({0, 3, 0}))),
                NearColor((Engine::Color32{64, 64, 255, 255}), 1));
}

TEST_F(SpriteRendererTest, FlipsMirrorThePictureAboutThePivot) {
    Engine::Camera& camera = AddCamera(Projection::Orthographic);
    // Left half red, right half blue; the pivot at the left edge.
    auto texture = Solid(Red, {2, 1});
    texture->SetPixel(1, 0, Blue);
    // Point filtering keeps the two texels from mixing, which the exact colour checks need.
    texture->SetFilter(Engine::FilterMode::Point);
    Engine::SpriteRenderer& renderer = AddSprite({0, 0, 0}, {1, 1, 1, 1});
    // At one pixel per unit with its pivot on the left, the sprite covers x from 0 to 2.
    renderer.SetSprite(std::make_shared<Engine::Sprite>(texture, Engine::Rect{0, 0, 2, 1}, Vec2(0, 0.5f), 1));

    // Captures afresh on each call, so a flip set between two calls is seen.
    const auto seen = [&](float x) {
        return At(*camera.Capture(ScreenPixels), Vec2(camera.WorldToScreenPoint({x, 0, 0})));
    };
    EXPECT_THAT(seen(0.5f), NearColor(Red, 0));
    EXPECT_THAT(seen(1.5f), NearColor(Blue, 0));
    EXPECT_THAT(seen(-1.5f), NearColor(Black, 0));
    // The flip turns about the pivot and not the middle of the picture: the sprite now covers -2
    // to 0, with red still next to the pivot.
    renderer.SetFlipX(true);
    EXPECT_THAT(seen(-0.5f), NearColor(Red, 0));
    EXPECT_THAT(seen(-1.5f), NearColor(Blue, 0));
    EXPECT_THAT(seen(0.5f), NearColor(Black, 0));
}

TEST_F(SpriteRendererTest, SlicedSpritesKeepTheirBorder) {
    Engine::Camera& camera = AddCamera(Projection::Orthographic);
    // A 3×3 picture: a red frame one texel wide round a blue middle.
    auto texture = Solid(Red, {3, 3});
    texture->SetPixel(1, 1, Blue);
    texture->SetFilter(Engine::FilterMode::Point);
    Engine::SpriteRenderer& renderer = AddSprite({0, 0, 0}, {1, 1, 1, 1});
    // Two pixels per unit make the one-texel border half a unit wide.
    renderer.SetSprite(
        std::make_shared<Engine::Sprite>(texture, Engine::Rect{0, 0, 3, 3}, Vec2(0.5f), 2, Engine::Vec4(1)));
    renderer.SetDrawMode(Engine::SpriteDrawMode::Sliced);
    renderer.SetSize({4, 6});
    // The bounds follow the size set above, not the picture's own 1.5 units, and stay centred on
    // the pivot.
    EXPECT_EQ(renderer.LocalBounds(), (Engine::Rect{-2, -3, 4, 6}));

    const auto picture = camera.Capture(ScreenPixels);
    const auto seen = [&](float x, float y) { return At(*picture, Vec2(camera.WorldToScreenPoint({x, y, 0}))); };
    // The border is half a unit wide whatever the size; the middle stretches.
    EXPECT_THAT(seen(-1.8f, 0), NearColor(Red, 0));
    // The frame ends at -1.5. Had the whole picture been stretched, each column would be 4/3 wide
    // and this point would still be red.
    EXPECT_THAT(seen(-1.3f, 0), NearColor(Blue, 0));
    EXPECT_THAT(seen(1.3f, 2.3f), NearColor(Blue, 0));
    EXPECT_THAT(seen(1.3f, 2.8f), NearColor(Red, 0));
    EXPECT_THAT(seen(0, -2.8f), NearColor(Red, 0));
    // Half the width is 2, so this point lies just outside the sprite.
    EXPECT_THAT(seen(2.2f, 0), NearColor(Black, 0));
}

TEST_F(SpriteRendererTest, SpriteFilesPlaceARectOfATexture) {
    const auto texture = Solid(Red, {64, 32});
    // Answers any address with the one texture, so the address in the JSON does not matter here.
    const auto load = [&](const std::string&) -> std::shared_ptr<Engine::Asset> { return texture; };
    // Decoding goes in two steps: the format turns the bytes into a function, which is then called
    // with the loader to fetch what the file refers to.
    const auto decode = [&](std::string_view json) {
        return std::dynamic_pointer_cast<Engine::Sprite>(Engine::AssetFormats::Decode(".sprite", json)(load));
    };
    const auto whole = decode(R"({"texture": "Image_Sheet"})");
    ASSERT_TRUE(whole);
    // A file that names just a texture gets all of it, 100 pixels per unit and a pivot in the
    // middle: 64 by 32 texels become 0.64 by 0.32 units.
    EXPECT_EQ(whole->TextureRect(), (Engine::Rect{0, 0, 64, 32}));
    EXPECT_EQ(whole->Size(), Vec2(0.64f, 0.32f));
    EXPECT_EQ(whole->LocalBounds(), (Engine::Rect{-0.32f, -0.16f, 0.64f, 0.32f}));

    const auto part = decode(
        R"({"texture": "Image_Sheet", "rect": [16, 0, 32, 16], "pivot": [0, 1], "pixelsPerUnit": 16,
            "border": [1, 2, 3, 4]})");
    // The rect is divided by the texture's size: 16/64, 0/32, 32/64 and 16/32.
    EXPECT_EQ(part->UvRect(), (Engine::Rect{0.25f, 0, 0.5f, 0.5f}));
    // At 16 pixels per unit the rect is 2 by 1 units, and with the pivot at its top left it
    // reaches from y = -1 up to 0.
    EXPECT_EQ(part->LocalBounds(), (Engine::Rect{0, -1, 2, 1}));
    EXPECT_EQ(part->PivotPixels(), Vec2(0, 16));
    EXPECT_EQ(part->Border(), Engine::Vec4(1, 2, 3, 4));
    // 48 + 32 is 80, past the width of 64.
    EXPECT_ANY_THROW(decode(R"({"texture": "Image_Sheet", "rect": [48, 0, 32, 16]})")) << "beyond the texture";
    EXPECT_ANY_THROW(decode(R"({"rect": [0, 0, 1, 1]})"));
}

TEST_F(SpriteRendererTest, ContentSetsItsFieldsAndMayNameATextureForTheSprite) {
    // Serves one texture and one material by address and throws for anything else, so a wrong
    // lookup fails the test.
    struct Assets : Engine::ReadContext {
        std::shared_ptr<Engine::PixelTexture> Texture = Solid(Red, {50, 20});
        std::shared_ptr<Engine::Material> Grey = Engine::Material::Create("Grey");
        std::shared_ptr<Engine::Asset> LoadAsset(const std::string& address, const std::type_info&) override {
            if (address == "Image_Brush") return Texture;
            if (address == "Material_Grey") return Grey;
            throw Engine::Error("no asset {}", address);
        }
    } assets;
    Engine::SpriteRenderer& renderer = AddSprite({0, 0, 0}, {1, 1, 1, 1});
    const Engine::Json fields = {{"sprite", "Image_Brush"}, {"color", "#ff000080"},      {"flipX", true},
                                 {"sortingLayer", "Tips"},  {"sortingOrder", 3},         {"material", "Material_Grey"},
                                 {"drawMode", "Sliced"},    {"size", Engine::Json{2, 1}}};
    Engine::Types::Add<Engine::SpriteRenderer>().ReadFields(Engine::WholeObject(renderer), fields, assets);

    ASSERT_TRUE(renderer.GetSprite());
    EXPECT_EQ(renderer.GetSprite()->GetTexture(), assets.Texture);
    // The field wants a sprite but got a texture, so one is made over the whole of it at 100
    // pixels per unit: 50 by 20 texels give 0.5 by 0.2.
    EXPECT_EQ(renderer.GetSprite()->Size(), Vec2(0.5f, 0.2f));
    // The last two hex digits are alpha: 80 is 128 of 255, about 0.502.
    EXPECT_NEAR(renderer.GetColor().a, 0.5f, 0.01f);
    EXPECT_TRUE(renderer.FlipX());
    EXPECT_EQ(renderer.SortingLayer(), "Tips");
    EXPECT_EQ(renderer.SortingOrder(), 3);
    EXPECT_EQ(renderer.GetMaterial(), assets.Grey);
    EXPECT_EQ(renderer.DrawMode(), Engine::SpriteDrawMode::Sliced);
    EXPECT_EQ(renderer.Size(), Vec2(2, 1));
    // A material can be neither used as a sprite nor wrapped in one, so the read must throw
    // instead of leaving the field empty.
    EXPECT_THROW(Engine::Types::Add<Engine::SpriteRenderer>().ReadFields(Engine::WholeObject(renderer),
                                                                         {{"sprite", "Material_Grey"}}, assets),
                 Engine::Error);
}

TEST_F(SpriteRendererTest, SpritesOutOfViewAreNotDrawn) {
    Engine::Camera& camera = AddCamera(Projection::Perspective);
    AddSprite({0, 0, 0}, {1, 0, 0, 1});
    AddSprite({30, 0, 0}, {1, 0, 0, 1});
    AddSprite({0, 0, -20}, {1, 0, 0, 1});  // behind the camera
    Engine::Service<Engine::Graphics>().Render(camera);
    // Of the three sprites one is in view; the others lie far to the side and behind, so both ways
    // of being out of view are covered.
    EXPECT_EQ(Engine::Service<Engine::Graphics>().LastStats().Renderers, 1);
}

}  // namespace
}  // namespace Testing
