#include "engine/graphics/Material.h"

#include "engine/base/Error.h"

namespace Engine {

Material::Material(std::shared_ptr<Shader> shader) : _shader(std::move(shader)) {
    if (!_shader) throw Error("a material needs a shader");
}

std::shared_ptr<Material> Material::Create(std::string_view shaderName) {
    auto material = std::make_shared<Material>(Shader::Find(shaderName));
    material->SetName(std::string(shaderName));
    return material;
}

std::shared_ptr<Material> Material::Clone() const {
    auto copy = std::make_shared<Material>(_shader);
    copy->SetName(Name());
    copy->_parameters = _parameters;
    return copy;
}

void Material::SetShader(std::shared_ptr<Shader> shader) {
    if (!shader) throw Error("a material needs a shader");
    _shader = std::move(shader);
}

void Material::Set(std::string_view name, ParameterValue value) {
    for (Parameter& parameter : _parameters) {
        if (parameter.Name == name) {
            parameter.Value = std::move(value);
            return;
        }
    }
    _parameters.push_back({std::string(name), std::move(value)});
}

const Material::ParameterValue* Material::Find(std::string_view name) const {
    for (const Parameter& parameter : _parameters) {
        if (parameter.Name == name) return &parameter.Value;
    }
    return nullptr;
}

float Material::GetFloat(std::string_view name) const {
    const ParameterValue* value = Find(name);
    const float* number = value ? std::get_if<float>(value) : nullptr;
    return number ? *number : 0;
}

Vec4 Material::GetVector(std::string_view name) const {
    const ParameterValue* value = Find(name);
    const Vec4* vector = value ? std::get_if<Vec4>(value) : nullptr;
    return vector ? *vector : Vec4(0);
}

Color Material::GetColor(std::string_view name) const {
    const ParameterValue* value = Find(name);
    const Vec4* vector = value ? std::get_if<Vec4>(value) : nullptr;
    return vector ? Color{vector->x, vector->y, vector->z, vector->w} : Color::Clear();
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
    const ParameterValue* value = Find(name);
    const auto* texture = value ? std::get_if<std::shared_ptr<Texture>>(value) : nullptr;
    return texture ? *texture : nullptr;
}

void Material::SetTextureScale(std::string_view name, Vec2 scale) {
    const Vec2 offset = GetTextureOffset(name);
    SetVector(std::string(name) + "_ST", Vec4(scale, offset));
}

void Material::SetTextureOffset(std::string_view name, Vec2 offset) {
    const Vec2 scale = GetTextureScale(name);
    SetVector(std::string(name) + "_ST", Vec4(scale, offset));
}

Vec2 Material::GetTextureScale(std::string_view name) const {
    const std::string key = std::string(name) + "_ST";
    return HasParameter(key) ? Vec2(GetVector(key)) : Vec2(1);
}

Vec2 Material::GetTextureOffset(std::string_view name) const {
    const Vec4 st = GetVector(std::string(name) + "_ST");
    return {st.z, st.w};
}

}  // namespace Engine
