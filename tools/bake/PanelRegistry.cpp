#include "bake/PanelRegistry.h"

#include <algorithm>

#include "engine/base/Error.h"
#include "engine/base/TypeInfo.h"

namespace Bake {

namespace {

/// The value of the field "layer" of the first of the type's own attributes that has one.
std::optional<Engine::Json> OwnLayer(const Engine::TypeInfo& type) {
    for (const auto& attribute : type.Attributes) {
        const Engine::Attribute& record = *attribute;
        auto* object = const_cast<void*>(dynamic_cast<const void*>(&record));
        for (const Engine::TypeInfo* info = Engine::Types::Find(typeid(record)); info; info = info->Base) {
            const auto field =
                std::ranges::find_if(info->Fields, [](const Engine::FieldInfo& f) { return f.Name == "layer"; });
            if (field != info->Fields.end() && field->Write) return field->Write(object);
            if (!info->ToBase) break;
            object = info->ToBase(object);
        }
    }
    return std::nullopt;
}

}  // namespace

Engine::Json MakePanelRegistry(std::string_view baseTypeName,
                               const std::map<std::string, std::vector<std::string>>& templatesByRoot) {
    Engine::Json panels = Engine::Json::array();
    const Engine::TypeInfo* base = Engine::Types::Find(baseTypeName);
    if (base) {
        for (const Engine::TypeInfo* type : Engine::Types::All()) {
            if (type == base || !type->DerivesFrom(*base)) continue;
            const std::optional<Engine::Json> layer = OwnLayer(*type);
            if (!layer) continue;
            const auto found = templatesByRoot.find(type->Name);
            if (found == templatesByRoot.end() || found->second.empty()) {
                throw Engine::Error("the panel {} has no template: no template's root holds one", type->Name);
            }
            std::string path = found->second.front();
            if (found->second.size() > 1) {
                const auto named = std::ranges::find(found->second, std::string(type->ShortName()));
                if (named == found->second.end()) {
                    std::string all;
                    for (const std::string& address : found->second) all += (all.empty() ? "" : ", ") + address;
                    throw Engine::Error("the panel {} is on the roots of several templates ({}), and none is named {}",
                                        type->Name, all, type->ShortName());
                }
                path = *named;
            }
            panels.push_back({{"AssemblyName", type->Name},
                              {"Path", path},
                              {"UILayer", layer->is_string() ? layer->get<std::string>() : layer->dump()}});
        }
    }
    return {{"AllPanelInfo", std::move(panels)}};
}

}  // namespace Bake
