/*
 * Holds a program's sources, blend mode and parameter defaults, and compiles the program on
 * demand. `Prepare` needs a current context only when it has no live program to return.
 */
#include "engine/graphics/Shader.h"

#include "engine/base/Error.h"
#include "engine/base/Service.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/gles/Context.h"

namespace Engine {

Shader::Shader(std::string name, std::string vertexSource, std::string fragmentSource, BlendMode blend)
    : _vertexSource(std::move(vertexSource)),
      _fragmentSource(std::move(fragmentSource)),
      _blend(blend),
      _defaults{{"_Color", Vec4(1)}, {"_MainTex_ST", Vec4(1, 1, 0, 0)}} {
    SetName(std::move(name));
}

Shader::~Shader() = default;

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
    return Service<Graphics>().BuiltInShader(name);
}

Vec4 Shader::DefaultValue(std::string_view name) const {
    for (const auto& [key, value] : _defaults) {
        if (key == name) return value;
    }
    return Vec4(0);
}

// Overwrites an existing entry, so that each name occurs once; `DefaultValue` stops at the first
// match.
void Shader::SetDefaultValue(std::string name, Vec4 value) {
    for (auto& [key, old] : _defaults) {
        if (key == name) {
            old = value;
            return;
        }
    }
    _defaults.emplace_back(std::move(name), value);
}

Gles::ProgramObject& Shader::Prepare() const {
    if (_gpu && _gpu->IsAlive()) return *_gpu;
    Gles::Context* context = Gles::Context::Current();
    if (!context) throw Error("shader \"{}\" cannot be compiled while no display is open", Name());
    // `_gpu` is assigned only after construction succeeds: if that throws, the next call tries
    // again.
    _gpu = std::make_shared<Gles::ProgramObject>(*context, *this);
    return *_gpu;
}

}  // namespace Engine
