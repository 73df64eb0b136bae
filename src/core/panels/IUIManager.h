/// What callers ask of the panel stack: push a panel class on top, pop the top, find a shown panel.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <utility>

#include "core/ClassId.h"
#include "core/Core.h"
#include "core/panels/BaseUIPanel.h"
#include "core/panels/UIPanelAnimMode.h"
#include "engine/async/Ease.h"
#include "engine/async/Task.h"
#include "engine/scene/SceneObject.h"

namespace Core {

class IUIManager {
public:
    /// One push: the panel class and how it shows.
    struct PushRequest {
        ClassId Key;
        /// Without namespace: the name the panel's object takes.
        std::string ClassName;
        /// The panel class's component on the root of its template, or null.
        BaseUIPanel* (*FindPanel)(const SceneObject& root) = nullptr;
        /// The panel's own show animation, or the one below.
        bool IsDefault = true;
        UIPanelAnimShowMode ShowMode = UIPanelAnimShowMode::Default;
        float ShowDuration = 0.3f;
        Ease Easy = Ease::Linear;
        std::uint32_t Priority = 0;
    };

    virtual ~IUIManager() = default;

    /// Shows the panel of class `T` on top with its own show animation, making it from its template the first time.
    /// Completes, possibly while the animation still runs, with the panel; with an empty handle, after a warning,
    /// when a `T` is shown or being made already.
    template <std::derived_from<BaseUIPanel> T>
    Task<Ref<T>> AsyncPush(std::uint32_t priority = 0) {
        PushRequest request = RequestFor<T>();
        request.Priority = priority;
        co_return (co_await Push(std::move(request))).template As<T>();
    }

    /// The same with the given show animation.
    template <std::derived_from<BaseUIPanel> T>
    Task<Ref<T>> AsyncPush(UIPanelAnimShowMode showMode, float showDuration = 0.3f, Ease easy = Ease::Linear,
                           std::uint32_t priority = 0) {
        PushRequest request = RequestFor<T>();
        request.IsDefault = false;
        request.ShowMode = showMode;
        request.ShowDuration = showDuration;
        request.Easy = easy;
        request.Priority = priority;
        co_return (co_await Push(std::move(request))).template As<T>();
    }

    /// The same for a panel class that the caller knows only by its registered type, as a module knows a panel of a
    /// module above it. The panel is the first `BaseUIPanel` on the root of its template.
    Task<Ref<BaseUIPanel>> AsyncPush(const TypeInfo& type, std::uint32_t priority = 0) {
        PushRequest request{
            .Key = ClassId(type),
            .ClassName = std::string(type.ShortName()),
            .FindPanel = [](const SceneObject& root) -> BaseUIPanel* { return root.TryGet<BaseUIPanel>(); },
            .Priority = priority};
        co_return co_await Push(std::move(request));
    }

    /// Hides the top panel with its own hide animation; nothing when none is shown.
    virtual void Pop() = 0;
    virtual void Pop(UIPanelAnimHideMode hideMode, float hideDuration = 0.3f, Ease easy = Ease::Linear) = 0;

    /// True, with the panel, when a panel of exactly class `T` is shown anywhere in the stack.
    template <std::derived_from<BaseUIPanel> T>
    bool TryGetActivatePanel(Ref<T>& panel) const {
        panel = FindShown(ClassId::Of<T>()).template As<T>();
        return static_cast<bool>(panel);
    }

protected:
    virtual Task<Ref<BaseUIPanel>> Push(PushRequest request) = 0;
    virtual Ref<BaseUIPanel> FindShown(ClassId key) const = 0;

    template <std::derived_from<BaseUIPanel> T>
    static PushRequest RequestFor() {
        return {.Key = ClassId::Of<T>(),
                .ClassName = ShortTypeName(typeid(T)),
                .FindPanel = [](const SceneObject& root) -> BaseUIPanel* { return root.TryGet<T>(); }};
    }
};

}  // namespace Core
