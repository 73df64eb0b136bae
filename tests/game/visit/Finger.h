/// The player's finger for the step tests: it touches world points on z = 0 where the salon camera shows them, as
/// the engine's touch input, and strokes along paths a frame at a time, at the speed a hand moves.
#pragma once

#include <cmath>
#include <functional>
#include <span>
#include <vector>

#include "engine/base/Service.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "support/EngineTest.h"

namespace Testing {

class Finger {
public:
    /// `step` runs one frame of the game.
    Finger(const Engine::Camera& camera, std::function<void()> step) : _camera(&camera), _step(std::move(step)) {}

    /// Screen pixels of a world point.
    Engine::Vec2 ScreenOf(Engine::Vec3 world) const { return Engine::Vec2(_camera->WorldToScreenPoint(world)); }

    void Down(Engine::Vec3 world) {
        _at = ScreenOf(world);
        Engine::Service<Engine::Input>().InjectTouchDown(0, _at);
        _isDown = true;
    }
    void MoveTo(Engine::Vec3 world) {
        _at = ScreenOf(world);
        Engine::Service<Engine::Input>().InjectTouchMove(0, _at);
    }
    void Up() {
        if (_isDown) Engine::Service<Engine::Input>().InjectTouchUp(0, _at);
        _isDown = false;
    }
    bool IsDown() const { return _isDown; }

    /// Touches the path's first point, then moves along it, one step of `perFrame` world units a frame (ends
    /// included), and stays down at its end. Gives the frames it took.
    int Stroke(std::span<const Engine::Vec3> path, float perFrame = 0.05f) {
        if (path.empty()) return 0;
        if (!_isDown) Down(path.front());
        int frames = 0;
        for (std::size_t i = 1; i < path.size(); ++i) {
            const Engine::Vec3 from = path[i - 1];
            const Engine::Vec3 to = path[i];
            const int steps = std::max(1, static_cast<int>(std::ceil(glm::length(to - from) / perFrame)));
            for (int s = 1; s <= steps; ++s) {
                MoveTo(from + (to - from) * (static_cast<float>(s) / static_cast<float>(steps)));
                _step();
                ++frames;
            }
        }
        return frames;
    }

    /// Back and forth across the world rectangle (x, y from its bottom-left), in rows `spacing` apart, top first.
    static std::vector<Engine::Vec3> Sweep(Engine::Vec2 min, Engine::Vec2 max, float spacing) {
        std::vector<Engine::Vec3> path;
        bool leftToRight = true;
        for (float y = max.y; y >= min.y - spacing / 2; y -= spacing) {
            const float row = std::max(y, min.y);
            path.emplace_back(leftToRight ? min.x : max.x, row, 0.0f);
            path.emplace_back(leftToRight ? max.x : min.x, row, 0.0f);
            leftToRight = !leftToRight;
        }
        return path;
    }

private:
    const Engine::Camera* _camera;
    std::function<void()> _step;
    Engine::Vec2 _at{0};
    bool _isDown = false;
};

}  // namespace Testing
