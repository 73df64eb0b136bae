/*
 * Types a text into a label with a tween and borrows a looping sound source for that time. The
 * source is requested before the tween is built, played by its start callback and handed back by
 * one shared clean-up, which is tied to both the tween's kill and the owner's end.
 */
#include "game/screens/TypingText.h"

#include <memory>
#include <string_view>

#include "engine/async/TextTween.h"
#include "engine/audio/AudioSource.h"
#include "game/config/ClipType.h"
#include "game/managers/GameAudioManager.h"

namespace Code {

Tween TypeWithSound(Scope& owner, Label& label, std::string text, Seconds duration) {
    label.SetText("");
    // Shared by the tween's callbacks and the owner's clean-up: whichever runs first gives the source back.
    auto source = std::make_shared<Ref<AudioSource>>();
    if (GameAudioManager* audio = GameAudioManager::Find()) {
        *source = audio->RequestSoundSource();
        if (*source) {
            (*source)->Clip = audio->GetClip(ClipType::Typing);
            (*source)->Loop = true;
        }
    }
    const auto giveBack = [source] {
        if (!*source) return;
        if (GameAudioManager* audio = GameAudioManager::Find()) audio->RecycleSource(*source);
        *source = nullptr;
    };
    owner.OnEnd(giveBack);
    // The setter keeps `label` by reference, so the label has to outlive the tween.
    return Tweens::TypeText(
               owner, [&label](std::string_view shown) { label.SetText(shown); }, std::move(text), duration, true)
        .SetEase(Ease::Linear)
        .SetTarget(label)
        .OnStart([source] {
            if (*source) (*source)->Play();
        })
        .OnKill(giveBack);
}

}  // namespace Code
