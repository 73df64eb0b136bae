/*
 * Queues scene tasks and runs them as coroutines in `_work`, started by `Update` in the order they
 * were queued. `_state` is the gate between them: `Proceed` holds `Update` back until the running
 * task sets `Complete`. `_activateSceneList` changes in the handlers of the engine's notices, not
 * when a task ends, and `IsLoadScene` answers from it. A load behind the loading screen holds the
 * queue until the screen reports its end or the load fails, while one without the screen frees the
 * queue once it has been started. Exceptions caught in a task go through `Fail`.
 */
#include "core/scenes/GameSceneManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/Game.h"
#include "core/Message.h"
#include "core/resources/ResManager.h"
#include "core/scenes/LoadingScreen.h"
#include "core/storage/StorageManager.h"
#include "engine/async/Wait.h"
#include "engine/base/Enum.h"
#include "engine/base/Error.h"
#include "engine/base/Service.h"

namespace Core {

namespace {

// Asks the engine itself, whereas `IsLoadScene` asks the manager's list. A scene loaded before
// `InitialLogic` connected the notices can be found here and still be missing from the list.
bool IsEngineSceneLoaded(const std::string& sceneName) {
    return static_cast<bool>(Service<World>().FindScene(sceneName));
}

void LogLoaded(const std::string& sceneName) {
    MESSAGE_LOG("场景:<color=green>:" + sceneName + "</color>加载完成");
}

}  // namespace

void GameSceneManager::InitialLogic() {
    SingleTon::InitialLogic();
    _state = SceneLoadingState::None;
    _currentLoadSceneName.clear();
    // The pictures and sounds that the configuration names are loaded synchronously through
    // `ResManager`, so it must be able to serve them by now. A throw here leaves the manager
    // without updates and scene notices, since both are hooked up afterwards.
    _config = GameSceneManagerSO::Load(
        [](const std::string& address) { return ResManager::Instance().SyncLoadAsset<Asset>(address); });
    Game::Instance().RegisterUpdate(*this);
    World& world = Service<World>();
    world.SceneLoaded.Connect({this, &GameSceneManager::LoadSceneComplete});
    world.SceneUnloaded.Connect({this, &GameSceneManager::UnloadSceneComplete});
}

// Sets no `FailDelegate`, so with this overload a refusal or a failure shows only in the log and
// in the completion that never comes.
void GameSceneManager::LoadSceneAsync(const std::string& sceneName, LoadSceneMode loadSceneMode, bool isUserUILoading,
                                      bool isAction, std::function<void(float)> progressCallBack,
                                      std::function<void()> loadCompleteCallBack) {
    QueueLoad({.Mode = loadSceneMode,
               .SceneName = sceneName,
               .CompleteDelegate = std::move(loadCompleteCallBack),
               .ProgressDelegate = std::move(progressCallBack),
               .IsLoad = true,
               .IsActionScene = isAction,
               .IsUserUILoading = isUserUILoading});
}

void GameSceneManager::LoadSceneAsync(const std::string& sceneName, bool isUserUILoading,
                                      std::function<void()> loadCompleteCallBack) {
    LoadSceneAsync(sceneName, LoadSceneMode::Single, isUserUILoading, true, nullptr, std::move(loadCompleteCallBack));
}

void GameSceneManager::LoadSceneAsync(const std::string& sceneName, bool isUserUILoading,
                                      std::function<void()> loadCompleteCallBack,
                                      std::function<void(const std::string&)> loadFailCallBack) {
    QueueLoad({.Mode = LoadSceneMode::Single,
               .SceneName = sceneName,
               .CompleteDelegate = std::move(loadCompleteCallBack),
               .FailDelegate = std::move(loadFailCallBack),
               .IsLoad = true,
               .IsActionScene = true,
               .IsUserUILoading = isUserUILoading});
}

// The three `LoadSceneAsync` overloads end here. The name is checked against the scenes listed at
// the time of the call, and a refusal calls `FailDelegate` before the caller's own call returns.
void GameSceneManager::QueueLoad(LoadSceneInfo task) {
    if (task.SceneName.empty()) {
        if (task.FailDelegate) task.FailDelegate("a scene without a name");
        return;
    }
    if (IsLoadScene(task.SceneName)) {
        MESSAGE_ERROR("已加载名为" + task.SceneName + "的场景，无法重复加载");
        if (task.FailDelegate) task.FailDelegate("the scene " + task.SceneName + " is loaded already");
        return;
    }
    _curLoadingTask.push_back(std::move(task));
}

// Both checks must pass: the engine has the scene, and the manager has it listed. When either
// fails, nothing is queued and neither callback is called. `Mode` is filled in but `RunUnload`
// does not read it.
void GameSceneManager::TryUnLoadSceneAsync(const std::string& sceneName, std::function<void(float)> progressCallBack,
                                           std::function<void()> unloadCompleteCallBack) {
    if (sceneName.empty()) return;
    if (!IsEngineSceneLoaded(sceneName)) {
        MESSAGE_LOG("场景" + sceneName + "未加载,无需卸载");
        return;
    }
    if (!IsLoadScene(sceneName)) {
        MESSAGE_ERROR("已激活场景中不存在名为" + sceneName + "的场景，请检查");
        return;
    }
    _curLoadingTask.push_back({.Mode = LoadSceneMode::Single,
                               .SceneName = sceneName,
                               .CompleteDelegate = std::move(unloadCompleteCallBack),
                               .ProgressDelegate = std::move(progressCallBack),
                               .IsLoad = false});
}

void GameSceneManager::TryReLoadSceneAsync(const std::string& sceneName,
                                           std::function<void(float)> loadProgressCallBack,
                                           std::function<void()> loadComponentCallBack,
                                           std::function<void(float)> unloadProgressCallBack,
                                           std::function<void()> unloadCompleteCallBack, bool isAction) {
    if (sceneName.empty()) return;
    if (IsLoadScene(sceneName)) {
        _curLoadingTask.push_back({.Mode = LoadSceneMode::Single,
                                   .SceneName = sceneName,
                                   .CompleteDelegate = std::move(unloadCompleteCallBack),
                                   .ProgressDelegate = std::move(unloadProgressCallBack),
                                   .IsLoad = false,
                                   .IsActionScene = isAction});
    } else {
        MESSAGE_ERROR("已激活场景中不存在名为" + sceneName + "的场景，跳过卸载");
    }
    // Pushed straight into the queue, not through `QueueLoad`: the unload queued above has not run
    // yet, so the scene is still listed and would be refused as loaded already. For a listed scene
    // A the queue grows by "unload A, load A"; for an unlisted one, by the load alone.
    _curLoadingTask.push_back({.Mode = LoadSceneMode::Additive,
                               .SceneName = sceneName,
                               .CompleteDelegate = std::move(loadComponentCallBack),
                               .ProgressDelegate = std::move(loadProgressCallBack),
                               .IsLoad = true,
                               .IsActionScene = isAction,
                               .IsUserUILoading = false});
}

bool GameSceneManager::IsLoadScene(const std::string& sceneName) const {
    return std::find(_activateSceneList.begin(), _activateSceneList.end(), sceneName) != _activateSceneList.end();
}

// `Complete` lasts until the next call, which either starts the next task or, with an empty queue,
// falls back to `None`.
void GameSceneManager::Update() {
    if (_state == SceneLoadingState::Proceed) return;
    if (_curLoadingTask.empty()) {
        _state = SceneLoadingState::None;
        return;
    }
    // Taken out of the queue before it starts, since its callbacks may queue further tasks. The
    // coroutine then owns the task; just one branch of the conditional below runs, so it is moved
    // once.
    LoadSceneInfo task = std::move(_curLoadingTask.front());
    _curLoadingTask.pop_front();
    _work.Run(task.IsLoad ? RunLoad(std::move(task)) : RunUnload(std::move(task)));
}

// Keeps each name in the list once, however often the engine reports it. Scenes without a name are
// not tracked, as the name is the key.
void GameSceneManager::LoadSceneComplete(Scene& scene, LoadSceneMode) {
    if (scene.Name().empty() || IsLoadScene(scene.Name())) return;
    _activateSceneList.push_back(scene.Name());
}

void GameSceneManager::UnloadSceneComplete(Scene& scene) {
    if (scene.Name().empty()) return;
    std::erase(_activateSceneList, scene.Name());
}

// Takes the task by value, so that it lives in the coroutine's frame across the waits.
Task<> GameSceneManager::RunLoad(LoadSceneInfo task) {
    if (const Ref<StorageManager> storage = StorageManager::Instance()) storage->StorageAll();
    _state = SceneLoadingState::Proceed;
    if (!task.IsUserUILoading) {
        try {
            // The callback below can run after this coroutine has ended, so it holds copies of the
            // delegates and the name rather than references to `task`. They are copied, not moved,
            // because the `catch` still needs `FailDelegate`. The handle is held weakly, so its
            // own callback does not keep it alive.
            const std::shared_ptr<SceneHandle> handle =
                ResManager::Instance().AsyncLoadScene(task.SceneName, task.Mode, false, ScenePriority);
            // The queue goes on at once; the completion is reported whenever the scene is in.
            handle->OnCompleted([loading = std::weak_ptr(handle), complete = task.CompleteDelegate,
                                 fail = task.FailDelegate, name = task.SceneName] {
                const std::shared_ptr<SceneHandle> loaded = loading.lock();
                if (loaded && !loaded->IsSucceeded()) {
                    Message::Error(fmt::format("场景{}加载失败: {}", name, loaded->Error()));
                    if (fail) fail(loaded->Error());
                    return;
                }
                if (complete) complete();
                LogLoaded(name);
            });
        } catch (...) {
            // Reached when starting the load throws. A load that fails later is reported by the
            // callback above, by which time the queue may have moved on.
            const std::string reason = Fail(task, std::current_exception());
            if (task.FailDelegate) task.FailDelegate(reason);
        }
        _state = SceneLoadingState::Complete;
        co_return;
    }

    LoadingScreen* screen = FindService<LoadingScreen>();
    // Tells the `catch` whether there is a screen to close: it stays false when none is installed
    // or `Show` fails.
    bool isShown = false;
    // Set once the task has ended either way, so that a late call of the screen's completion does nothing.
    const auto isOver = std::make_shared<bool>(false);
    try {
        if (!screen) throw Error("no loading screen has been installed");
        // The load starts only after the screen is up, so a screen that cannot be shown leaves no
        // suspended load behind.
        co_await screen->Show();
        isShown = true;
        MESSAGE_LOG("先加载Loading界面");
        const std::shared_ptr<SceneHandle> handle =
            ResManager::Instance().AsyncLoadScene(task.SceneName, task.Mode, true, ScenePriority);
        // The reference points into `_config` and may be the shared default entry. It keeps this
        // scene's name while the screen reads it, because no other task runs until this one ends
        // and loads without the screen do not ask for an entry.
        const SceneLoaderInfo& info = _config.GetSceneInfo(task.SceneName);
        MESSAGE_LOG(fmt::format("准备开始加载场景1<color=green>:{0}</color>,加载模式<color=green>{1}</color>",
                                task.SceneName, EnumName(task.Mode)));
        screen->BeginLoading(handle, info, _config.TipsList(), task.ProgressDelegate,
                             [this, isOver, complete = task.CompleteDelegate, name = task.SceneName] {
                                 if (*isOver) return;
                                 *isOver = true;
                                 // Runs while `_state` is still `Proceed`, so a load that the
                                 // caller queues from here waits for a later `Update`.
                                 if (complete) complete();
                                 _state = SceneLoadingState::Complete;
                                 LogLoaded(name);
                             });
        // The screen reports success; a load that fails is noticed here, or the screen would wait for it for good.
        co_await Until([&] { return *isOver || (handle->IsDone() && !handle->IsSucceeded()); });
        // The wait ends in one of two ways. If the screen has completed, `*isOver` is true and the
        // task is done; if the handle is done without success, it is still false and the handle's
        // error goes to the `catch`.
        if (!*isOver) throw Error("{}", handle->Error());
    } catch (...) {
        *isOver = true;
        // Comes before the caller is told, so `FailDelegate` already finds `_state` at `Complete`.
        const std::string reason = Fail(task, std::current_exception());
        if (isShown) Guarded([screen] { screen->Close(); });
        if (task.FailDelegate) task.FailDelegate(reason);
    }
}

Task<> GameSceneManager::RunUnload(LoadSceneInfo task) {
    _state = SceneLoadingState::Proceed;
    try {
        // Checked again because the scene may have gone while the task waited in the queue. The
        // task then ends without calling either delegate.
        if (!IsEngineSceneLoaded(task.SceneName)) {
            _state = SceneLoadingState::Complete;
            co_return;
        }
        MESSAGE_LOG("准备开始卸载场景<color=green>:" + task.SceneName + "</color>");
        if (const std::shared_ptr<PackageOperation> unloading =
                ResManager::Instance().UnloadSceneAsync(task.SceneName)) {
            co_await unloading->Wait();
            if (!unloading->IsSucceeded()) throw Error("{}", unloading->Error());
        } else if (const Ref<Scene> scene = Service<World>().FindScene(task.SceneName)) {
            // Loaded by other means than the package: the engine unloads it itself.
            Service<World>().UnloadScene(*scene);
        }
        // An unload reports no steps in between: its progress is a single 1 at the end, just
        // before the completion.
        if (task.ProgressDelegate) task.ProgressDelegate(1);
        MESSAGE_LOG("场景:<color=green>" + task.SceneName + "</color>卸载完成");
        if (task.CompleteDelegate) task.CompleteDelegate();
    } catch (...) {
        // The reason is dropped, as the unloads queued above carry no `FailDelegate`.
        Fail(task, std::current_exception());
    }
    _state = SceneLoadingState::Complete;
}

// Rethrows the stored exception to get at its text; one not derived from `std::exception` gives
// "unknown failure". A load of A that fails with "x" logs "场景A加载失败: x". Setting `Complete` is what
// lets `Update` take the next task.
std::string GameSceneManager::Fail(const LoadSceneInfo& task, const std::exception_ptr& failure) {
    std::string reason = "unknown failure";
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& caught) {
        reason = caught.what();
    } catch (...) {
    }
    Message::Error(fmt::format("场景{}{}失败: {}", task.SceneName, task.IsLoad ? "加载" : "卸载", reason));
    _state = SceneLoadingState::Complete;
    return reason;
}

}  // namespace Core
