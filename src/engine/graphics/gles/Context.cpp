/*
 * Draws lists of batches through OpenGL ES 3 and owns the card-side textures and programs. Draw
 * selects the target, uploads the list's vertices and indices once, then has Bind set program,
 * blending and uniforms for each batch, skipping what is already set. That skipping relies on a
 * record of the bound state, so code that changes GL state on the side must put it back or stay
 * clear of what is recorded. Textures and programs share a life flag with their context and make
 * no GL calls on destruction once it has ended.
 */
#include "engine/graphics/gles/Context.h"

#include <cstddef>
#include <cstring>

#include <GLES3/gl3.h>

#include "engine/base/Error.h"
#include "engine/base/Service.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/PixelTexture.h"
#include "engine/graphics/RenderView.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/gles/LeaksIgnored.h"

namespace Engine::Gles {

namespace {

// The context made last. The constructor sets it, and the destructor clears it unless another has
// taken its place.
Context* current = nullptr;

GLenum ToGl(WrapMode wrap) {
    switch (wrap) {
        case WrapMode::Repeat:
            return GL_REPEAT;
        case WrapMode::Mirror:
            return GL_MIRRORED_REPEAT;
        case WrapMode::Clamp:
            break;
    }
    return GL_CLAMP_TO_EDGE;
}

// The version line has to come before everything else in a GLSL source, so shader sources are
// given without one and the header is put in front. Returns a shader the caller must delete; on
// failure it deletes the shader itself and throws with the driver's log.
GLuint Compile(GLenum stage, const std::string& source, const std::string& shaderName) {
    static constexpr std::string_view header = "#version 300 es\nprecision highp float;\nprecision highp int;\n";
    const std::string text = std::string(header) + source;
    const GLuint shader = glCreateShader(stage);
    const char* pointer = text.c_str();
    glShaderSource(shader, 1, &pointer, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // At least one byte, so the buffer is valid even when the driver reports an empty log.
    std::string log(static_cast<std::size_t>(std::max(length, 1)), '\0');
    glGetShaderInfoLog(shader, length, nullptr, log.data());
    glDeleteShader(shader);
    throw Error("the {} stage of shader \"{}\" does not compile: {}", stage == GL_VERTEX_SHADER ? "vertex" : "fragment",
                shaderName, log.c_str());
}

/// Whole pixels, lower corner rounded down and upper rounded up.
glm::ivec4 PixelBox(Rect rect) {
    // The small slack absorbs rounding errors: an upper edge of 20.0004 stays at 20 instead of
    // taking in pixel row 20, while 20.5 still rounds up to 21.
    const glm::ivec2 min(glm::floor(rect.Min() + 0.001f));
    const glm::ivec2 max(glm::ceil(rect.Max() - 0.001f));
    // GL refuses a negative width or height, so an empty or inverted rect becomes a box of size 0.
    return {min, glm::max(max - min, glm::ivec2(0))};
}

}  // namespace

struct Context::State {
    GLuint VertexArray = 0;
    GLuint VertexBuffer = 0;
    GLuint IndexBuffer = 0;
    std::unique_ptr<TextureObject> White;
    /// What is bound, so that a run of batches does not set it again.
    const ProgramObject* Program = nullptr;
    // These are compared by address and own nothing. Draw clears them at its start, so they hold
    // within a single list.
    const Material* BoundMaterial = nullptr;
    const Texture* BoundTexture = nullptr;
    const RenderView* BoundView = nullptr;
    int Blend = -1;
};

// Needs a GL context already current on this thread; without one the version string is null and
// this throws.
Context::Context() : _state(std::make_unique<State>()) {
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    _description = fmt::format("{}, {}", version ? version : "no version", renderer ? renderer : "no renderer");
    // Compares the first 11 characters, so "OpenGL ES 3.0" and "OpenGL ES 3.2" pass and "OpenGL ES
    // 2.0" does not.
    if (!version || std::strncmp(version, "OpenGL ES 3", 11) != 0) {
        throw Error("OpenGL ES 3 is needed, and the context is {}", _description);
    }

    glGenVertexArrays(1, &_state->VertexArray);
    glGenBuffers(1, &_state->VertexBuffer);
    glGenBuffers(1, &_state->IndexBuffer);
    // The index buffer's binding is stored in the vertex array, so this must be bound first. Draw
    // then gets the index buffer back with the vertex array, but has to bind the vertex buffer
    // itself before uploading.
    glBindVertexArray(_state->VertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _state->VertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _state->IndexBuffer);
    const auto offset = [](std::size_t bytes) { return reinterpret_cast<const void*>(bytes); };
    glEnableVertexAttribArray(0);
    // Locations 0 to 3 must match the names that ProgramObject binds before linking, and the
    // offsets must follow Vertex.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), offset(offsetof(Vertex, Position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), offset(offsetof(Vertex, Uv)));
    glEnableVertexAttribArray(2);
    // Normalised: a colour byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), offset(offsetof(Vertex, Color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), offset(offsetof(Vertex, Local)));
    glBindVertexArray(0);

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);

    current = this;
    // Bound wherever a sampler has no texture. White multiplies to no change, so such a batch
    // shows its plain colour.
    _state->White = std::make_unique<TextureObject>(*this, Vec2i(1, 1), false, false);
    const Color32 white{255, 255, 255, 255};
    _state->White->Upload(&white, {0, 0, 1, 1}, false);
}

Context::~Context() {
    // Must go while the context still counts as alive, because a TextureObject destroyed after
    // that deletes nothing on the card.
    _state->White.reset();
    glDeleteBuffers(1, &_state->VertexBuffer);
    glDeleteBuffers(1, &_state->IndexBuffer);
    glDeleteVertexArrays(1, &_state->VertexArray);
    *_alive = false;
    if (current == this) current = nullptr;
}

Context* Context::Current() {
    return current;
}

void Context::ClearWindow(Vec2i windowSize) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // glClear respects the scissor box, and one left from an earlier view would keep part of the
    // window from being cleared.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, windowSize.x, windowSize.y);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// The target must have been made with `isTarget`, which is what gives it a framebuffer. The colour
// comes in straight and is stored premultiplied; afterwards the window's framebuffer is bound.
void Context::Clear(const TextureObject& target, Color color) {
    glBindFramebuffer(GL_FRAMEBUFFER, target.Framebuffer());
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, target.Size().x, target.Size().y);
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// In a texture, `pixelRect` is used as it is; on the window it is shifted by the viewport's
// corner. With the viewport at x 100, a rect from 0 to 200 covers 100 to 300. The scissor is left
// on, which confines the clearing in Draw to this view.
void Context::UseTarget(const TextureObject* target, Rect pixelRect, Rect screenViewport) {
    glBindFramebuffer(GL_FRAMEBUFFER, target ? target->Framebuffer() : 0);
    if (!target)
        pixelRect = {pixelRect.x + screenViewport.x, pixelRect.y + screenViewport.y, pixelRect.width, pixelRect.height};
    const glm::ivec4 box = PixelBox(pixelRect);
    glViewport(box.x, box.y, box.z, box.w);
    glEnable(GL_SCISSOR_TEST);
    glScissor(box.x, box.y, box.z, box.w);
}

void Context::Draw(const DrawList& list, const RenderView& view, const TextureObject* target, Rect pixelRect,
                   Rect screenViewport, const Clearing& clearing) {
    UseTarget(target, pixelRect, screenViewport);
    if (clearing.Color || clearing.Depth) {
        const Color& c = clearing.Value;
        // The target holds premultiplied colour.
        glClearColor(c.r * c.a, c.g * c.a, c.b * c.a, c.a);
        glClear((clearing.Color ? GL_COLOR_BUFFER_BIT : 0) | (clearing.Depth ? GL_DEPTH_BUFFER_BIT : 0));
    }
    // Tested after the clearing, so a view with nothing in it still gets its background.
    if (list.Batches().empty()) return;

    glBindVertexArray(_state->VertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _state->VertexBuffer);
    // The buffers are replaced whole for each list, and the batches then pick their share by index
    // range.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.Vertices().size_bytes()), list.Vertices().data(),
                 GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.Indices().size_bytes()), list.Indices().data(),
                 GL_STREAM_DRAW);

    const Vec2 origin = target ? Vec2(0) : screenViewport.Min();
    const Rect whole = {pixelRect.x + origin.x, pixelRect.y + origin.y, pixelRect.width, pixelRect.height};
    // -1 stands for the whole view, which UseTarget has just set, so batches without a clip cost
    // no call until one with a clip has been drawn.
    int scissor = -1;
    // Forces the first Bind to set all uniforms: a material at the same address may have new
    // parameter values since the last list.
    _state->BoundMaterial = nullptr;
    _state->BoundTexture = nullptr;
    _state->BoundView = nullptr;
    // Without a Graphics service there is no fallback, and batches that name no material are
    // skipped.
    const Material* fallback = FindService<Graphics>() ? Service<Graphics>().DefaultMaterial().get() : nullptr;
    for (const DrawList::Batch& batch : list.Batches()) {
        const Material* material = batch.Material ? batch.Material : fallback;
        if (!material) continue;
        Bind(*material, batch.Texture, view);
        if (batch.Scissor != scissor) {
            scissor = batch.Scissor;
            Rect area = whole;
            if (scissor >= 0) {
                const Rect& clip = list.Scissors()[static_cast<std::size_t>(scissor)];
                // Clips are given relative to the view's target, so they get the same shift as the
                // view. The intersection keeps a clip from reaching outside the view.
                area = whole.Intersection({clip.x + origin.x, clip.y + origin.y, clip.width, clip.height});
            }
            const glm::ivec4 box = PixelBox(area);
            glScissor(box.x, box.y, box.z, box.w);
        }
        const LeaksIgnored ignored;  // the driver compiles and keeps a variant of the program for each new state
        // The offset is in bytes, at 4 per index: a batch starting at index 54 begins at byte 216.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.IndexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(static_cast<std::size_t>(batch.FirstIndex) * 4));
    }
    glBindVertexArray(0);
    glDisable(GL_SCISSOR_TEST);
}

// Brings GL to the state one batch needs. When program, material, texture and view all match the
// last batch it returns at once, so a change to a material's parameters in the middle of a list
// would not be seen.
void Context::Bind(const Material& material, const Texture* texture, const RenderView& view) {
    const Shader& shader = *material.GetShader();
    const ProgramObject& program = shader.Prepare();
    const bool sameProgram = _state->Program == &program;
    if (sameProgram && _state->BoundMaterial == &material && _state->BoundTexture == texture &&
        _state->BoundView == &view) {
        return;
    }
    if (!sameProgram) {
        glUseProgram(program.Name());
        _state->Program = &program;
    }
    const int blend = static_cast<int>(shader.Blend());
    if (blend != _state->Blend) {
        _state->Blend = blend;
        switch (shader.Blend()) {
            case BlendMode::Premultiplied:
                glEnable(GL_BLEND);
                // The colour already carries its alpha, so it is added as it is. Half-transparent
                // red (0.5, 0, 0, 0.5) over white gives (1, 0.5, 0.5).
                glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
                break;
            case BlendMode::Additive:
                glEnable(GL_BLEND);
                glBlendFunc(GL_ONE, GL_ONE);
                break;
            case BlendMode::Opaque:
                glDisable(GL_BLEND);
                break;
        }
    }
    // Uniform values belong to a program, so a switch of program needs the matrix again even for
    // the same view.
    if (!sameProgram || _state->BoundView != &view) {
        glUniformMatrix4fv(program.ViewProjection(), 1, GL_FALSE, &view.ViewProjection[0][0]);
    }
    _state->BoundMaterial = &material;
    _state->BoundTexture = texture;
    _state->BoundView = &view;

    for (const ProgramObject::Uniform& uniform : program.Uniforms()) {
        const Material::ParameterValue* value = nullptr;
        for (const Material::Parameter& parameter : material.Parameters()) {
            if (parameter.Name == uniform.Name) {
                value = &parameter.Value;
                break;
            }
        }
        if (uniform.Type == GL_SAMPLER_2D) {
            const Texture* bound = nullptr;
            // The batch's own texture wins over the one in the material, which lets many sprites
            // share a material.
            if (uniform.Name == Material::MainTexture && texture) bound = texture;
            if (!bound && value) {
                if (const auto* shared = std::get_if<std::shared_ptr<Texture>>(value)) bound = shared->get();
            }
            // The unit is made active first because preparing a texture can bind it, as
            // SetSampling and Upload do; that way the units already filled are not disturbed.
            glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + uniform.Unit));
            glBindTexture(GL_TEXTURE_2D, bound ? bound->Prepare().Name() : _state->White->Name());
            continue;
        }
        // Starting from the shader's default matters: a parameter this material lacks would
        // otherwise keep the value of the last material drawn with the program.
        Vec4 data = shader.DefaultValue(uniform.Name);
        if (value) {
            // A single number fills x and leaves the rest 0, so a vec4 uniform given 2 receives
            // (2, 0, 0, 0).
            if (const auto* number = std::get_if<float>(value)) data = Vec4(*number, 0, 0, 0);
            if (const auto* vector = std::get_if<Vec4>(value)) data = *vector;
        }
        switch (uniform.Type) {
            case GL_FLOAT:
                glUniform1f(uniform.Location, data.x);
                break;
            case GL_FLOAT_VEC2:
                glUniform2f(uniform.Location, data.x, data.y);
                break;
            case GL_FLOAT_VEC3:
                glUniform3f(uniform.Location, data.x, data.y, data.z);
                break;
            case GL_FLOAT_VEC4:
                glUniform4f(uniform.Location, data.x, data.y, data.z, data.w);
                break;
            case GL_INT:
                // The fraction is cut off, so 2.9 becomes 2.
                glUniform1i(uniform.Location, static_cast<GLint>(data.x));
                break;
            default:
                break;
        }
    }
    glActiveTexture(GL_TEXTURE0);
}

// Makes storage of four 8-bit channels whatever the Texture's format; Upload handles opaque
// pictures by writing alpha 255. The contents are undefined until uploaded, except for a target,
// which is cleared to transparent below.
TextureObject::TextureObject(Context& context, Vec2i size, bool isTarget, bool hasDepth)
    : _life(context.Life()), _context(&context), _size(size) {
    glGenTextures(1, &_texture);
    glBindTexture(GL_TEXTURE_2D, _texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    SetSampling(FilterMode::Bilinear, WrapMode::Clamp);
    if (!isTarget) return;

    // This may happen in the middle of drawing a view, which must not notice.
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    const GLboolean scissored = glIsEnabled(GL_SCISSOR_TEST);
    glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture, 0);
    if (hasDepth) {
        glGenRenderbuffers(1, &_depth);
        glBindRenderbuffer(GL_RENDERBUFFER, _depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depth);
    }
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    // The scissor and viewport of the view being drawn must not limit this clear; both are put
    // back afterwards.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, size.x, size.y);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | (hasDepth ? GL_DEPTH_BUFFER_BIT : 0));
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    if (scissored) glEnable(GL_SCISSOR_TEST);
    // Thrown only once the earlier framebuffer, viewport and scissor are back, so a failure leaves
    // the drawing state intact.
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        throw Error("a render texture of {}×{} cannot be drawn into (status {:#x})", size.x, size.y, status);
    }
}

TextureObject::~TextureObject() {
    // When the context ends its objects go with it, and the same number could by then name
    // something in another context.
    if (!IsAlive()) return;
    if (_depth) glDeleteRenderbuffers(1, &_depth);
    if (_framebuffer) glDeleteFramebuffers(1, &_framebuffer);
    glDeleteTextures(1, &_texture);
}

void TextureObject::SetSampling(FilterMode filter, WrapMode wrap) {
    // The flag lets the first call through even when the modes asked for equal the initial field
    // values.
    if (_hasSampling && filter == _filter && wrap == _wrap) return;
    _hasSampling = true;
    _filter = filter;
    _wrap = wrap;
    glBindTexture(GL_TEXTURE_2D, _texture);
    const GLint gl = filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    // No filter that reads mipmaps may be used here: just level 0 is ever given storage, and the
    // texture would count as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, gl);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, gl);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, static_cast<GLint>(ToGl(wrap)));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, static_cast<GLint>(ToGl(wrap)));
}

// `pixels` points at the whole picture, not at the area; `area` is x, y, width, height in texels
// and must lie within the texture. Straight colour comes in and premultiplied colour goes to the
// card. The texture stays bound on the active unit.
void TextureObject::Upload(const Color32* pixels, glm::ivec4 area, bool opaque) {
    if (area.z <= 0 || area.w <= 0) return;
    // One buffer shared by the context's textures; its contents hold until the next upload.
    std::vector<Color32>& scratch = _context->Scratch();
    scratch.resize(static_cast<std::size_t>(area.z) * static_cast<std::size_t>(area.w));
    Color32* out = scratch.data();
    for (int y = area.y; y < area.y + area.w; ++y) {
        // In a picture 8 wide, an area at (2, 3) starts at pixel 3 × 8 + 2 = 26.
        const Color32* row = pixels + static_cast<std::ptrdiff_t>(y) * _size.x + area.x;
        for (int x = 0; x < area.z; ++x) {
            const Color32 c = row[x];
            if (opaque) {
                *out++ = {c.r, c.g, c.b, 255};
            } else {
                // Adding 127 rounds to the nearest value: 3 at alpha 128 is 1.5 and gives 511 /
                // 255 = 2, where plain division would give 1.
                const auto times = [a = c.a](std::uint8_t v) { return static_cast<std::uint8_t>((v * a + 127) / 255); };
                *out++ = {times(c.r), times(c.g), times(c.b), c.a};
            }
        }
    }
    glBindTexture(GL_TEXTURE_2D, _texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, area.x, area.y, area.z, area.w, GL_RGBA, GL_UNSIGNED_BYTE, scratch.data());
}

// For targets, since it reads through the framebuffer. `into` needs room for width × height
// pixels, which arrive bottom row first and premultiplied, as they are stored. The call waits for
// the card to finish drawing.
void TextureObject::Read(glm::ivec4 area, Color32* into) const {
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glReadPixels(area.x, area.y, area.z, area.w, GL_RGBA, GL_UNSIGNED_BYTE, into);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
}

ProgramObject::ProgramObject(Context& context, const Shader& shader) : _life(context.Life()) {
    const LeaksIgnored ignored;
    const GLuint vertex = Compile(GL_VERTEX_SHADER, shader.VertexSource(), shader.Name());
    GLuint fragment = 0;
    try {
        fragment = Compile(GL_FRAGMENT_SHADER, shader.FragmentSource(), shader.Name());
    } catch (...) {
        // A constructor that throws never runs its destructor, so what was made so far has to be
        // deleted by hand, here and after a failed link.
        glDeleteShader(vertex);
        throw;
    }
    _program = glCreateProgram();
    glAttachShader(_program, vertex);
    glAttachShader(_program, fragment);
    // Attribute locations take effect at linking, so these must come before glLinkProgram. Fixed
    // numbers let one vertex array serve every program.
    glBindAttribLocation(_program, 0, "aPosition");
    glBindAttribLocation(_program, 1, "aUv");
    glBindAttribLocation(_program, 2, "aColor");
    glBindAttribLocation(_program, 3, "aLocal");
    glLinkProgram(_program);
    // The shaders are still attached, so GL merely marks them and frees them together with the
    // program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(_program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        GLint length = 0;
        glGetProgramiv(_program, GL_INFO_LOG_LENGTH, &length);
        std::string log(static_cast<std::size_t>(std::max(length, 1)), '\0');
        glGetProgramInfoLog(_program, length, nullptr, log.data());
        glDeleteProgram(_program);
        throw Error("shader \"{}\" does not link: {}", shader.Name(), log.c_str());
    }

    // Sampler units can be set just on the program in use. Putting the earlier one back keeps
    // Context's record of the bound program true.
    GLint previous = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &previous);
    glUseProgram(_program);
    _viewProjection = glGetUniformLocation(_program, "uViewProjection");
    GLint count = 0;
    glGetProgramiv(_program, GL_ACTIVE_UNIFORMS, &count);
    int unit = 0;
    for (GLint i = 0; i < count; ++i) {
        char name[128];
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(_program, static_cast<GLuint>(i), sizeof name, nullptr, &size, &type, name);
        const int location = glGetUniformLocation(_program, name);
        // Uniforms without a location, such as members of a uniform block, cannot be set one by
        // one; the view matrix is left out because Bind sets it separately.
        if (location < 0 || location == _viewProjection) continue;
        Uniform& uniform = _uniforms.emplace_back(Uniform{name, location, type, -1});
        if (type == GL_SAMPLER_2D) {
            // Each sampler keeps its unit for the program's life, so Bind merely changes the
            // texture on it. A shader with two samplers uses units 0 and 1, in the order GL lists
            // them.
            uniform.Unit = unit++;
            glUniform1i(location, uniform.Unit);
        }
    }
    glUseProgram(static_cast<GLuint>(previous));
}

ProgramObject::~ProgramObject() {
    if (IsAlive()) glDeleteProgram(_program);
}

}  // namespace Engine::Gles
