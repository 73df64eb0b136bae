/// The make-over screen's home button: it asks whether the player wants to leave the visit and, on confirm, closes
/// every panel and goes back to the home scene. Taps while its question is open, or while the button is switched
/// off, are ignored.
#pragma once

#include "engine/async/Scope.h"
#include "engine/scene/Component.h"
#include "engine/ui/controls/Button.h"
#include "game/Code.h"

namespace Code {

class UIBtnHome final : public Component {
public:
    static constexpr const char* Question = "Do you want to return to the main page?";
    static constexpr const char* Confirm = "Confirm";
    static constexpr const char* Cancel = "Cancel";
    static constexpr const char* Title = "Back";

    static void Reflect(TypeBuilder<UIBtnHome>& type);

    /// Whether a tap asks the question now.
    bool IsAsking() const { return _asking.IsRunning(); }
    const Ref<Button>& HomeButton() const { return _btnHome; }

protected:
    void Awake() override;

private:
    void OnClick();
    Task<> AskAndGoHome();

    Ref<Button> _btnHome;
    TaskHandle _asking;
};

}  // namespace Code
