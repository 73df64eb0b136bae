/// The loading screen as the scene manager asks for it: the `UILoading` panel, pushed on top of everything and
/// following the scene's load. The UI manager installs it when it starts, unless another screen is installed.
#pragma once

#include <cstdint>

#include "core/Core.h"
#include "core/panels/UILoading.h"
#include "core/scenes/LoadingScreen.h"

namespace Core {

class UILoadingScreen final : public LoadingScreen {
public:
    /// Ahead of the loads that the game asks for meanwhile.
    static constexpr std::uint32_t PushPriority = 101;

    /// Fails when the panel cannot be pushed, or is up already for another load.
    Task<> Show() override;
    void BeginLoading(std::shared_ptr<SceneHandle> handle, const SceneLoaderInfo& info,
                      const std::vector<std::string>& tips, std::function<void(float)> progress,
                      std::function<void()> complete) override;
    void Close() override;

    /// The panel once shown.
    const Ref<UILoading>& Panel() const { return _panel; }

private:
    Ref<UILoading> _panel;
};

}  // namespace Core
