/*
 * Turns a string into textured quads in stages, each kept until something it depends on changes:
 * Parsed reads the tags, Layout places the characters, and PopulateMesh fetches their coverage
 * from the font's atlas and adds the quads. Setters compare first and then drop as little as they
 * can: Reparse drops every stage, Relayout keeps the parsed text, and SetVerticesDirty alone keeps
 * the layout as well. LateUpdate covers changes that no setter here reports, by comparing the
 * atlas, scale and colour with those of the last mesh.
 */
#include "engine/ui/text/Label.h"

#include <limits>

#include "engine/base/Service.h"
#include "engine/base/TypeBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Font.h"

namespace Engine {
namespace {

/// How far italic text leans: across per unit up.
constexpr float Slant = 0.21f;

struct DefaultFontHolder {
    std::shared_ptr<Font> Font;
};

// Rounds to the whole pixel size used for rasterising. PopulateMesh calls it both to request a
// glyph and to scale its quad, and the two must agree.
int PixelSize(float pixels) {
    return std::clamp(static_cast<int>(std::lround(pixels)), 1, Font::MaxPixelSize);
}

// Alpha is left out: VertexColor does not divide it out, so a fading label needs no new mesh.
bool SameHue(const Color& a, const Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

}  // namespace

void Label::Reflect(TypeBuilder<Label>& type) {
    type.Base<Graphic>()
        .Property("text", &Label::Text, &Label::SetText)
        .Property("font", &Label::GetFont, &Label::SetFont)
        .Property("fontSize", &Label::FontSize, &Label::SetFontSize)
        .Property("alignment", &Label::Alignment, &Label::SetAlignment)
        .Property("richText", &Label::IsRichText, &Label::SetRichText)
        .Property("wrap", &Label::Wrap, &Label::SetWrap)
        .Property("overflow", &Label::Overflow, &Label::SetOverflow)
        .Property("bestFit", &Label::BestFit, &Label::SetBestFit)
        .Property("minSize", &Label::MinSize, &Label::SetMinSize)
        .Property("maxSize", &Label::MaxSize, &Label::SetMaxSize)
        .Property("lineSpacing", &Label::LineSpacing, &Label::SetLineSpacing)
        .Property("visibleCharacters", &Label::VisibleCharacters, &Label::SetVisibleCharacters)
        .Property("shadowColor", &Label::ShadowColor, &Label::SetShadowColor)
        .Property("shadowOffset", &Label::ShadowOffset, &Label::SetShadowOffset)
        .Property("shadowSoftness", &Label::ShadowSoftness, &Label::SetShadowSoftness)
        .Property("outlineColor", &Label::OutlineColor, &Label::SetOutlineColor)
        .Property("outlineWidth", &Label::OutlineWidth, &Label::SetOutlineWidth);
}

void Label::SetText(std::string_view text) {
    if (text == _text) return;
    _text = text;
    Reparse();
}

void Label::SetFont(std::shared_ptr<Font> font) {
    if (font == _font) return;
    _font = std::move(font);
    Relayout();
}

void Label::SetDefaultFont(std::shared_ptr<Font> font) {
    Service<DefaultFontHolder>().Font = std::move(font);
}

std::shared_ptr<Font> Label::DefaultFont() {
    const DefaultFontHolder* holder = FindService<DefaultFontHolder>();
    return holder ? holder->Font : nullptr;
}

Font* Label::DrawnFont() const {
    if (_font) return _font.get();
    const DefaultFontHolder* holder = FindService<DefaultFontHolder>();
    return holder ? holder->Font.get() : nullptr;
}

void Label::SetFontSize(float size) {
    Change(_settings.Size, size);
}

void Label::SetAlignment(TextAlignment alignment) {
    Change(_settings.Alignment, alignment);
}

void Label::SetRichText(bool richText) {
    if (richText == _richText) return;
    _richText = richText;
    Reparse();
}

void Label::SetWrap(bool wrap) {
    Change(_settings.Wrap, wrap);
}

void Label::SetOverflow(VerticalOverflow overflow) {
    Change(_settings.Overflow, overflow);
}

void Label::SetBestFit(bool bestFit) {
    Change(_settings.BestFit, bestFit);
}

void Label::SetMinSize(float size) {
    Change(_settings.MinSize, size);
}

void Label::SetMaxSize(float size) {
    Change(_settings.MaxSize, size);
}

void Label::SetLineSpacing(float spacing) {
    Change(_settings.LineSpacing, spacing);
}

void Label::SetVisibleCharacters(int count) {
    // Negative counts all mean that everything is drawn, so they become -1 and compare equal.
    count = std::max(count, -1);
    if (count == _visibleCharacters) return;
    _visibleCharacters = count;
    SetVerticesDirty();
}

int Label::CharacterCount() const {
    return static_cast<int>(Parsed().Characters.size());
}

// Shadow and outline take no part in layout or preferred size, so their setters renew only the
// vertices.
void Label::SetShadowColor(Color color) {
    if (color == _shadowColor) return;
    _shadowColor = color;
    SetVerticesDirty();
}

void Label::SetShadowOffset(Vec2 offset) {
    if (offset == _shadowOffset) return;
    _shadowOffset = offset;
    SetVerticesDirty();
}

void Label::SetOutlineColor(Color color) {
    if (color == _outlineColor) return;
    _outlineColor = color;
    SetVerticesDirty();
}

void Label::SetOutlineWidth(float width) {
    width = std::max(width, 0.0f);
    if (width == _outlineWidth) return;
    _outlineWidth = width;
    SetVerticesDirty();
}

void Label::SetShadowSoftness(float softness) {
    softness = std::max(softness, 0.0f);
    if (softness == _shadowSoftness) return;
    _shadowSoftness = softness;
    SetVerticesDirty();
}

void Label::Reparse() {
    _parsed.reset();
    Relayout();
}

void Label::Relayout() {
    _layout.reset();
    _preferredWidth.reset();
    _preferredHeight.reset();
    SetVerticesDirty();
}

const RichText& Label::Parsed() const {
    if (!_parsed) _parsed = RichText::Parse(_text, _richText);
    return *_parsed;
}

// The rectangle can change without a call to this class, so it is compared on each call. A rebuild
// replaces the object, so use a returned reference only until then.
const TextLayout& Label::Layout() const {
    const Engine::Rect rect = Rect().GetRect();
    if (!_layout || rect != _layoutRect) {
        _layoutRect = rect;
        const Font* font = DrawnFont();
        _layout = font ? TextLayout::Build(Parsed(), *font, _settings, rect) : TextLayout{};
    }
    return *_layout;
}

float Label::PreferredWidth() const {
    const Font* font = DrawnFont();
    // Checked before the cache, so that the 0 for a missing font is never stored.
    if (!font) return 0;
    if (!_preferredWidth) {
        _preferredWidth = TextLayout::PreferredSize(Parsed(), *font, _settings, std::numeric_limits<float>::max()).x;
    }
    return *_preferredWidth;
}

float Label::PreferredHeight() const {
    const Font* font = DrawnFont();
    if (!font) return 0;
    const float width = Rect().GetRect().width;
    // Height depends on the wrapping width, so the width is stored beside it: going from 200 to
    // 150 measures again, while a change of the rectangle's height alone does not.
    if (!_preferredHeight || _preferredHeight->first != width) {
        _preferredHeight.emplace(width, TextLayout::PreferredSize(Parsed(), *font, _settings, width).y);
    }
    return _preferredHeight->second;
}

float Label::PixelsPerUnit() const {
    const Ref<Canvas> canvas = GetCanvas();
    return canvas ? std::max(canvas->ScaleFactor(), 0.01f) : 1.0f;
}

Color Label::VertexColor(const std::optional<Color>& color) const {
    if (!color) return Color::White();
    // The canvas multiplies the label's colour in; dividing it out first leaves the tag's own. Alpha is left to
    // multiply, so that fading the label fades everything.
    const Color label = GetColor();
    // A label red of 0.5 and a tag red of 1 give a vertex red of 2, which multiplies back to 1.
    // The floor of 1/255 avoids dividing by zero.
    const auto undo = [](float wanted, float multiplier) { return wanted / std::max(multiplier, 1.0f / 255); };
    return {undo(color->r, label.r), undo(color->g, label.g), undo(color->b, label.b), color->a};
}

// These are the cases where VertexColor divides by the label's colour. Untinted text carries
// white, so a new label colour reaches it without a new mesh.
bool Label::UsesOwnColors() const {
    return _shadowColor.a > 0 || _outlineColor.a > 0 ||
           std::ranges::any_of(Parsed().Styles, [](const TextStyle& style) { return style.Tint.has_value(); });
}

void Label::LateUpdate() {
    const Font* font = DrawnFont();
    if (!font) return;
    // Another label may have grown or restarted the atlas since the mesh was made.
    const bool stale = _meshGeneration != font->Atlas().Generation() || _meshPixelsPerUnit != PixelsPerUnit() ||
                       (!SameHue(_meshColor, GetColor()) && UsesOwnColors());
    if (stale) SetVerticesDirty();
}

std::shared_ptr<Texture> Label::MainTexture() const {
    return _meshTexture;
}

void Label::PopulateMesh(UIMesh& mesh) const {
    // Cleared first, so that an early return leaves no texture from an earlier mesh.
    _meshTexture = nullptr;
    _meshPixelsPerUnit = PixelsPerUnit();
    _meshColor = GetColor();
    const Font* font = DrawnFont();
    if (!font) return;
    const TextLayout& layout = Layout();
    // -1 turns into the largest index, so one comparison serves both cases: with 3, characters 0,
    // 1 and 2 pass.
    const std::size_t visible =
        _visibleCharacters < 0 ? std::numeric_limits<std::size_t>::max() : static_cast<std::size_t>(_visibleCharacters);

    const bool hasShadow = _shadowColor.a > 0;
    const int blur = std::min(static_cast<int>(std::lround(_shadowSoftness * _meshPixelsPerUnit)), Font::MaxBlur);

    // Every glyph goes into the atlas first, which may grow or even start afresh; only then are places read.
    std::vector<GlyphAtlas::Entry> entries(layout.Glyphs.size());
    // Both lists follow the glyph order of the layout. A slot skipped below keeps its empty Place,
    // which addGlyphs passes over.
    std::vector<GlyphAtlas::Entry> shadows(hasShadow ? layout.Glyphs.size() : 0);
    // A clear partway blanks what this pass took earlier: if glyph 40 causes it, entries 0 to 39
    // point at wiped texels, so a second pass fetches them all again. Two passes are the limit.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int clears = font->Atlas().Clears();
        for (std::size_t i = 0; i < layout.Glyphs.size(); ++i) {
            const PlacedGlyph& glyph = layout.Glyphs[i];
            if (glyph.Character >= visible) continue;
            const int pixels = PixelSize(glyph.Size * _meshPixelsPerUnit);
            entries[i] = font->AtlasGlyph(glyph.Glyph, pixels);
            if (hasShadow) shadows[i] = blur > 0 ? font->AtlasGlyph(glyph.Glyph, pixels, blur) : entries[i];
        }
        if (font->Atlas().Clears() == clears) break;
    }
    // Read after the last glyph is in; an earlier value would look stale to LateUpdate if the
    // atlas grew in the loop.
    _meshGeneration = font->Atlas().Generation();
    _meshTexture = font->AtlasTexture();
    if (!_meshTexture) return;

    // A page growing from 256 to 512 halves its texture coordinates, so the size is read only now.
    const float pageSize = static_cast<float>(font->Atlas().Pages()[0].Size);
    const RichText& text = Parsed();
    // Adds one quad per drawn glyph, moved by offset. A given color overrides the tags, as for
    // shadow and outline; without one, each character's own tint applies.
    const auto addGlyphs = [&](const std::vector<GlyphAtlas::Entry>& places, Vec2 offset,
                               const std::optional<Color>& color) {
        for (std::size_t i = 0; i < layout.Glyphs.size(); ++i) {
            const PlacedGlyph& glyph = layout.Glyphs[i];
            const AtlasRect& place = places[i].Place;
            if (glyph.Character >= visible || place.IsEmpty()) continue;
            // Canvas units per texel. Dividing by the rounded size cancels the rounding: size 13
            // at 1.5 pixels per unit is rasterised at 20, so a texel is 0.65 units.
            const float unit = glyph.Size / static_cast<float>(PixelSize(glyph.Size * _meshPixelsPerUnit));
            const Vec2 pen = glyph.Pen + offset;
            const float left = pen.x + static_cast<float>(places[i].Left) * unit;
            const float right = left + static_cast<float>(place.Width) * unit;
            const float top = pen.y + static_cast<float>(places[i].Top) * unit;
            const float bottom = top - static_cast<float>(place.Height) * unit;
            const float slant = glyph.Italic ? Slant : 0;
            // The baseline stays put: an italic edge 10 units above it moves 2.1 to the right, and
            // one 2 units below it moves 0.42 to the left.
            const float leanTop = (top - pen.y) * slant;
            const float leanBottom = (bottom - pen.y) * slant;

            const float u0 = static_cast<float>(place.X) / pageSize;
            const float u1 = static_cast<float>(place.X + place.Width) / pageSize;
            // Page rows count from the top and v from the bottom, so on a page of 256 a Y of 64
            // becomes 0.75.
            const float vTop = 1 - static_cast<float>(place.Y) / pageSize;
            const float vBottom = 1 - static_cast<float>(place.Y + place.Height) / pageSize;
            const Color tint = VertexColor(color ? color : text.Styles[glyph.Character].Tint);
            mesh.AddQuad({{left + leanBottom, bottom}, {u0, vBottom}, tint},
                         {{right + leanBottom, bottom}, {u1, vBottom}, tint},
                         {{right + leanTop, top}, {u1, vTop}, tint}, {{left + leanTop, top}, {u0, vTop}, tint});
        }
    };
    if (hasShadow) addGlyphs(shadows, _shadowOffset, _shadowColor);
    if (_outlineColor.a > 0 && _outlineWidth > 0) {
        // The glyphs again in eight directions round the text: a rim as wide as the width, at the sizes captions use.
        constexpr float Diagonal = 0.7071f;
        // The diagonal factor keeps all eight offsets the same length: a width of 2 gives about
        // 1.41 on each axis.
        for (const Vec2 direction : {Vec2(1, 0), Vec2(Diagonal, Diagonal), Vec2(0, 1), Vec2(-Diagonal, Diagonal),
                                     Vec2(-1, 0), Vec2(-Diagonal, -Diagonal), Vec2(0, -1), Vec2(Diagonal, -Diagonal)}) {
            addGlyphs(entries, direction * _outlineWidth, _outlineColor);
        }
    }
    addGlyphs(entries, {0, 0}, std::nullopt);
}

}  // namespace Engine
