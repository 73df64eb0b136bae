/*
 * Reads typefaces through FreeType and turns characters into glyphs, advances, kerning and
 * rasterised coverage. To draw a character, a font resolves it to a glyph somewhere in its chain,
 * places that glyph in its own atlas, and uploads the atlas's changes when the texture is asked
 * for. Variants share the FreeType face with its metrics and caches, while the bold face,
 * fallbacks, atlas and texture belong to each font. Advances and kerning are read in unscaled font
 * units, so the pixel size that rendering sets on the shared face does not disturb them.
 */
#include "engine/ui/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_SYNTHESIS_H
#include FT_TRUETYPE_TABLES_H

#include <unordered_map>

#include "engine/base/Error.h"
#include "engine/base/Json.h"
#include "engine/graphics/PixelTexture.h"
#include "engine/ui/text/PairKerning.h"

namespace Engine {
namespace {

/// Deep enough for any sensible chain, and it stops a font that names itself among its fallbacks.
constexpr int MaxFallbackDepth = 8;
constexpr int AtlasInitialSize = 256;
/// Every graphics card that runs the game takes textures this large.
constexpr int AtlasMaxSize = 2048;
/// How much thickening widens a glyph, in ems; FreeType's own synthesis uses the same.
constexpr float EmboldenEms = 1.0f / 24;

struct LibraryDeleter {
    void operator()(FT_Library library) const { FT_Done_FreeType(library); }
};
struct FaceDeleter {
    void operator()(FT_Face face) const { FT_Done_Face(face); }
};

}  // namespace

/// Each typeface has a library of its own, so that faces never share FreeType's state.
struct Font::Face {
    // The order of these members matters: destruction runs backwards, so the face goes before its
    // library, and both go before the bytes, which FreeType reads in place without copying.
    Bytes Content;
    std::unique_ptr<std::remove_pointer_t<FT_Library>, LibraryDeleter> Library;
    std::unique_ptr<std::remove_pointer_t<FT_Face>, FaceDeleter> Handle;
    FontMetrics Metrics;
    float UnitsPerEm = 1000;
    PairKerning Pairs;
    bool HasLegacyKerning = false;
    // Filled on first use through a const face, hence mutable; in ems, without thickening.
    mutable std::unordered_map<std::uint32_t, float> Advances;
    mutable std::unordered_map<std::uint32_t, float> Kerning;

    Face(Bytes content, int index) : Content(std::move(content)) {
        FT_Library library = nullptr;
        if (FT_Init_FreeType(&library)) throw Error("FreeType could not start");
        // Owned at once, so that a throw further down still releases it: members already built are
        // destroyed when a constructor fails.
        Library.reset(library);
        FT_Face face = nullptr;
        if (FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(Content.data()),
                               static_cast<FT_Long>(Content.size()), index, &face)) {
            throw Error("not a font, or it has no face {}", index);
        }
        Handle.reset(face);
        if (!FT_IS_SCALABLE(face)) throw Error("the font {} has no outlines", face->family_name);
        FT_Select_Charmap(face, FT_ENCODING_UNICODE);

        UnitsPerEm = face->units_per_EM > 0 ? face->units_per_EM : 1000;
        Metrics.Ascender = static_cast<float>(face->ascender) / UnitsPerEm;
        Metrics.Descender = static_cast<float>(face->descender) / UnitsPerEm;
        Metrics.LineHeight = static_cast<float>(face->height) / UnitsPerEm;
        // The descender is negative, so subtracting it adds the depth: 0.8 and -0.2 give 1.
        if (Metrics.LineHeight <= 0) Metrics.LineHeight = Metrics.Ascender - Metrics.Descender;

        FT_ULong length = 0;
        const FT_ULong gpos = FT_MAKE_TAG('G', 'P', 'O', 'S');
        // Without a buffer and with a length of 0, FreeType just reports the table's size; the
        // second call fills the buffer. A font that lacks the table keeps its pairs empty.
        if (FT_Load_Sfnt_Table(face, gpos, 0, nullptr, &length) == 0 && length > 0) {
            Bytes table(length, '\0');
            if (FT_Load_Sfnt_Table(face, gpos, 0, reinterpret_cast<FT_Byte*>(table.data()), &length) == 0) {
                Pairs = PairKerning(std::move(table));
            }
        }
        HasLegacyKerning = FT_HAS_KERNING(face);
    }
};

std::shared_ptr<Font> Font::Load(const Path& file, int face) {
    auto font = FromBytes(Files::Read(file), face);
    font->SetName(file.stem().string());
    return font;
}

std::shared_ptr<Font> Font::FromBytes(Bytes content, int face) {
    return std::make_shared<Font>(std::make_shared<const Face>(std::move(content), face), PassKey{});
}

Font::Font(std::shared_ptr<const Face> face, PassKey)
    : _face(std::move(face)), _atlas(AtlasInitialSize, AtlasMaxSize, 1) {}

Font::~Font() = default;

// The bold face and fallbacks are not copied; the new font starts without them.
std::shared_ptr<Font> Font::Variant() const {
    auto variant = std::make_shared<Font>(_face, PassKey{});
    variant->SetName(Name());
    return variant;
}

std::string Font::FamilyName() const {
    const char* name = _face->Handle->family_name;
    return name ? name : "";
}

std::string Font::StyleName() const {
    const char* name = _face->Handle->style_name;
    return name ? name : "";
}

const FontMetrics& Font::Metrics() const {
    return _face->Metrics;
}

std::uint32_t Font::GlyphIndex(char32_t code) const {
    return FT_Get_Char_Index(_face->Handle.get(), code);
}

// A failed lookup is cached as 0. Thickening is added outside the cache, so both forms share one
// entry: 600 units of 1000 to the em give 0.6, or about 0.642 thickened.
float Font::Advance(std::uint32_t glyph, bool embolden) const {
    auto [entry, isNew] = _face->Advances.try_emplace(glyph, 0.0f);
    if (isNew) {
        FT_Fixed advance = 0;
        if (FT_Get_Advance(_face->Handle.get(), glyph, FT_LOAD_NO_SCALE, &advance) == 0) {
            entry->second = static_cast<float>(advance) / _face->UnitsPerEm;
        }
    }
    return entry->second + (embolden ? EmboldenEms : 0);
}

float Font::Kerning(std::uint32_t left, std::uint32_t right) const {
    // Two 16-bit indices make up the key, so left 5 and right 9 give 5 * 65536 + 9 = 327689.
    // Larger indices would run into each other and count as unkerned.
    if (left > 0xFFFF || right > 0xFFFF || !HasKerning()) return 0;
    const std::uint32_t pair = left << 16 | right;
    auto [entry, isNew] = _face->Kerning.try_emplace(pair, 0.0f);
    if (isNew) {
        int units = _face->Pairs.Adjustment(static_cast<std::uint16_t>(left), static_cast<std::uint16_t>(right));
        // FreeType's own kerning is asked when the GPOS pairs yield 0. A final 0 is cached as
        // well, so an unkerned pair is looked up once.
        if (units == 0 && _face->HasLegacyKerning) {
            FT_Vector kerning{};
            if (FT_Get_Kerning(_face->Handle.get(), left, right, FT_KERNING_UNSCALED, &kerning) == 0) {
                units = static_cast<int>(kerning.x);
            }
        }
        entry->second = static_cast<float>(units) / _face->UnitsPerEm;
    }
    return entry->second;
}

bool Font::HasKerning() const {
    return !_face->Pairs.IsEmpty() || _face->HasLegacyKerning;
}

GlyphBitmap Font::Render(std::uint32_t glyph, int pixelSize, bool embolden) const {
    FT_Face face = _face->Handle.get();
    GlyphBitmap bitmap;
    // A width of 0 tells FreeType to use the height for both. Its functions return nonzero on
    // failure, and the caller then gets the bitmap without coverage.
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(std::max(1, pixelSize))) ||
        FT_Load_Glyph(face, glyph, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT)) {
        return bitmap;
    }
    // Thickening works on the outline, so it has to come before rendering turns the slot into
    // pixels.
    if (embolden) FT_GlyphSlot_Embolden(face->glyph);
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL)) return bitmap;

    const FT_Bitmap& source = face->glyph->bitmap;
    if (source.pixel_mode != FT_PIXEL_MODE_GRAY) return bitmap;
    bitmap.Width = static_cast<int>(source.width);
    bitmap.Height = static_cast<int>(source.rows);
    bitmap.Left = face->glyph->bitmap_left;
    bitmap.Top = face->glyph->bitmap_top;
    bitmap.Coverage.resize(static_cast<std::size_t>(bitmap.Width) * bitmap.Height);
    for (int row = 0; row < bitmap.Height; ++row) {
        // Rows lie `pitch` bytes apart, which can be more than the width. They are copied out
        // because the face's one glyph slot is overwritten by the next load.
        const unsigned char* from = source.buffer + static_cast<std::ptrdiff_t>(row) * source.pitch;
        std::copy(from, from + bitmap.Width, bitmap.Coverage.begin() + static_cast<std::ptrdiff_t>(row) * bitmap.Width);
    }
    return bitmap;
}

Font::Glyph Font::Resolve(char32_t code, bool bold) const {
    Glyph found;
    // The missing-glyph box is this font's glyph 0, thickened for bold text only when no bold face
    // is set.
    if (!ResolveIn(code, bold, 0, found)) found = {this, 0, bold && !_bold};
    return found;
}

// Bold text takes the bold face's glyph, then this font's regular glyph thickened, and only then
// asks the fallbacks; a thickened glyph here therefore wins over a fallback's real bold. The bold
// face is asked for its own glyphs alone, without its fallbacks.
bool Font::ResolveIn(char32_t code, bool bold, int depth, Glyph& found) const {
    if (depth > MaxFallbackDepth) return false;
    if (bold && _bold) {
        if (const std::uint32_t index = _bold->GlyphIndex(code)) {
            found = {_bold.get(), index, false};
            return true;
        }
    }
    if (const std::uint32_t index = GlyphIndex(code)) {
        found = {this, index, bold};
        return true;
    }
    return std::ranges::any_of(_fallbacks, [&](const auto& fallback) {
        return fallback && fallback->ResolveIn(code, bold, depth + 1, found);
    });
}

GlyphAtlas::Entry Font::AtlasGlyph(const Glyph& glyph, int pixelSize, int blur) const {
    // Both are clamped before the key is built, since larger values would spill into the
    // neighbouring bits: 512 needs 10 bits, and 31 fills 5.
    pixelSize = std::clamp(pixelSize, 1, MaxPixelSize);
    blur = std::clamp(blur, 0, MaxBlur);
    // Font, glyph, size, blur and thickening: 32, 16, 10, 5 and 1 bits.
    const std::uint64_t key = static_cast<std::uint64_t>(glyph.Source->InstanceId()) << 32 |
                              static_cast<std::uint64_t>(glyph.Index & 0xFFFF) << 16 |
                              static_cast<std::uint64_t>(pixelSize) << 6 | static_cast<std::uint64_t>(blur) << 1 |
                              (glyph.Embolden ? 1 : 0);
    if (const GlyphAtlas::Entry* known = _atlas.Find(key)) return *known;
    const GlyphBitmap bitmap = Blurred(glyph.Source->Render(glyph.Index, pixelSize, glyph.Embolden), blur);
    if (const GlyphAtlas::Entry* added = _atlas.Add(key, bitmap)) return *added;
    Log::Info("the glyph atlas of {} is full at {} texels: starting it afresh", Name(), AtlasMaxSize);
    // Entries handed out earlier no longer describe the page after this. The bitmap is still at
    // hand, so it goes into the emptied atlas without being rendered again.
    _atlas.Clear();
    return *_atlas.Add(key, bitmap);
}

std::shared_ptr<Texture> Font::AtlasTexture() const {
    if (_atlas.Pages().empty()) return nullptr;
    const GlyphAtlas::Page& page = _atlas.Pages()[0];
    if (!_texture || _textureGeneration != _atlas.Generation()) {
        _texture = std::make_shared<PixelTexture>(page.Size, page.Size);
        _texture->SetName(Name() + " glyphs");
        _textureGeneration = _atlas.Generation();
    }
    const AtlasRect changed = _atlas.TakeChanges(0);
    if (changed.IsEmpty()) return _texture;

    // White, with the coverage as alpha; the texture's rows run from the bottom, the atlas's from the top.
    std::vector<Color32> block(static_cast<std::size_t>(changed.Width) * changed.Height);
    for (int row = 0; row < changed.Height; ++row) {
        const std::uint8_t* coverage =
            &page.Coverage[static_cast<std::size_t>(changed.Y + changed.Height - 1 - row) * page.Size + changed.X];
        for (int x = 0; x < changed.Width; ++x) {
            block[static_cast<std::size_t>(row) * changed.Width + x] = {255, 255, 255, coverage[x]};
        }
    }
    // On a page of 256, a change at row 10 with height 20 starts 256 - 10 - 20 = 226 rows from the
    // bottom, and the block's first row comes from atlas row 29, the lowest of the change.
    _texture->SetPixels(changed.X, page.Size - changed.Y - changed.Height, changed.Width, changed.Height, block);
    _texture->Apply();
    return _texture;
}

void Font::RegisterFormats() {
    const AssetFormats::Decoder typeface = [](BytesView content) -> AssetFormats::Finisher {
        // The bytes are copied because the finisher runs after this call, when the view may be
        // gone. The finisher moves them into the font, so it can serve one call.
        auto bytes = std::make_shared<Bytes>(content);
        return [bytes](const AssetLoader&) -> std::shared_ptr<Asset> { return FromBytes(std::move(*bytes)); };
    };
    for (const char* extension : {".ttf", ".otf", ".ttc"}) AssetFormats::Add(extension, typeface);

    AssetFormats::Add(".font", [](BytesView content) -> AssetFormats::Finisher {
        // Parsing is told not to throw: malformed text gives a value that is no object, and a
        // missing "face" reads as null, so both end in the error below.
        auto description = std::make_shared<Json>(Json::parse(content, nullptr, false));
        if (!description->is_object() || !(*description)["face"].is_string()) {
            throw Error("a font description names its typeface as \"face\"");
        }
        return [description](const AssetLoader& load) -> std::shared_ptr<Asset> {
            const auto fontAt = [&](const Json& address) {
                if (!address.is_string()) throw Error("a font's address is text, not {}", address.dump());
                auto font = std::dynamic_pointer_cast<Font>(load(address.get<std::string>()));
                if (!font) throw Error("{} is not a font", address.get<std::string>());
                return font;
            };
            // The bold face and fallbacks are set on a variant, so the font that the loader
            // returned for the typeface keeps its own.
            auto font = fontAt((*description)["face"])->Variant();
            if (description->contains("bold")) font->SetBold(fontAt((*description)["bold"]));
            std::vector<std::shared_ptr<Font>> fallbacks;
            for (const Json& address : description->value("fallbacks", Json::array())) {
                fallbacks.push_back(fontAt(address));
            }
            font->SetFallbacks(std::move(fallbacks));
            return font;
        };
    });
}

}  // namespace Engine
