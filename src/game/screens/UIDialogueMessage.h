/// One message of the phone chat: a bubble typed beside the guest's head on the left or the player's on the right,
/// or a picture sent by either of them.
///
/// The parts are set in the message's template. The bubble is sized to its whole text before the text is typed
/// into it, so it does not grow while it types; the message's height follows, for the chat's list.
#pragma once

#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/async/Tween.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/text/Label.h"
#include "game/Code.h"

namespace Code {

class UIDialogueMessage final : public Component {
public:
    /// Seconds that a text takes to type, whatever its length.
    static constexpr float TypingTime = 2;
    /// The widest that a line of text runs, in canvas units; longer texts wrap.
    static constexpr float MaxTextWidth = 360;

    static void Reflect(TypeBuilder<UIDialogueMessage>& type);

    /// The chat's list, scrolled to its end as the message grows.
    void SetScrollRect(Ref<ScrollRect> scrollRect) { _scrollRect = std::move(scrollRect); }

    /// Makes the message blank: both heads set (either may be empty), every part hidden, no text.
    void SetHead(std::shared_ptr<Texture> chatHead, std::shared_ptr<Sprite> selfHead);
    /// Types the text in the player's bubble or the guest's; completes when it is typed. Ends, without typing on,
    /// when the message is hidden.
    Task<> Init(std::string message, bool isSelf);
    /// Shows the picture at that sprite address (without "Image_") in the player's frame or the guest's, once it
    /// has loaded; completes at once for an empty address. A picture that does not load leaves the frame empty.
    Task<> Pict(std::string path, bool isSelf);

    /// The picture that `Pict` loaded, for the chat to release; null for none.
    const std::shared_ptr<Sprite>& Picture() const { return _picture; }
    /// Forgets the picture without releasing it.
    void ForgetPicture() { _picture = nullptr; }

    /// Stops the typing where it is; its sound goes back.
    void StopTyping() const { _typing.Kill(); }

    const Ref<Label>& Message() const { return _message; }
    const Tween& Typing() const { return _typing; }
    /// Whether the player's side is shown (`Init` or `Pict` with `isSelf`).
    bool IsSelf() const { return _isSelf; }
    bool IsPicture() const { return pict && pict->IsActiveSelf(); }

protected:
    void Awake() override;

private:
    /// Sizes the bubble of one side to the text and the message to the bubble.
    void LayOut(const std::string& text, bool isSelf);
    void SetHeight(float height);
    void ScrollToBottom(bool layOutFirst) const;

    Ref<Image> head_L;
    Ref<RawImage> head_Raw;
    Ref<RectTransform> back_L;
    Ref<Image> head_R;
    Ref<RectTransform> back_R;
    Ref<SceneObject> pict;
    Ref<RectTransform> pict_back_L;
    Ref<Image> pict_image_L;
    Ref<RectTransform> pict_back_R;
    Ref<Image> pict_image_R;
    Ref<Label> _message;
    Ref<ScrollRect> _scrollRect;

    /// Canvas units between the text and the bubble's body, across and along.
    Vec2 _padding{22, 20};
    /// Canvas units from the message's edge to the bubble's, beside the head; and, in the bubble's picture, from
    /// its edge to the body on the tail's side and on the other side.
    float _bubbleInset = 100;
    float _tailSide = 28;
    float _farSide = 14;
    /// The least height of a bubble, and the room kept below a message.
    float _minHeight = 88;
    float _gap = 20;
    /// The widest and highest that a picture's frame is drawn, and the frame's rim round the picture.
    Vec2 _pictureSize{300, 300};
    float _pictureRim = 14;

    Tween _typing;
    std::shared_ptr<Sprite> _picture;
    bool _isSelf = false;
};

}  // namespace Code
