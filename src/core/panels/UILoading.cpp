/*
 * Drives the loading screen from the start of a scene load to the panel's closing. `BeginLoading`
 * resets the previous run and stores the operation and its data; from then on `Update` rotates
 * tips and pictures and moves the progress until `OnFinish`, which goes on at once or waits for a
 * key or the button. `TransitionToScene` then fades the music out and the flash in, lets the scene
 * activate and closes the panel. Fades and waits run in `_loading`, so ending that scope stops
 * them together, while `_shown` holds the scene subscription between show and hide.
 */
#include "core/panels/UILoading.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/Message.h"
#include "core/extensions/SceneObjectExtension.h"
#include "core/panels/UIManager.h"
#include "core/panels/UIPanelAttributes.h"
#include "engine/async/ColorTweens.h"
#include "engine/async/Wait.h"
#include "engine/base/Error.h"
#include "engine/base/Service.h"
#include "engine/base/Time.h"
#include "engine/base/TypeBuilder.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"

namespace Core {

namespace {

/// The dots behind "Loading", by count.
constexpr std::array<const char*, 4> LoadDots{"", ".", ". .", ". . ."};

// Never returns an empty handle: a missing object and a missing component each throw with the
// path, so a changed template fails in `OnLoad` and not at a later use.
template <class T>
Ref<T> Part(const SceneObject& panel, std::string_view path) {
    const Ref<SceneObject> object = panel.Find(path);
    if (!object) throw Error("the loading screen's template has no {}", path);
    const Ref<T> part = object->GetComponent<T>();
    if (!part) throw Error("the loading screen's {} has no {}", path, ShortTypeName(typeid(T)));
    return part;
}

}  // namespace

// The field strings are independent of the member names ("SceneSmoothLoad" stands for
// `_sceneSmoothLoad`), so renaming a member leaves the registered name as it was.
void UILoading::Reflect(TypeBuilder<UILoading>& type) {
    type.Base<BaseUIPanel>()
        .With(UIPanelLayerAttribute(UILayer::Mask))
        .With(UIPanelAnimParamAttribute(UIPanelAnimShowMode::Fade, UIPanelAnimHideMode::Default, 0.2f, 0.2f))
        .Field("_fadeInSpeed", &UILoading::_fadeInSpeed)
        .Field("SceneSmoothLoad", &UILoading::_sceneSmoothLoad)
        .Field("_bgChangeTime", &UILoading::_bgChangeTime)
        .Field("_bgFadeDuration", &UILoading::_bgFadeDuration)
        .Field("_tipsChangeTime", &UILoading::_tipsChangeTime)
        .Field("_tipsFadeDuration", &UILoading::_tipsFadeDuration)
        .Field("_fadeAudioSpeed", &UILoading::_fadeAudioSpeed);
}

void UILoading::OnLoad() {
    BaseUIPanel::OnLoad();
    const SceneObject& self = GetObject();
    Img_Background = Part<Image>(self, "Background/Img_Background");
    Img_Vignette = Part<Image>(self, "Background/Img_Vignette");
    Tmp_Title = Part<Label>(self, "Tmp_Title");
    Tmp_Title1 = Part<Label>(self, "Tmp_Title/Tmp_Title1");
    Tmp_Description = Part<Label>(self, "Tmp_Description");
    Slider_Progress = Part<Slider>(self, "Progress/Slider_Progress");
    Tmp_LoadingTitle = Part<Label>(self, "Progress/Slider_Progress/Tmp_LoadingTitle");
    Tmp_LoadingPregress = Part<Label>(self, "Progress/Slider_Progress/Tmp_LoadingPregress");
    Tmp_TipsText = Part<Label>(self, "Progress/Tmp_TipsText");
    Tmp_SkipKey = Part<Label>(self, "Progress/Tmp_SkipKey");
    CG_Flash = Part<CanvasGroup>(self, "Img_Flash");
    Btn_Loading = Part<Button>(self, "Btn_Loading");
    // Unlike the parts above, the audio source need not be in the template; it is added when
    // absent.
    _source = SceneObjectExtension::GetOrAddComponent<AudioSource>(GetObject());
    Btn_Loading->OnClick.Connect(*this, {this, &UILoading::TransitionToScene});
    if (const Ref<SceneObject> background = GetObject().Find("Background")) {
        if (auto* rect = dynamic_cast<RectTransform*>(&background->GetTransform())) SetAdaptationScreen(*rect);
    }
}

void UILoading::OnShow() {
    BaseUIPanel::OnShow();
    // Drops the subscription of an earlier show, so that showing again does not leave two handlers
    // connected.
    _shown.End();
    Service<World>().ActiveSceneChanged.Connect(_shown, {this, &UILoading::OnSceneChanged});
}

void UILoading::OnHide() {
    BaseUIPanel::OnHide();
    _shown.End();
    _loading.End();
    // The delegate is taken out of the field before it is called, so a second hide, even one
    // caused by the callback itself, finds it empty and completion is reported once.
    if (auto complete = std::exchange(_loadingCompleteDelegate, nullptr)) complete();
    GetObject().SetActive(false);
}

// `loadData` is kept by address and read again in `Update`, `OnFinish` and the fake load, so the
// caller must keep it alive while the screen is in use. The other arguments are moved in.
void UILoading::BeginLoading(SceneLoad loadSceneOperation, const SceneLoaderInfo& loadData,
                             std::vector<std::string> tipsList, std::function<void(float)> progressDelegate,
                             std::function<void()> completeDelegate) {
    MESSAGE_LOG("开始Loading");
    // Must come before the resets: a fade still running from the last load would go on writing the
    // timers, the volume and the alpha set below.
    _loading.End();
    _musicFade = {};
    _tipsIndex = 0;
    _bgTimer = 0;
    _bgIndex = 0;
    _dotCount = 0;
    _tipsTimer = 0;
    _loadingTitleTimer = 0;
    _smoothValue = 0;
    _isFinishLoad = false;
    _canSkipWithKey = false;
    _isTransitioning = false;
    _isReleased = false;
    _isClosed = false;
    _isOperationStarted = false;
    Tmp_LoadingTitle->SetText(LoadingTitle);
    Slider_Progress->SetValueWithoutNotify(0);
    Tmp_LoadingPregress->SetText("0%");
    SceneObjectExtension::Hide(*Tmp_SkipKey);
    SceneObjectExtension::Hide(*Btn_Loading);
    Btn_Loading->SetInteractable(true);
    CG_Flash->SetAlpha(0);
    // A cross-fade cut off by the `End` above can leave the text or the picture half transparent.
    Tmp_TipsText->SetColor(Tmp_TipsText->GetColor().WithAlpha(1));
    Img_Background->SetColor(Img_Background->GetColor().WithAlpha(1));

    _tipsList = std::move(tipsList);
    _sceneAsyncOp = std::move(loadSceneOperation);
    _loadingProgressDelegate = std::move(progressDelegate);
    _loadingCompleteDelegate = std::move(completeDelegate);
    _curLoadLevelData = &loadData;

    // Without pictures of its own the scene is shown on the template's.
    if (!loadData.Backgrounds.empty() && loadData.Backgrounds.front())
        Img_Background->SetSprite(loadData.Backgrounds[0]);
    Tmp_Description->SetText(loadData.Description);
    Tmp_Title->SetText(loadData.Title);
    Tmp_Title1->SetText(loadData.Title1);
    Tmp_TipsText->SetText(_tipsList.empty() ? std::string() : _tipsList.front());

    if (loadData.BackgroundAudio) {
        // Starts silent because `FadeAudio(true)` climbs from whatever the volume is.
        _source->Volume = 0;
        _source->Loop = true;
        _source->Clip = loadData.BackgroundAudio;
        _source->Play();
    }
    // Nobody has to confirm here, so the scene may come in as soon as it is loaded. `_isReleased`
    // is set before `Activate` so that a scene change during that call already closes the screen.
    if (loadData.LoadingType == LoadingType::Async && loadData.SkipType == SceneSkipType::InstantComplete) {
        _isReleased = true;
        if (_sceneAsyncOp.Activate) _sceneAsyncOp.Activate();
    }
    _musicFade = _loading.Run(FadeAudio(true));
    // Opens the gate in `Update`, once everything it reads has been set.
    _isOperationStarted = true;
    if (loadData.LoadingType == LoadingType::Fake) _loading.Run(StartFakeLoading());
}

Task<> UILoading::FadeAudio(bool fadeIn) {
    if (!_source) co_return;
    // Evaluated anew each frame. At a `_fadeAudioSpeed` of 1 the step is three times the frame
    // time, so a full fade takes a third of a second. The clamps below make the volume land
    // exactly on 1 or 0, which ends the loops.
    const auto step = [this] { return Time::Delta() * _fadeAudioSpeed * 3; };
    if (fadeIn) {
        while (_source->Volume < 1) {
            _source->Volume = std::min(1.0f, _source->Volume + step());
            co_await NextFrame();
        }
    } else {
        while (_source->Volume > 0) {
            _source->Volume = std::max(0.0f, _source->Volume - step());
            co_await NextFrame();
        }
    }
}

Task<> UILoading::StartFakeLoading() {
    _smoothValue = 0;
    // The floor keeps the division below defined for a time of 0. With a time of 2 seconds and
    // frames of 0.02, each frame adds 0.01, so about 100 frames fill the bar.
    const float duration = std::max(_curLoadLevelData->FakeLoadingTime, 0.01f);
    while (_smoothValue < 1) {
        co_await NextFrame();
        _smoothValue = std::min(1.0f, _smoothValue + Time::Delta() / duration);
    }
}

// Tips and pictures keep changing after the load has finished, while the screen waits for the
// player; title and progress stop at their final values.
void UILoading::Update() {
    if (!_isOperationStarted || !_curLoadLevelData) return;
    UpdateTips();
    UpdateBackgrounds();
    if (!_isFinishLoad) {
        UpdateTitle();
        UpdateProgress();
    }
    if (_canSkipWithKey && AnyKeyOrTouchDown()) TransitionToScene();
}

bool UILoading::AnyKeyOrTouchDown() const {
    const Input& input = Service<Input>();
    if (input.AnyKeyDown() || input.GetMouseButtonDown(Input::LeftButton)) return true;
    for (int i = 0; i < input.TouchCount(); ++i) {
        // Only a touch that starts in this frame counts, so a finger already resting on the screen
        // does not skip.
        if (input.GetTouch(i).Phase == TouchPhase::Began) return true;
    }
    return false;
}

void UILoading::UpdateTips() {
    // A single tip stays as `BeginLoading` set it. That tip was index 0, so three tips go on with
    // 1, 2, 0.
    if (_tipsList.size() < 2) return;
    _tipsTimer += Time::Delta();
    if (_tipsTimer <= _tipsChangeTime) return;
    _tipsIndex = (_tipsIndex + 1) % static_cast<int>(_tipsList.size());
    // Parked far below zero while the fade runs, then started again when it ends.
    _tipsTimer = -1000;
    _loading.Run(CrossFade(*Tmp_TipsText, _tipsList[static_cast<std::size_t>(_tipsIndex)], _tipsFadeDuration));
}

void UILoading::UpdateBackgrounds() {
    const auto& backgrounds = _curLoadLevelData->Backgrounds;
    if (backgrounds.size() < 2) return;
    _bgTimer += Time::Delta();
    if (_bgTimer <= _bgChangeTime) return;
    _bgIndex = (_bgIndex + 1) % static_cast<int>(backgrounds.size());
    // Parked like the tips' timer, so no second fade starts on the same image; `CrossFade` sets it
    // back to 0.
    _bgTimer = -1000;
    _loading.Run(CrossFade(*Img_Background, backgrounds[static_cast<std::size_t>(_bgIndex)], _bgFadeDuration));
}

// Half the duration fades out and half fades in, with the text swapped while invisible: a duration
// of 1 gives 0.5 and 0.5. The timer restarts only at the end, so the change time counts from the
// finished fade.
Task<> UILoading::CrossFade(Label& label, std::string text, float duration) {
    co_await Tweens::Fade(_loading, label, 0, duration / 2).SetEase(Ease::Linear);
    label.SetText(text);
    co_await Tweens::Fade(_loading, label, 1, duration / 2).SetEase(Ease::Linear);
    _tipsTimer = 0;
}

Task<> UILoading::CrossFade(Image& image, std::shared_ptr<Sprite> sprite, float duration) {
    co_await Tweens::Fade(_loading, image, 0, duration / 2).SetEase(Ease::Linear);
    // An empty entry keeps the current picture, which still fades out and back in.
    if (sprite) image.SetSprite(std::move(sprite));
    co_await Tweens::Fade(_loading, image, 1, duration / 2).SetEase(Ease::Linear);
    _bgTimer = 0;
}

void UILoading::UpdateTitle() {
    _loadingTitleTimer += Time::Delta();
    if (_loadingTitleTimer <= LoadingTitleTime) return;
    // Runs through 1, 2, 3 and 0 dots, then starts over.
    _dotCount = (_dotCount + 1) % static_cast<int>(LoadDots.size());
    Tmp_LoadingTitle->SetText(std::string(LoadingTitle) + LoadDots[static_cast<std::size_t>(_dotCount)]);
    _loadingTitleTimer = 0;
}

void UILoading::UpdateProgress() {
    const SceneLoaderInfo& data = *_curLoadLevelData;
    bool finished = false;
    if (data.LoadingType == LoadingType::Async) {
        // Suspended until the player goes on, a load that waits for a tap or a key still shows how far it is.
        const float target = _sceneAsyncOp.Progress ? std::clamp(_sceneAsyncOp.Progress(), 0.0f, 1.0f) : 0;
        // Covers a share of the remaining gap each frame: with a speed of 5 and frames of 0.02 the
        // share is 0.1, so towards a target of 1 the value goes 0, 0.1, 0.19. The clamp keeps a
        // long frame from overshooting.
        _smoothValue += (target - _smoothValue) * std::clamp(Time::Delta() * _sceneSmoothLoad, 0.0f, 1.0f);
        const bool isDone = _sceneAsyncOp.IsDone && _sceneAsyncOp.IsDone();
        // The eased value creeps towards 1 without quite arriving, so 0.99 counts as full.
        finished = isDone || _smoothValue > 0.99f;
    } else {
        finished = _smoothValue >= 1;
    }
    // Snapping to 1 first makes the last report to the delegate, the slider and the text a full
    // one, since `Update` stops calling this once `_isFinishLoad` is set.
    if (finished && !_isFinishLoad) {
        _smoothValue = 1;
        OnFinish();
    }
    if (_loadingProgressDelegate) _loadingProgressDelegate(_smoothValue);
    Slider_Progress->SetValueWithoutNotify(_smoothValue);
    // The cast cuts off the fraction: 0.987 shows as 98%.
    Tmp_LoadingPregress->SetText(fmt::format("{}%", static_cast<int>(_smoothValue * 100)));
}

void UILoading::OnFinish() {
    _isFinishLoad = true;
    Tmp_LoadingTitle->SetText(std::string(LoadingTitle) + LoadDots.back());
    if (_curLoadLevelData->FinishSound) {
        // The finish sound takes over the music's source, so the looping set for the music has to
        // be turned off.
        _source->Loop = false;
        _source->Clip = _curLoadLevelData->FinishSound;
        _source->Play();
    }
    switch (_curLoadLevelData->SkipType) {
        case SceneSkipType::AnyKey:
            Tmp_SkipKey->SetText(SkipKey_ClickAnyKey);
            SceneObjectExtension::Show(*Tmp_SkipKey);
            _canSkipWithKey = true;
            break;
        case SceneSkipType::InstantComplete:
            // The screen closes when the scene is in, not before: the completion must not come early.
            TransitionToScene();
            break;
        case SceneSkipType::Button:
            Tmp_SkipKey->SetText(SkipKey_ClickButton);
            SceneObjectExtension::Show(*Tmp_SkipKey);
            SceneObjectExtension::Show(*Btn_Loading);
            break;
    }
}

void UILoading::TransitionToScene() {
    // The button, a key and `OnFinish` all lead here; the flag lets only the first of them through
    // per load.
    if (_isTransitioning || !_curLoadLevelData) return;
    _isTransitioning = true;
    _canSkipWithKey = false;
    Btn_Loading->SetInteractable(false);
    // The fade-in may still be running; left alive, it would raise the volume while the fade-out
    // lowers it.
    _musicFade.Cancel();
    _musicFade = _loading.Run(FadeAudio(false));
    _loading.Run(Transition());
}

Task<> UILoading::Transition() {
    CG_Flash->SetAlpha(0);
    // A speed of 0 skips the flash, as the alpha would otherwise never reach 1. A speed of 2 takes
    // half a second.
    while (CG_Flash->Alpha() < 1 && _fadeInSpeed != 0) {
        CG_Flash->SetAlpha(CG_Flash->Alpha() + Time::Delta() * _fadeInSpeed);
        co_await NextFrame();
    }
    _isReleased = true;
    // For an `Async` load with `InstantComplete` this is the second call after the one in
    // `BeginLoading`, so `Activate` has to accept being called again.
    if (_sceneAsyncOp.Activate) _sceneAsyncOp.Activate();
    // Without an `IsDone` there is nothing to wait for and the screen closes straight away.
    if (_sceneAsyncOp.IsDone) co_await Until(_sceneAsyncOp.IsDone);
    CloseSelf();
}

// Closes without reporting: the delegates are cleared first because `OnHide` would otherwise call
// the completion.
void UILoading::Abort() {
    _loadingCompleteDelegate = nullptr;
    _loadingProgressDelegate = nullptr;
    _loading.End();
    CloseSelf();
}

void UILoading::OnSceneChanged(Scene& /*scene*/) {
    // Scene changes before the release are ignored, as they do not come from this load's
    // activation.
    if (_isReleased) CloseSelf();
}

void UILoading::CloseSelf() {
    // Both `Transition` and `OnSceneChanged` can get here for the same load, and the panel must be
    // popped once; `BeginLoading` clears the flag for the next one.
    if (_isClosed) return;
    _isClosed = true;
    UIManager::Instance().Pop(*this);
}

}  // namespace Core
