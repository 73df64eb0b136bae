/// A typeface from a TrueType or OpenType file: its metrics, glyphs and kerning, the fonts that stand in for the
/// characters that it lacks, and the atlas of glyphs rasterised for text drawn in it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Asset.h"
#include "engine/ui/text/GlyphAtlas.h"

namespace Engine {

class PixelTexture;
class Texture;

/// In ems: multiply by the font size. y is up from the baseline.
struct FontMetrics {
    float Ascender = 0.8f;
    /// Negative: below the baseline.
    float Descender = -0.2f;
    /// From one baseline to the next.
    float LineHeight = 1;
};

class Font final : public Asset {
    struct PassKey {};

public:
    /// Glyphs are rasterised at most this many pixels to the em, and drawn larger by scaling.
    static constexpr int MaxPixelSize = 512;
    static constexpr int MaxBlur = 31;

    /// A glyph of one font of a chain, and whether it is to be thickened because no bold face has it.
    struct Glyph {
        const Font* Source = nullptr;
        std::uint32_t Index = 0;
        bool Embolden = false;
    };

    /// Throws for a file that cannot be read or is no font. `face` chooses one of a collection's faces.
    static std::shared_ptr<Font> Load(const Path& file, int face = 0);
    static std::shared_ptr<Font> FromBytes(Bytes content, int face = 0);
    /// For the asset formats: ".ttf", ".otf" and ".ttc" hold a typeface; ".font" is JSON that names one by its
    /// address with its bold face and fallbacks: {"face": "Fonts/Quicksand-Bold", "fallbacks": ["Fonts/Hei"]}.
    static void RegisterFormats();

    /// The typeface, which variants share.
    struct Face;
    Font(std::shared_ptr<const Face> face, PassKey);
    ~Font() override;

    /// Another font on the same typeface, with its own fallbacks, bold face and atlas.
    std::shared_ptr<Font> Variant() const;

    std::string FamilyName() const;
    std::string StyleName() const;
    const FontMetrics& Metrics() const;

    /// 0, the face's box for a missing glyph, when this face has none for the character.
    std::uint32_t GlyphIndex(char32_t code) const;
    /// In ems, before kerning; thickening adds a little.
    float Advance(std::uint32_t glyph, bool embolden = false) const;
    /// In ems, added to the advance of `left` when `right` follows it.
    float Kerning(std::uint32_t left, std::uint32_t right) const;
    bool HasKerning() const;
    /// Coverage of the glyph at a size in pixels to the em.
    GlyphBitmap Render(std::uint32_t glyph, int pixelSize, bool embolden = false) const;

    /// Tried in order, each with its own fallbacks, for characters that this font lacks.
    void SetFallbacks(std::vector<std::shared_ptr<Font>> fallbacks) { _fallbacks = std::move(fallbacks); }
    const std::vector<std::shared_ptr<Font>>& Fallbacks() const { return _fallbacks; }
    /// Draws bold text where it has the characters; elsewhere outlines are thickened.
    void SetBold(std::shared_ptr<Font> bold) { _bold = std::move(bold); }
    const std::shared_ptr<Font>& Bold() const { return _bold; }

    /// The glyph of the first font of the chain that has the character, depth first; this font's missing-glyph
    /// box when none has it.
    Glyph Resolve(char32_t code, bool bold = false) const;

    /// The glyph's place in the atlas of text drawn in this font, whichever font of the chain it comes from; it is
    /// rasterised on first use. The atlas has one page, so that a label draws from one texture; when the page is
    /// full at its largest it is cleared, and labels lay their glyphs out again.
    /// A `blur` radius in pixels (up to `MaxBlur`) gives the glyph's soft shadow.
    GlyphAtlas::Entry AtlasGlyph(const Glyph& glyph, int pixelSize, int blur = 0) const;
    const GlyphAtlas& Atlas() const { return _atlas; }
    /// The atlas's page, its changes uploaded; null before any glyph was rasterised. Each generation of the atlas
    /// gets a texture of its own, so that whoever holds an older one still draws what its coordinates meant.
    std::shared_ptr<Texture> AtlasTexture() const;

private:
    bool ResolveIn(char32_t code, bool bold, int depth, Glyph& found) const;

    std::shared_ptr<const Face> _face;
    std::vector<std::shared_ptr<Font>> _fallbacks;
    std::shared_ptr<Font> _bold;
    mutable GlyphAtlas _atlas;
    mutable std::shared_ptr<PixelTexture> _texture;
    mutable int _textureGeneration = -1;
};

}  // namespace Engine
