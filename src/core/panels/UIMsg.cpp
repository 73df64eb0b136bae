/*
 * Fills and runs the one shared message box and turns its closing into an answer. OnLoad binds the
 * template's parts, SetMessage fills them, and the two buttons or OnHide settle whatever question
 * is pending. The pending question lives in _taskCompletionSource, which is set only by the
 * four-argument SetMessage and emptied by Answer, so each question gets one answer and later ones
 * do nothing.
 */
#include "core/panels/UIMsg.h"

#include "core/extensions/SceneObjectExtension.h"
#include "core/extensions/StringExtension.h"
#include "core/panels/UIManager.h"
#include "core/panels/UIPanelAttributes.h"
#include "engine/base/Error.h"
#include "engine/base/TypeBuilder.h"

namespace Core {

namespace {

/// The part at `path` below the panel; throws when the template lacks it.
template <class T>
Ref<T> Part(const SceneObject& panel, std::string_view path) {
    const Ref<SceneObject> object = panel.Find(path);
    if (!object) throw Error("the message box's template has no {}", path);
    // A SceneObject is the found part itself; any other T is looked up as a component on it.
    if constexpr (std::same_as<T, SceneObject>) {
        return object;
    } else {
        const Ref<T> part = object->GetComponent<T>();
        if (!part) throw Error("the message box's {} has no {}", path, ShortTypeName(typeid(T)));
        return part;
    }
}

}  // namespace

void UIMsg::Reflect(TypeBuilder<UIMsg>& type) {
    type.Base<BaseUIPanel>()
        .With(UIPanelLayerAttribute(UILayer::Top))
        .With(UIPanelAnimParamAttribute(UIPanelAnimShowMode::Extras, UIPanelAnimHideMode::Extras, 0.2f, 0.2f))
        .With(UIPanelAnimExtraAttribute("WhiteBoard", "BlackBoard", 0.95f));
}

void UIMsg::OnLoad() {
    BaseUIPanel::OnLoad();
    // A part that is missing throws here, so the other methods use these references without
    // checking them.
    const SceneObject& self = GetObject();
    Img_TitleBG = Part<SceneObject>(self, "WhiteBoard/Img_TitleBG");
    Txt_Title = Part<Label>(self, "WhiteBoard/Img_TitleBG/Txt_Title");
    Txt_Message = Part<Label>(self, "WhiteBoard/Txt_Message");
    Btn_Yes = Part<Button>(self, "WhiteBoard/Btn_/Yes");
    Txt_Yes = Part<Label>(self, "WhiteBoard/Btn_/Yes/Txt_Yes");
    Btn_No = Part<Button>(self, "WhiteBoard/Btn_/No");
    Txt_No = Part<Label>(self, "WhiteBoard/Btn_/No/Txt_No");
    Btn_Yes->OnClick.Connect(*this, {this, &UIMsg::OnClickBtn_Yes});
    Btn_No->OnClick.Connect(*this, {this, &UIMsg::OnClickBtn_No});
}

void UIMsg::OnShow() {
    BaseUIPanel::OnShow();
    SceneObjectExtension::Show(GetObject());
}

void UIMsg::OnHide() {
    BaseUIPanel::OnHide();
    // Closed by someone else than its buttons (all panels popped, say).
    Answer(false);
}

void UIMsg::SetMessage(std::string title, std::string message) {
    Img_TitleBG->SetActive(StringExtension::IsNotNullAndEmpty(title));
    Txt_Title->SetText(title);
    Txt_Message->SetText(message);
    // The box is reused, so an earlier question may have left its own caption here and the second
    // button visible.
    Txt_Yes->SetText(TxtSure);
    SceneObjectExtension::Hide(*Btn_No);
    SceneObjectExtension::Show(*Btn_Yes);
    Answer(false);
}

Task<bool> UIMsg::SetMessage(std::string title, std::string message, std::string btn_Yes, std::string btn_No) {
    Img_TitleBG->SetActive(StringExtension::IsNotNullAndEmpty(title));
    Txt_Title->SetText(title);
    Txt_Message->SetText(message);
    Txt_Yes->SetText(btn_Yes);
    Txt_No->SetText(btn_No);
    Btn_No->SetActive(StringExtension::IsNotNullAndEmpty(btn_No));
    SceneObjectExtension::Show(*Btn_Yes);
    // A box filled again before anyone answered the last question answers it with no, so that nobody waits for ever.
    Answer(false);
    // Stored only after the old question is settled; the other way round, the Answer above would
    // settle the new one with false.
    const CompletionSource<bool> answer;
    _taskCompletionSource = answer;
    return answer.Result();
}

void UIMsg::OnClickBtn_Yes() {
    // The hide must still be running when Answer(true) comes, because OnHide answers false and the
    // first answer wins. The Extras hide declared above ends when a tween completes, not at once.
    Close();
    Answer(true);
}

void UIMsg::OnClickBtn_No() {
    Close();
    Answer(false);
}

void UIMsg::OnClickBtn_Sure() {
    Close();
}

void UIMsg::Close() {
    UIManager::Instance().Pop(*this);
}

void UIMsg::Answer(bool answer) {
    if (!_taskCompletionSource) return;
    // The member is emptied before the result is set, since code resumed by the result may ask a
    // new question, whose source a later reset would throw away.
    const CompletionSource<bool> pending = *_taskCompletionSource;
    _taskCompletionSource.reset();
    pending.SetResult(answer);
}

}  // namespace Core
