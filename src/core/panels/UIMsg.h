/// The message box: a card with a title bar, a message and one or two buttons, shown through
/// `UIManager::ShowMsg`. Made at its first use and kept for good; every later box is the same instance.
///
/// Its template names its parts by path: "WhiteBoard" (the card) with "Img_TitleBG/Txt_Title", "Txt_Message" and
/// the buttons "Btn_/Yes" and "Btn_/No" with their captions "Txt_Yes" and "Txt_No"; "BlackBoard" is the backdrop.
#pragma once

#include <optional>
#include <string>

#include "core/Core.h"
#include "core/panels/BaseUIPanel.h"
#include "engine/async/Wait.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Label.h"

namespace Core {

class UIMsg final : public BaseUIPanel {
public:
    static void Reflect(TypeBuilder<UIMsg>& type);

    static constexpr const char* TxtSure = "OK";

    float AutoRecycleTime() const override { return -1; }

    /// Binds the parts and wires the buttons.
    void OnLoad() override;
    void OnShow() override;
    /// A question that nobody answered by then is answered with false.
    void OnHide() override;

    /// One button, "OK", that closes the box. An empty title hides the title bar. A question still open is answered
    /// with false.
    void SetMessage(std::string title, std::string message);
    /// Two buttons; the answer is true for the first and false for the second. An empty `btn_No` shows the first
    /// alone. The answer comes once the box has begun to close.
    Task<bool> SetMessage(std::string title, std::string message, std::string btn_Yes, std::string btn_No);

    void OnClickBtn_Yes();
    void OnClickBtn_No();
    /// Closes the box and answers nothing.
    void OnClickBtn_Sure();

private:
    /// Closes this box, whatever has come on top of it since.
    void Close();
    void Answer(bool answer);

    Ref<SceneObject> Img_TitleBG;
    Ref<Label> Txt_Title;
    Ref<Label> Txt_Message;
    Ref<Button> Btn_Yes;
    Ref<Label> Txt_Yes;
    Ref<Button> Btn_No;
    Ref<Label> Txt_No;
    std::optional<CompletionSource<bool>> _taskCompletionSource;
};

}  // namespace Core
