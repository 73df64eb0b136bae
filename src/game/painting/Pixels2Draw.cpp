/*
 * Brings a sprite's texels back, or wipes them, under a moving brush. Initialize puts a working
 * copy on the paper and works out the target; LateUpdate then runs a Pass, which stamps the brush
 * at its new place or along the line from the last one. Stamp edits texels and adds to a pending
 * count and block, and Upload moves these on to the texture and to _curCount. The completion
 * callback runs in the middle of a pass, so the session number tells the calling methods whether
 * they still work on the same painting.
 */
#include "game/painting/Pixels2Draw.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/Message.h"
#include "game/managers/InputManager.h"
#include "game/painting/BrushCircle.h"

namespace Code {

namespace {

/// Below this squared length the previous brush centre counts as none.
constexpr float NoPointSquared = 1e-10f;
/// A brush so small that one move would need more stamps than this paints nothing, as a brush of radius 0 does.
constexpr float MaxStampsPerMove = 1 << 20;

bool IsEmpty(glm::ivec4 box) {
    return box.z <= box.x || box.w <= box.y;
}

// Only `a` may be empty; the callers pass a `b` with some area. Without the test an empty (0, 0,
// 0, 0) joined with (5, 7, 9, 8) would give (0, 0, 9, 8) and upload far too much.
glm::ivec4 Union(glm::ivec4 a, glm::ivec4 b) {
    if (IsEmpty(a)) return b;
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.z, b.z), std::max(a.w, b.w)};
}

}  // namespace

Ref<Pixels2Draw> Pixels2Draw::On(const Ref<SpriteRenderer>& display) {
    if (!display) return nullptr;
    SceneObject& object = display->GetObject();
    if (const Ref<Pixels2Draw> painter = object.GetComponent<Pixels2Draw>()) return painter;
    return object.AddComponent<Pixels2Draw>();
}

bool Pixels2Draw::Initialize(Ref<SpriteRenderer> paper, Ref<SceneObject> brush, float brushSize,
                             std::function<void()> completeCallback, float completePercent, bool draw) {
    const std::shared_ptr<PixelTexture> source = PaintSurface::ReadableTexture(paper.Get());
    if (!source) {
        MESSAGE_ERROR("Invalid sprite or texture is not readable.");
        _drawable = false;
        _completeCallback = nullptr;
        // Counted on failure too, so that a pass whose callback made this call stops as well.
        ++_session;
        return false;
    }

    _paper = paper;
    // This is whatever the paper shows now. On a second start that is the painter's own copy,
    // unless the caller has put the earlier sprite back first.
    _paint = paper->GetSprite();
    // The reference outlives the change of sprite below because _paint shares ownership of the old
    // one.
    const Sprite& look = *_paint;
    _textureSize = source->Size();
    _pivot = look.PivotPixels();
    _pixelsPerUnit = look.PixelsPerUnit();
    _brush = std::move(brush);
    // From paper units to texels: a radius of 0.1 at 100 texels per unit is 10 texels.
    _brushSize = _pixelsPerUnit * brushSize;
    _brushSizeSquared = _brushSize * _brushSize;

    const Rect rect = look.TextureRect();
    const Vec2 reach(_brushSize / _pixelsPerUnit);
    // With a texture 200 texels wide, its pivot at 100, 100 texels per unit and a radius of 0.1, x
    // runs from -1.1 to 1.1. A brush centred just off the edge can thus still paint the border.
    _drawRectMin = (rect.Min() - _pivot) / _pixelsPerUnit - reach;
    _drawRectMax = (rect.Max() - _pivot) / _pixelsPerUnit + reach;

    // What the paper shows at first: in draw mode only what cannot be painted, the clear and the pure black texels.
    const std::span<const Color32> origin = source->GetPixels();
    std::vector<Color32> shown(origin.begin(), origin.end());
    _allCount = 0;
    for (Color32& texel : shown) {
        if (texel.a == 0 || (texel.r == 0 && texel.g == 0 && texel.b == 0)) continue;
        ++_allCount;
        if (draw) texel = CLEAR_COLOR;
    }
    if (draw) {
        _originPixels.assign(origin.begin(), origin.end());
    } else {
        _originPixels.clear();
        _originPixels.shrink_to_fit();
    }
    _surface.emplace(*paper, look, _textureSize, std::move(shown), rect);

    _completeCallback = std::move(completeCallback);
    _draw = draw;
    _drawable = true;
    _completed = false;
    _curCount = 0;
    _perCount = 0;
    _pendingCount = 0;
    _changed = glm::ivec4(0);
    _lastPixelPos = Vec2(0);
    // The cast rounds down: 10 texels at 0.75 give a target of 7, and a single texel gives 0,
    // which the first pass completes at once.
    _maxCount = static_cast<int>(static_cast<float>(_allCount) * std::clamp(completePercent, 0.0f, 1.0f));
    ++_session;
    return true;
}

bool Pixels2Draw::Initialize(Ref<SceneObject> brush, float brushSize, std::function<void()> completeCallback,
                             float completePercent, bool draw) {
    const Ref<SpriteRenderer> own = GetComponent<SpriteRenderer>();
    if (!own) return false;
    return Initialize(own, std::move(brush), brushSize, std::move(completeCallback), completePercent, draw);
}

float Pixels2Draw::Fill() const {
    if (_maxCount > 0) return static_cast<float>(_curCount) / static_cast<float>(_maxCount);
    return _completed ? 1.0f : 0.0f;
}

bool Pixels2Draw::IsDrawable() const {
    return _drawable && _paper && _brush && _paper->GetObject().IsActiveInHierarchy() && _brush->IsActiveInHierarchy();
}

// Forgetting the last point breaks the stroke, so a painter shown again does not draw a line from
// where the brush was when it was hidden.
void Pixels2Draw::ResetPass() {
    _isDrawing = false;
    _perCount = 0;
    _lastPixelPos = Vec2(0);
}

void Pixels2Draw::LateUpdate() {
    if (!_isDrawing && IsDrawable()) {
        _isDrawing = true;
        // Reset however the pass ends, so that a callback that throws does not stop the painter for good.
        struct Done {
            bool& IsDrawing;
            ~Done() { IsDrawing = false; }
        } done{_isDrawing};
        Pass();
    }
    // With the finger up the next pass starts from a single stamp. This breaks only the line
    // between passes; the pass itself does not ask for a touch.
    if (!InputManager::Instance().IsTouch()) _lastPixelPos = Vec2(0);
}

void Pixels2Draw::Pass() {
    const int session = _session;
    _perCount = 0;
    // A paper whose target is nothing is done at once, wherever the brush is.
    if (_curCount >= _maxCount) {
        Complete();
        return;
    }

    const Vec2 local = PaintSurface::LocalPoint(*_paper, _brush->GetTransform().Position());
    const bool inside = local.x >= _drawRectMin.x && local.x <= _drawRectMax.x && local.y >= _drawRectMin.y &&
                        local.y <= _drawRectMax.y;
    if (!inside) {
        _lastPixelPos = Vec2(0);
        return;
    }
    // With the pivot at (50, 50) and 100 texels per unit, the local point (0.2, -0.1) becomes
    // texel (70, 40).
    const Vec2 point = local * _pixelsPerUnit + _pivot;

    bool goesOn = true;
    if (glm::dot(_lastPixelPos, _lastPixelPos) < NoPointSquared) {
        goesOn = Stamp(point);
    } else if (const Vec2 move = point - _lastPixelPos; glm::dot(move, move) > MIN_DISTANCE_SQUARED) {
        goesOn = Segment(_lastPixelPos, point);
    } else {
        goesOn = Stamp(point);
    }
    // After a restart the counts, the surface and the last point belong to the new painting, so
    // nothing of this pass may be written to them.
    if (!goesOn || session != _session) return;

    Upload();
    _lastPixelPos = point;
    // What the stamps after the completing one changed still shows, but the painting is over.
    if (_completed) _perCount = 0;
}

bool Pixels2Draw::Segment(Vec2 start, Vec2 end) {
    // A radius of 10 allows 5 texels between stamps, so a move of 12 gives 2.4, rounded up to 3
    // steps: four stamps, both ends included, 4 texels apart.
    const float steps = std::ceil(glm::distance(start, end) / (_brushSize * INTERPOLATION_STEP_FACTOR));
    // Written as a negation so that NaN fails it too. A radius of 0 makes the quotient infinite,
    // and neither value may reach the cast to int.
    if (!(steps <= MaxStampsPerMove)) return true;
    const int count = static_cast<int>(steps);
    const float share = 1.0f / static_cast<float>(count);
    for (int i = 0; i <= count; ++i) {
        const float t = std::clamp(share * static_cast<float>(i), 0.0f, 1.0f);
        if (!Stamp(start + (end - start) * t)) return false;
    }
    return true;
}

bool Pixels2Draw::Stamp(Vec2 point) {
    const float r = _brushSize;
    const int y0 = std::max(0, static_cast<int>(point.y - r));
    const int y1 = std::min(static_cast<int>(point.y + r), _textureSize.y);
    const int x0 = std::max(0, static_cast<int>(point.x - r));
    const int x1 = std::min(static_cast<int>(point.x + r), _textureSize.x);
    // The bounds are cut to the texture, so a brush wholly outside it leaves an empty range here.
    if (y0 >= y1 || x0 >= x1) return true;

    const std::size_t width = static_cast<std::size_t>(_textureSize.x);
    Color32* const shown = _surface->Pixels().data();
    // In erase mode source and shown are the same texels. The copy in the loop then changes
    // nothing and the clearing after it wipes the picture; in draw mode the clearing touches only
    // the stored original. The copy must therefore come before the clearing.
    Color32* const source = _draw ? _originPixels.data() : shown;
    int count = 0;
    glm::ivec4 changed(0);
    const BrushCircle circle{point, _brushSizeSquared};
    circle.ForEachRow(x0, x1, y0, y1, [&](int y, int first, int last) {
        Color32* const from = source + static_cast<std::size_t>(y) * width;
        Color32* const to = shown + static_cast<std::size_t>(y) * width;
        int painted = 0;
        for (int x = first; x <= last; ++x) {
            if (from[x].a == 0) continue;
            to[x] = from[x];
            from[x] = CLEAR_COLOR;
            ++painted;
        }
        if (painted == 0) return;
        count += painted;
        changed = Union(changed, {first, y, last + 1, y + 1});
    });
    if (count == 0) return true;

    _perCount += count;
    _pendingCount += count;
    _changed = Union(_changed, changed);
    // _curCount moves only at an upload, so the pending texels are added here. With a target of
    // 750, 700 uploaded and 50 pending complete the painting within this stamp.
    if (!_completed && _curCount + _pendingCount >= _maxCount) {
        const int session = _session;
        // Uploaded before the callback, so that the callback finds the finished texture and a Fill
        // of at least 1.
        Upload();
        Complete();
        return session == _session && IsAlive();
    }
    return true;
}

void Pixels2Draw::Upload() {
    if (_pendingCount == 0) return;
    _surface->MarkChanged(_changed.x, _changed.y, _changed.z, _changed.w);
    _surface->Upload();
    _changed = glm::ivec4(0);
    _curCount += _pendingCount;
    _pendingCount = 0;
}

void Pixels2Draw::Complete() {
    // The flags are set before the callback runs; set afterwards, they would stop a painter that
    // the callback has just started over.
    _drawable = false;
    _completed = true;
    _perCount = 0;
    // Taken out first, so that a callback that starts this painter over keeps the callback it gives.
    if (std::function<void()> callback = std::exchange(_completeCallback, nullptr)) callback();
}

}  // namespace Code
