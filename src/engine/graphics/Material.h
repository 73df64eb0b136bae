/// A shader with the values of its parameters, set by name. Renderers share materials; one that needs values of its
/// own asks its renderer for `MaterialInstance`.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/Asset.h"
#include "engine/base/Math.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/Texture.h"

namespace Engine {

class Material final : public Asset {
public:
    /// The parameter that every shader takes its picture from.
    static constexpr std::string_view MainTexture = "_MainTex";

    using ParameterValue = std::variant<float, Vec4, std::shared_ptr<Texture>>;
    struct Parameter {
        std::string Name;
        ParameterValue Value;
    };

    explicit Material(std::shared_ptr<Shader> shader);
    /// A material of a built-in shader. Throws for an unknown name.
    static std::shared_ptr<Material> Create(std::string_view shaderName);

    /// A material of its own with the same shader and values.
    std::shared_ptr<Material> Clone() const;

    const std::shared_ptr<Shader>& GetShader() const { return _shader; }
    void SetShader(std::shared_ptr<Shader> shader);

    /// Unset parameters read as 0, (0, 0, 0, 0), clear and null; a parameter of another kind reads the same.
    void SetFloat(std::string_view name, float value) { Set(name, value); }
    float GetFloat(std::string_view name) const;
    void SetVector(std::string_view name, Vec4 value) { Set(name, value); }
    Vec4 GetVector(std::string_view name) const;
    /// Straight colour; the shaders premultiply it.
    void SetColor(std::string_view name, Color value) { Set(name, Vec4(value.r, value.g, value.b, value.a)); }
    Color GetColor(std::string_view name) const;
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture) { Set(name, std::move(texture)); }
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;
    /// How often the texture repeats across its coordinates, and where it starts: the vector "<name>_ST".
    void SetTextureScale(std::string_view name, Vec2 scale);
    void SetTextureOffset(std::string_view name, Vec2 offset);
    Vec2 GetTextureScale(std::string_view name) const;
    Vec2 GetTextureOffset(std::string_view name) const;

    bool HasParameter(std::string_view name) const { return Find(name) != nullptr; }
    const std::vector<Parameter>& Parameters() const { return _parameters; }

private:
    void Set(std::string_view name, ParameterValue value);
    const ParameterValue* Find(std::string_view name) const;

    std::shared_ptr<Shader> _shader;
    std::vector<Parameter> _parameters;
};

/// Registers ".material": a JSON object naming a built-in shader and setting parameters by name, each a number, a
/// list of up to four numbers, a colour ("#rrggbb[aa]") or the address of a texture:
///
///     {"shader": "Peel", "parameters": {"_SpriteOffsetX": 0, "_BackColor": "#f4e1d2", "_BackTex": "Image_Strip"}}
void AddMaterialFormat();

}  // namespace Engine
