/*
 * Builds the mesh of a sprite graphic and reports its layout sizes. Setters store a value and mark
 * the vertices dirty, and `PopulateMesh` later picks a builder by `_type`. Simple and filled
 * meshes start from `DrawnArea` and `SpriteUv`, while the sliced one cuts the full rectangle by
 * the sprite's border. Radial fills are worked out in a unit square and then mapped onto both the
 * drawn area and the texture rectangle, which keeps the two in step. `PixelsPerUnit` converts
 * texels to canvas units throughout.
 */
#include "engine/ui/Image.h"

#include <numbers>

#include "engine/base/TypeBuilder.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {

/// Canvas units of the sprite per texel at the default scale.
constexpr float ReferencePixelsPerUnit = 100;

// Maps a unit-square fraction into `rect`: (0, 0) gives its minimum corner and (1, 1) its maximum.
Vec2 PointIn(const Rect& rect, Vec2 fraction) {
    return rect.Min() + fraction * rect.Size();
}

/// Where a ray from `center` (inside the unit square or on its edge) at `degrees` leaves the square.
Vec2 ExitPoint(Vec2 center, float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const Vec2 direction{std::cos(radians), std::sin(radians)};
    // The nearest wall ahead wins. From (0.5, 0.5) at -90 degrees only the bottom wall counts, at
    // distance 0.5, which gives (0.5, 0).
    float distance = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 2; ++axis) {
        // A ray along a wall has a tiny non-zero component from rounding. For a centre on that
        // wall, dividing by it could give distance 0 and collapse the exit point onto the centre,
        // so such an axis is left out.
        if (std::abs(direction[axis]) < 1e-6f) continue;
        const float wall = direction[axis] > 0 ? 1.0f : 0.0f;
        const float t = (wall - center[axis]) / direction[axis];
        if (t >= 0) distance = std::min(distance, t);
    }
    // Clamping removes rounding overshoot, so texture coordinates derived from the point stay
    // inside the sprite's rectangle.
    return glm::clamp(center + direction * distance, Vec2(0), Vec2(1));
}

}  // namespace

void Image::Reflect(TypeBuilder<Image>& type) {
    // Properties go through the setters, so a value written by reflection gets the same clamping
    // and dirty marking as a direct call.
    type.Base<Graphic>()
        .Property("sprite", &Image::GetSprite, &Image::SetSprite)
        .Property("type", &Image::GetType, &Image::SetType)
        .Property("preserveAspect", &Image::PreserveAspect, &Image::SetPreserveAspect)
        .Property("fillCenter", &Image::FillCenter, &Image::SetFillCenter)
        .Property("fillMethod", &Image::GetFillMethod, &Image::SetFillMethod)
        .Property("fillOrigin", &Image::GetFillOrigin, &Image::SetFillOrigin)
        .Property("fillAmount", &Image::FillAmount, &Image::SetFillAmount)
        .Property("fillClockwise", &Image::FillClockwise, &Image::SetFillClockwise)
        .Property("pixelsPerUnitMultiplier", &Image::PixelsPerUnitMultiplier, &Image::SetPixelsPerUnitMultiplier);
}

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
    if (sprite == _sprite) return;
    _sprite = std::move(sprite);
    SetVerticesDirty();
}

void Image::SetType(Type type) {
    _type = type;
    SetVerticesDirty();
}

void Image::SetPreserveAspect(bool preserve) {
    _preserveAspect = preserve;
    SetVerticesDirty();
}

void Image::SetFillCenter(bool fill) {
    _fillCenter = fill;
    SetVerticesDirty();
}

void Image::SetPixelsPerUnitMultiplier(float multiplier) {
    // Border sizes are divided by this value, so it is held above zero.
    _pixelsPerUnitMultiplier = std::max(0.01f, multiplier);
    SetVerticesDirty();
}

void Image::SetFillMethod(FillMethod method) {
    _fillMethod = method;
    SetVerticesDirty();
}

void Image::SetFillOrigin(FillOrigin origin) {
    _fillOrigin = origin;
    SetVerticesDirty();
}

void Image::SetFillAmount(float amount) {
    // Clamping comes before the comparison, so setting 1.2 on a full image counts as no change and
    // causes no rebuild.
    amount = Clamp01(amount);
    if (amount == _fillAmount) return;
    _fillAmount = amount;
    SetVerticesDirty();
}

void Image::SetFillClockwise(bool clockwise) {
    _fillClockwise = clockwise;
    SetVerticesDirty();
}

float Image::PixelsPerUnit() const {
    // A sprite with 200 pixels per unit gives 2, so 64 of its texels cover 32 canvas units. The 1
    // used without a sprite keeps divisions by the result valid.
    return _sprite ? _sprite->PixelsPerUnit() / ReferencePixelsPerUnit : 1.0f;
}

void Image::SetNativeSize() {
    if (!_sprite) return;
    // The border multiplier plays no part here, so the result agrees with `PreferredWidth` and
    // `PreferredHeight`.
    const Vec2 size = _sprite->TextureRect().Size() / PixelsPerUnit();
    RectTransform& rect = Rect();
    rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, size.x);
    rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, size.y);
}

std::shared_ptr<Texture> Image::MainTexture() const {
    return _sprite ? _sprite->GetTexture() : nullptr;
}

float Image::MinWidth() const {
    // Only a sliced image has a minimum: the room its two borders need before `AddSliced` has to
    // shrink them. Borders of 12 and 12 at a scale of 1 and a multiplier of 2 need 12 units.
    if (!_sprite || _type != Type::Sliced) return 0;
    const Vec4 border = _sprite->Border();
    return (border.x + border.z) / (PixelsPerUnit() * _pixelsPerUnitMultiplier);
}

float Image::PreferredWidth() const {
    return _sprite ? _sprite->TextureRect().width / PixelsPerUnit() : 0;
}

float Image::MinHeight() const {
    if (!_sprite || _type != Type::Sliced) return 0;
    // In the border vector x and z are left and right, y and w bottom and top.
    const Vec4 border = _sprite->Border();
    return (border.y + border.w) / (PixelsPerUnit() * _pixelsPerUnitMultiplier);
}

float Image::PreferredHeight() const {
    return _sprite ? _sprite->TextureRect().height / PixelsPerUnit() : 0;
}

Rect Image::SpriteUv() const {
    return _sprite ? _sprite->UvRect() : Engine::Rect{0, 0, 1, 1};
}

Rect Image::DrawnArea() const {
    Engine::Rect area = Rect().GetRect();
    // An empty area or a missing sprite has no usable ratio, so the rectangle is returned as it
    // is.
    if (!_preserveAspect || !_sprite || area.width <= 0 || area.height <= 0) return area;
    const Vec2 spriteSize = _sprite->TextureRect().Size();
    if (spriteSize.x <= 0 || spriteSize.y <= 0) return area;
    const float spriteRatio = spriteSize.x / spriteSize.y;
    const Vec2 pivot = Rect().Pivot();
    // A sprite relatively wider than the area keeps the full width and loses height; otherwise it
    // keeps the height. A square sprite in a 200 by 100 area becomes 100 wide, and a pivot of 0.5
    // puts half of the spare 100 on its left.
    if (spriteRatio > area.width / area.height) {
        const float height = area.width / spriteRatio;
        area.y += (area.height - height) * pivot.y;
        area.height = height;
    } else {
        const float width = area.height * spriteRatio;
        area.x += (area.width - width) * pivot.x;
        area.width = width;
    }
    return area;
}

void Image::PopulateMesh(UIMesh& mesh) const {
    switch (_type) {
        case Type::Simple:
            AddSimple(mesh);
            break;
        case Type::Sliced:
            // Without a border there is nothing to slice. The fallback also guarantees `AddSliced`
            // a sprite, which it dereferences unchecked. It goes through `DrawnArea`, so the
            // aspect setting applies there although sliced drawing ignores it.
            _sprite && _sprite->Border() != Vec4(0) ? AddSliced(mesh) : AddSimple(mesh);
            break;
        case Type::Filled:
            AddFilled(mesh);
            break;
    }
}

void Image::AddSimple(UIMesh& mesh) const {
    mesh.AddRect(DrawnArea(), SpriteUv());
}

void Image::AddSliced(UIMesh& mesh) const {
    const Engine::Rect area = Rect().GetRect();
    const Vec4 texels = _sprite->Border();
    // `texels` stays unscaled for the texture coordinates, while `border` holds the same sides in
    // canvas units.
    Vec4 border = texels / (PixelsPerUnit() * _pixelsPerUnitMultiplier);
    // Borders that do not fit shrink together, so that the corners meet.
    for (int axis = 0; axis < 2; ++axis) {
        // Taken before either side changes, so both shrink by one factor. Borders of 30 and 30 in
        // a room of 40 become 20 and 20, leaving the middle no width.
        const float total = border[axis] + border[axis + 2];
        const float room = area.Size()[axis];
        if (total > room && total > 0) {
            border[axis] *= room / total;
            border[axis + 2] *= room / total;
        }
    }
    const Engine::Rect uv = SpriteUv();
    // Texture coordinates span the whole texture, which may be larger than the sprite, so the
    // border is divided by the texture's size: 8 texels of 256 are 0.03125.
    const Vec2 texture = Vec2(_sprite->GetTexture()->Size());
    // Four cuts on each axis bound three columns and three rows. Entry i of `xs` belongs to entry
    // i of `us`, and likewise for `ys` and `vs`.
    const std::array<float, 4> xs{area.x, area.x + border.x, area.x + area.width - border.z, area.x + area.width};
    const std::array<float, 4> ys{area.y, area.y + border.y, area.y + area.height - border.w, area.y + area.height};
    const std::array<float, 4> us{uv.x, uv.x + texels.x / texture.x, uv.x + uv.width - texels.z / texture.x,
                                  uv.x + uv.width};
    const std::array<float, 4> vs{uv.y, uv.y + texels.y / texture.y, uv.y + uv.height - texels.w / texture.y,
                                  uv.y + uv.height};
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            if (!_fillCenter && row == 1 && column == 1) continue;
            // Drops cells without extent, such as a side with no border or a middle squeezed out
            // by shrunken borders.
            if (xs[column + 1] <= xs[column] || ys[row + 1] <= ys[row]) continue;
            mesh.AddRect(Engine::Rect::FromCorners({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}),
                         Engine::Rect::FromCorners({us[column], vs[row]}, {us[column + 1], vs[row + 1]}));
        }
    }
}

void Image::AddFilled(UIMesh& mesh) const {
    // An empty fill adds no vertices at all.
    if (_fillAmount <= 0) return;
    Engine::Rect area = DrawnArea();
    Engine::Rect uv = SpriteUv();
    // Straight fills tell just two ends apart: `Second` is right or top, and the other values act
    // like `First`.
    const bool fromFarEnd = _fillOrigin == FillOrigin::Second;
    if (_fillMethod == FillMethod::Horizontal || _fillMethod == FillMethod::Vertical) {
        const int axis = _fillMethod == FillMethod::Horizontal ? 0 : 1;
        // Applied alike to the area and the texture rectangle, so the image is cropped and not
        // squeezed. The start moves before the size shrinks because it needs the full size: at
        // 0.25 from the far end, a width of 200 starts 150 further on and keeps 50.
        const auto cut = [&](Engine::Rect& rect) {
            float& start = axis == 0 ? rect.x : rect.y;
            float& size = axis == 0 ? rect.width : rect.height;
            if (fromFarEnd) start += size * (1 - _fillAmount);
            size *= _fillAmount;
        };
        cut(area);
        cut(uv);
        mesh.AddRect(area, uv);
        return;
    }
    AddRadial(mesh, area, uv);
}

void Image::AddRadial(UIMesh& mesh, const Engine::Rect& area, const Engine::Rect& uv) const {
    // Worked out in the unit square of the drawn area, where its corners lie at 45 degrees from its centre.
    const int origin = static_cast<int>(_fillOrigin);
    // These defaults serve the 360 fill; the two branches below replace them for a corner or an
    // edge centre. Angles are in degrees, counter-clockwise from the right.
    Vec2 center{0.5f};
    float inward = 0;
    float sweep = 360;
    if (_fillMethod == FillMethod::Radial90) {
        static constexpr std::array<Vec2, 4> corners{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};
        center = corners[static_cast<std::size_t>(origin)];
        // The diagonal into the square: 45 from the bottom-left, -45 from the top-left, and so on
        // round the corners in the order of the table.
        inward = 45.0f - 90.0f * static_cast<float>(origin);
        sweep = 90;
    } else if (_fillMethod == FillMethod::Radial180) {
        static constexpr std::array<Vec2, 4> edges{{{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}}};
        center = edges[static_cast<std::size_t>(origin)];
        inward = 90.0f - 90.0f * static_cast<float>(origin);
        sweep = 180;
    }
    // Clockwise means falling angles. A clockwise 90 fill from the bottom-left thus starts at 45 +
    // 45 = 90, straight up, and sweeps down to 0.
    const float turn = _fillClockwise ? -1.0f : 1.0f;
    // A radial 360 fill starts at its origin's edge; the others sweep from one side of the inward direction.
    const float start =
        _fillMethod == FillMethod::Radial360 ? -90.0f - 90.0f * static_cast<float>(origin) : inward - turn * sweep / 2;
    const float filled = sweep * _fillAmount;

    // Outline points paired with the degrees swept to reach them. A clockwise 360 fill from the
    // bottom at 0.25 gives (0.5, 0) at 0, the corner (0, 0) at 45 and (0, 0.5) at 90, hence two
    // triangles.
    std::vector<std::pair<float, Vec2>> rim{{0.0f, ExitPoint(center, start)}};
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        // A corner that is itself the centre has no direction to measure.
        if (corner == center) continue;
        const Vec2 to = corner - center;
        const float degrees = std::atan2(to.y, to.x) * 180 / std::numbers::pi_v<float>;
        // `fmod` keeps the sign of its input, so adding 360 and reducing again brings the result
        // into 0 to 360.
        const float progress = std::fmod(std::fmod((degrees - start) * turn, 360.0f) + 360.0f, 360.0f);
        // Strict bounds leave out corners that coincide with the two end points, which would add
        // triangles without area.
        if (progress > 0 && progress < filled) rim.emplace_back(progress, corner);
    }
    rim.emplace_back(filled, ExitPoint(center, start + turn * filled));
    // Corners were gathered in a fixed order; the fan below needs neighbours in sweep order.
    std::ranges::sort(rim, {}, &std::pair<float, Vec2>::first);

    const auto vertex = [&](Vec2 fraction) { return UIVertex{PointIn(area, fraction), PointIn(uv, fraction), {}}; };
    const std::uint32_t hub = mesh.AddVertex(vertex(center));
    for (std::size_t i = 0; i + 1 < rim.size(); ++i) {
        const std::uint32_t a = mesh.AddVertex(vertex(rim[i].second));
        const std::uint32_t b = mesh.AddVertex(vertex(rim[i + 1].second));
        // Counter-clockwise on screen whichever way the fill turns.
        _fillClockwise ? mesh.AddTriangle(hub, b, a) : mesh.AddTriangle(hub, a, b);
    }
}

}  // namespace Engine
