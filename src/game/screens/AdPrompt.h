/// The common part of the yes/no prompts that ask before a rewarded ad is shown: two buttons on a card, and the
/// answer that the caller waits for.
///
/// The caller pushes the prompt, asks `SetMessage` for the answer and shows the ad on yes. Each prompt's wording and
/// pictures are in its template, which names the buttons "WhiteBoard/Btn_Yes" and "WhiteBoard/Btn_No". A prompt is
/// made at its first use and kept for good.
#pragma once

#include <optional>

#include "core/panels/BaseUIPanel.h"
#include "engine/async/Wait.h"
#include "engine/ui/controls/Button.h"
#include "game/Code.h"

namespace Core {

class AdPrompt : public BaseUIPanel {
public:
    static void Reflect(TypeBuilder<AdPrompt>& type);

    float AutoRecycleTime() const override { return -1; }

    /// Binds the buttons and wires them.
    void OnLoad() override;
    /// A question that nobody answered by then (all panels were popped, say) is answered with no.
    void OnHide() override;

    /// Shows both buttons and asks anew: true for yes, false for no, once the prompt has begun to close. A question
    /// still open is answered with no, so only the latest caller hears the tap.
    Task<bool> SetMessage();

    void OnClickBtn_Yes();
    void OnClickBtn_No();

private:
    void Answer(bool answer);

    Ref<Button> Btn_Yes;
    Ref<Button> Btn_No;
    std::optional<CompletionSource<bool>> _taskCompletionSource;
};

}  // namespace Core
