/// Draws text in a UI rectangle: a font and size, rich-text tags, alignment, wrapping, overflow, best fit, an
/// optional drop shadow and an optional outline. It tells layout groups the size that its text asks for.
///
/// Setting the text it already has costs nothing, so a typing effect may set it every frame; `VisibleCharacters`
/// types without laying the text out again. A colour tag shows its own colour whatever the label's colour; the
/// label's alpha still fades everything.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/Graphic.h"
#include "engine/ui/layout/ILayoutElement.h"
#include "engine/ui/text/TextLayout.h"

namespace Engine {

class Font;

class Label final : public Graphic, public ILayoutElement {
public:
    static void Reflect(TypeBuilder<Label>& type);

    const std::string& Text() const { return _text; }
    void SetText(std::string_view text);

    /// Null draws with the default font.
    const std::shared_ptr<Font>& GetFont() const { return _font; }
    void SetFont(std::shared_ptr<Font> font);
    /// For labels that name no font, until the engine ends: the game sets its typeface once at start.
    static void SetDefaultFont(std::shared_ptr<Font> font);
    static std::shared_ptr<Font> DefaultFont();
    /// In canvas units.
    float FontSize() const { return _settings.Size; }
    void SetFontSize(float size);
    TextAlignment Alignment() const { return _settings.Alignment; }
    void SetAlignment(TextAlignment alignment);
    /// Whether tags are read as styles or shown as written.
    bool IsRichText() const { return _richText; }
    void SetRichText(bool richText);
    bool Wrap() const { return _settings.Wrap; }
    void SetWrap(bool wrap);
    VerticalOverflow Overflow() const { return _settings.Overflow; }
    void SetOverflow(VerticalOverflow overflow);
    bool BestFit() const { return _settings.BestFit; }
    void SetBestFit(bool bestFit);
    float MinSize() const { return _settings.MinSize; }
    void SetMinSize(float size);
    float MaxSize() const { return _settings.MaxSize; }
    void SetMaxSize(float size);
    /// Times the font's distance between baselines.
    float LineSpacing() const { return _settings.LineSpacing; }
    void SetLineSpacing(float spacing);

    /// How many characters are drawn, from the first: tags are not characters, and -1 draws them all.
    int VisibleCharacters() const { return _visibleCharacters; }
    void SetVisibleCharacters(int count);
    /// The characters of the text, its tags left out.
    int CharacterCount() const;

    /// Drawn under the text, `ShadowOffset` canvas units away; clear (the default) draws none.
    Color ShadowColor() const { return _shadowColor; }
    void SetShadowColor(Color color);
    Vec2 ShadowOffset() const { return _shadowOffset; }
    void SetShadowOffset(Vec2 offset);
    /// How far the shadow's edge is blurred, in canvas units; 0 gives a crisp copy.
    float ShadowSoftness() const { return _shadowSoftness; }
    void SetShadowSoftness(float softness);

    /// Drawn round the text, `OutlineWidth` canvas units wide, over the shadow; clear (the default) draws none. It
    /// keeps a light caption readable on a light button.
    Color OutlineColor() const { return _outlineColor; }
    void SetOutlineColor(Color color);
    float OutlineWidth() const { return _outlineWidth; }
    void SetOutlineWidth(float width);

    /// The text as laid out in the current rectangle.
    const TextLayout& Layout() const;

    std::shared_ptr<Texture> MainTexture() const override;

    /// The width of the text on as few lines as its explicit breaks allow.
    float PreferredWidth() const override;
    /// The height of the text wrapped at the rectangle's width.
    float PreferredHeight() const override;

protected:
    void LateUpdate() override;
    void PopulateMesh(UIMesh& mesh) const override;

private:
    /// For a change of the text: it is read again, then laid out again.
    void Reparse();
    /// For a change that moves characters.
    void Relayout();
    template <class V>
    void Change(V& field, V value) {
        if (field == value) return;
        field = std::move(value);
        Relayout();
    }
    /// Its own font, else the default; null when there is neither.
    Font* DrawnFont() const;
    const RichText& Parsed() const;
    /// Screen pixels per canvas unit, at which glyphs are rasterised.
    float PixelsPerUnit() const;
    /// What a vertex carries so that the canvas, which multiplies in the label's colour, shows `color`.
    Color VertexColor(const std::optional<Color>& color) const;
    bool UsesOwnColors() const;

    std::string _text;
    std::shared_ptr<Font> _font;
    TextSettings _settings;
    bool _richText = true;
    int _visibleCharacters = -1;
    Color _shadowColor = Color::Clear();
    Vec2 _shadowOffset{2, -2};
    float _shadowSoftness = 0;
    Color _outlineColor = Color::Clear();
    float _outlineWidth = 2;

    mutable std::optional<RichText> _parsed;
    mutable std::optional<TextLayout> _layout;
    mutable Engine::Rect _layoutRect;
    mutable std::optional<float> _preferredWidth;
    mutable std::optional<std::pair<float, float>> _preferredHeight;
    /// What the mesh was made with, to know when it must be made again.
    mutable std::shared_ptr<Texture> _meshTexture;
    mutable int _meshGeneration = -1;
    mutable float _meshPixelsPerUnit = 0;
    mutable Color _meshColor;
};

}  // namespace Engine
