/// Paths for the finger that treatments share: sweeps that cover an area, and drags that keep to the parts of a
/// path that the world can be touched at. For playbooks.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "autoplay/Eyes.h"
#include "autoplay/Gesture.h"

namespace Autoplay::Strokes {

/// Back and forth across the rectangle in rows `spacing` pixels apart, from its top down, its rim left out by a
/// tenth of the spacing.
std::vector<Engine::Vec2> Sweep(Engine::Rect area, float spacing);

/// Points `spacing` pixels apart at most along the path, its own points kept.
std::vector<Engine::Vec2> Densify(std::span<const Engine::Vec2> path, float spacing);

/// A drag along the path in the world: the finger goes down only on points that are on screen and clear of UI,
/// lifting over the others, so the path may become several drags. Nothing when no point is clear.
std::optional<Gesture> WorldDrag(const Eyes& screen, std::span<const Engine::Vec2> path, float speed = FingerSpeed);

/// A drag that starts on a world object (a tool, at a point of it that is clear of UI) and then follows `path`.
std::optional<Gesture> DragObject(const Eyes& screen, const Engine::SceneObject& object,
                                  std::span<const Engine::Vec2> path, float speed = FingerSpeed);

}  // namespace Autoplay::Strokes
