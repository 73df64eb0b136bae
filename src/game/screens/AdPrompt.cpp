/*
 * Turns two button taps into one awaited yes/no answer: `SetMessage` opens a question, and
 * `Answer` closes it from a tap, from hiding, or from the next `SetMessage`. The open question
 * lives in `_taskCompletionSource`, which is empty when nobody is waiting. `OnLoad` must have
 * bound the buttons before `SetMessage` uses them.
 */
#include "game/screens/AdPrompt.h"

#include "core/extensions/SceneObjectExtension.h"
#include "core/panels/UIManager.h"
#include "engine/base/Error.h"
#include "engine/base/TypeBuilder.h"

namespace Core {

namespace {

Ref<Button> BindButton(const SceneObject& panel, std::string_view path) {
    const Ref<SceneObject> object = panel.Find(path);
    const Ref<Button> button = object ? object->GetComponent<Button>() : Ref<Button>();
    if (!button) throw Error("the prompt {} has no button at {}", panel.Name(), path);
    return button;
}

}  // namespace

void AdPrompt::Reflect(TypeBuilder<AdPrompt>& type) {
    type.Base<BaseUIPanel>();
}

void AdPrompt::OnLoad() {
    BaseUIPanel::OnLoad();
    Btn_Yes = BindButton(GetObject(), "WhiteBoard/Btn_Yes");
    Btn_No = BindButton(GetObject(), "WhiteBoard/Btn_No");
    Btn_Yes->OnClick.Connect(*this, {this, &AdPrompt::OnClickBtn_Yes});
    Btn_No->OnClick.Connect(*this, {this, &AdPrompt::OnClickBtn_No});
}

void AdPrompt::OnHide() {
    BaseUIPanel::OnHide();
    Answer(false);
}

Task<bool> AdPrompt::SetMessage() {
    SceneObjectExtension::Show(*Btn_Yes);
    SceneObjectExtension::Show(*Btn_No);
    Answer(false);
    // The stored copy and this local one share a single result, so completing the member later
    // finishes the task returned here.
    const CompletionSource<bool> answer;
    _taskCompletionSource = answer;
    return answer.Result();
}

void AdPrompt::OnClickBtn_Yes() {
    // The prompt goes first, so that the caller goes on with it already closing.
    UIManager::Instance().Pop(*this);
    Answer(true);
}

void AdPrompt::OnClickBtn_No() {
    UIManager::Instance().Pop(*this);
    Answer(false);
}

// Does nothing without an open question, so a second answer is ignored. The member is emptied
// before the result is set: a caller that resumes at once and asks again would otherwise have its
// new question wiped.
void AdPrompt::Answer(bool answer) {
    if (!_taskCompletionSource) return;
    const CompletionSource<bool> pending = *_taskCompletionSource;
    _taskCompletionSource.reset();
    pending.SetResult(answer);
}

}  // namespace Core
