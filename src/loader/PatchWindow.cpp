/*
 * Turns the flow's messages into what the player sees, and the player's click into a message back.
 * Status and progress change the label and the slider; found files and failures open a box whose
 * button sends the matching user event, which InitialAssetPackage turns into a change of node.
 * Boxes are cloned on demand from one hidden template and used again once they are hidden.
 */
#include "loader/PatchWindow.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/base/Error.h"
#include "engine/base/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/text/Label.h"
#include "loader/NotImplementedError.h"
#include "loader/PatchEventDefine.h"
#include "loader/UserEventDefine.h"

namespace Loader {

namespace {

constexpr float BytesPerMegabyte = 1024.0f * 1024.0f;
/// The question before a download never speaks of less than this, so that a small patch does not read "0.0MB".
constexpr float SmallestAskedMegabytes = 0.1f;

// Binary megabytes: 1572864 bytes give 1.5.
float Megabytes(std::int64_t bytes) {
    return static_cast<float>(bytes) / BytesPerMegabyte;
}

}  // namespace

PatchWindow::MessageBox::MessageBox(const SceneObject& boxTemplate, PatchWindow& window) {
    // The copy goes under the template's own parent, and the label and button below are looked up
    // in the copy, so each box has its own.
    SceneObject& copy = boxTemplate.Clone(boxTemplate.Parent());
    _cloneObject = copy;
    const Ref<SceneObject> content = copy.Find("txt_content");
    const Ref<SceneObject> button = copy.Find("btn_ok");
    if (content) _content = content->GetComponent<Label>();
    if (button) _btnOK = button->GetComponent<Button>();
    // Checked once here, so that Show and Hide can use both parts without a test.
    if (!_content || !_btnOK) {
        throw Error("the patch window's box has no label \"txt_content\" or no button \"btn_ok\"");
    }
    // The window owns its boxes, so the connection ends no later than the box.
    _btnOK->OnClick.Connect(window, [this] { OnClickOK(); });
}

void PatchWindow::MessageBox::Show(std::string content, std::function<void()> ok) {
    _content->SetText(content);
    // Replaces the action of the box's last use; text and action are both in place before the box
    // turns active.
    _clickOK = std::move(ok);
    _cloneObject->SetActive(true);
    _cloneObject->SetAsLastSibling();
}

void PatchWindow::MessageBox::Hide() {
    _content->SetText("");
    // Drops the old action with whatever it holds. Turning the box inactive then frees it for
    // ShowMessageBox to use again.
    _clickOK = nullptr;
    _cloneObject->SetActive(false);
}

bool PatchWindow::MessageBox::ActiveSelf() const {
    return _cloneObject && _cloneObject->IsActiveSelf();
}

void PatchWindow::MessageBox::OnClickOK() {
    // The answer may end the window, and this box with it; the action is kept here until it returns.
    const std::function<void()> ok = _clickOK;
    // Taken before the action runs, while the button surely exists. Afterwards this box may be
    // gone, so only the local token can be asked, not a member.
    const ScopeToken alive = _btnOK->Token();
    if (ok) ok();
    // The box stays active while its action runs, so a question raised meanwhile takes another
    // box, and hiding this one does not close it.
    if (alive) Hide();
}

void PatchWindow::Reflect(TypeBuilder<PatchWindow>& type) {
    type.Base<Component>();
}

template <class T>
Ref<T> PatchWindow::Part(std::string_view path) const {
    const Ref<SceneObject> found = GetObject().Find(path);
    // A missing object and an object without the component both end as an empty reference, so one
    // check below reports either.
    Ref<T> part = found ? found->GetComponent<T>() : nullptr;
    if (!part) throw Error("the patch window has no {} at \"{}\"", ShortTypeName(typeid(T)), path);
    return part;
}

void PatchWindow::Awake() {
    _slider = Part<Slider>("UIWindow/Slider");
    _tips = Part<Label>("UIWindow/Slider/txt_tips");
    _tips->SetText("Initializing the game world !");
    _messageBoxObj = GetObject().Find("UIWindow/MessgeBox");
    if (!_messageBoxObj) throw Error("the patch window has no box at \"UIWindow/MessgeBox\"");
    // The template itself stays hidden; the player sees only its clones.
    _messageBoxObj->SetActive(false);

    // Subscribing comes last because the handler uses the label, the slider and the template
    // without testing them. A kind added here also needs a branch in OnHandleEventMessage, which
    // throws for kinds it does not know.
    const EventListener listener{this, &PatchWindow::OnHandleEventMessage};
    _eventGroup.AddListener<PatchEventDefine::InitializeFailed>(listener);
    _eventGroup.AddListener<PatchEventDefine::PatchStatesChange>(listener);
    _eventGroup.AddListener<PatchEventDefine::FoundUpdateFiles>(listener);
    _eventGroup.AddListener<PatchEventDefine::DownloadProgressUpdate>(listener);
    _eventGroup.AddListener<PatchEventDefine::PackageVersionUpdateFailed>(listener);
    _eventGroup.AddListener<PatchEventDefine::PatchManifestUpdateFailed>(listener);
    _eventGroup.AddListener<PatchEventDefine::WebFileDownloadFailed>(listener);
}

void PatchWindow::OnDestroy() {
    // The listeners hold this window's address, so they must not outlast it.
    _eventGroup.RemoveAllListener();
}

std::string PatchWindow::FormatMegabytes(float megabytes) {
    return fmt::format("{:.1f}", megabytes);
}

void PatchWindow::OnHandleEventMessage(const IEventMessage& message) {
    using namespace PatchEventDefine;
    // The message classes are final, so at most one of these casts succeeds and their order does
    // not matter.
    if (dynamic_cast<const InitializeFailed*>(&message)) {
        ShowMessageBox("Failed to initialize package !",
                       [] { UserEventDefine::UserTryInitialize::SendEventMessage(); });
    } else if (const auto* states = dynamic_cast<const PatchStatesChange*>(&message)) {
        _tips->SetText(states->Tips);
    } else if (const auto* found = dynamic_cast<const FoundUpdateFiles*>(&message)) {
        // For example, 50000 bytes are about 0.05MB and are asked as 0.1MB, while 3145728 bytes
        // stay 3.0MB.
        const float megabytes = std::max(Megabytes(found->TotalSizeBytes), SmallestAskedMegabytes);
        ShowMessageBox(fmt::format("Found update patch files, Total count {} Total szie {}MB", found->TotalCount,
                                   FormatMegabytes(megabytes)),
                       [] { UserEventDefine::UserBeginDownloadWebFiles::SendEventMessage(); });
    } else if (const auto* progress = dynamic_cast<const DownloadProgressUpdate*>(&message)) {
        // A downloader that has nothing to do still reports once; it is then complete, not divided by zero.
        const float done = progress->TotalDownloadCount > 0 ? static_cast<float>(progress->CurrentDownloadCount) /
                                                                  static_cast<float>(progress->TotalDownloadCount)
                                                            : 1.0f;
        // The slider follows the number of files, not the bytes: 3 of 4 files give 0.75, however
        // large the last one is.
        _slider->SetValue(done);
        // Reads like "3/4 1.5MB/6.0MB". The smallest size used in the question does not apply
        // here, so a download may start at 0.0MB.
        _tips->SetText(fmt::format("{}/{} {}MB/{}MB", progress->CurrentDownloadCount, progress->TotalDownloadCount,
                                   FormatMegabytes(Megabytes(progress->CurrentDownloadSizeBytes)),
                                   FormatMegabytes(Megabytes(progress->TotalDownloadSizeBytes))));
    } else if (dynamic_cast<const PackageVersionUpdateFailed*>(&message)) {
        ShowMessageBox("Failed to update static version, please check the network status.",
                       [] { UserEventDefine::UserTryUpdatePackageVersion::SendEventMessage(); });
    } else if (dynamic_cast<const PatchManifestUpdateFailed*>(&message)) {
        ShowMessageBox("Failed to update patch manifest, please check the network status.",
                       [] { UserEventDefine::UserTryUpdatePatchManifest::SendEventMessage(); });
    } else if (const auto* failed = dynamic_cast<const WebFileDownloadFailed*>(&message)) {
        ShowMessageBox("Failed to download file : " + failed->FileName,
                       [] { UserEventDefine::UserTryDownloadWebFiles::SendEventMessage(); });
    } else {
        throw NotImplementedError(FullTypeName(typeid(message)));
    }
}

void PatchWindow::ShowMessageBox(std::string content, std::function<void()> ok) {
    MessageBox* shown = nullptr;
    // Takes the first hidden box and clones a new one only when all are showing, so the list grows
    // no longer than the most boxes open at once.
    for (const auto& box : _msgBoxList) {
        if (!box->ActiveSelf()) {
            shown = box.get();
            break;
        }
    }
    // Each box lives behind a unique_ptr, so its address holds when the list grows; the button's
    // handler has captured that address.
    if (!shown) shown = _msgBoxList.emplace_back(std::make_unique<MessageBox>(*_messageBoxObj, *this)).get();
    shown->Show(std::move(content), std::move(ok));
}

}  // namespace Loader
