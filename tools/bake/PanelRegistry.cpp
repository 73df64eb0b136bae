/*
 * Builds the list of panels by matching registered types against the templates whose roots hold
 * them. The type registry decides what a panel is, and `templatesByRoot` supplies its address. A
 * panel without a clear template stops the whole call with an error, so a returned list has a path
 * for each panel in it.
 */
#include "bake/PanelRegistry.h"

#include <algorithm>

#include "core/panels/UIPanelAttributes.h"
#include "engine/base/Enum.h"
#include "engine/base/Error.h"
#include "engine/base/TypeInfo.h"

namespace Bake {

Engine::Json MakePanelRegistry(std::string_view baseTypeName,
                               const std::map<std::string, std::vector<std::string>>& templatesByRoot) {
    Engine::Json panels = Engine::Json::array();
    const Engine::TypeInfo* base = Engine::Types::Find(baseTypeName);
    if (base) {
        for (const Engine::TypeInfo* type : Engine::Types::All()) {
            // The base itself is no panel, even if it declares a layer.
            if (type == base || !type->DerivesFrom(*base)) continue;
            const auto* layer = Core::OwnAttribute<Core::UIPanelLayerAttribute>(*type);
            // A derived type without a layer of its own is passed over silently, so it needs no
            // template.
            if (!layer) continue;
            const auto found = templatesByRoot.find(type->Name);
            if (found == templatesByRoot.end() || found->second.empty()) {
                throw Engine::Error("the panel {} has no template: no template's root holds one", type->Name);
            }
            // A sole template is taken whatever its name; the name counts only when there are
            // several.
            std::string path = found->second.front();
            if (found->second.size() > 1) {
                // For a type with the short name UIHome, found on the roots of "UILobby" and
                // "UIHome", this picks "UIHome", whatever their order.
                const auto named = std::ranges::find(found->second, std::string(type->ShortName()));
                if (named == found->second.end()) {
                    std::string all;
                    for (const std::string& address : found->second) all += (all.empty() ? "" : ", ") + address;
                    throw Engine::Error("the panel {} is on the roots of several templates ({}), and none is named {}",
                                        type->Name, all, type->ShortName());
                }
                path = *named;
            }
            // Entries follow the order in which Types::All() gives the types; nothing is sorted
            // here.
            panels.push_back({{"AssemblyName", type->Name},
                              {"Path", path},
                              {"UILayer", std::string(Engine::EnumName(layer->Layer))}});
        }
    }
    return {{"AllPanelInfo", std::move(panels)}};
}

}  // namespace Bake
