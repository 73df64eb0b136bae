/// Panels for the tests: a screen that writes down each step of its life, in the kinds of animation that the
/// framework offers, and a canvas to show them on.
#pragma once

#include <string>
#include <vector>

#include "core/CoreTypes.h"
#include "core/panels/BaseUIPanel.h"
#include "core/panels/UIPanelAttributes.h"
#include "engine/base/TypeBuilder.h"
#include "engine/ui/UiTest.h"

namespace Testing {

/// What happened to the test panels, in order: "A.OnLoad", "B.OnPause", ...
inline std::vector<std::string>& PanelEvents() {
    static std::vector<std::string> events;
    return events;
}

/// A panel that writes down its life. `Name` tells the instances apart in the record.
class RecordingPanel : public Core::BaseUIPanel {
public:
    static void Reflect(Engine::TypeBuilder<RecordingPanel>& type) { type.Base<Core::BaseUIPanel>(); }

    void OnLoad() override {
        Note("OnLoad", [this] { BaseUIPanel::OnLoad(); });
    }
    void OnShow() override {
        Note("OnShow", [this] { BaseUIPanel::OnShow(); });
    }
    void OnPause() override {
        Note("OnPause", [this] { BaseUIPanel::OnPause(); });
    }
    void OnReShow() override {
        Note("OnReShow", [this] { BaseUIPanel::OnReShow(); });
    }
    void OnHide() override {
        Note("OnHide", [this] { BaseUIPanel::OnHide(); });
    }
    void OnExit() override {
        Note("OnExit", [this] { BaseUIPanel::OnExit(); });
    }

    int Count(const std::string& step) const {
        int count = 0;
        for (const std::string& event : PanelEvents()) count += event == Tag() + "." + step;
        return count;
    }

    using BaseUIPanel::GetCanvasGroup;

protected:
    void OnShowAnimStart() override { PanelEvents().push_back(Tag() + ".OnShowAnimStart"); }
    void OnHideAnimStart() override { PanelEvents().push_back(Tag() + ".OnHideAnimStart"); }

private:
    template <class Base>
    void Note(const char* step, Base base) {
        base();
        PanelEvents().push_back(Tag() + "." + step);
    }
    std::string Tag() const { return Engine::ShortTypeName(typeid(*this)); }
};

/// No declarations: the default animations.
class PlainPanel : public RecordingPanel {};

class FadePanel : public RecordingPanel {
public:
    static void Reflect(Engine::TypeBuilder<FadePanel>& type) {
        type.Base<RecordingPanel>().With(Core::UIPanelAnimParamAttribute(Core::UIPanelAnimShowMode::Fade,
                                                                         Core::UIPanelAnimHideMode::Fade, 0.2f, 0.2f));
    }
};

/// A card over a backdrop, as the message box has them.
class BoardPanel : public RecordingPanel {
public:
    static void Reflect(Engine::TypeBuilder<BoardPanel>& type) {
        type.Base<RecordingPanel>()
            .With(Core::UIPanelAnimParamAttribute(Core::UIPanelAnimShowMode::Extras, Core::UIPanelAnimHideMode::Extras,
                                                  0.2f, 0.2f))
            .With(Core::UIPanelAnimExtraAttribute("WhiteBoard", "BlackBoard", 0.8f));
    }
};

/// Declares nothing of its own: what its base declares does not count for it.
class DerivedBoardPanel : public BoardPanel {
public:
    static void Reflect(Engine::TypeBuilder<DerivedBoardPanel>& type) { type.Base<BoardPanel>(); }
};

/// A canvas of the game's reference size with the panel classes registered.
class PanelTest : public UiTest {
protected:
    PanelTest() {
        static const bool registered = [] {
            Core::RegisterTypes();
            Engine::Types::Add<PlainPanel>();
            Engine::Types::Add<FadePanel>();
            Engine::Types::Add<BoardPanel>();
            Engine::Types::Add<DerivedBoardPanel>();
            return true;
        }();
        (void)registered;
        PanelEvents().clear();
    }

    /// A panel stretched over the canvas, with a card and a backdrop below it, loaded.
    template <class P>
    P& MakePanel(bool withCard = true, Engine::SceneObject* parent = nullptr) {
        auto& object = Engine::SceneObject::Create<Engine::RectTransform>(std::string(Engine::ShortTypeName(typeid(P))),
                                                                          parent ? parent : &Root());
        Stretch(object);
        Stretch(Engine::SceneObject::Create<Engine::RectTransform>("BlackBoard", &object))
            .AddComponent<Engine::Image>();
        if (withCard) AddRect("WhiteBoard", {160, 440, 400, 400}, object);
        auto& panel = object.AddComponent<P>();
        panel.OnLoad();
        return panel;
    }

    static Engine::SceneObject& Stretch(Engine::SceneObject& object) {
        auto& rect = RectOf(object);
        rect.SetAnchors(Engine::Vec2(0), Engine::Vec2(1));
        rect.SetSizeDelta(Engine::Vec2(0));
        return object;
    }
};

}  // namespace Testing
