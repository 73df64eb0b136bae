/// Fades, disables or lets pointers through a whole UI subtree at once. Groups nest: alphas multiply and either
/// flag is off when any group above says so, up to a group that ignores its parents.
#pragma once

#include "engine/base/Math.h"
#include "engine/base/Reflect.h"
#include "engine/scene/Component.h"

namespace Engine {

class SceneObject;

class CanvasGroup final : public Component {
public:
    /// What the enabled groups at and above an object amount to.
    struct State {
        float Alpha = 1;
        bool Interactable = true;
        bool BlocksRaycasts = true;
    };

    static void Reflect(TypeBuilder<CanvasGroup>& type);

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }
    /// Off makes every control below ignore the player.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    /// Off lets pointer events pass through the graphics below to whatever lies beneath.
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }
    bool IgnoresParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool ignore) { _ignoreParentGroups = ignore; }

    /// This group laid over what the groups above it amount to.
    State Apply(State above) const;
    static State StateAt(const SceneObject& object);

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

}  // namespace Engine
