#include "core/panels/UILoadingScreen.h"

#include "core/panels/UIManager.h"
#include "engine/base/Error.h"

namespace Core {

Task<> UILoadingScreen::Show() {
    _panel = co_await UIManager::Instance().AsyncPush<UILoading>(PushPriority);
    if (!_panel) throw Error("the loading screen is up already, for another load");
}

void UILoadingScreen::BeginLoading(std::shared_ptr<SceneHandle> handle, const SceneLoaderInfo& info,
                                   const std::vector<std::string>& tips, std::function<void(float)> progress,
                                   std::function<void()> complete) {
    if (!_panel) throw Error("the loading screen was not shown before its load began");
    // A suspended load whose scene is in counts as loaded: it waits only for the screen to let it go. A failed one
    // never counts as done; the scene manager takes the screen down then.
    SceneLoad load{.Progress = [handle] { return handle->IsSuspended() ? 1.0f : handle->Progress(); },
                   .IsDone = [handle] { return handle->IsSucceeded(); },
                   .Activate = [handle] { handle->UnSuspend(); }};
    _panel->BeginLoading(std::move(load), info, tips, std::move(progress), std::move(complete));
}

void UILoadingScreen::Close() {
    if (_panel) _panel->Abort();
}

}  // namespace Core
