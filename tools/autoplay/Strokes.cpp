/*
 * Builds finger paths in screen pixels and turns them into drags. Sweep gives just the ends of its
 * rows, so WorldDrag and DragObject first fill a path in through Densify and then test its points
 * against the UI. At a blocked point WorldDrag lifts and carries on beyond it, while DragObject
 * ends there.
 */
#include "autoplay/Strokes.h"

#include <algorithm>
#include <cmath>

namespace Autoplay::Strokes {

using Engine::Vec2;

std::vector<Vec2> Sweep(Engine::Rect area, float spacing) {
    std::vector<Vec2> path;
    // A spacing of zero or less would keep the row loop from ever reaching the bottom.
    spacing = std::max(spacing, 1.0f);
    const float rim = spacing * 0.1f;
    const float left = area.x + rim, right = area.x + area.width - rim;
    const float top = area.y + area.height - rim, bottom = area.y + rim;
    bool rightwards = true;
    // With y 0, height 99 and spacing 45 the rows lie at 94.5, 49.5 and 4.5. The last is exactly
    // the bottom, and the small tolerance keeps it in spite of rounding.
    for (float y = top; y >= bottom - 1e-3f; y -= spacing) {
        path.emplace_back(rightwards ? left : right, y);
        path.emplace_back(rightwards ? right : left, y);
        rightwards = !rightwards;
    }
    // An area lower than two rims, a fifth of the spacing, has no rows. Its centre alone is too
    // short a path for WorldDrag, which then returns nothing.
    if (path.empty()) path.push_back(area.Center());
    return path;
}

std::vector<Vec2> Densify(std::span<const Vec2> path, float spacing) {
    std::vector<Vec2> dense;
    if (path.empty()) return dense;
    spacing = std::max(spacing, 1.0f);
    dense.push_back(path.front());
    for (std::size_t i = 1; i < path.size(); ++i) {
        const Vec2 from = path[i - 1], to = path[i];
        // A stretch of 20 pixels at spacing 8 takes 3 steps of about 6.7. The minimum of one
        // avoids dividing by zero when two points coincide.
        const int steps = std::max(1, static_cast<int>(std::ceil(glm::distance(from, to) / spacing)));
        for (int step = 1; step <= steps; ++step) {
            dense.push_back(glm::mix(from, to, static_cast<float>(step) / static_cast<float>(steps)));
        }
    }
    return dense;
}

std::optional<Gesture> WorldDrag(const Eyes& screen, std::span<const Vec2> path, float speed) {
    // Checked every few pixels, so that no stretch between two clear points crosses a button.
    const std::vector<Vec2> dense = Densify(path, 8);
    std::optional<Gesture> drag;
    std::vector<Vec2> run;
    const auto flush = [&] {
        if (run.size() >= 2) {
            const Gesture part = Gesture::Drag(run, speed);
            if (drag) {
                drag->Then(part);
            } else {
                drag = part;
            }
        }
        run.clear();
    };
    for (const Vec2 point : dense) {
        if (screen.IsClear(point)) {
            run.push_back(point);
        } else {
            flush();
        }
    }
    // The last run has no blocked point after it to close it.
    flush();
    return drag;
}

std::optional<Gesture> DragObject(const Eyes& screen, const Engine::SceneObject& object, std::span<const Vec2> path,
                                  float speed) {
    const std::optional<Target> start = screen.WorldTarget(object);
    if (!start) return std::nullopt;
    std::vector<Vec2> whole{start->Point};
    whole.insert(whole.end(), path.begin(), path.end());
    std::vector<Vec2> dense = Densify(whole, 8);
    // The finger must stay down from the tool on: the path ends where it first meets UI.
    const auto blocked = std::ranges::find_if(dense, [&](Vec2 point) { return !screen.IsClear(point); });
    // With nothing blocked this erases an empty range and the whole path stays.
    dense.erase(blocked, dense.end());
    if (dense.size() < 2) return std::nullopt;
    return Gesture::Drag(dense, speed).Describe("drag " + start->Path);
}

}  // namespace Autoplay::Strokes
