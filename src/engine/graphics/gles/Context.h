/// The engine's side of the OpenGL ES 3 context: the state shared by every draw, and what textures and programs on
/// the card need to know whether the context they were made in still lives. Only the graphics sources include this.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Math.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/Texture.h"

namespace Engine {
class Material;
class Shader;
struct RenderView;
}  // namespace Engine

namespace Engine::Gles {

class TextureObject;

/// What is cleared before a view is drawn.
struct Clearing {
    bool Color = false;
    bool Depth = false;
    Engine::Color Value = Engine::Color::Clear();
};

class Context {
public:
    /// Made once the SDL context is current. Throws an `Error` when the context is not OpenGL ES 3.
    Context();
    ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    /// The context of the open display, or null.
    static Context* Current();

    /// "OpenGL ES 3.2 Mesa ..., llvmpipe ...".
    const std::string& Description() const { return _description; }
    /// Tells objects made in this context whether it still lives.
    std::weak_ptr<const bool> Life() const { return _alive; }

    /// Draws a built list into `target` (the screen when null, whose picture lies at `screenViewport` in the window)
    /// within `pixelRect` of the target.
    void Draw(const DrawList& list, const RenderView& view, const TextureObject* target, Rect pixelRect,
              Rect screenViewport, const Clearing& clearing);
    /// Clears the whole window: the bars around the game's picture.
    void ClearWindow(Vec2i windowSize);
    /// Clears a whole render target, depth included, to a straight colour.
    void Clear(const TextureObject& target, Color color);

    /// Scratch memory for uploads and reads, kept between uses.
    std::vector<Color32>& Scratch() { return _scratch; }

private:
    struct State;

    void Bind(const Material& material, const Texture* texture, const RenderView& view);
    void UseTarget(const TextureObject* target, Rect pixelRect, Rect screenViewport);

    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    std::string _description;
    std::unique_ptr<State> _state;
    std::vector<Color32> _scratch;
};

/// A texture on the card, and for a render target its framebuffer and depth buffer.
class TextureObject {
public:
    TextureObject(Context& context, Vec2i size, bool isTarget, bool hasDepth);
    ~TextureObject();
    TextureObject(const TextureObject&) = delete;
    TextureObject& operator=(const TextureObject&) = delete;

    bool IsAlive() const { return !_life.expired(); }
    Vec2i Size() const { return _size; }
    std::uint32_t Name() const { return _texture; }
    std::uint32_t Framebuffer() const { return _framebuffer; }

    void SetSampling(FilterMode filter, WrapMode wrap);
    /// Uploads a block of straight pixels (`pixels` is the whole picture, bottom row first), premultiplied on the
    /// way. `opaque` writes alpha 255.
    void Upload(const Color32* pixels, glm::ivec4 area, bool opaque);
    /// Reads a block of the target's picture as it is stored (premultiplied), bottom row first.
    void Read(glm::ivec4 area, Color32* into) const;

private:
    std::weak_ptr<const bool> _life;
    Context* _context;
    Vec2i _size;
    std::uint32_t _texture = 0;
    std::uint32_t _framebuffer = 0;
    std::uint32_t _depth = 0;
    FilterMode _filter = FilterMode::Bilinear;
    WrapMode _wrap = WrapMode::Clamp;
    bool _hasSampling = false;
};

/// A linked program and where its uniforms are.
class ProgramObject {
public:
    ProgramObject(Context& context, const Shader& shader);
    ~ProgramObject();
    ProgramObject(const ProgramObject&) = delete;
    ProgramObject& operator=(const ProgramObject&) = delete;

    bool IsAlive() const { return !_life.expired(); }
    std::uint32_t Name() const { return _program; }

    struct Uniform {
        std::string Name;
        int Location;
        std::uint32_t Type;
        /// For samplers: the texture unit.
        int Unit;
    };
    /// Every active uniform but the view-projection matrix.
    const std::vector<Uniform>& Uniforms() const { return _uniforms; }
    int ViewProjection() const { return _viewProjection; }

private:
    std::weak_ptr<const bool> _life;
    std::uint32_t _program = 0;
    int _viewProjection = -1;
    std::vector<Uniform> _uniforms;
};

/// The sources of a built-in shader, or none for an unknown name.
struct BuiltInSource {
    const char* Vertex;
    const char* Fragment;
    BlendMode Blend;
    /// Values of the parameters that a material leaves unset, beyond those that every shader has.
    std::vector<std::pair<std::string, Vec4>> Defaults;
};
std::optional<BuiltInSource> FindBuiltIn(std::string_view name);

}  // namespace Engine::Gles
