/*
 * Draws each frame from the draw hook: DrawFrame calls DrawViews, which renders the cameras and
 * then the screen pass, both by way of Draw. Draw lets Collect refill the one shared list with
 * what the view sees and hands it to the display's context, so one view must be finished before
 * the next begins. Cameras and renderers are held as plain pointers, and each stores its own slot
 * in the list. CaptureScreen takes the same path with a texture in place of the screen.
 */
#include "engine/graphics/Graphics.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/base/Error.h"
#include "engine/base/Service.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Display.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/PixelTexture.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/gles/Context.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

Graphics::Graphics() {
    Runtime::Current().AddHook(Phase::Draw, [] {
        // The service is looked up on each run instead of being captured, so a hook that outlives
        // this object does not reach it through a stale pointer.
        if (Graphics* graphics = FindService<Graphics>()) graphics->DrawFrame();
    });
}

Graphics::~Graphics() {
    // Objects may outlive the service. A slot of 0 marks them as unregistered, so that another
    // Graphics would accept them in Add; null entries are gaps left by Remove.
    for (Renderer* renderer : _renderers) {
        if (renderer) renderer->_slot = 0;
    }
    for (Camera* camera : _cameras) {
        if (camera) camera->_slot = 0;
    }
}

// A slot is the position plus one, leaving 0 for "not in the list". Closing gaps shifts later
// entries, so the slots are written anew: A, null, C becomes A, C, and C's slot goes from 3 to 2.
// The order of enabling is kept.
template <class T>
void Graphics::Compact(std::vector<T*>& list, bool& hasGaps) {
    if (!hasGaps) return;
    std::erase(list, nullptr);
    for (std::size_t i = 0; i < list.size(); ++i) list[i]->_slot = i + 1;
    hasGaps = false;
}

void Graphics::Add(Renderer& renderer) {
    if (renderer._slot) return;
    _renderers.push_back(&renderer);
    renderer._slot = _renderers.size();
}

void Graphics::Remove(const Renderer& renderer) {
    const std::size_t slot = renderer._slot;
    // Removing something twice, or something held by another list, changes nothing. The entry is
    // then nulled rather than erased, so other slots and a loop running over the list stay valid.
    if (slot == 0 || slot > _renderers.size() || _renderers[slot - 1] != &renderer) return;
    _renderers[slot - 1] = nullptr;
    const_cast<Renderer&>(renderer)._slot = 0;
    _renderersHaveGaps = true;
}

void Graphics::Add(Camera& camera) {
    if (camera._slot) return;
    _cameras.push_back(&camera);
    camera._slot = _cameras.size();
}

void Graphics::Remove(const Camera& camera) {
    const std::size_t slot = camera._slot;
    if (slot == 0 || slot > _cameras.size() || _cameras[slot - 1] != &camera) return;
    _cameras[slot - 1] = nullptr;
    const_cast<Camera&>(camera)._slot = 0;
    _camerasHaveGaps = true;
}

std::span<Camera* const> Graphics::Cameras() {
    Compact(_cameras, _camerasHaveGaps);
    return _cameras;
}

void Graphics::SetSortingLayers(std::vector<std::string> names) {
    // A layer's value is its position, so {"Back", "Front"} becomes Default 0, Back 1, Front 2.
    // Values kept from before may be wrong afterwards, which the version lets their holders
    // notice.
    if (std::ranges::find(names, "Default") == names.end()) names.insert(names.begin(), "Default");
    _sortingLayers = std::move(names);
    ++_sortingLayersVersion;
}

int Graphics::SortingLayerValue(std::string_view name) {
    const auto found = std::ranges::find(_sortingLayers, name);
    if (found != _sortingLayers.end()) return static_cast<int>(found - _sortingLayers.begin());
    _sortingLayers.emplace_back(name);
    ++_sortingLayersVersion;
    return static_cast<int>(_sortingLayers.size() - 1);
}

const std::shared_ptr<Material>& Graphics::DefaultMaterial() {
    if (!_defaultMaterial) _defaultMaterial = std::make_shared<Material>(BuiltInShader("Sprite"));
    return _defaultMaterial;
}

const std::shared_ptr<Shader>& Graphics::BuiltInShader(std::string_view name) {
    for (const auto& [key, shader] : _shaders) {
        if (key == name) return shader;
    }
    const std::optional<Gles::BuiltInSource> source = Gles::FindBuiltIn(name);
    if (!source) throw Error("there is no shader named \"{}\"", name);
    auto shader = std::make_shared<Shader>(std::string(name), source->Vertex, source->Fragment, source->Blend);
    for (const auto& [key, value] : source->Defaults) shader->SetDefaultValue(key, value);
    // The returned reference points into the vector, so it holds only until another shader is
    // added; copy the pointer to keep it longer.
    return _shaders.emplace_back(std::string(name), std::move(shader)).second;
}

void Graphics::Collect(const RenderView& view, DrawList& list) {
    Compact(_renderers, _renderersHaveGaps);
    list.Clear();
    // A view without a camera takes only screen-space renderers and skips both the layer mask and
    // the culling; a camera's view takes only the others.
    const bool screenPass = view.Camera == nullptr;
    // Index by index: a renderer may be disabled while others submit, which leaves a gap but moves nothing.
    for (std::size_t i = 0; i < _renderers.size(); ++i) {
        Renderer* renderer = _renderers[i];
        if (!renderer || renderer->IsScreenSpace() != screenPass) continue;
        if (!screenPass && (view.Layers & MaskOf(renderer->GetObject().GetLayer())) == 0) continue;
        const std::optional<Bounds> bounds = renderer->WorldBounds();
        // A renderer without bounds cannot be culled, so it is asked to submit in any case.
        if (bounds && !screenPass && !view.Sees(*bounds)) continue;
        Guarded([&] { renderer->Submit(list, view); });
        ++_stats.Renderers;
    }
    list.Build();
    ++_stats.Views;
    _stats.Batches += static_cast<int>(list.Batches().size());
    _stats.Vertices += list.VertexCount();
}

void Graphics::Draw(const RenderView& view, const RenderTexture* target, const Camera* clearing) {
    Display* display = FindService<Display>();
    if (!display) throw Error("nothing can be drawn while no display is open");
    Collect(view, _list);
    Gles::Clearing clear;
    // Two tests cover the cases: Color clears colour and depth, Nothing clears neither, and any
    // other flag clears depth alone.
    if (clearing) {
        clear.Color = clearing->GetClearFlags() == ClearFlags::Color;
        clear.Depth = clearing->GetClearFlags() != ClearFlags::Nothing;
        clear.Value = clearing->BackgroundColor();
    }
    // Only views bound for the screen are redirected during a capture; a camera with its own
    // texture still draws there.
    if (!target) target = _screenTarget;
    display->Context().Draw(_list, view, target ? &target->Prepare() : nullptr, view.PixelRect, display->Viewport(),
                            clear);
}

void Graphics::Render(const Camera& camera) {
    // Within DrawViews the counts add up over the views, so resetting here would lose those of
    // earlier cameras.
    if (!_isDrawingViews) _stats = {};
    const RenderView view = camera.View();
    Draw(view, camera.TargetTexture().get(), &camera);
}

void Graphics::DrawScreenPass() {
    RenderView view;
    const Vec2 size(ScreenSize());
    // One unit is one pixel, with (0, 0) at the bottom left. The wide depth range keeps renderers
    // from being clipped by their z.
    view.Projection = glm::ortho(0.0f, size.x, 0.0f, size.y, -100000.0f, 100000.0f);
    view.PixelRect = {0, 0, size.x, size.y};
    view.Finish();
    Draw(view, nullptr, nullptr);
}

void Graphics::DrawViews() {
    _stats = {};
    _isDrawingViews = true;
    Compact(_cameras, _camerasHaveGaps);
    // By depth, ties in the order of enabling; there are few cameras, and this sort needs no memory.
    _cameraOrder.assign(_cameras.begin(), _cameras.end());
    for (std::size_t i = 1; i < _cameraOrder.size(); ++i) {
        for (std::size_t j = i; j > 0 && _cameraOrder[j - 1]->Depth() > _cameraOrder[j]->Depth(); --j) {
            std::swap(_cameraOrder[j - 1], _cameraOrder[j]);
        }
    }
    for (Camera* camera : _cameraOrder) {
        // A camera disabled while an earlier one was drawing is still in this copied order, but
        // its slot is 0 by then.
        if (camera->_slot) Guarded([&] { Render(*camera); });
    }
    Guarded([&] { DrawScreenPass(); });
    _isDrawingViews = false;
}

void Graphics::DrawFrame() {
    Display* display = FindService<Display>();
    if (!_isDrawing || !display) return;
    display->Context().ClearWindow(display->WindowSize());
    DrawViews();
    display->Present();
}

std::shared_ptr<PixelTexture> Graphics::CaptureScreen() {
    Display* display = FindService<Display>();
    if (!display) throw Error("the screen cannot be captured while no display is open");
    const Vec2i size = display->ScreenSize();
    const auto target = std::make_shared<RenderTexture>(size.x, size.y, true);
    // A camera may clear nothing, so black is laid down before the first view.
    display->Context().Clear(target->Prepare(), Color::Black());
    // This is a plain pointer to a texture owned by this call, so it must be reset on both ways
    // out, or later draws would follow it after the texture is gone.
    _screenTarget = target.get();
    try {
        DrawViews();
    } catch (...) {
        _screenTarget = nullptr;
        throw;
    }
    _screenTarget = nullptr;
    return target->ReadBack(TextureFormat::Rgb8);
}

}  // namespace Engine
