/// The panel registry that the UI manager reads at start ("UIPanelConfig"): the template and layer of each panel.
///
///     {"AllPanelInfo": [{"AssemblyName": "Code.UIHome", "Path": "UIHome", "UILayer": "Low"}]}
///
/// A panel is a registered type that derives from the panel base and declares its layer itself (a
/// `UIPanelLayerAttribute` of its own type, not inherited from a base). Its template is the one whose root holds
/// it; where several do (a template that includes another), the one named as the type is.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Json.h"

namespace Bake {

/// `templatesByRoot`: the full name of a component type → the addresses of the templates whose root holds one.
/// With the base type unknown, or no panels, the list is empty. Throws for a panel that has no template, or
/// several of which none is named as the type.
Engine::Json MakePanelRegistry(std::string_view baseTypeName,
                               const std::map<std::string, std::vector<std::string>>& templatesByRoot);

}  // namespace Bake
