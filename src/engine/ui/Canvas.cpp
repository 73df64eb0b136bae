/*
 * Keeps the list of enabled canvases, lays the root ones out in the layout phase and turns their
 * graphics into draw-list meshes. OnEnable and OnDisable keep the list; each layout sorts its
 * roots and sizes them to the screen, and Submit then walks the tree again through
 * CollectCanvasItems. The shared CanvasSystem holds the list, the default material, the safe area
 * and the item buffer that the canvases use in turn while drawing. The tree stays in screen pixels
 * until Submit, which moves the vertices onto the camera's plane if there is a camera.
 */
#include "engine/ui/Canvas.h"

#include <tuple>
#include <utility>

#include "engine/base/Service.h"
#include "engine/base/TypeBuilder.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Display.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasContent.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/layout/LayoutRebuilder.h"

namespace Engine {

namespace {

/// The enabled canvases of this launch, and the frame hooks that lay them out.
class CanvasSystem {
public:
    CanvasSystem() {
        Runtime::Current().AddHook(Phase::Layout, [this] { LayOut(); });
        // Where there is UI, fingers reach it.
        Service<EventSystem>();
    }

    // A canvas that is already listed keeps its place, and so its rank among ties.
    void Add(Canvas& canvas) {
        if (std::ranges::find(_canvases, &canvas) == _canvases.end()) _canvases.push_back(&canvas);
    }
    void Remove(const Canvas& canvas) { std::erase(_canvases, &canvas); }

    /// Into `roots`, which is cleared first.
    void Roots(std::vector<Canvas*>& roots) const {
        roots.clear();
        for (Canvas* canvas : _canvases) {
            if (canvas->IsActiveAndEnabled() && canvas->IsRoot()) roots.push_back(canvas);
        }
        // False sorts before true, so camera canvases come before screen-space ones whatever their
        // layers. Within each kind the layer decides first, then the order: layer 0 with order 9
        // lies below layer 1 with order 0.
        const auto key = [](const Canvas* canvas) {
            return std::tuple(canvas->IsScreenSpace(), canvas->SortingLayerValue(), canvas->SortingOrder());
        };
        // Stable, as the order of enabling breaks ties, and in place: a stable sort of the library's takes a buffer
        // every frame. There are a handful of canvases.
        for (std::size_t i = 1; i < roots.size(); ++i) {
            // The strict comparison never swaps equal keys, which is what keeps ties in order of
            // enabling.
            for (std::size_t j = i; j > 0 && key(roots[j]) < key(roots[j - 1]); --j) std::swap(roots[j], roots[j - 1]);
        }
    }

    void LayOut() {
        // A canvas that lays the canvases out again while this runs finds the spare list taken and uses its own.
        std::vector<Canvas*> roots = std::move(_spareRoots);
        Roots(roots);
        for (Canvas* canvas : roots) canvas->UpdateLayout();
        // Hands the list back with its capacity, so the next frame need not allocate.
        _spareRoots = std::move(roots);
    }

    const std::shared_ptr<Material>& DefaultMaterial() {
        if (!_defaultMaterial) _defaultMaterial = Material::Create("UI");
        return _defaultMaterial;
    }

    // Empty stands for the whole screen, worked out anew at each request so that it follows a
    // resize.
    std::optional<Rect> SafeArea;
    /// Reused from frame to frame.
    std::vector<CanvasItem> Items;

private:
    /// In the order of their enabling, which breaks ties of sorting order.
    std::vector<Canvas*> _canvases;
    std::vector<Canvas*> _spareRoots;
    std::shared_ptr<Material> _defaultMaterial;
};

}  // namespace

void Canvas::Reflect(TypeBuilder<Canvas>& type) {
    type.Base<Renderer>()
        .Field("renderMode", &Canvas::_renderMode)
        .Field("worldCamera", &Canvas::_worldCamera)
        .Field("planeDistance", &Canvas::_planeDistance);
}

// Asks the scaler anew each time, so a change of screen size or scaler settings shows at the next
// layout.
float Canvas::ScaleFactor() const {
    const Ref<CanvasScaler> scaler = GetComponent<CanvasScaler>();
    return scaler ? scaler->ScaleFactorFor(ScreenSize()) : 1.0f;
}

RectTransform& Canvas::Rect() const {
    auto* rect = dynamic_cast<RectTransform*>(&GetTransform());
    if (!rect) throw Error("the canvas on '{}' needs a RectTransform", GetObject().FullPath());
    return *rect;
}

// The search starts at the parent, since one from the object itself would find this canvas.
bool Canvas::IsRoot() const {
    const SceneObject* parent = GetObject().Parent();
    return !parent || !parent->GetComponentInParent<Canvas>();
}

std::vector<Canvas*> Canvas::ActiveCanvases() {
    std::vector<Canvas*> roots;
    Service<CanvasSystem>().Roots(roots);
    return roots;
}

Vec2 Canvas::ScreenSize() {
    return Vec2(Engine::ScreenSize());
}

Rect Canvas::SafeArea() {
    if (const auto& area = Service<CanvasSystem>().SafeArea) return *area;
    const Vec2 screen = ScreenSize();
    return {0, 0, screen.x, screen.y};
}

void Canvas::SetSafeArea(std::optional<Engine::Rect> area) {
    Service<CanvasSystem>().SafeArea = area;
}

void Canvas::ForceUpdateCanvases() {
    Service<CanvasSystem>().LayOut();
}

void Canvas::UpdateLayout() {
    // The mode or the camera may have changed since the last layout, and a camera canvas without
    // its camera counts as an overlay.
    SetScreenSpace(!DrawingCamera());
    RectTransform& rect = Rect();
    if (IsRoot()) {
        const Vec2 screen = ScreenSize();
        const float scale = ScaleFactor();
        rect.SetAnchors(Vec2(0), Vec2(0));
        rect.SetPivot(Vec2(0.5f));
        // Size is in canvas units and the scale below turns it back into pixels: a 1080 by 1920
        // screen at scale 1.5 gives 720 by 1280 units.
        rect.SetSizeDelta(screen / scale);
        // Each of these would have the whole tree's matrices worked out again, so only changes are written.
        if (rect.LocalRotation() != NoRotation) rect.SetLocalRotation(NoRotation);
        if (rect.LocalScale() != Vec3(scale, scale, 1)) rect.SetLocalScale(Vec3(scale, scale, 1));
        // With the pivot in the middle, half the screen puts the bottom-left corner at the world
        // origin, so world positions in the tree are screen pixels.
        if (rect.Position() != Vec3(screen / 2.0f, 0)) rect.SetPosition(Vec3(screen / 2.0f, 0));
    }
    LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

const Camera* Canvas::DrawingCamera() const {
    return _renderMode == RenderMode::ScreenSpaceCamera ? _worldCamera.Get() : nullptr;
}

void Canvas::Submit(DrawList& list, const RenderView& view) {
    // A nested canvas draws nothing itself, as its graphics are collected with the root's.
    if (!IsRoot()) return;
    const Camera* camera = DrawingCamera();
    // Both are null for an overlay in the pass without a camera; otherwise only the canvas's own
    // camera matches.
    if (view.Camera != camera) return;

    // Cleared only after the checks above, so a view that does not draw this canvas leaves the
    // references held for its own view alone.
    _inUse.clear();
    CanvasSystem& system = Service<CanvasSystem>();
    std::vector<CanvasItem>& items = system.Items;
    CollectCanvasItems(*this, items);
    const Material* fallback = MaterialOr(system.DefaultMaterial().get());
    const SortKey key{SortingLayerValue(), SortingOrder(), camera ? _planeDistance : 0};

    std::optional<Engine::Rect> scissor;
    for (const CanvasItem& item : items) {
        Graphic& graphic = *item.Graphic;
        const UIMesh& mesh = graphic.Mesh();
        if (mesh.IsEmpty()) continue;
        // The scissor is list state, set only when the clip differs from the previous drawn
        // item's, so neighbours under one mask share it.
        if (item.Clip != scissor) {
            scissor = item.Clip;
            list.SetScissor(scissor);
        }
        std::shared_ptr<Material> material = graphic.MaterialForDrawing();
        std::shared_ptr<Texture> texture = graphic.MainTexture();
        // The raw pointers are taken before the moves below, which leave the shared ones null.
        const Material* drawnWith = material ? material.get() : fallback;
        const Texture* drawnFrom = texture.get();
        if (material) _inUse.push_back(std::move(material));
        if (texture) _inUse.push_back(std::move(texture));

        // The punch stands on the left, so it acts on positions that are already in world space.
        const Mat4 toWorld = item.Punch * graphic.Rect().LocalToWorld();
        const Engine::Rect area = graphic.Rect().GetRect();
        // A rectangle without width or height would otherwise divide by zero in the last vertex
        // value.
        const Vec2 areaSize = glm::max(area.Size(), Vec2(1e-6f));
        const Color color = graphic.GetColor() * graphic.Tint();
        // The group's alpha joins here and reaches only the alpha channel until Premultiply: a
        // graphic at 0.5 in a group at 0.5 draws opaque vertices at 0.25.
        const float alpha = color.a * item.Alpha;
        const auto& vertices = mesh.Vertices();
        const auto& indices = mesh.Indices();
        DrawList::Mesh room = list.Add(drawnWith, drawnFrom, key, vertices.size(), indices.size());
        for (std::size_t i = 0; i < vertices.size(); ++i) {
            const UIVertex& from = vertices[i];
            Vec3 position = Vec3(toWorld * Vec4(from.Position, 0, 1));
            // Pixel positions become world points at the plane's distance, vertex by vertex.
            if (camera) position = camera->ScreenToWorldPoint(Vec3(position.x, position.y, _planeDistance));
            Color tint = from.Tint * color;
            tint.a = from.Tint.a * alpha;
            room.Vertices[i] = {position, from.Uv, Premultiply(tint), (from.Position - area.Min()) / areaSize};
        }
        std::ranges::copy(indices, room.Indices.begin());
    }
    // Lifts the last clip, which would otherwise cut off what is added to the list next.
    if (scissor) list.SetScissor(std::nullopt);
}

std::shared_ptr<Material> Canvas::DefaultMaterial() const {
    return Service<CanvasSystem>().DefaultMaterial();
}

void Canvas::OnEnable() {
    Renderer::OnEnable();
    Service<CanvasSystem>().Add(*this);
    SetScreenSpace(!DrawingCamera());
}

void Canvas::OnDisable() {
    // Looks the system up without requiring it: where there is none, there is no list to leave.
    if (auto* system = FindService<CanvasSystem>()) system->Remove(*this);
    Renderer::OnDisable();
}

}  // namespace Engine
