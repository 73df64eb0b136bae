/*
 * Builds the tweens that move, scale and turn a transform or lead it along a path. The public
 * functions choose a space, an axis and a goal, then pass them to a few shared helpers. Plain
 * values go to To as a getter and a setter, while paths go to Detail::StartTween as an animator
 * that is called with a TweenFrame. The callbacks keep a plain pointer to the transform, so it
 * must still exist whenever one of them runs.
 */
#include "engine/async/TransformTweens.h"

#include <cmath>
#include <numbers>
#include <optional>

#include "engine/graphics/SplinePath.h"
#include "engine/scene/Transform.h"

namespace Engine::Tweens {

namespace {

enum class Space { World, Local };

Vec3 PositionIn(const Transform& transform, Space space) {
    return space == Space::World ? transform.Position() : transform.LocalPosition();
}

void SetPositionIn(Transform& transform, Space space, Vec3 position) {
    if (space == Space::World) {
        transform.SetPosition(position);
    } else {
        transform.SetLocalPosition(position);
    }
}

Tween MoveIn(Scope& scope, Transform& transform, Space space, Vec3 end, Seconds duration) {
    Transform* target = &transform;
    return To(
               scope, [target, space] { return PositionIn(*target, space); },
               [target, space](Vec3 position) { SetPositionIn(*target, space, position); }, end, duration)
        .SetTarget(transform);
}

// Tweens a single component as a float, so that tweens on different axes of one transform can run
// side by side.
Tween MoveAxis(Scope& scope, Transform& transform, Space space, int axis, float end, Seconds duration) {
    Transform* target = &transform;
    return To(
               scope, [target, space, axis] { return PositionIn(*target, space)[axis]; },
               [target, space, axis](float value) {
                   // The position is read again at every step and only one component replaced,
                   // which keeps what others wrote to the other two. With axis 1 and value 5, (1,
                   // 2, 3) becomes (1, 5, 3).
                   Vec3 position = PositionIn(*target, space);
                   position[axis] = value;
                   SetPositionIn(*target, space, position);
               },
               end, duration)
        .SetTarget(transform);
}

Tween ScaleAxis(Scope& scope, Transform& transform, int axis, float end, Seconds duration) {
    Transform* target = &transform;
    return To(
               scope, [target, axis] { return target->LocalScale()[axis]; },
               [target, axis](float value) {
                   // Read afresh for the same reason as in MoveAxis: a scale remembered from the
                   // start would undo changes to the other axes.
                   Vec3 scale = target->LocalScale();
                   scale[axis] = value;
                   target->SetLocalScale(scale);
               },
               end, duration)
        .SetTarget(transform);
}

// The goal is an orientation, not an amount of turning, so whole turns are lost: 370 degrees about
// z ends just as 10 degrees does.
Tween RotateIn(Scope& scope, Transform& transform, Space space, Quat end, Seconds duration) {
    Transform* target = &transform;
    return To(
               scope, [target, space] { return space == Space::World ? target->Rotation() : target->LocalRotation(); },
               [target, space](Quat rotation) {
                   if (space == Space::World) {
                       target->SetRotation(rotation);
                   } else {
                       target->SetLocalRotation(rotation);
                   }
               },
               end, duration)
        .SetTarget(transform);
}

// Turns the target about z so that its x axis points along the direction: (1, 0) gives 0 degrees,
// (0, 1) gives 90. The z part of the direction is ignored, and turns about x and y are reset to 0.
void TurnAlong(Transform& target, Space space, Vec3 direction) {
    // Without an x or y part there is no heading, and atan2 would give 0 and snap the target to
    // that angle; it keeps its present rotation instead.
    if (direction.x == 0 && direction.y == 0) return;
    const Quat turn = FromEuler({0, 0, std::atan2(direction.y, direction.x) * 180 / std::numbers::pi_v<float>});
    if (space == Space::World) {
        target.SetRotation(turn);
    } else {
        target.SetLocalRotation(turn);
    }
}

// Leads a transform through points, starting from wherever it stands when the capture step comes.
// That step must come before any other, as the later ones use Route without checking it.
struct PathAnimator {
    Transform* Target;
    std::vector<Vec3> Points;
    PathOptions Options;
    /// Units a second, or 0 to keep the duration given.
    float Speed;
    // Empty until the capture step, since the first point is not known earlier.
    std::optional<TweenPath> Route;

    void operator()(Detail::TweenFrame& frame) {
        const Space space = Options.IsLocal ? Space::Local : Space::World;
        if (frame.Kind == Detail::TweenFrame::Step::Capture) {
            std::vector<Vec3> route{PositionIn(*Target, space)};
            route.insert(route.end(), Points.begin(), Points.end());
            Route.emplace(std::move(route), Options.Shape);
            // The real length replaces the duration guessed by PathAtSpeed: 10 units at 4 units a
            // second take 2.5 seconds.
            if (Speed > 0) frame.Duration = Route->Length() / Speed;
            return;
        }
        // TweenPath is asked by distance, not by fraction: progress 0.25 on a route 8 units long
        // asks for the point at 2.
        const float distance = frame.Progress * Route->Length();
        Vec3 position = Route->PointAt(distance);
        // Each loop counted here carries on from where the last one ended. For a route from (0, 0,
        // 0) to (4, 0, 0), Loops of 2 adds (8, 0, 0); a route that ends where it starts adds
        // nothing.
        if (frame.Loops != 0)
            position += (Route->PointAt(Route->Length()) - Route->PointAt(0)) * static_cast<float>(frame.Loops);
        SetPositionIn(*Target, space, frame.Snap ? glm::round(position) : position);
        // The heading comes from the route itself, so rounding the position does not make it jump.
        if (Options.OrientToPath) TurnAlong(*Target, space, Route->DirectionAt(distance));
    }
};

// Follows a SplinePath in world space. Nothing is captured: the transform is placed on the path by
// the first step, wherever it stood before.
struct SplinePathAnimator {
    Transform* Target;
    Ref<const SplinePath> Route;
    bool OrientToPath;

    void operator()(Detail::TweenFrame& frame) const {
        const SplinePath* route = Route.Get();
        // The path is looked up at each step, and when there is none the transform stays as it is.
        if (frame.Kind == Detail::TweenFrame::Step::Capture || !route) return;
        // Unlike TweenPath in PathAnimator, this takes the progress itself, with 0 and 1 as the
        // two ends.
        Vec3 position = route->PointAt(frame.Progress);
        if (frame.Loops != 0) position += (route->PointAt(1) - route->PointAt(0)) * static_cast<float>(frame.Loops);
        Target->SetPosition(frame.Snap ? glm::round(position) : position);
        if (OrientToPath) TurnAlong(*Target, Space::World, route->TangentAt(frame.Progress));
    }
};

// A speed of 0 keeps the duration; a positive one overrides it at capture.
Tween StartPath(Scope& scope, Transform& transform, std::vector<Vec3> points, float duration, float speed,
                PathOptions options) {
    PathAnimator animator{&transform, std::move(points), options, speed, std::nullopt};
    return Tween(Detail::StartTween(scope, std::move(animator), duration, false)).SetTarget(transform);
}

}  // namespace

Tween Move(Scope& scope, Transform& transform, Vec3 end, Seconds duration) {
    return MoveIn(scope, transform, Space::World, end, duration);
}

// Axes are numbered 0, 1 and 2 for x, y and z. This one is the world's x, so under a turned parent
// several local components may change.
Tween MoveX(Scope& scope, Transform& transform, float end, Seconds duration) {
    return MoveAxis(scope, transform, Space::World, 0, end, duration);
}

Tween MoveY(Scope& scope, Transform& transform, float end, Seconds duration) {
    return MoveAxis(scope, transform, Space::World, 1, end, duration);
}

Tween MoveZ(Scope& scope, Transform& transform, float end, Seconds duration) {
    return MoveAxis(scope, transform, Space::World, 2, end, duration);
}

Tween LocalMove(Scope& scope, Transform& transform, Vec3 end, Seconds duration) {
    return MoveIn(scope, transform, Space::Local, end, duration);
}

Tween LocalMoveX(Scope& scope, Transform& transform, float end, Seconds duration) {
    return MoveAxis(scope, transform, Space::Local, 0, end, duration);
}

Tween LocalMoveY(Scope& scope, Transform& transform, float end, Seconds duration) {
    return MoveAxis(scope, transform, Space::Local, 1, end, duration);
}

Tween LocalMoveZ(Scope& scope, Transform& transform, float end, Seconds duration) {
    return MoveAxis(scope, transform, Space::Local, 2, end, duration);
}

Tween Scale(Scope& scope, Transform& transform, Vec3 end, Seconds duration) {
    Transform* target = &transform;
    return To(
               scope, [target] { return target->LocalScale(); }, [target](Vec3 scale) { target->SetLocalScale(scale); },
               end, duration)
        .SetTarget(transform);
}

Tween ScaleX(Scope& scope, Transform& transform, float end, Seconds duration) {
    return ScaleAxis(scope, transform, 0, end, duration);
}

Tween ScaleY(Scope& scope, Transform& transform, float end, Seconds duration) {
    return ScaleAxis(scope, transform, 1, end, duration);
}

Tween ScaleZ(Scope& scope, Transform& transform, float end, Seconds duration) {
    return ScaleAxis(scope, transform, 2, end, duration);
}

Tween Rotate(Scope& scope, Transform& transform, Vec3 degrees, Seconds duration) {
    return RotateIn(scope, transform, Space::World, FromEuler(degrees), duration);
}

Tween LocalRotate(Scope& scope, Transform& transform, Vec3 degrees, Seconds duration) {
    return RotateIn(scope, transform, Space::Local, FromEuler(degrees), duration);
}

// The x and y angles are read now, not when the tween starts. From (10, 20, 30), a goal of 90
// becomes (10, 20, 90), and changes made to x or y in between are turned back.
Tween RotateZ(Scope& scope, Transform& transform, float degrees, Seconds duration) {
    const Vec3 now = transform.EulerAngles();
    return RotateIn(scope, transform, Space::World, FromEuler({now.x, now.y, degrees}), duration);
}

Tween LocalRotateZ(Scope& scope, Transform& transform, float degrees, Seconds duration) {
    const Vec3 now = transform.LocalEulerAngles();
    return RotateIn(scope, transform, Space::Local, FromEuler({now.x, now.y, degrees}), duration);
}

Tween Path(Scope& scope, Transform& transform, std::vector<Vec3> points, Seconds duration, PathOptions options) {
    return StartPath(scope, transform, std::move(points), duration.Value, 0, options);
}

Tween Path(Scope& scope, Transform& transform, const SplinePath& path, Seconds duration, bool orientToPath) {
    SplinePathAnimator animator{&transform, &path, orientToPath};
    return Tween(Detail::StartTween(scope, std::move(animator), duration.Value, false)).SetTarget(transform);
}

Tween PathAtSpeed(Scope& scope, Transform& transform, std::vector<Vec3> points, float speed, PathOptions options) {
    // The length is known once the start is: a first guess from where the transform is now.
    std::vector<Vec3> route{options.IsLocal ? transform.LocalPosition() : transform.Position()};
    // The points are copied, as StartPath takes over the originals below.
    route.insert(route.end(), points.begin(), points.end());
    const float length = TweenPath(std::move(route), options.Shape).Length();
    // A speed of zero or less gives a duration of 0 and a speed of 0, which avoids the division
    // and leaves that duration alone at capture.
    return StartPath(scope, transform, std::move(points), speed > 0 ? length / speed : 0, std::max(speed, 0.0f),
                     options);
}

}  // namespace Engine::Tweens
