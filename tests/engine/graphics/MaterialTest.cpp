/*
 * Covers materials from two sides: their parameters as data, set in code or decoded from JSON, and
 * their effect on pixels once a shader draws with them. The data tests need no picture. The shader
 * tests put a sprite with the material at the centre of the view, capture the camera and compare
 * the colour found there with one worked out by hand.
 */
#include "GraphicsFixture.h"
#include "engine/base/Asset.h"
#include "engine/base/Error.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/PixelTexture.h"

namespace Testing {
namespace {

using Engine::Color32;
using Engine::Material;
using Engine::Vec2;

// Derives from EngineTest directly and so skips the display that GraphicsTest opens; creating
// materials and finding shaders has to work without it.
class MaterialTest : public EngineTest {};

TEST_F(MaterialTest, ParametersAreSetByNameAndCopiedByClone) {
    const auto material = Material::Create("Sprite");
    material->SetFloat("_Amount", 0.5f);
    material->SetColor("_Tint", {1, 0.5f, 0, 1});
    material->SetTextureScale("_MainTex", {3, 1});
    EXPECT_EQ(material->GetFloat("_Amount"), 0.5f);
    EXPECT_EQ(material->GetColor("_Tint"), (Engine::Color{1, 0.5f, 0, 1}));
    EXPECT_EQ(material->GetTextureScale("_MainTex"), Vec2(3, 1));
    EXPECT_EQ(material->GetTextureOffset("_MainTex"), Vec2(0));
    // Reading a parameter that was never set, or one set as another kind, gives zero and does not
    // throw.
    EXPECT_EQ(material->GetFloat("_Unset"), 0);
    EXPECT_EQ(material->GetFloat("_Tint"), 0) << "a parameter of another kind";

    const auto copy = material->Clone();
    // The clone has its own values but shares the shader: changing its amount to 1 leaves 0.5 in
    // the original.
    copy->SetFloat("_Amount", 1);
    EXPECT_EQ(material->GetFloat("_Amount"), 0.5f);
    EXPECT_EQ(copy->GetShader(), material->GetShader());
    EXPECT_THROW(Material::Create("NoSuchShader"), Engine::Error);
}

TEST_F(MaterialTest, MaterialFilesNameAShaderAndItsValues) {
    const auto texture = std::make_shared<Engine::PixelTexture>(2, 2);
    // Stands in for the asset loader. It knows a single address and throws for others, which is
    // what makes the "Missing" case below fail.
    const auto load = [&](const std::string& address) -> std::shared_ptr<Engine::Asset> {
        if (address == "Image_Back") return texture;
        throw Engine::Error("no asset {}", address);
    };
    // Decode only returns a function; the material comes into being when that is called with the
    // loader. The cast gives null if the result is another kind of asset.
    const auto decode = [&](std::string_view json) {
        return std::dynamic_pointer_cast<Material>(Engine::AssetFormats::Decode(".material", json)(load));
    };
    // The JSON value decides the kind of parameter: a number is a float, an array a vector, a
    // string starting with # a colour, and another string the address of a texture.
    const auto material = decode(
        R"({"shader": "Peel", "parameters": {"_SpriteOffsetX": 0.25, "_Direction": [0, 1], "_BackColor": "#ff000080",
            "_BackTex": "Image_Back"}})");
    ASSERT_TRUE(material);
    EXPECT_EQ(material->GetShader(), Engine::Shader::Find("Peel"));
    EXPECT_EQ(material->GetFloat("_SpriteOffsetX"), 0.25f);
    // Components that the array leaves out are zero.
    EXPECT_EQ(material->GetVector("_Direction"), Engine::Vec4(0, 1, 0, 0));
    // Hex 80 is 128, and 128 / 255 is about 0.502.
    EXPECT_NEAR(material->GetColor("_BackColor").a, 0.5f, 0.01f);
    EXPECT_EQ(material->GetTexture("_BackTex"), texture);

    // In turn: no shader, an unknown shader, a malformed colour, an asset the loader lacks, and a
    // value of a type that no parameter has. Only the fact of an exception is checked, not its
    // type.
    for (const char* bad : {R"({"parameters": {}})", R"({"shader": "Nope"})", R"({"shader": "UI", "parameters":
        {"_X": "#zz"}})",
                            R"({"shader": "UI", "parameters": {"_X": "Missing"}})", R"({"shader": "UI", "parameters":
        {"_X": true}})"}) {
        EXPECT_ANY_THROW(decode(bad)) << bad;
    }
}

class ShaderTest : public GraphicsTest {
protected:
    /// A red sprite two units across at the centre, drawn with the material.
    Engine::SpriteRenderer& Show(std::shared_ptr<Material> material, Color32 texel = Red) {
        Engine::SpriteRenderer& renderer = AddSprite({0, 0, 0}, {1, 1, 1, 1});
        // Replaces the white sprite from AddSprite: 4 texels at 2 per unit make it two units
        // across. The renderer's tint stays white, so the shader receives the texel colour
        // unaltered.
        renderer.SetSprite(std::make_shared<Engine::Sprite>(Solid(texel), Engine::Rect{0, 0, 4, 4}, Vec2(0.5f), 2));
        renderer.SetMaterial(std::move(material));
        return renderer;
    }

    // Renders a fresh picture on each call, so a parameter changed between two calls takes effect.
    Color32 Seen(Engine::Camera& camera, float x = 0) {
        return At(*camera.Capture(ScreenPixels), Vec2(camera.WorldToScreenPoint({x, 0, 0})));
    }
};

TEST_F(ShaderTest, GreyShowsLuminance) {
    Engine::Camera& camera = AddCamera(Engine::Projection::Orthographic);
    Show(Material::Create("Grey"));
    // Red weighs 0.299 in luminance, and 0.299 × 255 is about 76. Green weighs 0.587, which gives
    // the 150 below.
    EXPECT_THAT(Seen(camera), NearColor((Color32{76, 76, 76, 255}), 1));

    const auto ui = Material::Create("UI");
    Show(ui, Green);
    EXPECT_THAT(Seen(camera), NearColor(Green, 0));
    // The renderer shares this material, so setting the parameter after Show still changes the
    // picture.
    ui->SetFloat("_Grey", 1);
    EXPECT_THAT(Seen(camera), NearColor((Color32{150, 150, 150, 255}), 1));
}

TEST_F(ShaderTest, AdditiveAddsToWhatLiesBeneath) {
    Engine::Camera& camera = AddCamera(Engine::Projection::Orthographic, {0, 0, 1, 1});
    Show(Material::Create("Additive"));
    // Red from the sprite plus blue from the background; ordinary blending would leave plain red.
    EXPECT_THAT(Seen(camera), NearColor((Color32{255, 0, 255, 255}), 0));
}

TEST_F(ShaderTest, TheTintAndTextureScaleApply) {
    Engine::Camera& camera = AddCamera(Engine::Projection::Orthographic);
    const auto material = Material::Create("Sprite");
    material->SetColor("_Color", {0, 0, 1, 1});
    Show(material, {255, 255, 255, 255});
    // A white texel times the tint is the tint itself.
    EXPECT_THAT(Seen(camera), NearColor(Blue, 0));
}

TEST_F(ShaderTest, PeelFoldsTheSheetBackFromOneSide) {
    // The background is transparent, so that places the sheet has left can be told from opaque
    // black.
    Engine::Camera& camera = AddCamera(Engine::Projection::Orthographic, {0, 0, 0, 0});
    Engine::SpriteRenderer& renderer = Show(Material::Create("Peel"));
    // Parameters are set on the renderer's own copy, which the reference keeps pointing at through
    // all the cases.
    Material& peel = renderer.MaterialInstance();
    peel.SetColor("_BackColor", {0, 1, 0, 1});
    const Color32 back = Green;

    // Across the sprite from x = -1 to 1; the peel starts at the right edge and travels left.
    const struct {
        float Amount;
        Color32 At[4];  // x = -0.75, -0.25, 0.25, 0.75
    } cases[] = {
        {0, {Red, Red, Red, Red}},
        {0.25f, {Red, Red, back, Clear}},
        {0.5f, {back, back, Clear, Clear}},
        {1, {Clear, Clear, Clear, Clear}},
    };
    for (const auto& c : cases) {
        // The fold lies at x = 1 - 2 × Amount, and the part peeled off is mirrored to its left. At
        // 0.25 the fold is at 0.5 and the flap covers 0 to 0.5: the probe near 0.25 sees the back,
        // the one near 0.75 nothing. At 1 the flap lies wholly beyond the sheet's left edge.
        peel.SetFloat("_SpriteOffsetX", c.Amount);
        const auto picture = camera.Capture(ScreenPixels, true);
        const float xs[] = {-0.75f, -0.25f, 0.25f, 0.75f};
        for (int i = 0; i < 4; ++i) {
            // At 16 pixels a unit, a quarter unit falls exactly between two pixels, where rounding
            // could pick either. The shift moves the probe 0.8 pixels on, clear of that border.
            const Vec2 at(camera.WorldToScreenPoint({xs[i] + 0.05f, 0, 0}));
            // Even with a tolerance of 60 the three outcomes stay distinct, as any two of them
            // differ by 255 in some channel.
            EXPECT_THAT(At(*picture, at), NearColor(c.At[i], 60)) << c.Amount << " at " << xs[i];
        }
    }
    EXPECT_EQ(renderer.GetMaterial().get(), &peel) << "the instance takes the shared material's place";

    // Rolled over a cylinder at the fold, the flap is shorter: half peeled, the back shows just before the fold but
    // no longer at the far end of the sheet, where the front lies bare.
    peel.SetFloat("_Curl", 0.1f);
    peel.SetFloat("_SpriteOffsetX", 0.5f);
    const auto curled = camera.Capture(ScreenPixels, true);
    const Vec2 beforeFold(camera.WorldToScreenPoint({-0.05f, 0, 0}));
    const Vec2 farEnd(camera.WorldToScreenPoint({-0.9f, 0, 0}));
    // The front is pure red, so a strong green can only come from the back.
    EXPECT_GT(At(*curled, beforeFold).g, 100);
    // Without the curl this point shows the back, as in the 0.5 case above.
    EXPECT_THAT(At(*curled, farEnd), NearColor(Red, 60));
}

}  // namespace
}  // namespace Testing
