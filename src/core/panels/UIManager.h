/// The panel stack: every panel of the game is shown and hidden through it.
///
/// At start-up it reads the panel registry "UIPanelConfig" (each panel class's template address and layer) and
/// makes the UI root, the template "UIManager" with its camera and the layer roots Low, Middle, High, Top and Mask.
/// One stack of shown panels spans the layers: a push shows a panel class on top (made from its template the first
/// time, or taken back from the hidden pool) and pauses the one below; a pop hides the top and resumes the one
/// below. A hidden panel is destroyed once it has stayed hidden for its `AutoRecycleTime`, in game time.
///
/// There is at most one panel of a class. A push of a class that is shown, or whose template is still loading, is
/// refused with a warning and completes with an empty handle: callers stop there. Main thread only.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/Core.h"
#include "core/panels/IUIManager.h"
#include "core/panels/UILayer.h"
#include "core/single/SingleTon.h"
#include "engine/async/Scope.h"
#include "engine/graphics/Camera.h"

namespace Core {

class UIManager final : public SingleTon<UIManager>, public IUIManager {
public:
    /// The modules whose panel classes the registry may name: the first part of a class's full name.
    static constexpr std::array<const char*, 4> CheckAssemblys{"Core", "HotCode", "Code", "Default"};

    void Pop() override;
    void Pop(UIPanelAnimHideMode hideMode, float hideDuration = 0.3f, Ease easy = Ease::Linear) override;
    /// Hides this panel with its own hide animation wherever it is in the stack; nothing when it is not shown. For
    /// panels that close themselves later, when another panel may have come on top of them meanwhile.
    void Pop(const BaseUIPanel& panel);
    /// Pops until the stack is empty.
    void PopAll();

    /// True, with the panel, only when the top panel is exactly of class `T`.
    template <std::derived_from<BaseUIPanel> T>
    bool TryPeek(Ref<T>& panel) const {
        panel = nullptr;
        if (!_activatePanels.empty() && _activatePanels.back().Key == ClassId::Of<T>()) {
            panel = _activatePanels.back().Panel.template As<T>();
        }
        return static_cast<bool>(panel);
    }

    /// A box with one button, "OK"; completes once it is shown and filled. An empty title shows no title bar.
    /// Fails, showing nothing, while a message box is shown.
    Task<> ShowMsg(std::string message, std::string title = "提示");
    /// A question with two buttons: completes with true for the first and false for the second, once pressed. An
    /// empty `btn_cancel` shows the first button alone.
    Task<bool> ShowMsg(std::string message, std::string btn_ok, std::string btn_cancel, std::string title = "提示");

    /// Empty before start-up.
    const Ref<Transform>& Root() const { return _root; }
    const Ref<Camera>& UICamera() const { return _uiCamera; }

    /// The layer root that a layer's panels are made under; empty before start-up.
    Ref<Transform> LayerRoot(UILayer layer) const;
    /// The shown panels from the bottom of the stack to its top.
    std::vector<Ref<BaseUIPanel>> ActivatePanels() const;

protected:
    /// Marks the manager set up, then reads the registry, makes the UI root and installs the loading screen for the
    /// scene manager (unless one is installed).
    void InitialLogic() override;
    Task<Ref<BaseUIPanel>> Push(PushRequest request) override;
    Ref<BaseUIPanel> FindShown(ClassId key) const override;

private:
    friend class SingleTon<UIManager>;

    struct Entry {
        ClassId Key;
        Ref<BaseUIPanel> Panel;
    };

    UIManager() = default;

    void ReadRegistry();
    void MakeRoot();
    Task<Ref<BaseUIPanel>> PushWork(PushRequest request);
    /// Makes the panel from its template under its layer root and loads it.
    Task<Ref<BaseUIPanel>> Create(const PushRequest& request);
    void Hide(Entry entry, bool isDefault, UIPanelAnimHideMode hideMode, float hideDuration, Ease easy);
    Task<> AutoRecycle(float seconds, ClassId key, Ref<BaseUIPanel> panel);

    Ref<Transform> _root;
    Ref<Camera> _uiCamera;
    std::map<int, std::string> _allUIPanelPathDict;
    std::map<int, UILayer> _uiPanelLayerDict;
    std::map<UILayer, Ref<Transform>> _uiLayerDict;
    std::map<int, Ref<BaseUIPanel>> _notActivatePanelDict;
    std::map<int, Ref<BaseUIPanel>> _activatePanelDict;
    /// Classes whose template is being loaded for a push.
    std::set<int> _loadingPanels;
    /// The top is the last.
    std::vector<Entry> _activatePanels;
    std::map<int, TaskHandle> _autoRecyclePanels;
    /// Pushes and countdowns run here, so that a caller that stops waiting leaves the stack whole.
    Scope _work;
};

}  // namespace Core
