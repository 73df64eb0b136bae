/*
 * Reads the running scene as a list of shown objects and answers questions about it. The
 * constructor walks the active objects once and stores each with its path; the lookups then scan
 * that list in order, parents before children. Tap questions narrow down step by step: the object
 * must take taps, be visible through its canvas groups, and have a spot where a raycast ends at
 * it. World objects are projected through the camera that draws their layer. The list stays as it
 * was at construction, while components, texts and raycasts are read at the time of the call, so a
 * new look is needed after the scene has moved on.
 */
#include "autoplay/Eyes.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <set>

#include <fmt/format.h>

#include "engine/base/Service.h"
#include "engine/base/TypeInfo.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Display.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/text/Label.h"

namespace Autoplay {

using Engine::Rect;
using Engine::Ref;
using Engine::SceneObject;
using Engine::Vec2;
using Engine::Vec3;

namespace {

/// Where a tap is tried within a rectangle: the centre first, then points ever further out, never on its rim.
constexpr std::array<Vec2, 13> TapSpots{{{0.5f, 0.5f},
                                         {0.35f, 0.5f},
                                         {0.65f, 0.5f},
                                         {0.5f, 0.35f},
                                         {0.5f, 0.65f},
                                         {0.25f, 0.25f},
                                         {0.75f, 0.25f},
                                         {0.25f, 0.75f},
                                         {0.75f, 0.75f},
                                         {0.15f, 0.5f},
                                         {0.85f, 0.5f},
                                         {0.5f, 0.15f},
                                         {0.5f, 0.85f}}};

/// Below this a canvas group's alpha counts as not shown.
constexpr float VisibleAlpha = 0.05f;

// The casts to unsigned char are needed because `tolower` is undefined for negative values, which
// bytes of non-ASCII text can be. The comparison goes byte by byte.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::ranges::equal(a, b, [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

/// The object that a press at a UI hit goes to: the down handler's, else the click handler's.
SceneObject* PressHandler(SceneObject* hit) {
    if (SceneObject* down = Engine::EventSystem::FindHandler<Engine::IPointerDown>(hit)) return down;
    return Engine::EventSystem::FindHandler<Engine::IPointerClick>(hit);
}

// Takes two passes so that a control that is not interactable rules the object out wherever it
// stands among the components; in a single pass a click handler listed before it would win.
// Components that are not enabled have no say in either pass.
bool TakesTaps(const SceneObject& object) {
    for (const auto& component : object.Components()) {
        if (!component->IsActiveAndEnabled()) continue;
        if (const auto* selectable = dynamic_cast<const Engine::Selectable*>(component.get())) {
            if (!selectable->IsInteractable()) return false;
        }
    }
    for (const auto& component : object.Components()) {
        if (!component->IsActiveAndEnabled()) continue;
        if (dynamic_cast<const Engine::IPointerClick*>(component.get()) ||
            dynamic_cast<const Engine::IPointerDown*>(component.get())) {
            return true;
        }
    }
    return false;
}

// Looks up the component's dynamic type. The result is null for a type that is not registered, so
// callers check it first.
const Engine::TypeInfo* TypeOf(const Engine::Component& component) {
    return Engine::Types::Find(typeid(component));
}

}  // namespace

// Walks the tree with an explicit stack instead of recursion. An inactive object is never pushed,
// which leaves out everything below it too.
Eyes::Eyes() : _screenSize(Vec2(Engine::ScreenSize())) {
    auto& world = Engine::Service<Engine::World>();
    _sceneName = world.ActiveScene().Name();
    // Depth first, parents before children, so that paths are built once each.
    std::vector<std::pair<SceneObject*, std::string>> open;
    const std::vector<SceneObject*> roots = world.Roots();
    // Pushed in reverse, because the stack gives back the last one first. A root A with children B
    // and C pushes C, then B, and so is listed as A, A/B, A/C.
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) {
        if ((*it)->IsActiveInHierarchy()) open.emplace_back(*it, (*it)->Name());
    }
    while (!open.empty()) {
        // The entry is moved out before the pop, since the pushes below may reallocate the stack.
        auto [object, path] = std::move(open.back());
        open.pop_back();
        const auto& children = object->Children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            if ((*it)->IsActiveInHierarchy()) open.emplace_back(it->get(), path + "/" + (*it)->Name());
        }
        // The path is moved away last, as the children's paths above are built from it.
        _seen.push_back({object, std::move(path)});
    }
}

// Matches whole names: in "UI/Btn_/Next" the path "Next" fits, as the character before it is a
// slash, but "xt" does not, as an "e" comes before it. An empty path matches nothing.
bool Eyes::EndsWithPath(std::string_view full, std::string_view path) {
    if (path.empty() || !full.ends_with(path)) return false;
    return full.size() == path.size() || full[full.size() - path.size() - 1] == '/';
}

// When several objects share the ending, the first in scene order wins. Entries whose reference
// has become empty are skipped, here and in the other scans.
Ref<SceneObject> Eyes::Find(std::string_view path) const {
    for (const Seen& seen : _seen) {
        if (seen.Object && EndsWithPath(seen.Path, path)) return seen.Object;
    }
    return nullptr;
}

std::vector<Ref<SceneObject>> Eyes::FindAll(std::string_view path) const {
    std::vector<Ref<SceneObject>> found;
    for (const Seen& seen : _seen) {
        if (seen.Object && EndsWithPath(seen.Path, path)) found.push_back(seen.Object);
    }
    return found;
}

// Compares the name of the component's own type, so asking for a base class does not find the
// types derived from it.
Ref<SceneObject> Eyes::FindWith(std::string_view typeName, const SceneObject* within) const {
    for (const Seen& seen : _seen) {
        const SceneObject* object = seen.Object.Get();
        if (!object || (within && !object->IsWithin(*within))) continue;
        for (const auto& component : object->Components()) {
            if (!component->IsActiveAndEnabled()) continue;
            const Engine::TypeInfo* type = TypeOf(*component);
            if (type && (type->Name == typeName || type->ShortName() == typeName)) return seen.Object;
        }
    }
    return nullptr;
}

std::vector<Ref<SceneObject>> Eyes::Within(const SceneObject& root) const {
    std::vector<Ref<SceneObject>> found;
    for (const Seen& seen : _seen) {
        if (seen.Object && seen.Object->IsWithin(root)) found.push_back(seen.Object);
    }
    return found;
}

// Asks the object for its path now, whereas the paths stored in `_seen` are those of the moment of
// looking.
std::string Eyes::PathOf(const SceneObject& object) {
    return object.FullPath();
}

std::optional<std::string> Eyes::Text(std::string_view path) const {
    const Ref<SceneObject> object = Find(path);
    return object ? TextOf(*object) : std::nullopt;
}

std::optional<std::string> Eyes::TextOf(const SceneObject& object) {
    if (const Ref<Engine::Label> label = object.GetComponentInChildren<Engine::Label>()) {
        if (label->IsActiveAndEnabled()) return label->Text();
    }
    return std::nullopt;
}

// A UI image is preferred; one that is disabled or has no sprite falls through to the sprite
// renderer.
std::optional<std::string> Eyes::PictureOf(const SceneObject& object) {
    if (const Ref<Engine::Image> image = object.GetComponent<Engine::Image>()) {
        if (image->IsActiveAndEnabled() && image->GetSprite()) return image->GetSprite()->Name();
    }
    if (const Ref<Engine::SpriteRenderer> sprite = object.GetComponent<Engine::SpriteRenderer>()) {
        if (sprite->IsActiveAndEnabled() && sprite->GetSprite()) return sprite->GetSprite()->Name();
    }
    return std::nullopt;
}

// All three must hold: an alpha above 0.05 (a group faded to 0.04 is hidden), input allowed and
// raycasts taken. A panel that is fully drawn but locked therefore does not count as visible here.
bool Eyes::IsVisibleUi(const SceneObject& object) {
    const Engine::CanvasGroup::State state = Engine::CanvasGroup::StateAt(object);
    return state.Alpha > VisibleAlpha && state.Interactable && state.BlocksRaycasts;
}

bool Eyes::Reaches(Vec2 point, const SceneObject& object) {
    const std::optional<Engine::RaycastResult> hit = Engine::EventSystem::Raycast(point);
    // Compares the object that handles the press, not the one that was hit: the ray may end at a
    // picture or label that belongs to a button. A hit without a handler reaches nothing.
    return hit && hit->Object && PressHandler(hit->Object.Get()) == &object;
}

// The far edges are outside: on a screen 720 wide, x = 719.5 is on it and x = 720 is not.
bool Eyes::IsOnScreen(Vec2 point) const {
    return point.x >= 0 && point.y >= 0 && point.x < _screenSize.x && point.y < _screenSize.y;
}

// Any UI hit covers the point, even a plain picture that handles no press.
bool Eyes::IsCovered(Vec2 point) {
    return Engine::EventSystem::Raycast(point).has_value();
}

// Returns the first spot that works, in the order of `TapSpots`, so the centre is taken whenever
// it is free. The target's area is the part on screen, not the whole rectangle.
std::optional<Target> Eyes::PointInside(const SceneObject& object, Rect area, bool isUi) const {
    // Cutting comes before the spots are laid out: a button from x = -100 to 100 becomes 0 to 100,
    // and its first spot is tried at 50 instead of on the screen's edge.
    area = area.Intersection(Rect{0, 0, _screenSize.x, _screenSize.y});
    if (area.width <= 0 && area.height <= 0) return std::nullopt;
    for (const Vec2 spot : TapSpots) {
        // For an area that starts at x = 100 and is 200 wide, the spot 0.35 lies at 100 + 0.35 ·
        // 200 = 170.
        const Vec2 point = area.Min() + spot * area.Size();
        if (!IsOnScreen(point)) continue;
        // UI must itself get the press at the point; a world object needs the point to be free of
        // any UI.
        if (isUi ? Reaches(point, object) : !IsCovered(point)) {
            return Target{&const_cast<SceneObject&>(object), area, point, PathOf(object)};
        }
        // A rectangle without area has but one spot.
        if (area.width <= 0 || area.height <= 0) break;
    }
    return std::nullopt;
}

std::optional<Target> Eyes::Tappable(const SceneObject& object) const {
    // These tests come first because the search for a point may cast a ray for each of the 13
    // spots.
    if (!object.IsActiveInHierarchy() || !TakesTaps(object) || !IsVisibleUi(object)) return std::nullopt;
    // Only a rect transform has a rectangle in screen pixels; other objects go through
    // `WorldTarget`.
    const auto* rect = dynamic_cast<const Engine::RectTransform*>(&object.GetTransform());
    if (!rect) return std::nullopt;
    return PointInside(object, rect->WorldRect(), true);
}

// Several objects may share the path, so the search goes on past those that are hidden or covered
// until one can be tapped.
std::optional<Target> Eyes::Button(std::string_view path) const {
    for (const Ref<SceneObject>& object : FindAll(path)) {
        if (std::optional<Target> target = Tappable(*object)) return target;
    }
    return std::nullopt;
}

std::optional<Target> Eyes::ButtonLabelled(std::string_view text, std::string_view within) const {
    const Ref<SceneObject> root = within.empty() ? nullptr : Find(within);
    // A container that is not shown gives no button, rather than letting the search fall back to
    // the whole screen.
    if (!within.empty() && !root) return std::nullopt;
    for (const Seen& seen : _seen) {
        const SceneObject* object = seen.Object.Get();
        if (!object || (root && !object->IsWithin(*root))) continue;
        // The text is also found below the object, so a panel around the button can match too, and
        // comes earlier in the list. The tap test that follows passes over it unless it takes taps
        // itself.
        const std::optional<std::string> label = TextOf(*object);
        if (!label || !EqualsIgnoringCase(*label, text)) continue;
        if (std::optional<Target> target = Tappable(*object)) return target;
    }
    return std::nullopt;
}

// Tests each object seen with raycasts, which makes this, and `Signature` and `Describe` that
// build on it, costly on a full screen.
std::vector<Target> Eyes::Buttons() const {
    std::vector<Target> buttons;
    for (const Seen& seen : _seen) {
        if (!seen.Object) continue;
        if (std::optional<Target> target = Tappable(*seen.Object)) buttons.push_back(std::move(*target));
    }
    return buttons;
}

std::vector<Target> Eyes::ListCells(std::string_view path) const {
    std::vector<Target> cells;
    const Ref<SceneObject> object = Find(path);
    if (!object) return cells;
    const Ref<Engine::ScrollRect> scroll = object->GetComponentInChildren<Engine::ScrollRect>();
    if (!scroll || !scroll->IsActiveAndEnabled() || !scroll->Content()) return cells;
    const Rect viewport = scroll->Viewport().WorldRect();
    for (const Ref<SceneObject>& cell : scroll->Content()->GetObject().ChildRefs()) {
        if (!cell || !cell->IsActiveInHierarchy()) continue;
        // The cell, or the first control inside it, takes the tap.
        std::optional<Target> target = Tappable(*cell);
        if (!target) {
            for (const Seen& seen : _seen) {
                // The cell itself is skipped, as it has just been tried.
                if (seen.Object && seen.Object->IsWithin(*cell) && seen.Object.Get() != cell.Get()) {
                    if ((target = Tappable(*seen.Object))) break;
                }
            }
        }
        // The tap point decides, not the whole rectangle, so a cell that is partly scrolled out
        // still counts while its point lies in the viewport.
        if (target && viewport.Contains(target->Point)) cells.push_back(std::move(*target));
    }
    return cells;
}

// Cameras that render into a texture are passed over, since their picture is not the screen
// itself. Among the others the greatest depth wins, and on a tie the one listed first. Null when
// no camera draws the layer.
Engine::Camera* Eyes::CameraFor(Engine::Layer layer) {
    const Engine::LayerMask mask = Engine::MaskOf(layer);
    const auto draws = [mask](const Engine::Camera* camera) {
        return camera && camera->IsActiveAndEnabled() && !camera->TargetTexture() && (camera->CullingMask() & mask);
    };
    if (Engine::Camera* main = Engine::Camera::Main(); draws(main)) return main;
    Engine::Camera* best = nullptr;
    for (Engine::Camera* camera : Engine::Service<Engine::Graphics>().Cameras()) {
        if (draws(camera) && (!best || camera->Depth() > best->Depth())) best = camera;
    }
    return best;
}

std::optional<Vec2> Eyes::ToScreen(Vec3 world, Engine::Layer layer) const {
    const Engine::Camera* camera = CameraFor(layer);
    if (!camera) return std::nullopt;
    const Vec3 screen = camera->WorldToScreenPoint(world);
    // A point at or behind the camera has no place on the screen, even though the projection
    // yields numbers for it.
    if (screen.z <= 0) return std::nullopt;
    return Vec2(screen);
}

std::optional<Vec3> Eyes::ToWorld(Vec2 screen, float planeZ, Engine::Layer layer) const {
    const Engine::Camera* camera = CameraFor(layer);
    if (!camera) return std::nullopt;
    return camera->ScreenToPlane(screen, planeZ);
}

std::optional<Rect> Eyes::ScreenRect(const SceneObject& object) const {
    if (!object.IsActiveInHierarchy()) return std::nullopt;
    // Both are set together by `take`, so testing `min` alone is enough below.
    std::optional<Vec2> min, max;
    const auto take = [&](Vec2 point) {
        min = min ? glm::min(*min, point) : point;
        max = max ? glm::max(*max, point) : point;
    };
    for (const Ref<Engine::SpriteRenderer>& sprite : object.GetComponentsInChildren<Engine::SpriteRenderer>()) {
        if (!sprite->IsActiveAndEnabled()) continue;
        const std::optional<Engine::Bounds> bounds = sprite->WorldBounds();
        if (!bounds) continue;
        const Vec3 low = bounds->Min(), high = bounds->Max();
        for (int corner = 0; corner < 8; ++corner) {
            // The three bits of `corner` choose low or high for x, y and z: corner 5 (binary 101)
            // is high x, low y, high z. All eight are projected because under perspective any of
            // them may become the outermost.
            const Vec3 point{corner & 1 ? high.x : low.x, corner & 2 ? high.y : low.y, corner & 4 ? high.z : low.z};
            // Uses the layer of the sprite's own object, as a child may be drawn by another camera
            // than its parent. Corners without a place on screen are left out.
            if (const std::optional<Vec2> seen = ToScreen(point, sprite->GetObject().GetLayer())) take(*seen);
        }
    }
    // No sprite gave a corner, so the rectangle shrinks to the object's position.
    if (!min) {
        const std::optional<Vec2> point = ScreenPoint(object);
        if (!point) return std::nullopt;
        take(*point);
    }
    return Rect::FromCorners(*min, *max);
}

std::optional<Vec2> Eyes::ScreenPoint(const SceneObject& object) const {
    // The UI lies in screen pixels already; a camera that happens to see the UI layer must not project it again.
    if (const auto* rect = dynamic_cast<const Engine::RectTransform*>(&object.GetTransform())) {
        return rect->WorldRect().Center();
    }
    return ToScreen(object.GetTransform().Position(), object.GetLayer());
}

std::optional<Target> Eyes::WorldTarget(const SceneObject& object) const {
    const std::optional<Rect> area = ScreenRect(object);
    return area ? PointInside(object, *area, false) : std::nullopt;
}

std::vector<std::string> Eyes::Panels() const {
    std::vector<std::string> panels;
    static constexpr std::array<std::string_view, 5> layers{"Low", "Middle", "High", "Top", "Mask"};
    for (const Seen& seen : _seen) {
        const SceneObject* object = seen.Object.Get();
        if (!object) continue;
        const SceneObject* parent = object->Parent();
        // A panel sits exactly two levels below the manager: in "UIManager/Middle/UIGame" that is
        // UIGame, while a button inside it has UIGame as its parent and is left out.
        const bool isPanel = parent && parent->Parent() && parent->Parent()->Name() == "UIManager" &&
                             std::ranges::find(layers, parent->Name()) != layers.end();
        // Other UI trees at the top of the world: the patch window, the house ads.
        const bool isOtherRoot = !parent && object->GetLayer() == Engine::Layer::UI && object->Name() != "UIManager";
        if ((isPanel || isOtherRoot) && IsVisibleUi(*object)) panels.push_back(object->Name());
    }
    return panels;
}

std::vector<std::string> Eyes::GameParts() const {
    std::vector<std::string> parts;
    std::set<std::string, std::less<>> known;
    for (const Seen& seen : _seen) {
        if (!seen.Object) continue;
        for (const auto& component : seen.Object->Components()) {
            if (!component->IsActiveAndEnabled()) continue;
            const Engine::TypeInfo* type = TypeOf(*component);
            if (!type || !type->Name.starts_with("Code.")) continue;
            // The set rejects repeats while the vector keeps the order of first sight.
            if (known.emplace(type->ShortName()).second) parts.emplace_back(type->ShortName());
        }
    }
    return parts;
}

// Joins names and paths into one string to compare, such as
// "Home|UIHome,|UIManager/Middle/UIHome/Play,". Label texts and positions stay out, so a running
// counter or a sliding button does not change it as long as the same buttons can be tapped.
std::string Eyes::Signature() const {
    std::string signature = _sceneName + "|";
    for (const std::string& panel : Panels()) signature += panel + ",";
    signature += "|";
    for (const Target& button : Buttons()) signature += button.Path + ",";
    return signature;
}

// Takes a fresh set of raycasts for the buttons, so it fits failure reports better than use in
// each frame. A button without a label appears with empty quotes.
std::string Eyes::Describe() const {
    std::string text = fmt::format("scene {} on a {:.0f}x{:.0f} screen\n", _sceneName, _screenSize.x, _screenSize.y);
    text += "panels:";
    for (const std::string& panel : Panels()) text += " " + panel;
    text += "\nbuttons that a tap reaches:\n";
    for (const Target& button : Buttons()) {
        const std::optional<std::string> label = TextOf(*button.Object);
        text += fmt::format("  {} \"{}\" at ({:.0f}, {:.0f}) {:.0f}x{:.0f}\n", button.Path, label.value_or(""),
                            button.Area.x, button.Area.y, button.Area.width, button.Area.height);
    }
    for (const Seen& seen : _seen) {
        if (!seen.Object) continue;
        // Looks at the object's own component, so that a list is reported for itself and not again
        // for each of its parents.
        if (const Ref<Engine::ScrollRect> scroll = seen.Object->GetComponent<Engine::ScrollRect>();
            scroll && scroll->IsActiveAndEnabled()) {
            text += fmt::format("list {} with {} cells in view\n", seen.Path, ListCells(seen.Path).size());
        }
    }
    text += "the game's parts on screen:";
    for (const std::string& part : GameParts()) text += " " + part;
    text += "\n";
    return text;
}

}  // namespace Autoplay
