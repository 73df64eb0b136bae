/// Base of the controls that the player presses: buttons, toggles and sliders. It knows whether it is
/// interactable (its own flag and the canvas groups above) and shows its state: a colour tint on its target graphic
/// and, for candy buttons, a punch down in scale while the finger holds it.
///
/// The punch scales what is drawn about the control's pivot; its rectangle, and so what a finger can hit, stays.
#pragma once

#include "engine/base/Math.h"
#include "engine/base/Reflect.h"
#include "engine/scene/Component.h"
#include "engine/ui/events/PointerEvents.h"

namespace Engine {

class Graphic;

class Selectable : public Component, public IPointerDown, public IPointerUp, public IPointerEnter, public IPointerExit {
public:
    enum class Transition { None, ColorTint, Scale, ColorTintAndScale };
    enum class State { Normal, Pressed, Disabled };

    /// Tints, multiplied over the target graphic's colour, and the seconds that a change of tint takes.
    struct ColorBlock {
        Color Normal = Color::White();
        Color Pressed{0.85f, 0.85f, 0.85f, 1};
        Color Disabled{0.78f, 0.78f, 0.78f, 0.5f};
        float FadeDuration = 0.1f;

        static void Reflect(TypeBuilder<ColorBlock>& type);
        bool operator==(const ColorBlock&) const = default;
    };

    static void Reflect(TypeBuilder<Selectable>& type);

    /// Its own flag only; see `IsInteractable`.
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    /// Its flag, and every canvas group above allows it.
    bool IsInteractable() const;

    Transition GetTransition() const { return _transition; }
    void SetTransition(Transition transition) { _transition = transition; }
    const ColorBlock& Colors() const { return _colors; }
    void SetColors(const ColorBlock& colors) { _colors = colors; }
    /// The graphic that the tint goes on; the graphic on the same object when not set.
    Ref<Graphic> TargetGraphic() const;
    void SetTargetGraphic(Ref<Graphic> graphic) { _targetGraphic = std::move(graphic); }
    /// The scale of the punch while pressed, and the seconds that it takes to get there or back.
    float PressedScale() const { return _pressedScale; }
    void SetPressedScale(float scale) { _pressedScale = scale; }
    float ScaleDuration() const { return _scaleDuration; }
    void SetScaleDuration(float seconds) { _scaleDuration = seconds; }

    State CurrentState() const;
    /// Whether a finger that went down on it is still down and over it.
    bool IsPressed() const { return _isPointerDown && _isPointerInside; }
    /// The scale at which it is drawn now: 1 at rest.
    float VisualScale() const { return _visualScale; }

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// Subclasses that override it call it: it moves the tint and the punch towards the current state.
    void Update() override;

private:
    /// Shows the current state at once, without fading.
    void Snap();
    Color TintFor(State state) const;
    bool UsesTint() const {
        return _transition == Transition::ColorTint || _transition == Transition::ColorTintAndScale;
    }
    bool UsesScale() const { return _transition == Transition::Scale || _transition == Transition::ColorTintAndScale; }

    ColorBlock _colors;
    Ref<Graphic> _targetGraphic;
    Transition _transition = Transition::ColorTintAndScale;
    float _pressedScale = 0.95f;
    float _scaleDuration = 0.06f;
    float _visualScale = 1;
    bool _interactable = true;
    bool _isPointerDown = false;
    bool _isPointerInside = false;
};

}  // namespace Engine
