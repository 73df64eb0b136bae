/*
 * Keeps each panel class in one state at a time, found by its class key: not made, loading, shown
 * or hidden. Start-up fills the path and layer tables and makes the layer roots, and a push needs
 * both. PushWork takes a panel from the hidden pool or has Create build it, then puts it on the
 * stack; Hide moves it from the stack back to the pool and may start a countdown, at whose end
 * AutoRecycle destroys it. A push of the class before then cancels the countdown.
 */
#include "core/panels/UIManager.h"

#include <algorithm>

#include "core/Message.h"
#include "core/panels/UILoadingScreen.h"
#include "core/panels/UIMsg.h"
#include "core/resources/ResManager.h"
#include "engine/async/Wait.h"
#include "engine/base/Enum.h"
#include "engine/base/Environment.h"
#include "engine/base/Error.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/Service.h"
#include "engine/base/Time.h"
#include "engine/scene/Template.h"

namespace Core {

namespace {

constexpr const char* RegistryAddress = "UIPanelConfig";
// Names both the template to read and the object made from it.
constexpr const char* RootTemplate = "UIManager";

/// The module of a class: the first part of its full name.
std::string_view ModuleOf(std::string_view fullName) {
    // "Core.UILoading" gives "Core". For a name without a dot, find returns npos and substr then
    // gives the whole name.
    return fullName.substr(0, fullName.find('.'));
}

/// A template of the built-in resources, which are there before the package is.
std::shared_ptr<Template> LoadBuiltInTemplate(const std::string& name) {
    const Path file = Service<Environment>().ContentDir / "resources" / (name + ".template");
    const Bytes content = Files::Read(file);
    // The decoder asks this loader for each asset that the template refers to. It throws, so a
    // built-in template must be complete in itself.
    const AssetLoader noAssets = [&](const std::string& address) -> std::shared_ptr<Asset> {
        throw Error("the built-in template {} refers to the asset {}, which is in the package", name, address);
    };
    auto asset = std::dynamic_pointer_cast<Template>(AssetFormats::Decode(".template", content)(noAssets));
    if (!asset) throw Error("the built-in resource {} is no template", name);
    return asset;
}

}  // namespace

void UIManager::InitialLogic() {
    SingleTon::InitialLogic();
    ReadRegistry();
    MakeRoot();
    if (!FindService<LoadingScreen>()) InstallService<LoadingScreen>(std::make_shared<UILoadingScreen>());
}

void UIManager::ReadRegistry() {
    std::shared_ptr<TextAsset> registry;
    try {
        // A load that throws and one that gives nothing end in the same error below: without the
        // registry no panel can be made, so start-up stops here.
        registry = ResManager::Instance().SyncLoadAsset<TextAsset>(RegistryAddress);
    } catch (const std::exception&) {
        registry = nullptr;
    }
    if (!registry) throw Error("未找到UI配置表,请通过工具获取所有UIPanel生成配置表");

    const Json config = Json::parse(registry->Content.begin(), registry->Content.end());
    for (const Json& info : config.at("AllPanelInfo")) {
        const auto assemblyName = info.at("AssemblyName").get<std::string>();
        const auto path = info.at("Path").get<std::string>();
        const auto layerName = info.at("UILayer").get<std::string>();
        const std::optional<UILayer> layer = EnumFromName<UILayer>(layerName);
        // The layer is checked before the class is, so an unknown layer name stops start-up even
        // in an entry that would be skipped below.
        if (!layer) throw Error("the panel registry gives {} the layer \"{}\", which is none", assemblyName, layerName);

        const TypeInfo* type = Types::Find(assemblyName);
        const bool isSearched = std::ranges::any_of(
            CheckAssemblys, [&](std::string_view module) { return ModuleOf(assemblyName) == module; });
        // Only a class of that exact full name counts, not one that merely shares its short name.
        if (!type || type->Name != assemblyName || !isSearched) continue;
        // The same key is worked out from the class at a push, which is how a request finds its
        // entry here.
        const int key = ClassId(*type).Value();
        if (_allUIPanelPathDict.contains(key)) {
            throw Error("the panel registry lists {} twice", assemblyName);
        }
        // Both tables are filled together, so a class has either a path and a layer or neither.
        _allUIPanelPathDict.emplace(key, path);
        _uiPanelLayerDict.emplace(key, *layer);
    }
    // The paths and layers were copied out of the parsed text, so nothing kept here needs the
    // asset any more.
    ResManager::Instance().UnloadAsset(registry);
}

void UIManager::MakeRoot() {
    const std::shared_ptr<Template> content = LoadBuiltInTemplate(RootTemplate);
    SceneObject& root = content->Instantiate();
    root.GetTransform().SetLocalPosition(Vec3(0));
    root.GetTransform().SetLocalRotation(NoRotation);
    root.SetName(RootTemplate);
    root.KeepAcrossScenes();
    _root = root.GetTransform();
    _uiCamera = root.GetComponentInChildren<Camera>(Search::IncludeInactive);
    for (const UILayer layer : EnumValues<UILayer>()) {
        const std::string name(EnumName(layer));
        // Layer roots are matched by the enum value's name among the direct children only, so
        // renaming a layer or nesting its root deeper in the template makes start-up fail.
        const auto child = std::ranges::find_if(root.Children(), [&](const auto& c) { return c->Name() == name; });
        if (child == root.Children().end()) throw Error("the UI root has no layer root named {}", name);
        _uiLayerDict[layer] = (*child)->GetTransform();
    }
    // Panels measure their canvas when they load, so it is laid out for the screen from the start.
    Canvas::ForceUpdateCanvases();
}

Ref<Transform> UIManager::LayerRoot(UILayer layer) const {
    const auto found = _uiLayerDict.find(layer);
    return found == _uiLayerDict.end() ? nullptr : found->second;
}

std::vector<Ref<BaseUIPanel>> UIManager::ActivatePanels() const {
    std::vector<Ref<BaseUIPanel>> panels;
    for (const Entry& entry : _activatePanels) panels.push_back(entry.Panel);
    return panels;
}

Ref<BaseUIPanel> UIManager::FindShown(ClassId key) const {
    const auto found = _activatePanelDict.find(key.Value());
    return found == _activatePanelDict.end() ? nullptr : found->second;
}

Task<Ref<BaseUIPanel>> UIManager::Push(PushRequest request) {
    // The push belongs to the manager: a caller that stops waiting does not leave a half-made panel behind.
    const CompletionSource<Ref<BaseUIPanel>> done;
    _work.Run(done.Follow(PushWork(std::move(request))));
    co_return co_await done.Result();
}

Task<Ref<BaseUIPanel>> UIManager::PushWork(PushRequest request) {
    const int key = request.Key.Value();
    // The loading set covers the time in which a template is awaited: the class is not in the
    // shown table yet, and a second push would otherwise make a second panel.
    if (_activatePanelDict.contains(key) || _loadingPanels.contains(key)) {
        MESSAGE_WARNING("已经显示类型为" + request.ClassName + "的UI,无法重复显示");
        co_return nullptr;
    }

    Ref<BaseUIPanel> panel;
    if (const auto hidden = _notActivatePanelDict.find(key); hidden != _notActivatePanelDict.end()) {
        panel = hidden->second;
        _notActivatePanelDict.erase(hidden);
        if (const auto countdown = _autoRecyclePanels.find(key); countdown != _autoRecyclePanels.end()) {
            // Left running, the countdown would go on from the earlier hide, and Hide starts no
            // new one while an entry is here. A panel shown and hidden again would then be
            // destroyed too early.
            countdown->second.Cancel();
            _autoRecyclePanels.erase(countdown);
        }
    }
    // Also reached when the pooled handle is empty because the panel was destroyed elsewhere: a
    // new one is made then.
    if (!panel) panel = co_await Create(request);

    // Read only after the wait for Create: other pushes and pops may have changed the stack
    // meanwhile, and the panel to pause is the one on top now.
    const Ref<BaseUIPanel> previous = _activatePanels.empty() ? nullptr : _activatePanels.back().Panel;
    _activatePanels.push_back({request.Key, panel});
    panel->GetObject().SetName(request.ClassName);
    if (request.IsDefault) {
        panel->OnAnimShow();
    } else {
        panel->OnAnimShow(request.ShowMode, request.ShowDuration, request.Easy);
    }
    // Panels under one layer root thus stand in the order of their pushes, also when this one came
    // back from the pool with an older place.
    panel->GetObject().SetAsLastSibling();
    _activatePanelDict[key] = panel;
    if (previous) previous->OnPause();
    co_return panel;
}

Task<Ref<BaseUIPanel>> UIManager::Create(const PushRequest& request) {
    const int key = request.Key.Value();
    const auto layer = _uiPanelLayerDict.find(key);
    const auto address = _allUIPanelPathDict.find(key);
    if (layer == _uiPanelLayerDict.end() || address == _allUIPanelPathDict.end()) {
        throw Error("the panel registry has no panel {}", request.ClassName);
    }
    const Ref<Transform> parent = LayerRoot(layer->second);
    if (!parent) throw Error("the UI root is not made: initialise the UI manager first");

    // Marked only after the checks above, so their errors leave no mark. Both ways out of the load
    // clear it; a key left behind would have every later push of the class refused.
    _loadingPanels.insert(key);
    Ref<SceneObject> instance;
    try {
        instance = co_await ResManager::Instance().AsyncLoadSceneObject(address->second, *parent, request.Priority);
    } catch (...) {
        _loadingPanels.erase(key);
        throw;
    }
    _loadingPanels.erase(key);

    BaseUIPanel* panel = instance ? request.FindPanel(*instance) : nullptr;
    if (!panel) {
        if (instance) {
            ResManager::Instance().UnloadAsset(instance);
            instance->Destroy();
        }
        throw Error("the template {} has no {} on its root", address->second, request.ClassName);
    }
    // Runs once for a new instance and before its first show; a panel from the pool does not pass
    // through here again.
    panel->OnLoad();
    co_return panel;
}

void UIManager::Pop() {
    if (_activatePanels.empty()) return;
    // With the default flag set, Hide ignores the mode, duration and easing passed after it.
    Hide(_activatePanels.back(), true, UIPanelAnimHideMode::Default, 0, Ease::Linear);
}

void UIManager::Pop(UIPanelAnimHideMode hideMode, float hideDuration, Ease easy) {
    if (_activatePanels.empty()) return;
    Hide(_activatePanels.back(), false, hideMode, hideDuration, easy);
}

void UIManager::Pop(const BaseUIPanel& panel) {
    const auto found = std::ranges::find_if(_activatePanels, [&](const Entry& e) { return e.Panel.Get() == &panel; });
    if (found == _activatePanels.end()) return;
    Hide(*found, true, UIPanelAnimHideMode::Default, 0, Ease::Linear);
}

// Each panel is hidden in turn, so one below is resumed just before it is hidden itself: with A, B
// and C, C hides, B resumes and hides, then A does.
void UIManager::PopAll() {
    while (!_activatePanels.empty()) Pop();
}

// The entry is taken by value because callers pass an element of the stack, which the erase below
// removes. The stack must not be empty.
void UIManager::Hide(Entry entry, bool isDefault, UIPanelAnimHideMode hideMode, float hideDuration, Ease easy) {
    // Must be read before the erase. With A, B and C on the stack, hiding B leaves C on top, and
    // neither C nor A is resumed.
    const bool wasTop = _activatePanels.back().Panel == entry.Panel;
    std::erase_if(_activatePanels, [&](const Entry& e) { return e.Panel == entry.Panel; });
    const int key = entry.Key.Value();
    _activatePanelDict.erase(key);
    // A panel destroyed by someone else leaves the stack without a word.
    if (!entry.Panel) return;

    BaseUIPanel& panel = *entry.Panel;
    if (isDefault) {
        panel.OnAnimHide();
    } else {
        panel.OnAnimHide(hideMode, hideDuration, easy);
    }
    // A recycle time of -1 starts no countdown, so the panel stays in the pool for the next push.
    if (!_autoRecyclePanels.contains(key) && panel.AutoRecycleTime() != -1) {
        _autoRecyclePanels[key] = _work.Run(AutoRecycle(panel.AutoRecycleTime(), entry.Key, entry.Panel));
    }
    if (wasTop && !_activatePanels.empty() && _activatePanels.back().Panel) _activatePanels.back().Panel->OnReShow();
    _notActivatePanelDict[key] = entry.Panel;
}

Task<> UIManager::AutoRecycle(float seconds, ClassId key, Ref<BaseUIPanel> panel) {
    // Counts in frame steps and may overrun: 1 second at 0.4 a frame goes to 0.6, 0.2 and -0.2, so
    // it ends after three frames.
    while (seconds > 0) {
        seconds -= Time::Delta();
        co_await NextFrame();
    }
    const auto hidden = _notActivatePanelDict.find(key.Value());
    if (hidden == _notActivatePanelDict.end()) co_return;
    _autoRecyclePanels.erase(key.Value());
    // The class leaves the pool before OnExit runs, so a push from then on makes a new panel
    // instead of taking this one back.
    _notActivatePanelDict.erase(hidden);
    if (!panel) co_return;
    ResManager::Instance().UnloadAsset(&panel->GetObject());
    panel->OnExit();
    panel->GetObject().Destroy();
}

Task<> UIManager::ShowMsg(std::string message, std::string title) {
    const Ref<UIMsg> box = co_await AsyncPush<UIMsg>();
    // An empty handle means that the push was refused, as the box is shown or still loading. There
    // is no box of this caller's to fill, so it hears an error.
    if (!box) throw Error("a message box is shown already, so \"{}\" is not", message);
    box->SetMessage(std::move(title), std::move(message));
}

Task<bool> UIManager::ShowMsg(std::string message, std::string btn_ok, std::string btn_cancel, std::string title) {
    const Ref<UIMsg> box = co_await AsyncPush<UIMsg>();
    if (!box) throw Error("a message box is shown already, so \"{}\" is not", message);
    // Stays suspended until the box has its answer, whereas the overload above returns as soon as
    // the text is set.
    co_return co_await box->SetMessage(std::move(title), std::move(message), std::move(btn_ok), std::move(btn_cancel));
}

}  // namespace Core
