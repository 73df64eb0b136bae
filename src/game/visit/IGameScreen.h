/// What the visit driver asks of the make-over screen during a visit. The screen panel implements it; the driver
/// reaches no other part of the panel, so a stand-in can take its place.
#pragma once

#include "game/Code.h"

namespace Code {

class GameController;

class IGameScreen {
public:
    virtual ~IGameScreen() = default;

    /// Right after the screen is shown for a visit: the screen keeps the driver, from which it reads the cursor and
    /// the chain, and starts loading the step bar's icons.
    virtual void InitData(GameController& controller, int characterID) = 0;
    /// The intro has ended: shows the step bar and the step label.
    virtual void ShowItemParent() = 0;
    /// Rebuilds the step bar for the driver's cursor.
    virtual void UpdateItems() = 0;
    /// A step other than the last of its stage is done: the next button, and the back button when allowed.
    virtual void ShowHalfStepCompleteButton(bool isShowLastButton) = 0;
    /// The last step of a stage is done: the step-complete button, and the back button when allowed.
    virtual void ShowFullStepCompleteButton(bool isShowLastButton) = 0;
    /// The visit's last step is done: the game-complete button.
    virtual void ShowGameCompleteButton() = 0;
    /// The current step is not done after all (it started over): the next, step-complete, game-complete and back
    /// buttons go.
    virtual void HideCompleteButtons() = 0;
    /// The home button, hidden while the salon talk runs.
    virtual void ShowHomeButton(bool show) = 0;
};

}  // namespace Code
