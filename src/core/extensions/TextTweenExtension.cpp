#include "core/extensions/TextTweenExtension.h"

#include "core/extensions/Receivers.h"

namespace Core {

Tween TextTweenExtension::TweenText(Label& target, std::string endValue, Seconds duration, bool richTextEnabled) {
    Label* label = &Detail::Live(target);
    return Tweens::TypeText(
               target, [label](std::string_view text) { label->SetText(text); }, std::move(endValue), duration,
               richTextEnabled)
        .SetTarget(target);
}

}  // namespace Core
