/*
 * Runs a round brush over a copy of the paper's sprite and counts the texels that the derived
 * class changes. A derived start takes pixels from ReadPixels, prepares them, counts a target and
 * passes both to Begin; from then on Update tests the share and calls Pass, which hands each
 * covered row to ChangeRow. The original sprite stays in _paint, so a restart or Restore can go
 * back to it.
 */
#include "game/painting/MaskBrush.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/Message.h"
#include "engine/scene/Transform.h"
#include "game/painting/BrushCircle.h"

namespace Code {

float MaskBrush::Rate() const {
    // Also keeps the division below from a zero target, and lets such a start complete on its
    // first working update when the required rate is at most 1.
    if (_maxCount <= 0) return 1;
    return static_cast<float>(_curCount) / static_cast<float>(_maxCount);
}

bool MaskBrush::ShowsOwnCopy(const SpriteRenderer* paper) const {
    // Compares the sprite as well as the display: once something else has set another sprite on
    // the paper, that one counts as the new look.
    return paper && _paint && _surface && _paper.Get() == paper && paper->GetSprite() == _surface->GetSprite();
}

std::optional<std::vector<Color32>> MaskBrush::ReadPixels(const SpriteRenderer* paper) const {
    std::shared_ptr<PixelTexture> texture;
    if (ShowsOwnCopy(paper)) {
        // The paper shows the half-worked copy here, so the pixels come from the kept original
        // instead.
        texture = std::dynamic_pointer_cast<PixelTexture>(_paint->GetTexture());
        if (texture && !texture->IsReadable()) texture = nullptr;
    } else {
        texture = PaintSurface::ReadableTexture(paper);
    }
    if (!texture) return std::nullopt;
    const std::span<const Color32> pixels = texture->GetPixels();
    return std::vector<Color32>(pixels.begin(), pixels.end());
}

bool MaskBrush::Begin(Ref<SpriteRenderer> paper, Ref<SceneObject> brush, int brushSize,
                      std::function<void()> completeCallBack, float completeRate,
                      std::optional<std::vector<Color32>> pixels, int target) {
    // Raised even when the start fails, so that an Update whose callback led here sees the change
    // and leaves.
    ++_session;
    if (!pixels || !paper) {
        MESSAGE_ERROR("Invalid sprite or texture is not readable.");
        _isActivate = false;
        _completeCallBack = nullptr;
        return false;
    }
    // A start on the same paper keeps the untreated look of the first, not the copy that this brush made.
    if (!ShowsOwnCopy(paper.Get())) _paint = paper->GetSprite();
    const Sprite& look = *_paint;
    const Vec2i size = _paint->GetTexture()->Size();
    _paper = std::move(paper);
    _brush = std::move(brush);
    // Built from the kept look, because on a restart the paper's own sprite is still the old copy.
    _surface.emplace(*_paper, look, size, std::move(*pixels), look.TextureRect());
    _brushSize = std::max(0, brushSize);
    _completeCallBack = std::move(completeCallBack);
    _completeRate = completeRate;
    _curCount = 0;
    _lastFrameCount = 0;
    _maxCount = target;
    _isActivate = true;
    _isComplete = false;
    return true;
}

void MaskBrush::Restore() {
    ++_session;
    _isActivate = false;
    _completeCallBack = nullptr;
    // With the look back on the paper and the surface gone, ShowsOwnCopy is false, and the next
    // Begin takes whatever sprite the paper then shows.
    if (_paper && _paint) _paper->SetSprite(_paint);
    _surface.reset();
}

bool MaskBrush::IsWorking() const {
    return _isActivate && _surface && _paper && _brush && _paper->GetObject().IsActiveInHierarchy() &&
           _brush->IsActiveInHierarchy();
}

void MaskBrush::Update() {
    if (!IsWorking()) return;
    // Taken before the pass, so that FrameFillCount is just what this pass adds.
    _lastFrameCount = _curCount;
    if (!_isComplete && Rate() >= _completeRate) {
        // Set before the callback runs, because a Begin inside it resets the flag for the new
        // start and that reset must stand.
        _isComplete = true;
        const int session = _session;
        if (std::function<void()> callback = std::exchange(_completeCallBack, nullptr)) callback();
        // The callback started this brush over, stopped it or ended it: this frame's pass is not the new one's.
        if (session != _session || !IsAlive() || !IsWorking()) return;
    }
    Pass();
}

void MaskBrush::Pass() {
    const Sprite& look = *_surface->GetSprite();
    const Vec2 local = PaintSurface::LocalPoint(*_paper, _brush->GetTransform().Position());
    // From scene units to texels: at 100 pixels per unit with the pivot at (64, 64), local (0.5,
    // 0) becomes (114, 64).
    const Vec2 centre = local * look.PixelsPerUnit() + look.PivotPixels();
    const Vec2i size = _surface->Size();
    // The box of whole texels around the centre, clamped before the conversion so that a brush far off the paper
    // cannot overflow it.
    const auto box = [&](float c, int limit) {
        const float reach = static_cast<float>(_brushSize);
        // The far end is exclusive: centre 10.7 with radius 3 gives 7 to 13, and a limit of 12
        // cuts that to columns 7 to 11.
        const float near = std::clamp(std::trunc(c) - reach, 0.0f, static_cast<float>(limit));
        const float far = std::clamp(std::trunc(c) + reach, 0.0f, static_cast<float>(limit));
        return std::pair{static_cast<int>(near), static_cast<int>(far)};
    };
    const auto [x0, x1] = box(centre.x, size.x);
    const auto [y0, y1] = box(centre.y, size.y);
    if (x0 >= x1 || y0 >= y1) return;

    const std::span<Color32> pixels = _surface->Pixels();
    const std::size_t width = static_cast<std::size_t>(size.x);
    int changed = 0;
    // The range starts inside out, so the first changed row sets both ends. In a box of rows 4 to
    // 10, changes in rows 5 and 6 leave bottom 5 and top 7, top being exclusive.
    int top = y0;
    int bottom = y1;
    const BrushCircle circle{centre, static_cast<float>(_brushSize) * static_cast<float>(_brushSize)};
    circle.ForEachRow(x0, x1, y0, y1, [&](int y, int first, int last) {
        const int count = ChangeRow(pixels.subspan(static_cast<std::size_t>(y) * width, width), y, first, last);
        if (count == 0) return;
        changed += count;
        bottom = std::min(bottom, y);
        top = std::max(top, y + 1);
    });
    if (changed == 0) return;
    // Rows are narrowed to those that changed, while the columns stay those of the whole box.
    _surface->MarkChanged(x0, bottom, x1, top);
    _surface->Upload();
    _curCount += changed;
}

}  // namespace Code
