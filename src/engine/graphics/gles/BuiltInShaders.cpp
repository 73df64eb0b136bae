// The built-in shaders' sources. Colours reach the fragment stage premultiplied; so must they leave it.
#include "engine/graphics/gles/Context.h"

namespace Engine::Gles {

namespace {

constexpr const char* vertexSource = R"(
in vec3 aPosition;
in vec2 aUv;
in vec4 aColor;
in vec2 aLocal;
uniform mat4 uViewProjection;
uniform vec4 _MainTex_ST;
out vec2 vUv;
out vec4 vColor;
out vec2 vLocal;
void main() {
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
    vUv = aUv * _MainTex_ST.xy + _MainTex_ST.zw;
    vColor = aColor;
    vLocal = aLocal;
}
)";

constexpr const char* spriteSource = R"(
uniform sampler2D _MainTex;
uniform vec4 _Color;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
    fragColor = texture(_MainTex, vUv) * vColor * vec4(_Color.rgb * _Color.a, _Color.a);
}
)";

constexpr const char* uiSource = R"(
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform float _Grey;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
    vec4 c = texture(_MainTex, vUv) * vColor * vec4(_Color.rgb * _Color.a, _Color.a);
    float luminance = dot(c.rgb, vec3(0.299, 0.587, 0.114));
    fragColor = vec4(mix(c.rgb, vec3(luminance), clamp(_Grey, 0.0, 1.0)), c.a);
}
)";

constexpr const char* greySource = R"(
uniform sampler2D _MainTex;
uniform vec4 _Color;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
    vec4 t = texture(_MainTex, vUv);
    float luminance = dot(t.rgb, vec3(0.299, 0.587, 0.114));
    fragColor = vec4(vec3(luminance), t.a) * vColor * vec4(_Color.rgb * _Color.a, _Color.a);
}
)";

// The sheet is folded along a line across it that travels in `_Direction` as `_SpriteOffsetX` goes from 0 to 1.
// What lies behind the line is lifted off and laid back over the rest, mirrored, showing its back. With `_Curl` (a
// radius, as a share of the sheet) the lifted part rolls over a cylinder at the line before it lies back: the roll
// shows the back shaded round, and takes up some of the flap's length.
constexpr const char* peelSource = R"(
uniform sampler2D _MainTex;
uniform sampler2D _BackTex;
uniform vec4 _Color;
uniform vec4 _BackColor;
uniform vec4 _Direction;
uniform float _SpriteOffsetX;
uniform float _Curl;
in vec2 vUv;
in vec4 vColor;
in vec2 vLocal;
out vec4 fragColor;
const float PI = 3.14159265;
void main() {
    vec2 travel = _Direction.xy;
    travel = dot(travel, travel) > 0.0 ? normalize(travel) : vec2(-1.0, 0.0);
    vec2 start = -travel;
    float here = dot(vLocal, start);
    float far = max(start.x, 0.0) + max(start.y, 0.0);
    float near = min(start.x, 0.0) + min(start.y, 0.0);
    float fold = mix(far, near, clamp(_SpriteOffsetX, 0.0, 1.0));
    vec4 tint = vColor * vec4(_Color.rgb * _Color.a, _Color.a);

    vec4 front = here <= fold ? texture(_MainTex, vUv) * tint : vec4(0.0);
    float d = fold - here;
    float radius = max(_Curl, 0.0);
    vec4 back = vec4(0.0);
    if (d >= 0.0) {
        // How far beyond the line the sheet point lies that shows here: on the flat part laid back over the rest
        // first, else on the top of the roll.
        float flat_ = d + PI * radius;
        vec2 lifted = vLocal + (flat_ + d) * start;
        float shade = 0.8 + 0.2 * clamp(d * 4.0, 0.0, 1.0);
        bool inside = all(greaterThanEqual(lifted, vec2(0.0))) && all(lessThanEqual(lifted, vec2(1.0)));
        if (!inside && radius > 0.0 && d < radius) {
            float angle = PI - asin(d / radius);
            lifted = vLocal + (radius * angle + d) * start;
            shade = 0.72 + 0.28 * sin(angle);
            inside = all(greaterThanEqual(lifted, vec2(0.0))) && all(lessThanEqual(lifted, vec2(1.0)));
        }
        if (inside) {
            // The back texture, whole, gives the flap its picture and its outline; plain white makes it a rectangle.
            vec4 paper = texture(_BackTex, lifted) * vec4(_BackColor.rgb * _BackColor.a, _BackColor.a);
            back = vec4(paper.rgb * shade, paper.a) * vColor.a;
        }
    }
    // The roll casts a soft shadow on the sheet just in front of it.
    float shadow = radius > 0.0 && d >= 0.0 ? 1.0 - 0.3 * exp(-d / radius) : 1.0;
    fragColor = back + vec4(front.rgb * shadow, front.a) * (1.0 - back.a);
}
)";

}  // namespace

std::optional<BuiltInSource> FindBuiltIn(std::string_view name) {
    if (name == "Sprite") return BuiltInSource{vertexSource, spriteSource, BlendMode::Premultiplied, {}};
    if (name == "UI") return BuiltInSource{vertexSource, uiSource, BlendMode::Premultiplied, {}};
    if (name == "Grey" || name == "UI/Gray")
        return BuiltInSource{vertexSource, greySource, BlendMode::Premultiplied, {}};
    if (name == "Additive") return BuiltInSource{vertexSource, spriteSource, BlendMode::Additive, {}};
    if (name == "Peel") {
        return BuiltInSource{vertexSource,
                             peelSource,
                             BlendMode::Premultiplied,
                             {{"_BackColor", Vec4(1)}, {"_Direction", Vec4(-1, 0, 0, 0)}}};
    }
    return std::nullopt;
}

}  // namespace Engine::Gles
