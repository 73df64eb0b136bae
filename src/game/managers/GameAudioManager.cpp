/*
 * Runs one coroutine that fills the clip map, configures the mixer, builds the pool and starts the
 * music, in that order. Until the pool exists, requests for a source come back empty. Afterwards
 * sources circle between the pool and their holders, and the one-shot ones are also listed in
 * `_tracked`, which the per-frame update empties as they fall silent. Volume changes go to the
 * settings record and the mixer together.
 */
#include "game/managers/GameAudioManager.h"

#include <algorithm>
#include <exception>
#include <string>

#include <fmt/format.h>

#include "core/Game.h"
#include "core/Message.h"
#include "core/resources/ResManager.h"
#include "engine/audio/Mixer.h"
#include "engine/base/Service.h"
#include "engine/base/TypeBuilder.h"
#include "game/data/GameAudioData.h"
#include "game/data/GameDataManager.h"

namespace Code {

void GameAudioManager::InitialLogic() {
    // Does not mark the manager initialized; the coroutine started by `SetUp` does so as its last
    // step.
    SetUp(GameDataManager::Instance().AudioData());
}

void GameAudioManager::SetUp(GameAudioData& settings) {
    // `Initialized()` turns true only at the end of the coroutine, so the second flag covers the
    // time between. Without it a second call would register for updates again and start a second
    // load.
    if (Initialized() || _isSettingUp) return;
    _isSettingUp = true;
    _settings = &settings;
    // `Update` may run while the clips still load; it finds `_tracked` empty, as `PlaySound` adds
    // nothing before the pool exists.
    Game::Instance().RegisterUpdate(*this);
    _setUp.Run(SetUpInOrder());
}

Task<> GameAudioManager::SetUpInOrder() {
    _clips.clear();
    // `Length` is the end mark and is not loaded itself, so a clip type placed after it would be
    // left out.
    for (int value = static_cast<int>(ClipType::BGM); value < static_cast<int>(ClipType::Length); ++value) {
        const auto type = static_cast<ClipType>(value);
        const std::string address = ClipTypeAddress(type);
        // Declared outside the `try`, so a failed load leaves it null and the type still gets its
        // entry below.
        std::shared_ptr<AudioClip> clip;
        try {
            clip = co_await ResManager::Instance().AsyncLoadAsset<AudioClip>(address, 0);
        } catch (const std::exception& failure) {
            // One missing clip must not hold the whole start-up: it plays as silence.
            MESSAGE_ERROR(
                fmt::format("The sound {} could not be loaded, it stays silent: {}", address, failure.what()));
        }
        // A null clip is entered too: the presence of the key is what lets `PlaySound` tell a
        // failed clip from a type that has none.
        _clips.try_emplace(type, std::move(clip));
    }
    ConfigureMixer();
    CreatePool();
    // Must follow `CreatePool`: without a pool `TakeSource` returns an empty reference, which
    // `StartMusic` would then use.
    StartMusic();
    _isSettingUp = false;
    SetInitialized(true);
}

void GameAudioManager::ConfigureMixer() {
    Mixer& mixer = Service<Mixer>();
    try {
        const MixerLayout layout = LoadConfig<MixerLayout>(MixerAsset);
        // A relaunch, or anyone before, may have made the groups already.
        for (const MixerLayout::Group& group : layout.Groups) {
            // Skips the volume as well, so a group that exists already keeps its parent and its
            // level.
            if (mixer.HasGroup(group.Name)) continue;
            mixer.AddGroup(group.Name, group.Parent.empty() ? Mixer::MasterGroup : std::string_view(group.Parent));
            mixer.SetVolume(group.Name, group.Volume);
        }
        for (const auto& [parameter, group] : layout.Exposed) mixer.Expose(parameter, group);
    } catch (const std::exception& failure) {
        MESSAGE_ERROR(fmt::format("The mixer {} could not be read, the sound plays on the master group: {}", MixerAsset,
                                  failure.what()));
    }
    // A missing group is only logged; the set-up goes on and still sends both volumes.
    const std::vector<std::string> groups = mixer.GroupsUnder(Mixer::MasterGroup);
    for (const char* group : {MusicGroup, SoundGroup}) {
        if (std::ranges::find(groups, group) == groups.end()) {
            MESSAGE_ERROR(fmt::format("The mixer {} has no group {}", MixerAsset, group));
        }
    }
    // Comes after the layout's own group volumes, so the player's settings have the last word.
    mixer.SetFloat(MusicGroup, Settings().MusicVolume);
    mixer.SetFloat(SoundGroup, Settings().SoundVolume);
}

void GameAudioManager::CreatePool() {
    SceneObject& root = SceneObject::Create(RootName);
    root.KeepAcrossScenes();
    _root = root;
    SceneObject& prefab = SceneObject::Create(SourceTemplateName, &root);
    AudioSource& source = prefab.AddComponent<AudioSource>();
    source.Group = SoundGroup;
    // The template itself never plays.
    prefab.SetActive(false);
    _template = source;
    _pool = std::make_unique<ObjPool<AudioSource>>(root.GetTransform(), _template);
}

void GameAudioManager::StartMusic() {
    // Not added to `_tracked`, so `Update` does not take the music back. If the music clip failed
    // to load, `GetClip` gives null here and the source has nothing to play.
    _music = TakeSource(MusicGroup);
    _music->GetObject().SetName(MusicSourceName);
    _music->Clip = GetClip(ClipType::BGM);
    _music->Loop = true;
    _music->Play();
}

Ref<AudioSource> GameAudioManager::TakeSource(const char* group) {
    if (!_pool) return {};
    Ref<AudioSource> source = _pool->Request();
    // Whatever the last holder set goes: a loop left on would never end and never come back.
    source->Stop();
    source->Clip = nullptr;
    source->Volume = 1;
    source->Loop = false;
    source->Mute = false;
    source->PlayOnAwake = false;
    source->Group = group;
    return source;
}

Ref<AudioSource> GameAudioManager::PlaySound(ClipType type) {
    const auto found = _clips.find(type);
    // The map fills before the pool exists, so during set-up even a clip that is already loaded is
    // refused.
    if (found == _clips.end() || !_pool) return {};
    Ref<AudioSource> source = TakeSource(SoundGroup);
    source->GetObject().SetName(std::string(ClipTypeName(type)));
    source->Clip = found->second;
    _tracked.push_back(source);
    source->Play();
    return source;
}

Ref<AudioSource> GameAudioManager::RequestSoundSource() {
    return TakeSource(SoundGroup);
}

void GameAudioManager::RecycleSource(const Ref<AudioSource>& source) {
    if (!source || !_pool) return;
    // Given back early by its holder, a one-shot source must not be given back a second time from under the next.
    std::erase(_tracked, source);
    if (source->IsPlaying()) source->Stop();
    _pool->Recycle(source);
}

std::shared_ptr<AudioClip> GameAudioManager::GetClip(ClipType type) const {
    // Null stands both for a type without an entry and for a clip that failed to load.
    const auto found = _clips.find(type);
    return found == _clips.end() ? nullptr : found->second;
}

void GameAudioManager::Update() {
    // Runs backwards because erasing shifts only the later entries, which have been visited. With
    // three entries and the one at index 1 finished, index 2 moves to 1 and the loop goes on at 0.
    for (std::size_t i = _tracked.size(); i-- > 0;) {
        // A copy, since the erase below removes the vector's own entry while the source is still
        // needed for the recycling.
        const Ref<AudioSource> source = _tracked[i];
        if (source && source->IsPlaying()) continue;
        _tracked.erase(_tracked.begin() + static_cast<std::ptrdiff_t>(i));
        if (!source) continue;
        source->Stop();
        _pool->Recycle(source);
    }
}

void GameAudioManager::UpdateMusicVolume(float volume) {
    Settings().MusicVolume = volume;
    Service<Mixer>().SetFloat(MusicGroup, volume);
}

void GameAudioManager::UpdateSoundVolume(float volume) {
    Settings().SoundVolume = volume;
    Service<Mixer>().SetFloat(SoundGroup, volume);
}

void GameAudioManager::UpdateVibrateIsOff(bool isOff) {
    if (Settings().VibrateIsOff != isOff) Settings().VibrateIsOff = isOff;
}

GameAudioData& GameAudioManager::Settings() const {
    // Before `SetUp` has stored a record, reads and writes go to the data hub's, the same one that
    // `InitialLogic` passes in.
    return _settings ? *_settings : GameDataManager::Instance().AudioData();
}

}  // namespace Code
