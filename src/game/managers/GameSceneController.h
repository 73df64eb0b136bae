/// Switches between the home scene and the salon: the only part of the game that loads a scene, on the message
/// `ChangeScene`. It also keeps what lives from one scene change to the next: the scene data, by which the salon's
/// parts find each other, and the sound sources that the salon's steps borrow.
///
/// A change to the current scene is refused. An accepted change clears the scene's data and sources before the new
/// scene loads. A load that fails takes the player back to the home screen, so that no change leaves the game
/// between scenes with nothing on screen. Main thread only.
#pragma once

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/events/IEventMessage.h"
#include "core/single/SingleTon.h"
#include "engine/audio/AudioSource.h"
#include "game/Code.h"
#include "game/data/KeyedValues.h"

namespace Code {

class GameSceneController final : public SingleTon<GameSceneController> {
public:
    ~GameSceneController() override;

    /// The scene named by the last accepted change (which may be "Home2Main" while that goes on); absent until the
    /// first, although the start-up has loaded the home scene.
    const std::optional<std::string>& CurrentSceneName() const { return _currentSceneName; }

    /// Adds the key or replaces its value.
    void SetSceneData(const std::string& key, std::any value) { _sceneData.Set(key, std::move(value)); }
    /// Empty when the key is absent.
    std::any GetSceneData(std::string_view key) const { return _sceneData.Get(key); }
    /// The value as a `T`, or `defaultResult` when the key is absent. Throws `std::bad_any_cast` for a value of
    /// another type.
    template <class T>
    T GetSceneData(std::string_view key, T defaultResult) const {
        return _sceneData.Get(key, std::move(defaultResult));
    }

    /// A source of the audio manager's for a sound that the caller plays (a step's loop, say), lent until it is
    /// given back or the next accepted scene change, whichever comes first. Empty while the audio manager sets up.
    Ref<AudioSource> RequestSource();
    /// Gives the source back to the audio manager; nothing for an empty one.
    void RecycleSource(const Ref<AudioSource>& source);

protected:
    /// Listens to scene changes for the rest of the run.
    void InitialLogic() override;

private:
    friend class SingleTon<GameSceneController>;

    GameSceneController() = default;

    void OnChangeScene(const IEventMessage& message);
    void ClearScene();
    /// Loads the scene in place of the others, then runs `loaded`; a refusal or a failure goes to `OnLoadFailed`.
    /// The home scene, when it is in already, counts as loaded at once.
    void Load(const std::string& scene, bool withLoadingScreen, std::function<void()> loaded);
    /// Back to the home screen, or, when the home scene itself failed, back to the scene before the change.
    void OnLoadFailed(int change, const std::string& scene);
    /// The game state and the release of what nothing holds, once the home scene is in.
    static void ReachHome();
    /// `ReachHome`, then the home screen.
    static void EnterHome();

    std::optional<std::string> _currentSceneName;
    /// The current scene's name before the last accepted change.
    std::optional<std::string> _previousSceneName;
    KeyedValues _sceneData;
    /// Lent and not given back, in the order lent.
    std::vector<Ref<AudioSource>> _sources;
    /// Counts the accepted changes, so that the failure of a load that a later change overtook is let be.
    int _change = 0;
};

}  // namespace Code
