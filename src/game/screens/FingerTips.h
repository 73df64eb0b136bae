/// The animated finger hint of the make-over screen: a pointing hand that circles in place (`Loop`) or strokes to
/// and fro (`Move`), telling the player to rub or to drag. It moves while its object is shown.
///
/// The screen shows and hides the hint objects; what kind a hint is and how it moves are set in the template.
/// Distances are canvas units, times seconds, from the object's place in its template.
#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"
#include "game/Code.h"
#include "game/config/EFingerPath.h"

namespace Code {

class FingerTips final : public Component {
public:
    static void Reflect(TypeBuilder<FingerTips>& type);

    EFingerPath Path() const { return _path; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Place() const;

    EFingerPath _path = EFingerPath::Loop;
    /// What moves: the hand, under the hint's object. Nothing moves when not set.
    Ref<RectTransform> _hand;
    /// `Loop`: the circle's radii; `Move`: half the stroke along x and the sway along y.
    Vec2 _reach{60, 40};
    /// One circle, or one stroke there and back.
    float _period = 1.6f;
    /// The hand presses in (scales down by this share) at the turning points.
    float _press = 0.12f;
    Vec2 _origin{0};
    float _time = 0;
};

}  // namespace Code
