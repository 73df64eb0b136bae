#include "engine/ui/Canvas.h"

#include "engine/base/Service.h"
#include "engine/base/TypeBuilder.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutRebuilder.h"

namespace Engine {

namespace {

/// The enabled canvases of this launch, and the frame hooks that lay them out.
class CanvasSystem {
public:
    CanvasSystem() {
        Runtime::Current().AddHook(Phase::Layout, [this] { LayOut(); });
    }

    void Add(Canvas& canvas) {
        if (std::ranges::find(_canvases, &canvas) == _canvases.end()) _canvases.push_back(&canvas);
    }
    void Remove(const Canvas& canvas) { std::erase(_canvases, &canvas); }

    std::vector<Canvas*> Roots() const {
        std::vector<Canvas*> roots;
        for (Canvas* canvas : _canvases) {
            if (canvas->IsActiveAndEnabled() && canvas->IsRoot()) roots.push_back(canvas);
        }
        std::ranges::stable_sort(roots, {}, [](const Canvas* canvas) {
            return std::pair(canvas->GetRenderMode() == RenderMode::ScreenSpaceOverlay, canvas->SortingOrder());
        });
        return roots;
    }

    void LayOut() const {
        for (Canvas* canvas : Roots()) canvas->UpdateLayout();
    }

    std::optional<Rect> SafeArea;

private:
    /// In the order of their enabling, which breaks ties of sorting order.
    std::vector<Canvas*> _canvases;
};

}  // namespace

void Canvas::Reflect(TypeBuilder<Canvas>& type) {
    type.Base<Component>().Field("renderMode", &Canvas::_renderMode).Field("sortingOrder", &Canvas::_sortingOrder);
}

float Canvas::ScaleFactor() const {
    const Ref<CanvasScaler> scaler = GetComponent<CanvasScaler>();
    return scaler ? scaler->ScaleFactorFor(ScreenSize()) : 1.0f;
}

RectTransform& Canvas::Rect() const {
    auto* rect = dynamic_cast<RectTransform*>(&GetTransform());
    if (!rect) throw Error("the canvas on '{}' needs a RectTransform", GetObject().FullPath());
    return *rect;
}

bool Canvas::IsRoot() const {
    const SceneObject* parent = GetObject().Parent();
    return !parent || !parent->GetComponentInParent<Canvas>();
}

std::vector<Canvas*> Canvas::ActiveCanvases() {
    return Service<CanvasSystem>().Roots();
}

Vec2 Canvas::ScreenSize() {
    return {720, 1280};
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
    RectTransform& rect = Rect();
    if (IsRoot()) {
        const Vec2 screen = ScreenSize();
        const float scale = ScaleFactor();
        rect.SetAnchors(Vec2(0), Vec2(0));
        rect.SetPivot(Vec2(0.5f));
        rect.SetSizeDelta(screen / scale);
        rect.SetLocalRotation(NoRotation);
        rect.SetLocalScale(Vec3(scale, scale, 1));
        rect.SetPosition(Vec3(screen / 2.0f, 0));
    }
    LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

void Canvas::OnEnable() {
    Service<CanvasSystem>().Add(*this);
}

void Canvas::OnDisable() {
    if (auto* system = FindService<CanvasSystem>()) system->Remove(*this);
}

}  // namespace Engine
