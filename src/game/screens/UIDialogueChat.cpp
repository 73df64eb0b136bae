/*
 * Sizes a speech bubble for its whole text, places it and then types the text into it. The order
 * counts: the sliding needs the final body width, and the layout empties the label again before
 * the typing begins.
 */
#include "game/screens/UIDialogueChat.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/async/TextTween.h"
#include "engine/base/Error.h"
#include "engine/base/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "game/screens/TypingText.h"

namespace Code {

void UIDialogueChat::Reflect(TypeBuilder<UIDialogueChat>& type) {
    type.Base<Component>()
        .Field("m_Text", &UIDialogueChat::m_Text)
        .Field("m_WordDuration", &UIDialogueChat::m_WordDuration)
        .Field("_body", &UIDialogueChat::_body)
        .Field("_padding", &UIDialogueChat::_padding)
        .Field("_minSize", &UIDialogueChat::_minSize)
        .Field("_tailSpan", &UIDialogueChat::_tailSpan)
        .Field("_corner", &UIDialogueChat::_corner)
        .Field("_margin", &UIDialogueChat::_margin);
}

void UIDialogueChat::Awake() {
    if (!m_Text || !_body) throw Error("the speech bubble {} misses a part in its template", GetObject().Name());
    m_WordDuration = std::clamp(m_WordDuration, 0.0f, 1.0f);
}

Tween UIDialogueChat::Initialize(std::string words, std::function<void()> callback) {
    GetObject().SetActive(true);
    LayOut(words);
    KeepInside();
    // There is one stop more than there are characters: 13 stops at 0.1 s a character give 1.2 s.
    // They are counted before `words` is moved away.
    const auto characters = static_cast<float>(TypingStops(words, true).size() - 1);
    return TypeWithSound(WhileEnabled(), *m_Text, std::move(words), m_WordDuration * characters)
        .OnComplete([callback = std::move(callback)] {
            if (callback) callback();
        });
}

void UIDialogueChat::LayOut(const std::string& words) {
    Label& label = *m_Text;
    auto& textRect = dynamic_cast<RectTransform&>(label.GetTransform());
    label.SetText(words);
    const float width = std::min(std::ceil(label.PreferredWidth()), MaxTextWidth);
    textRect.SetSizeDelta(Vec2(width, textRect.SizeDelta().y));
    // The height depends on how the text wraps, so the width must be set first. A text 612.3 wide
    // is held to 440 and wraps; with a padding of 40 the body becomes 520 wide.
    const float height = std::ceil(label.PreferredHeight());
    textRect.SetSizeDelta(Vec2(width, height));
    label.SetText("");
    _body->SetSizeDelta(glm::max(Vec2(width, height) + 2.0f * _padding, _minSize));
}

void UIDialogueChat::KeepInside() {
    const float half = _body->SizeDelta().x / 2;
    // The body's straight lower edge stays over the tail's top.
    const float lowest = _tailSpan.y + _corner - half;
    // A body 520 wide, with a tail from 16 to 60 and a corner of 64, may slide from 60 + 64 - 260
    // = -136 to 16 - 64 + 260 = 212.
    const float highest = _tailSpan.x - _corner + half;
    float x = 0;
    if (_bounds) {
        const auto corners = _bounds->WorldCorners();
        const Transform& root = GetTransform();
        const float left = root.InverseTransformPoint(corners[0]).x + _margin + half;
        const float right = root.InverseTransformPoint(corners[2]).x - _margin - half;
        x = left <= right ? std::clamp(0.0f, left, right) : (left + right) / 2;
    }
    // Comes last, so the tail's rule wins over the bounds; a body too narrow to keep both corners
    // off the tail skips it.
    if (lowest <= highest) x = std::clamp(x, lowest, highest);
    _body->SetAnchoredPosition(Vec2(x, _body->AnchoredPosition().y));
}

}  // namespace Code
