/// The frame's drawing: a service that knows every enabled camera and renderer. In the draw phase each camera, in
/// order of depth, draws the renderers on its layers that it sees; then the screen pass draws the screen-space
/// renderers over everything; then the display shows the frame. With no display open, or with drawing turned off
/// (tests, autoplay), the phase does nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/DrawList.h"
#include "engine/graphics/RenderView.h"

namespace Engine {

class Camera;
class Material;
class PixelTexture;
class RenderTexture;
class Renderer;
class Shader;

class Graphics {
public:
    /// What the last frame drew.
    struct Stats {
        int Views = 0;
        int Renderers = 0;
        int Batches = 0;
        std::size_t Vertices = 0;
    };

    /// Hooks the draw phase of the current runtime.
    Graphics();
    ~Graphics();
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    bool IsDrawing() const { return _isDrawing; }
    void SetDrawing(bool drawing) { _isDrawing = drawing; }

    /// The draw phase.
    void DrawFrame();
    /// Draws everything that the screen shows into a new texture of the screen's size and reads it back, as the
    /// frame would show it on black: for screenshots and tests. Throws an `Error` when no display is open.
    std::shared_ptr<PixelTexture> CaptureScreen();
    /// Draws one camera into its target now. Throws an `Error` when no display is open. Outside the draw phase the
    /// stats then count this alone.
    void Render(const Camera& camera);
    /// Gathers, culls, sorts and batches what the view sees into `list`, without touching the graphics card.
    void Collect(const RenderView& view, DrawList& list);
    const Stats& LastStats() const { return _stats; }

    /// The sorting layers from back to front. "Default" is always among them, first unless placed elsewhere. A name
    /// that is not in the list is added at its end when first asked for.
    void SetSortingLayers(std::vector<std::string> names);
    const std::vector<std::string>& SortingLayers() const { return _sortingLayers; }
    int SortingLayerValue(std::string_view name);
    /// Changes whenever the list does.
    std::uint32_t SortingLayersVersion() const { return _sortingLayersVersion; }

    /// The material used when a renderer has none.
    const std::shared_ptr<Material>& DefaultMaterial();
    /// The built-in shaders, made on first use.
    const std::shared_ptr<Shader>& BuiltInShader(std::string_view name);

    /// For `Renderer` and `Camera`, as they are enabled and disabled.
    void Add(Renderer& renderer);
    void Remove(const Renderer& renderer);
    void Add(Camera& camera);
    void Remove(const Camera& camera);
    /// The enabled cameras in order of their enabling. Valid until one is enabled or disabled.
    std::span<Camera* const> Cameras();

private:
    void Draw(const RenderView& view, const RenderTexture* target, const Camera* clearing);
    /// Every camera by depth, then the screen pass.
    void DrawViews();
    void DrawScreenPass();
    template <class T>
    static void Compact(std::vector<T*>& list, bool& hasGaps);

    bool _isDrawing = true;
    bool _isDrawingViews = false;
    /// Stands in for the screen while it is captured.
    const RenderTexture* _screenTarget = nullptr;
    std::vector<Renderer*> _renderers;
    std::vector<Camera*> _cameras;
    std::vector<Camera*> _cameraOrder;
    bool _renderersHaveGaps = false;
    bool _camerasHaveGaps = false;
    DrawList _list;
    Stats _stats;
    std::vector<std::string> _sortingLayers{"Default"};
    std::uint32_t _sortingLayersVersion = 1;
    std::shared_ptr<Material> _defaultMaterial;
    std::vector<std::pair<std::string, std::shared_ptr<Shader>>> _shaders;
};

}  // namespace Engine
