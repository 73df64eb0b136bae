/*
 * Answers scene messages: the handler checks the name, records it, counts the change, clears what
 * belonged to the old scene and starts a load with a callback for the arrival. Messages sent from
 * here come back through the same handler, which is how "Home2Main" goes on to the main scene and
 * how a failed main scene can fall back to home.
 */
#include "game/managers/GameSceneController.h"

#include <utility>

#include "core/Game.h"
#include "core/Message.h"
#include "core/events/EventManager.h"
#include "core/panels/UIManager.h"
#include "core/resources/ResManager.h"
#include "core/scenes/GameSceneManager.h"
#include "game/config/ConstantPool.h"
#include "game/config/UserEventDefine.h"
#include "game/data/GameDataManager.h"
#include "game/managers/GameAudioManager.h"
#include "game/managers/GameManager.h"
#include "game/managers/HomeScreen.h"

namespace Code {

GameSceneController::~GameSceneController() {
    // `Find` may give null, in which case there is no event manager left to unsubscribe from.
    if (EventManager* events = EventManager::Find()) {
        events->RemoveListener<UserEventDefine::ChangeScene>({this, &GameSceneController::OnChangeScene});
    }
}

void GameSceneController::InitialLogic() {
    EventManager::Instance().AddListener<UserEventDefine::ChangeScene>({this, &GameSceneController::OnChangeScene});
    SingleTon::InitialLogic();
}

void GameSceneController::OnChangeScene(const IEventMessage& message) {
    const auto& change = dynamic_cast<const UserEventDefine::ChangeScene&>(message);
    const std::string& scene = change.sceneName;
    // An absent name equals no string, so the first change passes even when it asks for the home
    // scene that is already in.
    if (scene == _currentSceneName) {
        MESSAGE_ERROR("场景" + scene + "已加载,无法重复加载");
        return;
    }
    const bool isHome = scene == ConstantPool::HomeScene;
    const bool isMain = scene == ConstantPool::MainScene;
    const bool isHome2Main = scene == ConstantPool::Home2MainScene;
    if (!isHome && !isMain && !isHome2Main) {
        // No such scene: nothing is cleared and the current scene stays.
        MESSAGE_ERROR("场景" + scene + "不存在,无法加载");
        return;
    }

    // Recorded before the load ends, so a repeated request for the same scene is refused while it
    // is still loading.
    _previousSceneName = std::exchange(_currentSceneName, scene);
    ++_change;
    ClearScene();
    const int guest = change.characterID;
    if (isHome) {
        Load(ConstantPool::HomeScene, false, [] { EnterHome(); });
    } else if (isMain) {
        // Stored before the load begins, so the guest is known by the time the main scene is in.
        GameDataManager::Instance().GlobalData().SetData(ConstantPool::CurGuestId, guest);
        Load(ConstantPool::MainScene, true, [guest] {
            GameManager::Instance().GameState = E_GameState::Playing;
            ResManager::Instance().Release();
            UserEventDefine::EnterGameScene::SendEventMessage(guest);
        });
    } else {
        // Loads the home scene while the current name stays "Home2Main". The message sent at the
        // end therefore names a different scene and is accepted as a second change, with the same
        // guest.
        Load(ConstantPool::HomeScene, false, [guest] {
            ReachHome();
            UIManager::Instance().PopAll();
            UserEventDefine::ChangeScene::SendEventMessage(ConstantPool::MainScene, guest);
        });
    }
}

Ref<AudioSource> GameSceneController::RequestSource() {
    Ref<AudioSource> source = GameAudioManager::Instance().RequestSoundSource();
    if (source) _sources.push_back(source);
    return source;
}

void GameSceneController::RecycleSource(const Ref<AudioSource>& source) {
    GameAudioManager::Instance().RecycleSource(source);
    std::erase(_sources, source);
}

void GameSceneController::ClearScene() {
    _sceneData.Clear();
    // The list is emptied first, so the loop runs over its own copy whatever happens to `_sources`
    // meanwhile.
    const std::vector<Ref<AudioSource>> lent = std::exchange(_sources, {});
    for (const Ref<AudioSource>& source : lent) GameAudioManager::Instance().RecycleSource(source);
}

void GameSceneController::Load(const std::string& scene, bool withLoadingScreen, std::function<void()> loaded) {
    GameSceneManager& scenes = GameSceneManager::Instance();
    if (scene == ConstantPool::HomeScene && scenes.IsLoadScene(scene)) {
        // Runs within this call, so the home screen or the onward change starts before `Load`
        // returns.
        loaded();
        return;
    }
    // Copied now, since `_change` may have moved on by the time the load fails.
    const int accepted = _change;
    scenes.LoadSceneAsync(scene, withLoadingScreen, std::move(loaded),
                          [this, accepted, scene](const std::string&) { OnLoadFailed(accepted, scene); });
}

void GameSceneController::OnLoadFailed(int change, const std::string& scene) {
    // If the main scene was change 3 and home became change 4 meanwhile, the late failure of 3
    // stops here and leaves the newer change alone.
    if (change != _change) return;
    if (scene == ConstantPool::HomeScene) {
        // Nowhere to go back to: the scene before stays, and a new change to the home scene may try again.
        MESSAGE_ERROR("场景" + scene + "加载失败,留在当前场景");
        _currentSceneName = _previousSceneName;
        return;
    }
    MESSAGE_ERROR("场景" + scene + "加载失败,返回主页");
    if (GameSceneManager::Instance().IsLoadScene(ConstantPool::HomeScene)) {
        // Set by hand, because this way home sends no message and so does not pass through
        // `OnChangeScene`.
        _currentSceneName = ConstantPool::HomeScene;
        UIManager::Instance().PopAll();
        EnterHome();
    } else {
        // The exchange in `OnChangeScene` then records an absent previous name. Should the home
        // scene fail too, that absent name is restored, and the main scene can be asked for again
        // without being refused as current.
        _currentSceneName.reset();
        UserEventDefine::ChangeScene::SendEventMessage(ConstantPool::HomeScene, 0);
    }
}

void GameSceneController::ReachHome() {
    GameManager::Instance().GameState = E_GameState::Home;
    ResManager::Instance().Release();
}

void GameSceneController::EnterHome() {
    ReachHome();
    // The screen is a coroutine run on the game's behaviour; this function does not wait for it to
    // finish.
    Game::Instance().Behaviour()->Run(HomeScreen::Show());
}

}  // namespace Code
