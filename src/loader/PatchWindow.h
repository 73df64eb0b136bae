/// The window of the patch flow, on the root of the template "PatchWindow": a progress bar with a one-line status
/// under it, and boxes with one button that ask before a download and after a failure. It hears the patch flow's
/// messages and answers through the player's buttons; it never talks to the flow directly.
///
/// The template holds "UIWindow/Slider" (the bar), "UIWindow/Slider/txt_tips" (the status) and "UIWindow/MessgeBox"
/// (the box that others are copied from, with the children "txt_content" and "btn_ok"). Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/events/EventGroup.h"
#include "engine/scene/Component.h"
#include "loader/Loader.h"

namespace Engine {
class Button;
class Label;
class Slider;
}  // namespace Engine

namespace Loader {

class PatchWindow final : public Component {
public:
    /// One box: a copy of the box template, shown for one question at a time and then kept to be shown again.
    class MessageBox {
    public:
        /// Copies the template under its parent and ties the copy's button to this box.
        explicit MessageBox(const SceneObject& boxTemplate, PatchWindow& window);

        /// Fills the box, puts it above its siblings and shows it. `ok` runs when its button is pressed.
        void Show(std::string content, std::function<void()> ok);
        /// Empties and hides it.
        void Hide();
        bool ActiveSelf() const;

        const Ref<SceneObject>& Object() const { return _cloneObject; }
        const Ref<Label>& Content() const { return _content; }
        const Ref<Button>& OkButton() const { return _btnOK; }

    private:
        void OnClickOK();

        Ref<SceneObject> _cloneObject;
        Ref<Label> _content;
        Ref<Button> _btnOK;
        std::function<void()> _clickOK;
    };

    static constexpr const char* TemplateName = "PatchWindow";

    static void Reflect(TypeBuilder<PatchWindow>& type);

    /// Shows a box, reusing the first hidden one.
    void ShowMessageBox(std::string content, std::function<void()> ok);

    /// Takes a patch message: it must be one of the flow's, or this throws a `NotImplementedError` naming its kind.
    void OnHandleEventMessage(const IEventMessage& message);

    /// The boxes made so far, in the order they were made.
    const std::vector<std::unique_ptr<MessageBox>>& MessageBoxes() const { return _msgBoxList; }
    const Ref<Slider>& ProgressBar() const { return _slider; }
    const Ref<Label>& Tips() const { return _tips; }

    /// Megabytes with one decimal, as the window writes sizes.
    static std::string FormatMegabytes(float megabytes);

protected:
    /// Finds its parts, hides the box template and starts listening, so that it hears the first node.
    void Awake() override;
    void OnDestroy() override;

private:
    /// Throws an `Error` naming the path when the template lacks it.
    template <class T>
    Ref<T> Part(std::string_view path) const;

    Core::EventGroup _eventGroup;
    std::vector<std::unique_ptr<MessageBox>> _msgBoxList;
    Ref<SceneObject> _messageBoxObj;
    Ref<Slider> _slider;
    Ref<Label> _tips;
};

}  // namespace Loader
