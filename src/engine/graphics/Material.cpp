/*
 * Keeps a shader together with a list of named values. The typed setters store through `Set`, and
 * the typed getters read through `Find`, turning a missing name or a value of another kind into a
 * default. A texture's scale and offset share one vector, so changing either reads the other
 * first. The asset format works in two stages: the content is parsed and its shader entry checked,
 * then a finisher builds the material and fetches its textures through the loader it is given.
 */
#include "engine/graphics/Material.h"

#include "engine/base/Error.h"
#include "engine/base/Json.h"

namespace Engine {

Material::Material(std::shared_ptr<Shader> shader) : _shader(std::move(shader)) {
    if (!_shader) throw Error("a material needs a shader");
}

std::shared_ptr<Material> Material::Create(std::string_view shaderName) {
    auto material = std::make_shared<Material>(Shader::Find(shaderName));
    material->SetName(std::string(shaderName));
    return material;
}

// The list of values is copied, so a later `Set` on either material leaves the other alone. The
// shader and the textures are held by shared pointers and stay common to both.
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

// Replaces the value in place, whatever kind it held before, so a name occurs once in the list. A
// new name is appended, which may move the list in memory: a pointer from `Find` must not be kept
// across a call.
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
    // Colours have no kind of their own in the variant. They are stored as vectors, so `GetVector`
    // and `GetColor` read the same entry.
    return vector ? Color{vector->x, vector->y, vector->z, vector->w} : Color::Clear();
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
    const ParameterValue* value = Find(name);
    const auto* texture = value ? std::get_if<std::shared_ptr<Texture>>(value) : nullptr;
    return texture ? *texture : nullptr;
}

void Material::SetTextureScale(std::string_view name, Vec2 scale) {
    // The other half must be read before the vector is replaced. On a new material,
    // `SetTextureOffset` with (0.5, 0) reads the default scale and stores (1, 1, 0.5, 0).
    const Vec2 offset = GetTextureOffset(name);
    SetVector(std::string(name) + "_ST", Vec4(scale, offset));
}

void Material::SetTextureOffset(std::string_view name, Vec2 offset) {
    const Vec2 scale = GetTextureScale(name);
    SetVector(std::string(name) + "_ST", Vec4(scale, offset));
}

Vec2 Material::GetTextureScale(std::string_view name) const {
    const std::string key = std::string(name) + "_ST";
    // An unset vector reads as zeros, which as a scale would squeeze the texture to a single
    // point, hence the test for presence. The offset needs none, since zero is its right default.
    return HasParameter(key) ? Vec2(GetVector(key)) : Vec2(1);
}

Vec2 Material::GetTextureOffset(std::string_view name) const {
    const Vec4 st = GetVector(std::string(name) + "_ST");
    return {st.z, st.w};
}

void AddMaterialFormat() {
    AssetFormats::Add(".material", [](BytesView content) -> AssetFormats::Finisher {
        // The finisher captures this pointer, so the parsed document lives on after this stage
        // returns.
        auto json = std::make_shared<Json>(Json::parse(content));
        if (!json->is_object() || !(*json)["shader"].is_string()) {
            throw Error("a material is an object that names its \"shader\"");
        }
        return [json](const AssetLoader& load) -> std::shared_ptr<Asset> {
            auto material = Material::Create((*json)["shader"].get<std::string>());
            // The conditional yields a value of its own, which the const reference keeps alive for
            // the whole loop.
            const Json& parameters = json->contains("parameters") ? (*json)["parameters"] : Json::object();
            for (auto it = parameters.begin(); it != parameters.end(); ++it) {
                const Json& value = *it;
                if (value.is_number()) {
                    material->SetFloat(it.key(), value.get<float>());
                } else if (value.is_array() && !value.empty() && value.size() <= 4) {
                    // Components that the list leaves out stay 0: [2, 3] becomes (2, 3, 0, 0).
                    Vec4 vector(0);
                    for (std::size_t i = 0; i < value.size(); ++i) vector[static_cast<int>(i)] = value[i].get<float>();
                    material->SetVector(it.key(), vector);
                } else if (value.is_string() && value.get_ref<const std::string&>().starts_with('#')) {
                    // The leading '#' decides between a colour and a texture, so a texture whose
                    // address begins with that sign cannot be named here.
                    const std::optional<Color> color = Color::FromHex(value.get_ref<const std::string&>());
                    if (!color) throw Error("material parameter \"{}\" is no colour: {}", it.key(), value.dump());
                    material->SetColor(it.key(), *color);
                } else if (value.is_string()) {
                    // The cast gives null for an asset of another kind, which the next line
                    // reports together with the parameter's name.
                    auto texture = std::dynamic_pointer_cast<Texture>(load(value.get<std::string>()));
                    if (!texture) throw Error("material parameter \"{}\" names no texture: {}", it.key(), value.dump());
                    material->SetTexture(it.key(), std::move(texture));
                } else {
                    // Reached by booleans, nulls, objects, empty lists and lists of more than
                    // four.
                    throw Error("material parameter \"{}\" has no value that a shader takes: {}", it.key(),
                                value.dump());
                }
            }
            return material;
        };
    });
}

}  // namespace Engine
