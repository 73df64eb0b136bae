/// Tweens of a transform's place: moves, scales, turns and routes, each with the transform as its target.
///
/// "Move" and "Rotate" work in world space, "LocalMove" and "LocalRotate" relative to the parent; scales are local.
/// Turns take the shortest way to the given Euler angles (degrees).
#pragma once

#include <vector>

#include "engine/async/Tween.h"
#include "engine/async/TweenPath.h"
#include "engine/base/Math.h"

namespace Engine {

class SplinePath;
class Transform;

struct PathOptions {
    PathShape Shape = PathShape::CatmullRom;
    bool IsLocal = false;
    /// Turns the transform about z as it goes, so that its local +x points along the route.
    bool OrientToPath = false;
};

}  // namespace Engine

namespace Engine::Tweens {

Tween Move(Scope& scope, Transform& transform, Vec3 end, Seconds duration);
Tween MoveX(Scope& scope, Transform& transform, float end, Seconds duration);
Tween MoveY(Scope& scope, Transform& transform, float end, Seconds duration);
Tween MoveZ(Scope& scope, Transform& transform, float end, Seconds duration);
Tween LocalMove(Scope& scope, Transform& transform, Vec3 end, Seconds duration);
Tween LocalMoveX(Scope& scope, Transform& transform, float end, Seconds duration);
Tween LocalMoveY(Scope& scope, Transform& transform, float end, Seconds duration);
Tween LocalMoveZ(Scope& scope, Transform& transform, float end, Seconds duration);

Tween Scale(Scope& scope, Transform& transform, Vec3 end, Seconds duration);
Tween ScaleX(Scope& scope, Transform& transform, float end, Seconds duration);
Tween ScaleY(Scope& scope, Transform& transform, float end, Seconds duration);
Tween ScaleZ(Scope& scope, Transform& transform, float end, Seconds duration);

Tween Rotate(Scope& scope, Transform& transform, Vec3 degrees, Seconds duration);
Tween LocalRotate(Scope& scope, Transform& transform, Vec3 degrees, Seconds duration);
/// To the angle about z, with the other two as they are now.
Tween RotateZ(Scope& scope, Transform& transform, float degrees, Seconds duration);
Tween LocalRotateZ(Scope& scope, Transform& transform, float degrees, Seconds duration);

/// From where the transform is at the start through each of `points` in turn, at an even speed.
Tween Path(Scope& scope, Transform& transform, std::vector<Vec3> points, Seconds duration, PathOptions options = {});
/// The same at `speed` units a second, however long the route turns out to be.
Tween PathAtSpeed(Scope& scope, Transform& transform, std::vector<Vec3> points, float speed, PathOptions options = {});
/// Along a path component, from its start to its end, at an even speed: the transform's world position is put on
/// the path as it stands each frame, so a path that moves carries the travel with it. `orientToPath` turns the
/// transform about z so that its local +x points along the path. Once the path is destroyed, the transform stays
/// where it was.
Tween Path(Scope& scope, Transform& transform, const SplinePath& path, Seconds duration, bool orientToPath = false);

}  // namespace Engine::Tweens
