/// A UI manager started on content that the test writes: the UI root with its five layers, the panel registry and
/// the templates of the panels below, whose classes live in the "Default" module that the registry searches.
#pragma once

#include <string>
#include <vector>

#include "core/CoreTypes.h"
#include "core/panels/PanelFixture.h"
#include "core/panels/UIManager.h"
#include "core/resources/ContentFixture.h"
#include "core/resources/ResManager.h"
#include "engine/base/Files.h"
#include "engine/base/Service.h"
#include "engine/input/Input.h"
#include "engine/ui/controls/Button.h"

namespace Default {

/// The registry puts it on Middle, whatever it declares.
class PanelA : public Testing::RecordingPanel {
public:
    static void Reflect(Engine::TypeBuilder<PanelA>& type) {
        type.Base<Testing::RecordingPanel>().With(Core::UIPanelLayerAttribute(Core::UILayer::Top));
    }
};

/// Fades in and out in 0.2 s.
class PanelB : public Testing::RecordingPanel {
public:
    static void Reflect(Engine::TypeBuilder<PanelB>& type) {
        type.Base<Testing::RecordingPanel>().With(Core::UIPanelAnimParamAttribute(
            Core::UIPanelAnimShowMode::Fade, Core::UIPanelAnimHideMode::Fade, 0.2f, 0.2f));
    }
};

class LowPanel : public Testing::RecordingPanel {};
class TopPanel : public Testing::RecordingPanel {};
/// Listed in the registry, but its template has no `KeptPanel` on its root.
class MissingPanel : public Testing::RecordingPanel {};

}  // namespace Default

namespace Testing {

/// The content path up (loose files in editor simulation), the UI root written as the bake writes it, and fingers.
class UIManagerTest : public ContentFixture {
protected:
    /// Where each test panel's close button lies, in screen pixels.
    static constexpr Engine::Vec2 CloseButton{600, 1180};
    static constexpr float Reference = 720;

    UIManagerTest() {
        static const bool registered = [] {
            Core::RegisterTypes();
            Engine::Types::Add<Default::PanelA>();
            Engine::Types::Add<Default::PanelB>();
            Engine::Types::Add<Default::LowPanel>();
            Engine::Types::Add<Default::TopPanel>();
            Engine::Types::Add<Default::MissingPanel>();
            return true;
        }();
        (void)registered;
        PanelEvents().clear();
        WriteRoot();
        AddPanel("PanelA", "Default.PanelA");
        AddPanel("PanelB", "Default.PanelB");
        AddPanel("LowPanel", "Default.LowPanel");
        AddPanel("TopPanel", "Default.TopPanel");
        AddPanel("MissingPanel", "Default.PanelA");
    }

    static Core::UIManager& Manager() { return Core::UIManager::Instance(); }

    /// Registers the panels, each on its layer, and starts the content path and the manager.
    void Start(const std::string& registryExtra = "") {
        AddLoose("UIPanelConfig.json", R"({"AllPanelInfo": [
            {"AssemblyName": "Default.PanelA", "Path": "PanelA", "UILayer": "Middle"},
            {"AssemblyName": "Default.PanelB", "Path": "PanelB", "UILayer": "Middle"},
            {"AssemblyName": "Default.LowPanel", "Path": "LowPanel", "UILayer": "Low"},
            {"AssemblyName": "Default.TopPanel", "Path": "TopPanel", "UILayer": "Top"},
            {"AssemblyName": "Default.MissingPanel", "Path": "MissingPanel", "UILayer": "High", "Note": "ignored"})" +
                                           registryExtra + "]}");
        StartContent();
        _host = &Engine::SceneObject::Create("Host").AddComponent<Engine::Component>();
        _host->GetObject().KeepAcrossScenes();
        Manager().Init();
    }

    /// Runs work until the end of the test.
    template <class Work>
    void Run(Work work) {
        _host->Run(std::move(work));
    }

    /// Pushes and waits for the push; an empty handle when it was refused.
    template <class P>
    Engine::Ref<P> Push() {
        std::optional<Engine::Ref<P>> result;
        Run([&]() -> Engine::Task<> { result = co_await Manager().AsyncPush<P>(); });
        EXPECT_TRUE(StepUntil([&] { return result.has_value(); }, 5)) << "the push did not complete";
        return result.value_or(nullptr);
    }

    /// A panel stretched over its layer, with a backdrop and a close button.
    void AddPanel(const std::string& address, const std::string& type) const {
        const Engine::Json stretched = {
            {"type", "RectTransform"},
            {"fields", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}}}};
        const Engine::Json closeRect = {{"type", "RectTransform"},
                                        {"fields",
                                         {{"anchorMin", {0, 0}},
                                          {"anchorMax", {0, 0}},
                                          {"anchoredPosition", {CloseButton.x, CloseButton.y}},
                                          {"sizeDelta", {96, 96}}}}};
        AddTemplate(address, {{"name", address},
                              {"transform", stretched},
                              {"components", {{{"type", type}}}},
                              {"children",
                               {{{"name", "Backdrop"}, {"transform", stretched}, {"components", {{{"type", "Image"}}}}},
                                {{"name", "Close"},
                                 {"transform", closeRect},
                                 {"components", {{{"type", "Image"}}, {{"type", "Button"}}}}}}}});
    }

    void AddTemplate(const std::string& address, const Engine::Json& tree) const {
        AddLoose(address + ".template", tree.dump());
    }

    /// The close buttons of every panel shown pop the top panel, as a game's do.
    static void WireClose(const Core::BaseUIPanel& panel) {
        panel.GetObject().Find("Close")->GetComponent<Engine::Button>()->OnClick.Connect([] { Manager().Pop(); });
    }

    /// Whether the resource manager holds the handle of a load under that id.
    static bool IsRecorded(int instanceId) { return Core::ResManager::Instance().IsRecorded(instanceId); }

    static Engine::Input& Fingers() { return Engine::Service<Engine::Input>(); }

    /// Down and up, a frame each.
    void Tap(Engine::Vec2 at) {
        Fingers().InjectTouchDown(0, at);
        Step();
        Fingers().InjectTouchUp(0, at);
        Step();
    }

private:
    /// Five layer canvases and a camera, as the shipped root has them.
    void WriteRoot() const {
        Engine::Json children = Engine::Json::array();
        int order = 0;
        for (const char* name : {"Low", "Middle", "High", "Top", "Mask"}) {
            children.push_back(
                {{"name", name},
                 {"transform", {{"type", "RectTransform"}}},
                 {"components",
                  {{{"type", "Canvas"}, {"fields", {{"sortingOrder", order++}}}}, {{"type", "CanvasScaler"}}}}});
        }
        children.push_back({{"name", "UICamera"}, {"components", {{{"type", "Camera"}}}}});
        const Engine::Json root = {{"name", "Root"}, {"children", children}};
        Engine::Files::Write(Content() / "resources" / "UIManager.template", root.dump());
    }

    Engine::Component* _host = nullptr;
};

}  // namespace Testing
