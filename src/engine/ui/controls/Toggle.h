/// An on/off control: a tap flips it, and its graphic (a check mark, say) is shown while it is on. In a
/// `ToggleGroup` at most one is on, and unless the group allows switching off, tapping the one that is on keeps it so.
#pragma once

#include "engine/async/Signal.h"
#include "engine/ui/controls/Selectable.h"

namespace Engine {

class ToggleGroup;

class Toggle final : public Selectable, public IPointerClick {
public:
    static void Reflect(TypeBuilder<Toggle>& type);

    bool IsOn() const { return _isOn; }
    /// Emits `OnValueChanged` when the value ends up changed.
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    const Ref<Graphic>& GetGraphic() const { return _graphic; }
    void SetGraphic(Ref<Graphic> graphic);
    const Ref<ToggleGroup>& Group() const { return _group; }
    /// Leaves the old group and joins the new one; null for none.
    void SetGroup(Ref<ToggleGroup> group);

    void OnPointerClick(PointerEventData& data) override;

    Signal<bool> OnValueChanged;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ToggleGroup;

    void Set(bool on, bool notify);
    void ShowGraphic() const;

    Ref<Graphic> _graphic;
    Ref<ToggleGroup> _group;
    bool _isOn = false;
};

}  // namespace Engine
