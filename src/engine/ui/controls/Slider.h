/// A value between a minimum and a maximum, shown by a fill rectangle and a handle, and set by pressing or dragging
/// along the slider. The fill is stretched from the start to the value through its anchors, or, when it is a filled
/// image, through its fill amount; the handle's anchors are put at the value.
#pragma once

#include "engine/async/Signal.h"
#include "engine/ui/controls/Selectable.h"

namespace Engine {

class RectTransform;

class Slider final : public Selectable, public IDrag, public IInitializePotentialDrag {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    static void Reflect(TypeBuilder<Slider>& type);

    float MinValue() const { return _minValue; }
    void SetMinValue(float value);
    float MaxValue() const { return _maxValue; }
    void SetMaxValue(float value);
    /// Values are rounded to whole numbers.
    bool WholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool whole);
    Direction GetDirection() const { return _direction; }
    void SetDirection(Direction direction);

    float Value() const { return _value; }
    /// Clamped (and rounded); emits `OnValueChanged` when the value changes.
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    /// 0 at the minimum, 1 at the maximum.
    float NormalizedValue() const;
    void SetNormalizedValue(float value);

    const Ref<RectTransform>& FillRect() const { return _fillRect; }
    void SetFillRect(Ref<RectTransform> rect);
    const Ref<RectTransform>& HandleRect() const { return _handleRect; }
    void SetHandleRect(Ref<RectTransform> rect);

    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnInitializePotentialDrag(PointerEventData& data) override;

    Signal<float> OnValueChanged;

protected:
    void OnEnable() override;

private:
    void Set(float value, bool notify);
    float Fit(float value) const;
    void UpdateVisuals() const;
    /// Moves the value to the point under the finger.
    void DragTo(Vec2 screenPoint);
    bool IsReversed() const { return _direction == Direction::RightToLeft || _direction == Direction::TopToBottom; }
    int AxisIndex() const {
        return _direction == Direction::LeftToRight || _direction == Direction::RightToLeft ? 0 : 1;
    }

    Ref<RectTransform> _fillRect;
    Ref<RectTransform> _handleRect;
    /// Where in the handle the finger took hold of it, so that the handle does not jump to the finger.
    Vec2 _grabOffset{0};
    Direction _direction = Direction::LeftToRight;
    float _minValue = 0;
    float _maxValue = 1;
    float _value = 0;
    bool _wholeNumbers = false;
};

}  // namespace Engine
