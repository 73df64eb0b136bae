/// A view onto content larger than itself, moved by dragging, with the wheel, or from code.
///
/// The content (usually a child of the viewport, which carries a `RectMask2D`) moves by its anchored position. Let
/// go during a drag and it glides on, slowing by `DecelerationRate` (the share of its speed kept after one second).
/// Past its edges, elastic content stretches like rubber and springs back in about `Elasticity` seconds; clamped
/// content stops at them. A finger that touches the view stops the glide. Content smaller than the view rests where
/// its pivot says. Distances are canvas units in the viewport's space; time is unscaled, so lists move while the game
/// is paused.
#pragma once

#include "engine/async/Signal.h"
#include "engine/base/Math.h"
#include "engine/base/Reflect.h"
#include "engine/scene/Component.h"
#include "engine/ui/events/PointerEvents.h"

namespace Engine {

class RectTransform;

class ScrollRect final : public Component,
                         public IInitializePotentialDrag,
                         public IBeginDrag,
                         public IDrag,
                         public IEndDrag,
                         public IScroll {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    static void Reflect(TypeBuilder<ScrollRect>& type);

    const Ref<RectTransform>& Content() const { return _content; }
    void SetContent(Ref<RectTransform> content) { _content = std::move(content); }
    /// Its own rectangle when not set.
    RectTransform& Viewport() const;
    void SetViewport(Ref<RectTransform> viewport) { _viewport = std::move(viewport); }

    bool Horizontal() const { return _horizontal; }
    void SetHorizontal(bool on) { _horizontal = on; }
    bool Vertical() const { return _vertical; }
    void SetVertical(bool on) { _vertical = on; }
    MovementType Movement() const { return _movementType; }
    void SetMovement(MovementType type) { _movementType = type; }
    /// Seconds that elastic content takes to spring back.
    float Elasticity() const { return _elasticity; }
    void SetElasticity(float seconds) { _elasticity = seconds; }
    bool Inertia() const { return _inertia; }
    void SetInertia(bool on) { _inertia = on; }
    float DecelerationRate() const { return _decelerationRate; }
    void SetDecelerationRate(float rate) { _decelerationRate = Clamp01(rate); }
    /// Canvas units per wheel step.
    float ScrollSensitivity() const { return _scrollSensitivity; }
    void SetScrollSensitivity(float units) { _scrollSensitivity = units; }

    /// Canvas units per second.
    Vec2 Velocity() const { return _velocity; }
    void SetVelocity(Vec2 velocity) { _velocity = velocity; }
    void StopMovement() { _velocity = Vec2(0); }
    bool IsDragging() const { return _isDragging; }

    /// 0 with the content's left (bottom) edge at the view's, 1 with its right (top) edge at the view's.
    Vec2 NormalizedPosition() const { return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()}; }
    void SetNormalizedPosition(Vec2 position);
    float HorizontalNormalizedPosition() const { return NormalizedOn(0); }
    void SetHorizontalNormalizedPosition(float position) { SetNormalizedOn(0, position); }
    float VerticalNormalizedPosition() const { return NormalizedOn(1); }
    void SetVerticalNormalizedPosition(float position) { SetNormalizedOn(1, position); }

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;

    /// The normalised position, whenever the content or the view moved in a frame.
    Signal<Vec2> OnValueChanged;

protected:
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Bounds {
        Vec2 Min{0}, Max{0};
        Vec2 Size() const { return Max - Min; }
        bool operator==(const Bounds&) const = default;
    };

    /// Content and view in the viewport's space; content smaller than the view grows to it about its pivot.
    void Measure(Bounds& view, Bounds& content) const;
    /// What must be added to a content moved by `delta` to bring its edges back inside the view.
    Vec2 EdgeOffset(Vec2 delta) const;
    /// Moves the content on the axes that scroll.
    void SetContentPosition(Vec2 position);
    float NormalizedOn(int axis) const;
    void SetNormalizedOn(int axis, float position);
    bool CanDrag() const { return IsActiveAndEnabled() && _content; }

    Ref<RectTransform> _content;
    Ref<RectTransform> _viewport;
    Vec2 _velocity{0};
    Vec2 _pointerStart{0};
    Vec2 _contentStart{0};
    Vec2 _previousPosition{0};
    Bounds _previousView, _previousContent;
    MovementType _movementType = MovementType::Elastic;
    float _elasticity = 0.1f;
    float _decelerationRate = 0.135f;
    float _scrollSensitivity = 40;
    bool _horizontal = true;
    bool _vertical = true;
    bool _inertia = true;
    bool _isDragging = false;
    bool _hasPrevious = false;
};

}  // namespace Engine
