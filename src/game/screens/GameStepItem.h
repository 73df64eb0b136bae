/// One cell of the make-over screen's step bar: the icon of a sub-step, its background (enlarged for the sub-step
/// under way), the mark of a finished sub-step, and the separator that leads to the next cell.
///
/// All parts are set in the cell's template. The icon is drawn beside the background, not on it, so that a finished
/// cell, which shows its mark instead of its background, still shows its icon; it grows with the background.
#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "game/Code.h"

namespace Code {

class GameStepItem final : public Component {
public:
    /// The scale of the background and the icon of the sub-step under way.
    static constexpr float EnlargedScale = 1.5f;

    static void Reflect(TypeBuilder<GameStepItem>& type);

    const Ref<Engine::Image>& Image() const { return _image; }

    /// The separator is shown exactly when true.
    void UpdateInterval(bool isActivate);
    /// The background and the icon at `EnlargedScale`, or at 1; the highlight of the sub-step under way with it.
    void UpdateScale(bool isEnlarged);
    /// The mark is shown exactly when true, the background exactly when false; the separator takes the finished
    /// colour with the mark.
    void UpdateIsComplete(bool isComplete);

    /// What the screen does to a cell that it takes from its pool: scale 1, separator shown, not finished.
    void Reset();

private:
    Ref<Engine::Image> _image;
    Ref<SceneObject> _interval;
    Ref<SceneObject> Complete;
    Ref<Transform> _bg;
    /// Optional: shown with the enlargement (a ring round the sub-step under way).
    Ref<SceneObject> _current;
    /// The separator's tint while the cell is unfinished, and once it is finished.
    Color _intervalColor = Color::White();
    Color _intervalCompleteColor = Color::White();
};

}  // namespace Code
