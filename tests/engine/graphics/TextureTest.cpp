/*
 * Checks textures from their pixels in memory to what reaches the screen. The first tests need no
 * graphics fixture: they cover pixel edits and the changed area these build up, range checks, and
 * encoding and decoding of image files. The later ones load textures and sprites through the asset
 * formats, then draw, capture and read back. Two rules run through it all: row 0 is the bottom
 * row, and pixels can be reached just while a texture is readable.
 */
#include <stb_image.h>
#include <stb_image_write.h>

#include "GraphicsFixture.h"
#include "engine/base/Asset.h"
#include "engine/base/Error.h"
#include "engine/graphics/PixelTexture.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Sprite.h"

namespace Testing {
namespace {

using Engine::Color32;
using Engine::PixelTexture;
using Engine::Rect;

/// Every texel different, alpha included.
std::shared_ptr<PixelTexture> Pattern(int width, int height) {
    auto texture = std::make_shared<PixelTexture>(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Red tells the column and green the row, so a shifted or flipped picture cannot pass
            // as equal. The values fit a byte up to 7 by 6 texels; a larger pattern would wrap
            // round and start to repeat.
            texture->SetPixel(x, y,
                              {static_cast<std::uint8_t>(x * 40), static_cast<std::uint8_t>(y * 50),
                               static_cast<std::uint8_t>(255 - x * 20), static_cast<std::uint8_t>(55 + y * 40)});
        }
    }
    return texture;
}

TEST(PixelTextureTest, TracksTheRectangleThatChanged) {
    PixelTexture texture(16, 8);
    EXPECT_EQ(texture.ChangedArea(), Rect{});
    texture.SetPixel(3, 2, {1, 2, 3, 4});
    EXPECT_EQ(texture.ChangedArea(), (Rect{3, 2, 1, 1}));
    texture.SetPixels(10, 5, 2, 3, std::vector<Color32>(6, Color32{9, 9, 9, 9}));
    // The area grows to the one rectangle round both edits: x from 3 to 10 + 2 and y from 2 to 5 +
    // 3, so 9 by 6.
    EXPECT_EQ(texture.ChangedArea(), (Rect{3, 2, 9, 6}));
    EXPECT_EQ(texture.GetPixel(11, 7), (Color32{9, 9, 9, 9}));
    EXPECT_EQ(texture.GetPixel(3, 2), (Color32{1, 2, 3, 4}));
    texture.Apply();
    // Applying starts the record afresh but leaves the pixels as they are.
    EXPECT_EQ(texture.ChangedArea(), Rect{});
}

TEST(PixelTextureTest, EditingABlockMarksThatBlockAlone) {
    PixelTexture texture(16, 8);
    // An empty block marks nothing yet still gives the span over the whole texture, which is
    // indexed by x + y × width.
    std::span<Color32> pixels = texture.EditPixels(0, 0, 0, 0);
    EXPECT_EQ(texture.ChangedArea(), Rect{});
    pixels[5 + 3 * 16] = {7, 7, 7, 7};
    pixels[6 + 4 * 16] = {8, 8, 8, 8};
    // Writes through the span go unnoticed, so the block has to be named for it to count as
    // changed. This may be done after writing, as here.
    texture.EditPixels(5, 3, 2, 2);
    EXPECT_EQ(texture.ChangedArea(), (Rect{5, 3, 2, 2}));
    EXPECT_EQ(texture.GetPixel(6, 4), (Color32{8, 8, 8, 8}));
    // 15 + 2 is one column too many for a width of 16.
    EXPECT_THROW(texture.EditPixels(15, 0, 2, 1), Engine::Error);
    // The last constructor argument makes a texture unreadable, and its pixels can then be neither
    // edited nor read.
    EXPECT_THROW(PixelTexture(4, 4, Engine::TextureFormat::Rgba8, false).EditPixels(0, 0, 1, 1), Engine::Error);
}

TEST(PixelTextureTest, RefusesWhatDoesNotFit) {
    PixelTexture texture(4, 4);
    EXPECT_THROW(texture.GetPixel(4, 0), Engine::Error);
    EXPECT_THROW(texture.SetPixel(0, -1, {}), Engine::Error);
    // Two colours are the right number for a 2 by 1 block; it is the place that fails, since 3 + 2
    // passes the width of 4.
    EXPECT_THROW(texture.SetPixels(3, 3, 2, 1, std::vector<Color32>(2)), Engine::Error);
    // The whole texture takes 16 colours, and 15 must be refused rather than leave the last texel
    // unset.
    EXPECT_THROW(texture.SetPixels(std::vector<Color32>(15)), Engine::Error);
    PixelTexture sealed(4, 4, Engine::TextureFormat::Rgba8, false);
    EXPECT_THROW(sealed.GetPixels(), Engine::Error);
    EXPECT_THROW(PixelTexture(0, 4), Engine::Error);
}

TEST(PixelTextureTest, OpaqueTexturesKeepFullAlpha) {
    PixelTexture texture(2, 2, Engine::TextureFormat::Rgb8);
    EXPECT_EQ(texture.GetPixel(0, 0), (Color32{0, 0, 0, 255}));
    texture.SetPixel(1, 1, {10, 20, 30, 40});
    // The alpha of 40 is dropped on writing, because the format has no room for it.
    EXPECT_EQ(texture.GetPixel(1, 1), (Color32{10, 20, 30, 255}));
}

TEST(PixelTextureTest, PngKeepsEveryTexelAndPutsTheTopRowFirst) {
    const auto texture = Pattern(5, 3);
    const Engine::Bytes png = texture->EncodePng();

    const auto decoded = PixelTexture::Decode(png);
    EXPECT_EQ(decoded->Size(), texture->Size());
    EXPECT_EQ(decoded->Format(), Engine::TextureFormat::Rgba8);
    EXPECT_TRUE(std::ranges::equal(decoded->GetPixels(), texture->GetPixels()));

    int width = 0, height = 0, channels = 0;
    // Reads the file with the image library itself, whose first row is the top one. Encoding and
    // decoding upside down alike would pass the round trip above but fail here.
    std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> raw(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(png.data()), static_cast<int>(png.size()), &width,
                              &height, &channels, 4),
        &stbi_image_free);
    ASSERT_TRUE(raw);
    // Row 2 is the top of a picture three texels high.
    const Color32 top = texture->GetPixel(0, 2);
    EXPECT_EQ((Color32{raw.get()[0], raw.get()[1], raw.get()[2], raw.get()[3]}), top);
}

TEST(PixelTextureTest, JpegDecodesOpaqueAndUpright) {
    // Top half white, bottom half black, as a file lists them.
    std::vector<std::uint8_t> rgb(16 * 16 * 3, 0);
    // Eight rows of 16 texels, three bytes each.
    std::fill(rgb.begin(), rgb.begin() + 16 * 8 * 3, 255);
    Engine::Bytes jpeg;
    stbi_write_jpg_to_func(
        [](void* context, void* data, int size) {
            // The library may hand over its output in several pieces, so each is appended.
            static_cast<Engine::Bytes*>(context)->append(static_cast<const char*>(data),
                                                         static_cast<std::size_t>(size));
        },
        &jpeg, 16, 16, 3, rgb.data(), 95);

    const auto texture = PixelTexture::Decode(jpeg);
    EXPECT_EQ(texture->Size(), Engine::Vec2i(16, 16));
    EXPECT_EQ(texture->Format(), Engine::TextureFormat::Rgb8);
    // JPEG is lossy, hence the tolerance. Rows 13 and 2 lie well away from the edge between white
    // and black at row 8.
    EXPECT_THAT(texture->GetPixel(8, 13), NearColor((Color32{255, 255, 255, 255}), 6));
    EXPECT_THAT(texture->GetPixel(8, 2), NearColor((Color32{0, 0, 0, 255}), 6));
}

TEST(PixelTextureTest, DamagedFilesThrow) {
    EXPECT_THROW(PixelTexture::Decode("not a picture"), Engine::Error);
    const Engine::Bytes png = Pattern(4, 4)->EncodePng();
    // Half a file still has a proper header, so the fault shows up just when the pixel data runs
    // out.
    EXPECT_THROW(PixelTexture::Decode(std::string_view(png).substr(0, png.size() / 2)), Engine::Error);
}

class TextureTest : public GraphicsTest {};

TEST_F(TextureTest, ImageFilesLoadAsTextures) {
    const Engine::Bytes png = Pattern(3, 2)->EncodePng();
    // Both extensions get the same PNG bytes: the content, not the name, settles how a picture is
    // decoded.
    for (const char* extension : {".png", ".jpg"}) {
        const auto asset = Engine::AssetFormats::Decode(extension, png)([](const std::string&) { return nullptr; });
        const auto texture = std::dynamic_pointer_cast<PixelTexture>(asset);
        ASSERT_TRUE(texture) << extension;
        EXPECT_EQ(texture->Size(), Engine::Vec2i(3, 2));
        // Pictures loaded as assets are unreadable unless a sprite file asks otherwise, as the
        // next test does.
        EXPECT_FALSE(texture->IsReadable());
    }
}

TEST_F(TextureTest, ASpriteFileMayAskForItsPictureToStayReadable) {
    const auto pattern = Pattern(3, 2);
    const Engine::Bytes png = pattern->EncodePng();
    // Builds a sprite from JSON, with the given picture standing for whatever address the JSON
    // names.
    const auto spriteOf = [](std::string_view json, const std::shared_ptr<Engine::Asset>& picture) {
        const auto load = [&](const std::string&) { return picture; };
        return std::dynamic_pointer_cast<Engine::Sprite>(Engine::AssetFormats::Decode(".sprite", json)(load));
    };
    // Decodes a new texture on each call, so no check meets one that an earlier check has made
    // readable or prepared.
    const auto decoded = [&] {
        return Engine::AssetFormats::Decode(".png", png)([](const std::string&) { return nullptr; });
    };

    const auto plain = spriteOf(R"({"texture": "Image_Liner"})", decoded());
    EXPECT_FALSE(std::dynamic_pointer_cast<PixelTexture>(plain->GetTexture())->IsReadable());

    const auto painted = spriteOf(R"({"texture": "Image_Liner", "readable": true})", decoded());
    const auto texture = std::dynamic_pointer_cast<PixelTexture>(painted->GetTexture());
    ASSERT_TRUE(texture->IsReadable());
    EXPECT_THAT(texture->GetPixels(), ::testing::ElementsAreArray(pattern->GetPixels()));
    // Preparing lets an unreadable texture's pixels go, so a readable one is read again afterwards
    // to see that it kept them.
    texture->Prepare();
    EXPECT_EQ(texture->GetPixel(2, 1), pattern->GetPixel(2, 1)) << "kept once on the card";

    // An unreadable picture that was drawn has let its pixels go: asking then is a fault, not a blank paper.
    const auto drawn = std::dynamic_pointer_cast<PixelTexture>(decoded());
    drawn->Prepare();
    EXPECT_THROW(spriteOf(R"({"texture": "Image_Liner", "readable": true})", drawn), Engine::Error);
    // The flag must be a true JSON boolean; a string is not taken for one.
    EXPECT_THROW(spriteOf(R"({"texture": "Image_Liner", "readable": "yes"})", decoded()), std::exception);
}

TEST_F(TextureTest, AppliedChangesReachTheScreen) {
    Engine::Camera& camera = AddCamera(Engine::Projection::Orthographic);
    auto texture = Solid(Red, {8, 8});
    texture->SetFilter(Engine::FilterMode::Point);
    Engine::SpriteRenderer& renderer = AddSprite({0, 0, 0}, {1, 1, 1, 1});
    // Eight texels at two per unit cover -2 to 2 on both axes, so a point p falls in texel (p + 2)
    // × 2. 1.25 gives 6.5 and lies in the block changed below, while 0.75 gives 5.5, just outside
    // it.
    renderer.SetSprite(std::make_shared<Engine::Sprite>(texture, Rect{0, 0, 8, 8}, Engine::Vec2(0.5f), 2));
    const auto seen = [&](float x, float y) {
        return At(*camera.Capture(ScreenPixels), Engine::Vec2(camera.WorldToScreenPoint({x, y, 0})));
    };
    EXPECT_THAT(seen(1.25f, 1.25f), NearColor(Red, 0));

    texture->SetPixels(6, 6, 2, 2, std::vector<Color32>(4, Blue));
    EXPECT_THAT(seen(1.25f, 1.25f), NearColor(Red, 0)) << "not applied yet";
    texture->Apply();
    EXPECT_THAT(seen(1.25f, 1.25f), NearColor(Blue, 0));
    // The neighbouring texel and the far corner stay red, which shows that the upload went to the
    // right place.
    EXPECT_THAT(seen(0.75f, 1.25f), NearColor(Red, 0));
    EXPECT_THAT(seen(-1.75f, -1.75f), NearColor(Red, 0));
}

TEST_F(TextureTest, TransparentCapturesHaveCleanEdges) {
    Engine::Camera& camera = AddCamera(Engine::Projection::Orthographic, {0, 0, 0, 0});
    // An opaque red middle in a transparent black frame, stretched so that filtering blends the two.
    auto texture = Solid(Clear, {4, 4});
    texture->SetPixels(1, 1, 2, 2, std::vector<Color32>(4, Red));
    Engine::SpriteRenderer& renderer = AddSprite({0, 0, 0}, {1, 1, 1, 1});
    renderer.SetSprite(std::make_shared<Engine::Sprite>(texture, Rect{0, 0, 4, 4}, Engine::Vec2(0.5f), 1));

    const auto picture = camera.Capture(ScreenPixels, true);
    int partial = 0;
    for (const Color32 c : picture->GetPixels()) {
        // Where nothing was drawn there is no colour to judge.
        if (c.a == 0) continue;
        partial += c.a < 250;
        // A faded pixel must keep its full red and lose just alpha. A half-covered one holds 128
        // red once multiplied by its alpha of 128, and has to be divided back to 255; left as it
        // was, it would show a dark edge.
        EXPECT_GE(c.r, 250) << int(c.a);
        EXPECT_LE(c.g + c.b, 2);
    }
    // Without blended pixels the loop above would have tested nothing but the solid middle.
    EXPECT_GT(partial, 20) << "the edge should fade";
    EXPECT_EQ(picture->GetPixel(0, 0), Clear);
}

TEST_F(TextureTest, RenderTexturesReadBackIntoBlocks) {
    Engine::Camera& camera = AddCamera(Engine::Projection::Orthographic, {0, 0, 1, 1});
    const auto target = std::make_shared<Engine::RenderTexture>(20, 10, true);
    camera.SetTargetTexture(target);
    // Nothing is in the scene, so the camera fills the target with its blue background.
    camera.Render();
    PixelTexture into(8, 8);
    // The 3 by 4 block lands at (5, 1) and so fills x 5 to 7 and y 1 to 4. The checks take two
    // opposite corners and the texels just left of and above the block.
    target->ReadPixels(into, {2, 2, 3, 4}, {5, 1});
    EXPECT_EQ(into.GetPixel(5, 1), Blue);
    EXPECT_EQ(into.GetPixel(7, 4), Blue);
    EXPECT_EQ(into.GetPixel(4, 1), Clear);
    EXPECT_EQ(into.GetPixel(5, 5), Clear);
    // 18 + 4 passes the target's width of 20.
    EXPECT_THROW(target->ReadPixels(into, {18, 0, 4, 4}), Engine::Error);
}

}  // namespace
}  // namespace Testing
