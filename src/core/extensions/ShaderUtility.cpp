/*
 * Materials are cached by shader name in an engine service, so graphics given the same shader
 * share one Material. An empty name yields a null material, which is how greying is undone.
 */
#include "core/extensions/ShaderUtility.h"

#include <map>
#include <string>

#include "engine/base/Service.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"

namespace Core {

namespace {

/// A service, so that the materials go with the engine and its graphics context.
struct SharedMaterials {
    // std::less<> lets find take a string_view without building a std::string.
    std::map<std::string, std::shared_ptr<Material>, std::less<>> ByShader;
};

}  // namespace

std::shared_ptr<Material> ShaderUtility::GetMaterial(std::string_view shaderName) {
    if (shaderName.empty()) return nullptr;
    auto& materials = Service<SharedMaterials>().ByShader;
    if (const auto found = materials.find(shaderName); found != materials.end()) return found->second;
    // If Create throws, the map is untouched and the next call tries again.
    std::shared_ptr<Material> material = Material::Create(shaderName);
    materials.emplace(std::string(shaderName), material);
    return material;
}

void ShaderUtility::SetMaskableGraphic(const SceneObject& node, std::string_view shaderName) {
    Graphic* graphic = Detail::Live(node).TryGet<Graphic>();
    if (graphic) graphic->SetMaterial(GetMaterial(shaderName));
}

void ShaderUtility::SetMaskableGraphics(const SceneObject& node, std::string_view shaderName) {
    const std::vector<Ref<Graphic>> graphics = Detail::Live(node).GetComponentsInChildren<Graphic>(Search::ActiveOnly);
    if (graphics.empty()) return;
    // Looked up once for the whole subtree, and only after a graphic was found, so an empty
    // subtree creates no material.
    const std::shared_ptr<Material> material = GetMaterial(shaderName);
    for (const Ref<Graphic>& graphic : graphics) graphic->SetMaterial(material);
}

}  // namespace Core
