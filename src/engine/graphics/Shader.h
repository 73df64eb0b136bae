/// A GPU program and the way its output is blended: what a `Material` draws with.
///
/// The built-in ones, found by name:
///   "Sprite"    the texture times the vertex colour, premultiplied blending; the default
///   "UI"        the same, for canvases; its "_Grey" float (0 to 1) fades the result to its luminance
///   "Grey"      the texture's luminance times the vertex colour: greyed-out pictures and controls; "UI/Gray"
///               is the same shader under the name that the UI's grey-out asks for
///   "Additive"  the texture times the vertex colour, added to what lies beneath: particles, glows
///   "Peel"      a sheet folding back on itself from one side: the float "_SpriteOffsetX" (0 flat, 1 peeled off
///               entirely), the vector "_Direction" (x, y: the way the fold travels across the picture; (-1, 0), from
///               the right edge leftwards, unless set), and the back: the texture "_BackTex" (the whole texture, seen
///               mirrored, which also gives the flap its outline; white unless set) times the colour "_BackColor"
///               (white unless set); the float "_Curl", a radius as a share of the sheet (0, a flat fold, unless set),
///               rolls the lifted part over a cylinder at the fold. "_PixelsPerUnit" is accepted and not needed.
///
/// Every shader gets "_MainTex" (the texture of the draw, white without one), "_Color" (a tint, white unless set) and
/// "_MainTex_ST" (scale x, y and offset z, w applied to the texture coordinates; (1, 1, 0, 0) unless set).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Asset.h"
#include "engine/base/Math.h"

namespace Engine {

namespace Gles {
class ProgramObject;
}

enum class BlendMode {
    /// Colour in premultiplied form laid over what is there: one, one minus source alpha.
    Premultiplied,
    Additive,
    /// Replaces what is there.
    Opaque,
};

class Shader final : public Asset {
public:
    /// GLSL ES 3.00 sources without their `#version` line. The vertex stage gets `in vec3 aPosition; in vec2 aUv;
    /// in vec4 aColor; in vec2 aLocal;` (aColor premultiplied; aLocal runs from (0, 0) to (1, 1) across a sprite)
    /// and `uniform mat4 uViewProjection;`. Compiled when first drawn; a source that does not compile throws then.
    Shader(std::string name, std::string vertexSource, std::string fragmentSource, BlendMode blend);
    ~Shader() override;

    /// A built-in shader (see above). Throws an `Error` for another name.
    static std::shared_ptr<Shader> Find(std::string_view name);

    BlendMode Blend() const { return _blend; }
    /// What a parameter that the material does not set reads as: (0, 0, 0, 0) unless given here. A float takes x.
    Vec4 DefaultValue(std::string_view name) const;
    void SetDefaultValue(std::string name, Vec4 value);
    const std::string& VertexSource() const { return _vertexSource; }
    const std::string& FragmentSource() const { return _fragmentSource; }

    /// For the renderer: the linked program. Needs an open display.
    Gles::ProgramObject& Prepare() const;

private:
    std::string _vertexSource;
    std::string _fragmentSource;
    BlendMode _blend;
    std::vector<std::pair<std::string, Vec4>> _defaults;
    mutable std::shared_ptr<Gles::ProgramObject> _gpu;
};

}  // namespace Engine
