/// Plays the game's sound: one looping music and the short effects named by `ClipType`, through the mixer's groups
/// "BGM" and "Sound", whose volumes are the player's settings in decibels.
///
/// Setting up loads every clip, one after another, then the mixer, the pool of sources and the music, and only
/// then reports the manager set up; the start-up waits for that. A clip that cannot be loaded is logged with its
/// address and plays as silence, and a mixer that cannot be read is logged and leaves the sound on the master
/// group: neither holds the start-up. Sources live under the persistent object "GameAudioManager" and are never
/// destroyed. A source handed out by `PlaySound` comes back by itself once it has stopped; one handed out by
/// `RequestSoundSource` is the caller's until `RecycleSource`. Main thread only.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "core/IUpdate.h"
#include "core/pool/ObjPool.h"
#include "core/single/SingleTon.h"
#include "engine/async/Scope.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "game/Code.h"
#include "game/config/ClipType.h"

namespace Code {

class GameAudioData;

class GameAudioManager final : public SingleTon<GameAudioManager>, public IUpdate {
public:
    /// The engine-side resource that describes the mixer.
    static constexpr const char* MixerAsset = "AudioMixer";
    /// The groups under the master, and the exposed parameters of their volumes, of the same names.
    static constexpr const char* MusicGroup = "BGM";
    static constexpr const char* SoundGroup = "Sound";
    static constexpr const char* RootName = "GameAudioManager";
    static constexpr const char* SourceTemplateName = "AudioSourcePrefab";
    static constexpr const char* MusicSourceName = "BGM";

    /// Sets up over these settings rather than the data hub's (which `Init` uses). Nothing once set up or setting
    /// up. The record must outlive the manager.
    void SetUp(GameAudioData& settings);

    /// Plays the clip once on a source of the pool, named after the type, and takes the source back when it has
    /// stopped. Empty while setting up and for a type without an entry; a clip that could not be loaded gets a
    /// source that plays nothing.
    Ref<AudioSource> PlaySound(ClipType type);
    /// A source with the sound settings and no clip, for the caller to play and to give back with
    /// `RecycleSource`. Empty while setting up.
    Ref<AudioSource> RequestSoundSource();
    /// Stops the source and returns it to the pool; nothing for an empty one.
    void RecycleSource(const Ref<AudioSource>& source);
    /// The loaded clip, or null.
    std::shared_ptr<AudioClip> GetClip(ClipType type) const;

    /// Stores the volume (dB) in the settings and applies it to the mixer's music or sound group.
    void UpdateMusicVolume(float volume);
    void UpdateSoundVolume(float volume);
    /// Stores the flag in the settings when it differs.
    void UpdateVibrateIsOff(bool isOff);

    /// Takes back the one-shot sources that have stopped, newest first.
    void Update() override;

    /// The music's source; empty while setting up.
    const Ref<AudioSource>& MusicSource() const { return _music; }
    /// Where the sources live; empty before setting up.
    const Ref<SceneObject>& Root() const { return _root; }
    /// The one-shot sources that are still playing.
    std::size_t CountTracked() const { return _tracked.size(); }
    /// The sources waiting in the pool; 0 while setting up.
    std::size_t CountIdle() const { return _pool ? _pool->CountIdle() : 0; }

protected:
    /// Sets up over the data hub's audio record, which is made before this manager starts.
    void InitialLogic() override;

private:
    friend class SingleTon<GameAudioManager>;

    GameAudioManager() = default;

    Task<> SetUpInOrder();
    /// Adds the groups and parameters that the mixer asset describes and the mixer does not have yet.
    void ConfigureMixer();
    void CreatePool();
    void StartMusic();
    /// A source of the pool with the settings of its group; empty before the pool exists.
    Ref<AudioSource> TakeSource(const char* group);
    GameAudioData& Settings() const;

    GameAudioData* _settings = nullptr;
    bool _isSettingUp = false;
    std::map<ClipType, std::shared_ptr<AudioClip>> _clips;
    Ref<SceneObject> _root;
    Ref<AudioSource> _template;
    /// A pool cannot move, hence the pointer.
    std::unique_ptr<ObjPool<AudioSource>> _pool;
    Ref<AudioSource> _music;
    std::vector<Ref<AudioSource>> _tracked;
    Scope _setUp;
};

}  // namespace Code
