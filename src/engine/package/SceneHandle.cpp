/*
 * Turns a loaded template into a scene of the world. TryActivate runs when the template's load
 * ends and again on UnSuspend, and acts once both the load and the suspension allow it, so their
 * order does not matter. UnloadAsync takes the scene out and lets the template go.
 */
#include "engine/package/SceneHandle.h"

#include "engine/base/Error.h"
#include "engine/base/Service.h"
#include "engine/scene/Template.h"

namespace Engine {

SceneHandle::SceneHandle(std::string sceneName, LoadSceneMode mode, bool suspendLoad,
                         std::shared_ptr<AssetHandle> content)
    : _sceneName(std::move(sceneName)), _mode(mode), _isSuspended(suspendLoad), _content(std::move(content)) {}

std::shared_ptr<SceneHandle> SceneHandle::Start(std::string sceneName, LoadSceneMode mode, bool suspendLoad,
                                                std::shared_ptr<AssetHandle> content) {
    std::shared_ptr<SceneHandle> handle(new SceneHandle(std::move(sceneName), mode, suspendLoad, content));
    // The handle owns the content, so the content's callback holds the handle only weakly; a
    // shared pointer would tie the two in a cycle.
    content->OnCompleted([weak = std::weak_ptr(handle)] {
        if (const auto kept = weak.lock()) kept->TryActivate();
    });
    return handle;
}

bool SceneHandle::IsSuspended() const {
    return !IsDone() && _isSuspended && _content->IsDone();
}

void SceneHandle::UnSuspend() {
    _isSuspended = false;
    TryActivate();
}

float SceneHandle::Progress() const {
    // The last tenth stands for making the scene: a half-loaded template shows 0.45, and 1 appears
    // only when the handle is done, even by failure.
    return IsDone() ? 1.0f : 0.9f * _content->Progress();
}

void SceneHandle::TryActivate() {
    if (IsDone() || !_content->IsDone()) return;
    // A load that failed says so at once, suspended or not, so that whoever waits for it need not let it go first.
    if (!_content->IsSucceeded()) {
        Fail(_content->Error());
        return;
    }
    if (_isSuspended) return;
    const auto content = _content->Get<Template>();
    if (!content) {
        Fail(fmt::format("\"{}\" is no scene", _sceneName));
        return;
    }
    try {
        _scene = Service<World>().LoadScene(_sceneName, *content, _mode);
    } catch (const std::exception& failure) {
        Fail(fmt::format("the scene \"{}\" cannot be loaded: {}", _sceneName, failure.what()));
        return;
    }
    Succeed();
}

std::shared_ptr<PackageOperation> SceneHandle::UnloadAsync() {
    auto unload = std::make_shared<PackageStep>();
    // Once the scene is gone this is null, so a second unload fails and does not release the
    // content twice.
    if (Scene* scene = _scene.Get()) {
        Service<World>().UnloadScene(*scene);
        _content->Release();
        unload->Succeed();
    } else {
        unload->Fail(fmt::format("the scene \"{}\" is not loaded", _sceneName));
    }
    return unload;
}

}  // namespace Engine
