/*
 * Drives one chat message from blank to shown. SetHead empties it, then Init types a text or Pict
 * loads a picture; both take a side from isSelf and set the message's height, on which the chat's
 * list depends. Init has LayOut measure the whole text first and then lets the tween in _typing
 * write it. Awake proves the template parts present, so the later methods use them unchecked,
 * while the scroll view may be missing.
 */
#include "game/screens/UIDialogueMessage.h"

#include <algorithm>
#include <cmath>

#include "core/resources/ResManager.h"
#include "engine/base/Error.h"
#include "engine/base/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "game/screens/TypingText.h"

namespace Code {

void UIDialogueMessage::Reflect(TypeBuilder<UIDialogueMessage>& type) {
    type.Base<Component>()
        .Field("head_L", &UIDialogueMessage::head_L)
        .Field("head_Raw", &UIDialogueMessage::head_Raw)
        .Field("back_L", &UIDialogueMessage::back_L)
        .Field("head_R", &UIDialogueMessage::head_R)
        .Field("back_R", &UIDialogueMessage::back_R)
        .Field("pict", &UIDialogueMessage::pict)
        .Field("pict_back_L", &UIDialogueMessage::pict_back_L)
        .Field("pict_image_L", &UIDialogueMessage::pict_image_L)
        .Field("pict_back_R", &UIDialogueMessage::pict_back_R)
        .Field("pict_image_R", &UIDialogueMessage::pict_image_R)
        .Field("_message", &UIDialogueMessage::_message)
        .Field("_padding", &UIDialogueMessage::_padding)
        .Field("_bubbleInset", &UIDialogueMessage::_bubbleInset)
        .Field("_tailSide", &UIDialogueMessage::_tailSide)
        .Field("_farSide", &UIDialogueMessage::_farSide)
        .Field("_minHeight", &UIDialogueMessage::_minHeight)
        .Field("_gap", &UIDialogueMessage::_gap)
        .Field("_pictureSize", &UIDialogueMessage::_pictureSize)
        .Field("_pictureRim", &UIDialogueMessage::_pictureRim);
}

void UIDialogueMessage::Awake() {
    if (!head_L || !head_Raw || !back_L || !head_R || !back_R || !pict || !pict_back_L || !pict_image_L ||
        !pict_back_R || !pict_image_R || !_message) {
        throw Error("the chat message {} misses a part in its template", GetObject().Name());
    }
}

void UIDialogueMessage::SetHead(std::shared_ptr<Texture> chatHead, std::shared_ptr<Sprite> selfHead) {
    // A tween still running from an earlier text would go on writing into the label, so it ends
    // before the label is emptied.
    _typing.Kill();
    head_Raw->SetTexture(std::move(chatHead));
    head_R->SetSprite(std::move(selfHead));
    for (SceneObject* part : {&head_L->GetObject(), &back_L->GetObject(), &head_R->GetObject(), &back_R->GetObject(),
                              pict.Get(), &pict_back_L->GetObject(), &pict_back_R->GetObject()}) {
        part->SetActive(false);
    }
    _message->SetText("");
    _message->GetObject().SetActive(false);
    _isSelf = false;
}

Task<> UIDialogueMessage::Init(std::string message, bool isSelf) {
    _isSelf = isSelf;
    head_L->GetObject().SetActive(!isSelf);
    back_L->GetObject().SetActive(!isSelf);
    head_R->GetObject().SetActive(isSelf);
    back_R->GetObject().SetActive(isSelf);
    _message->GetObject().SetActive(true);
    LayOut(message, isSelf);
    ScrollToBottom(true);
    // The text is moved away only here, after LayOut has read it. The bubble has its final size
    // already, so the updates merely hold the list at its end without a rebuild.
    _typing = TypeWithSound(WhileEnabled(), *_message, std::move(message), TypingTime).OnUpdate([this] {
        ScrollToBottom(false);
    });
    co_await _typing;
}

Task<> UIDialogueMessage::Pict(std::string path, bool isSelf) {
    if (path.empty()) co_return;
    _isSelf = isSelf;
    std::shared_ptr<Sprite> picture = co_await ResManager::Instance().AsyncLoadSprite(path);
    _picture = picture;
    RectTransform& frame = isSelf ? *pict_back_R : *pict_back_L;
    Image& image = isSelf ? *pict_image_R : *pict_image_L;
    image.SetSprite(picture);
    image.SetPreserveAspect(true);
    // The frame takes the picture's shape, within its largest size.
    Vec2 size = _pictureSize;
    // Without a picture, or with a side of 0 that the division below could not take, the frame
    // keeps its largest size.
    if (picture && picture->Size().x > 0 && picture->Size().y > 0) {
        const Vec2 natural = picture->Size();
        // The smaller ratio fits both sides and may also enlarge: with the default 300 by 300, a
        // 600 by 400 picture gives min(0.5, 0.75) and becomes 300 by 200, and a 100 by 50 one
        // becomes 300 by 150.
        const float fit = std::min(_pictureSize.x / natural.x, _pictureSize.y / natural.y);
        size = natural * fit;
    }
    frame.SetSizeDelta(size + Vec2(2 * _pictureRim));
    pict->SetActive(true);
    frame.GetObject().SetActive(true);
    (isSelf ? pict_back_L : pict_back_R)->GetObject().SetActive(false);
    head_L->GetObject().SetActive(!isSelf);
    head_R->GetObject().SetActive(isSelf);
    SetHeight(std::max(size.y + 2 * _pictureRim, _minHeight) + _gap);
    ScrollToBottom(true);
}

void UIDialogueMessage::LayOut(const std::string& text, bool isSelf) {
    Label& label = *_message;
    auto& textRect = dynamic_cast<RectTransform&>(label.GetTransform());
    label.SetText(text);
    // Rounded up so that a fraction of a unit cannot wrap a line that fits. The width is set
    // before the height is read, because the number of lines depends on it.
    const float width = std::min(std::ceil(label.PreferredWidth()), MaxTextWidth);
    textRect.SetSizeDelta(Vec2(width, textRect.SizeDelta().y));
    const float height = std::ceil(label.PreferredHeight());
    // With the defaults, a text 360 wide and 30 high makes a bubble 360 + 44 + 28 + 14 = 446 wide
    // and max(30 + 40, 88) = 88 high.
    const Vec2 bubble(width + 2 * _padding.x + _tailSide + _farSide, std::max(height + 2 * _padding.y, _minHeight));
    RectTransform& back = isSelf ? *back_R : *back_L;
    back.SetSizeDelta(bubble);

    // The text sits in its bubble, anchored at the bubble's upper outer corner as the bubble is.
    const float side = isSelf ? 1.0f : 0.0f;
    textRect.SetAnchors(Vec2(side, 1), Vec2(side, 1));
    textRect.SetPivot(Vec2(side, 1));
    textRect.SetSizeDelta(Vec2(width, height));
    const float x = _bubbleInset + _tailSide + _padding.x;
    // Centres the text along the bubble's height, 29 down for that example, and mirrors the offset
    // of 150 on the player's side.
    textRect.SetAnchoredPosition(Vec2(isSelf ? -x : x, -(bubble.y - height) / 2));
    label.SetText("");
    SetHeight(bubble.y + _gap);
}

void UIDialogueMessage::SetHeight(float height) {
    auto& rect = dynamic_cast<RectTransform&>(GetTransform());
    rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, height);
}

void UIDialogueMessage::ScrollToBottom(bool layOutFirst) const {
    if (!_scrollRect) return;
    if (layOutFirst && _scrollRect->Content()) LayoutRebuilder::ForceRebuildLayoutImmediate(*_scrollRect->Content());
    _scrollRect->SetVerticalNormalizedPosition(0);
}

}  // namespace Code
