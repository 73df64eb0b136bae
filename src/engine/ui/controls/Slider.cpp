/*
 * Keeps a value fitted to its limits and mirrors it in the anchors or fill amount of its
 * rectangles. A press or drag becomes a share of the area's length, then a value, and passes
 * through the same fitting and change check as a value set from code. Listeners are told last,
 * when the value and the visuals already agree.
 */
#include "engine/ui/controls/Slider.h"

#include "engine/base/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void Slider::Reflect(TypeBuilder<Slider>& type) {
    type.Base<Selectable>()
        .Field("fillRect", &Slider::_fillRect)
        .Field("handleRect", &Slider::_handleRect)
        .Field("direction", &Slider::_direction)
        .Field("minValue", &Slider::_minValue)
        .Field("maxValue", &Slider::_maxValue)
        .Field("wholeNumbers", &Slider::_wholeNumbers)
        .Field("value", &Slider::_value);
}

void Slider::SetMinValue(float value) {
    _minValue = value;
    Set(_value, true);
    UpdateVisuals();
}

// The limit is stored first because the fitting reads it. The visuals are refreshed even when the
// value still fits, since its place has moved: 5 in 0 to 10 sits at 0.5, but at 0.25 once the
// maximum is 20.
void Slider::SetMaxValue(float value) {
    _maxValue = value;
    Set(_value, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
    _wholeNumbers = whole;
    Set(_value, true);
    UpdateVisuals();
}

void Slider::SetDirection(Direction direction) {
    _direction = direction;
    UpdateVisuals();
}

float Slider::NormalizedValue() const {
    return InverseLerp(_minValue, _maxValue, _value);
}

void Slider::SetNormalizedValue(float value) {
    SetValue(Lerp(_minValue, _maxValue, value));
}

void Slider::SetFillRect(Ref<RectTransform> rect) {
    _fillRect = std::move(rect);
    UpdateVisuals();
}

void Slider::SetHandleRect(Ref<RectTransform> rect) {
    _handleRect = std::move(rect);
    UpdateVisuals();
}

// A press on the handle changes nothing until the finger moves; a press elsewhere moves the value
// there at once. The offset is cleared first so that one left from an earlier grab does not shift
// this press.
void Slider::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    _grabOffset = Vec2(0);
    if (_handleRect && _handleRect->ContainsWorldPoint(data.Position)) {
        // Taken by the handle: keep the finger where it is on it.
        _grabOffset = _handleRect->WorldToLocal(data.Position) - _handleRect->GetRect().Center();
    } else {
        DragTo(data.Position);
    }
}

void Slider::OnDrag(PointerEventData& data) {
    if (IsActiveAndEnabled() && IsInteractable()) DragTo(data.Position);
}

void Slider::OnInitializePotentialDrag(PointerEventData& data) {
    data.UseDragThreshold = false;
}

// Fits the stored value to the limits without telling listeners, then draws it even if the fitting
// changed nothing.
void Slider::OnEnable() {
    Selectable::OnEnable();
    Set(_value, false);
    UpdateVisuals();
}

// The comparison comes after fitting, so a request that ends at the same value is silent: with
// whole numbers and a value of 3, setting 3.4 emits nothing.
void Slider::Set(float value, bool notify) {
    const float fitted = Fit(value);
    if (fitted == _value) return;
    _value = fitted;
    UpdateVisuals();
    if (notify) OnValueChanged.Emit(_value);
}

// The limits are put in order first, so a minimum above the maximum still gives a proper range.
float Slider::Fit(float value) const {
    const float clamped = Clamp(value, std::min(_minValue, _maxValue), std::max(_minValue, _maxValue));
    return _wholeNumbers ? std::round(clamped) : clamped;
}

void Slider::UpdateVisuals() const {
    // Anchors count from the left or bottom, so reversed directions are mirrored: 0.25 from right
    // to left puts the handle at 0.75 and the fill from 0.75 to 1. A filled image gets the plain
    // 0.25.
    const float at = IsReversed() ? 1 - NormalizedValue() : NormalizedValue();
    const int axis = AxisIndex();
    if (_fillRect) {
        const Ref<Image> image = _fillRect->GetComponent<Image>();
        if (image && image->GetType() == Image::Type::Filled) {
            image->SetFillAmount(NormalizedValue());
        } else {
            Vec2 min = _fillRect->AnchorMin(), max = _fillRect->AnchorMax();
            min[axis] = IsReversed() ? at : 0;
            max[axis] = IsReversed() ? 1 : at;
            _fillRect->SetAnchors(min, max);
        }
    }
    if (_handleRect) {
        Vec2 min = _handleRect->AnchorMin(), max = _handleRect->AnchorMax();
        min[axis] = max[axis] = at;
        _handleRect->SetAnchors(min, max);
    }
}

void Slider::DragTo(Vec2 screenPoint) {
    // The area that the value spans: the handle's parent, else the fill's.
    RectTransform* area = _handleRect ? _handleRect->ParentRect() : nullptr;
    if (!area && _fillRect) area = _fillRect->ParentRect();
    if (!area) return;
    const Engine::Rect rect = area->GetRect();
    const int axis = AxisIndex();
    // An area with no length would mean dividing by zero below.
    if (rect.Size()[axis] <= 0) return;
    const Vec2 local = area->WorldToLocal(screenPoint) - _grabOffset;
    // In an area from -100 to 100, a local 50 gives 150 / 200 = 0.75, or a value share of 0.25
    // when reversed. A finger beyond the ends holds the value at the limit.
    const float along = Clamp01((local[axis] - rect.Min()[axis]) / rect.Size()[axis]);
    SetNormalizedValue(IsReversed() ? 1 - along : along);
}

}  // namespace Engine
