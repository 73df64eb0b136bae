/// The loading screen: it covers the screen while a scene loads behind it, with the scene's title and description,
/// a progress bar, rotating tips and pictures, music and a finish sound, then lets the scene activate.
///
/// It follows the load's progress, or fills its bar in a set time; when the bar is full it goes on at once, or
/// after a tap on its button, or after any key or touch; it fades a flash in, lets the scene activate and, once the
/// scene is active, closes itself (never another panel), once. Its completion action runs when it hides. Until
/// then it takes every tap.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/Core.h"
#include "core/panels/BaseUIPanel.h"
#include "core/scenes/SceneLoaderInfo.h"
#include "engine/async/Scope.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/text/Label.h"

namespace Core {

/// The scene load that the screen follows. It was started suspended: the scene activates only once let go.
struct SceneLoad {
    /// 0 to 1: 1 once the scene is loaded and waits to be let go, or is in.
    std::function<float()> Progress;
    /// The scene is in.
    std::function<bool()> IsDone;
    /// Lets the scene activate as soon as it is loaded.
    std::function<void()> Activate;
};

class UILoading final : public BaseUIPanel {
public:
    static void Reflect(TypeBuilder<UILoading>& type);

    static constexpr const char* LoadingTitle = "Loading";
    static constexpr const char* SkipKey_ClickButton = "点击按钮进入继续";
    static constexpr const char* SkipKey_ClickAnyKey = "点击屏幕继续";

    /// Binds the parts and stretches the background over the whole screen.
    void OnLoad() override;
    void OnShow() override;
    /// Then runs the completion action, once.
    void OnHide() override;

    /// Starts showing a load, forgetting any earlier one. `progress` hears the bar's value every frame until the
    /// load is done; `complete` runs when the screen hides.
    void BeginLoading(SceneLoad loadSceneOperation, const SceneLoaderInfo& loadData, std::vector<std::string> tipsList,
                      std::function<void(float)> progressDelegate = nullptr,
                      std::function<void()> completeDelegate = nullptr);

    /// Goes on into the scene: the flash fades in, then the scene may activate. The continue button calls it.
    void TransitionToScene();
    /// Closes the screen at once without its completion action: the load that it showed has failed.
    void Abort();

    /// The bar's value, 0 to 1.
    float Progress() const { return _smoothValue; }
    bool IsFinishLoad() const { return _isFinishLoad; }

protected:
    void Update() override;

private:
    void UpdateTips();
    void UpdateBackgrounds();
    void UpdateTitle();
    void UpdateProgress();
    void OnFinish();
    void OnSceneChanged(Scene& scene);
    /// Closes this screen, once a load, whatever panel is on top.
    void CloseSelf();
    Task<> FadeAudio(bool fadeIn);
    Task<> StartFakeLoading();
    Task<> Transition();
    Task<> CrossFade(Label& label, std::string text, float duration);
    Task<> CrossFade(Image& image, std::shared_ptr<Sprite> sprite, float duration);
    bool AnyKeyOrTouchDown() const;

    // Set in the template.
    /// Flash alpha gained a second before the scene activates; 0 for no flash.
    float _fadeInSpeed = 1;
    /// How fast the bar follows the real progress.
    float _sceneSmoothLoad = 1;
    /// Seconds between picture changes, and of one cross-fade.
    float _bgChangeTime = 2;
    float _bgFadeDuration = 1;
    float _tipsChangeTime = 1;
    float _tipsFadeDuration = 1;
    /// The music's volume moves by three times this a second.
    float _fadeAudioSpeed = 0.5f;

    Ref<Image> Img_Background;
    Ref<Image> Img_Vignette;
    Ref<Label> Tmp_Title;
    Ref<Label> Tmp_Title1;
    Ref<Label> Tmp_Description;
    Ref<Slider> Slider_Progress;
    Ref<Label> Tmp_LoadingTitle;
    Ref<Label> Tmp_LoadingPregress;
    Ref<Label> Tmp_TipsText;
    Ref<Label> Tmp_SkipKey;
    Ref<CanvasGroup> CG_Flash;
    Ref<Button> Btn_Loading;
    Ref<AudioSource> _source;

    const SceneLoaderInfo* _curLoadLevelData = nullptr;
    SceneLoad _sceneAsyncOp;
    std::function<void(float)> _loadingProgressDelegate;
    std::function<void()> _loadingCompleteDelegate;
    std::vector<std::string> _tipsList;
    float _smoothValue = 0;
    float _bgTimer = 0;
    int _bgIndex = 0;
    float _tipsTimer = 0;
    int _tipsIndex = 0;
    int _dotCount = 0;
    static constexpr float LoadingTitleTime = 0.8f;
    float _loadingTitleTimer = 0;
    bool _isOperationStarted = false;
    bool _isFinishLoad = false;
    bool _canSkipWithKey = false;
    bool _isTransitioning = false;
    /// The scene was let go: its activation closes the screen.
    bool _isReleased = false;
    bool _isClosed = false;
    /// The work of one load: it ends with the next load and when the screen hides.
    Scope _loading{this};
    /// The active scene's change, heard while the screen is shown.
    Scope _shown{this};
    TaskHandle _musicFade;
};

}  // namespace Core
