/// A launched engine with one overlay canvas on a 720×1280 screen, and a finger to press it with.
#pragma once

#include <string>

#include "engine/base/Service.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"

namespace Testing {

class UiTest : public EngineTest {
protected:
    UiTest() {
        _root = &Engine::SceneObject::Create<Engine::RectTransform>("Canvas");
        _canvas = &_root->AddComponent<Engine::Canvas>();
        _root->AddComponent<Engine::CanvasScaler>();
        Engine::Canvas::ForceUpdateCanvases();
    }

    Engine::SceneObject& Root() const { return *_root; }
    Engine::Canvas& GetCanvas() const { return *_canvas; }

    /// A child whose rectangle is `area`, measured from its parent's bottom-left corner, anchored there.
    static Engine::SceneObject& AddRect(std::string name, Engine::Rect area, Engine::SceneObject& parent) {
        auto& object = Engine::SceneObject::Create<Engine::RectTransform>(std::move(name), &parent);
        auto& rect = RectOf(object);
        rect.SetAnchors(Engine::Vec2(0), Engine::Vec2(0));
        rect.SetPivot(Engine::Vec2(0));
        rect.SetAnchoredPosition(area.Min());
        rect.SetSizeDelta(area.Size());
        return object;
    }
    Engine::SceneObject& AddRect(std::string name, Engine::Rect area) { return AddRect(std::move(name), area, *_root); }

    /// The same with a graphic that takes raycasts.
    template <class G = Engine::Graphic>
    static G& AddGraphic(std::string name, Engine::Rect area, Engine::SceneObject& parent) {
        return AddRect(std::move(name), area, parent).AddComponent<G>();
    }
    template <class G = Engine::Graphic>
    G& AddGraphic(std::string name, Engine::Rect area) {
        return AddGraphic<G>(std::move(name), area, *_root);
    }

    static Engine::RectTransform& RectOf(const Engine::SceneObject& object) {
        return dynamic_cast<Engine::RectTransform&>(object.GetTransform());
    }

    static Engine::Input& Fingers() { return Engine::Service<Engine::Input>(); }

    /// Each takes effect in the next frame, which these step.
    void Press(Engine::Vec2 at, int finger = 0) {
        Fingers().InjectTouchDown(finger, at);
        Step();
    }
    void MoveTo(Engine::Vec2 at, int finger = 0) {
        Fingers().InjectTouchMove(finger, at);
        Step();
    }
    void Release(Engine::Vec2 at, int finger = 0) {
        Fingers().InjectTouchUp(finger, at);
        Step();
    }
    void Tap(Engine::Vec2 at) {
        Press(at);
        Release(at);
    }
    /// Down at `from`, through `steps` moves, a frame each, up at `to`.
    void Drag(Engine::Vec2 from, Engine::Vec2 to, int steps = 5, bool release = true) {
        Press(from);
        for (int i = 1; i <= steps; ++i) MoveTo(from + (to - from) * (static_cast<float>(i) / steps));
        if (release) Release(to);
    }

private:
    Engine::SceneObject* _root;
    Engine::Canvas* _canvas;
};

}  // namespace Testing
