/// A speech bubble of the salon talk: the guest's words, typed into a bubble whose tail points at her.
///
/// The bubble's root stands at the point the tail points to; the body is sized to the whole text before it types
/// and slid sideways, never off its tail, so that it stays within the bounds that the talk gives it.
#pragma once

#include <functional>
#include <string>

#include "engine/async/Tween.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Label.h"
#include "game/Code.h"

namespace Code {

class UIDialogueChat final : public Component {
public:
    /// The widest that a line of the bubble runs, in canvas units.
    static constexpr float MaxTextWidth = 440;

    static void Reflect(TypeBuilder<UIDialogueChat>& type);

    /// The rectangle that the body stays inside, with a margin; none leaves the body centred over the tail.
    void SetBounds(Ref<RectTransform> bounds) { _bounds = std::move(bounds); }

    /// Shows the bubble and types the words into it, `WordDuration` seconds a character, with the typing sound;
    /// `callback` runs once they are typed, also when the tween is completed early. The tween ends with the bubble's
    /// showing.
    Tween Initialize(std::string words, std::function<void()> callback);

    /// Seconds a character, 0 to 1.
    float WordDuration() const { return m_WordDuration; }
    const Ref<Label>& Text() const { return m_Text; }
    const Ref<RectTransform>& Body() const { return _body; }

protected:
    void Awake() override;

private:
    void LayOut(const std::string& words);
    void KeepInside();

    Ref<Label> m_Text;
    float m_WordDuration = 0.1f;
    Ref<RectTransform> _body;
    /// Canvas units between the text and the edges of the body's picture, across and along; the body's least size.
    Vec2 _padding{40, 40};
    Vec2 _minSize{240, 130};
    /// Where the tail meets the body, from its tip across, and the body's rounded corner, which the tail must not
    /// meet: the body slides no further than that.
    Vec2 _tailSpan{16, 60};
    float _corner = 64;
    /// Canvas units kept inside the bounds.
    float _margin = 16;
    Ref<RectTransform> _bounds;
};

}  // namespace Code
