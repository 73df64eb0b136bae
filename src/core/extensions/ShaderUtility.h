/// Greys a piece of UI out and back: its graphics draw with the engine's grey material, one shared material for
/// every caller, or with their own again. Locked cells of the guest and level lists use it.
#pragma once

#include <concepts>
#include <memory>
#include <string_view>

#include "core/Core.h"
#include "core/extensions/Receivers.h"
#include "engine/graphics/Material.h"
#include "engine/ui/controls/Button.h"

namespace Core {

template <class T>
concept UIComponent = std::derived_from<T, Component>;
template <class T>
concept UIButton = UIComponent<T> && std::derived_from<T, Button>;

struct ShaderUtility {
    /// Also disables the button while grey, and enables it again after. Every graphic of its subtree changes.
    template <UIButton B>
    static B& Gray(B& self, bool gray) {
        Detail::Live(self).SetEnabled(!gray);
        SetMaskableGraphics(self.GetObject(), gray ? _grayMG : std::string_view());
        return self;
    }

    /// Every graphic of the component's subtree when `full`, else only the one on its own object. Enabled flags
    /// stay as they are, a button's too.
    template <UIComponent C>
    static C& Gray(C& self, bool gray, bool full) {
        const std::string_view shader = gray ? _grayMG : std::string_view();
        if (full) {
            SetMaskableGraphics(Detail::ObjectOf(self), shader);
        } else {
            SetMaskableGraphic(Detail::ObjectOf(self), shader);
        }
        return self;
    }
    /// The whole subtree; a button given with two arguments takes the button form.
    template <UIComponent C>
        requires(!UIButton<C>)
    static C& Gray(C& self, bool gray) {
        return Gray(self, gray, true);
    }

private:
    /// The shader that greys what it draws.
    static constexpr std::string_view _grayMG = "UI/Gray";

    /// One material a shader for as long as the engine runs; null for no name. A shader that cannot be found
    /// throws, and nothing is kept.
    static std::shared_ptr<Material> GetMaterial(std::string_view shaderName);
    /// The graphic on the node itself, if it has one.
    static void SetMaskableGraphic(const SceneObject& node, std::string_view shaderName = {});
    /// The graphics of the node and of its descendants, except those below hidden objects.
    static void SetMaskableGraphics(const SceneObject& node, std::string_view shaderName = {});
};

}  // namespace Core
