/// The game's screens over the baked content, on an off-screen display of the reference size: the package, the boot
/// component, the resource and UI managers, ads whose rewarded ad the test loads and pays out, and an analytics
/// service that keeps what it is sent. Pictures go to shots/screens/ beside the content, to be looked at.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/panels/UIManager.h"
#include "core/resources/ResManager.h"
#include "desktop/AllTypes.h"
#include "desktop/sdk/SdkStandIns.h"
#include "engine/base/Environment.h"
#include "engine/base/Files.h"
#include "engine/base/Service.h"
#include "engine/graphics/Display.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/PixelTexture.h"
#include "engine/input/Input.h"
#include "engine/package/PackageManager.h"
#include "engine/services/JavaBridge.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "game/data/GameAudioData.h"
#include "game/managers/GameAudioManager.h"
#include "loader/Init.h"
#include "sdk/RecordingAnalytics.h"
#include "sdk/SDKManager.h"
#include "sdk/ads/IAdsAdapter.h"
#include "support/EngineTest.h"

namespace Testing {

/// Ads whose rewarded ad is ready when the test says so. A show is kept until the test ends it, as a player who
/// watches to the end (`FinishAd`) or closes it early (`AbandonAd`).
class ScriptedAds final : public SDK::IAdsAdapter {
public:
    struct Show {
        std::string Placement;
        std::function<void()> OnRewarded;
    };

    void Initialize() override {}
    SDK::BindableProperty<bool>& OnAppLoaded() override { return _appLoaded; }
    SDK::IReadonlyBindableProperty<SDK::AdLoadState>& OnLoadAppOpenAd() override { return _appOpen; }
    void ShowAppOpenAd() override {}
    SDK::IReadonlyBindableProperty<float>& OnLoadBannerView() override { return _banner; }
    void ShowBannerView(bool) override {}
    SDK::IReadonlyBindableProperty<bool>& OnLoadInterstitialAd() override { return _interstitial; }
    void ShowInterstitialAd() override { ++Interstitials; }
    void PlayInterstitialAd() override {}
    void StopInterstitialAd() override {}
    SDK::IReadonlyBindableProperty<bool>& OnLoadRewardedAd() override { return Rewarded; }
    void ShowRewardedAd(std::string placement, std::function<void()> onRewarded, std::function<void()>) override {
        if (!Rewarded.Value()) return;
        Shows.push_back({std::move(placement), std::move(onRewarded)});
    }

    /// The player watched the oldest show to its end.
    void FinishAd() {
        Show show = std::move(Shows.front());
        Shows.erase(Shows.begin());
        if (show.OnRewarded) show.OnRewarded();
    }
    void AbandonAd() { Shows.erase(Shows.begin()); }

    SDK::BindableProperty<bool> Rewarded{true};
    std::vector<Show> Shows;
    int Interstitials = 0;

private:
    SDK::BindableProperty<bool> _appLoaded;
    SDK::BindableProperty<SDK::AdLoadState> _appOpen;
    SDK::BindableProperty<float> _banner;
    SDK::BindableProperty<bool> _interstitial;
};

class ScreensFixture : public EngineTest {
protected:
    /// The screen's size in pixels; a test that wants a taller phone sets it in its constructor.
    Engine::Vec2i ScreenSize{720, 1280};

    void SetUp() override {
        static const bool registered = (Desktop::RegisterAllTypes(), true);
        (void)registered;
        OpenDisplay(ScreenSize);
        auto& packages = Engine::Service<Engine::PackageManager>();
        packages.Initialize();
        const auto initialized = packages.CreatePackage("DefaultPackage").InitializeAsync({});
        ASSERT_TRUE(initialized->IsSucceeded()) << initialized->Error();
        Desktop::InstallSdkStandIns(Engine::Service<Engine::JavaBridge>());
        Engine::InstallService<SDK::AnalyticsService>(Analytics);
        SDK::SDKManager::SetAdsAdapter(Ads);
        Engine::SceneObject& boot = Engine::SceneObject::Create("Boot");
        boot.KeepAcrossScenes();
        boot.AddComponent<Core::Init>();
        Core::ResManager::Instance().Init();
        Panels().Init();
        _host = &Engine::SceneObject::Create("Host").AddComponent<Engine::Component>();
        _host->GetObject().KeepAcrossScenes();
    }

    /// The engine goes first, so that nothing it ends can reach the fixture's records.
    void TearDown() override { Quit(); }

    /// Brings the sound up, so that what the screens play can be counted.
    void StartAudio() {
        _audioSettings = Code::GameAudioData::Create();
        Code::GameAudioManager::Instance().SetUp(*_audioSettings);
        ASSERT_TRUE(StepUntil([] { return Code::GameAudioManager::Instance().Initialized(); }, 10));
    }
    /// The one-shot sounds playing now: a button's click still plays in the frame after the tap.
    static std::size_t SoundsPlaying() { return Code::GameAudioManager::Instance().CountTracked(); }

    static void OpenDisplay(Engine::Vec2i size) {
        try {
            Engine::Display::Open({.Title = "Screens",
                                   .Size = size,
                                   .Aspect = static_cast<float>(size.x) / static_cast<float>(size.y),
                                   .Hidden = true});
        } catch (const std::exception& failure) {
            FAIL() << "The screens are drawn with OpenGL ES 3 off screen (Mesa), which failed: " << failure.what();
        }
    }

    static Core::UIManager& Panels() { return Core::UIManager::Instance(); }

    /// Runs work until the end of the test.
    template <class Work>
    void Run(Work work) {
        _host->Run(std::move(work));
    }

    /// Pushes and waits for the push; an empty handle when it was refused.
    template <class P>
    Engine::Ref<P> Push() {
        std::optional<Engine::Ref<P>> result;
        Run([&result]() -> Engine::Task<> { result = co_await Panels().AsyncPush<P>(); });
        EXPECT_TRUE(StepUntil([&] { return result.has_value(); }, 5)) << "the push did not complete";
        return result.value_or(nullptr);
    }

    /// Where the middle of a UI rectangle is on the screen, in pixels from the bottom-left: a canvas lays its tree
    /// out in screen pixels.
    static Engine::Vec2 ScreenPoint(const Engine::SceneObject& object) {
        const auto& rect = dynamic_cast<const Engine::RectTransform&>(object.GetTransform());
        const auto corners = rect.WorldCorners();
        return Engine::Vec2(corners[0] + corners[2]) * 0.5f;
    }

    /// Down and up, a frame each, as a finger taps.
    void Tap(Engine::Vec2 at) {
        auto& fingers = Engine::Service<Engine::Input>();
        fingers.InjectTouchDown(0, at);
        Step();
        fingers.InjectTouchUp(0, at);
        Step();
    }
    void TapOn(const Engine::SceneObject& object) { Tap(ScreenPoint(object)); }

    /// Draws a frame and keeps it as shots/screens/<name>.png.
    std::shared_ptr<Engine::PixelTexture> Shoot(const std::string& name) {
        Step();
        auto picture = Engine::Service<Engine::Graphics>().CaptureScreen();
        const Engine::Path file =
            Engine::Service<Engine::Environment>().ContentDir.parent_path() / "shots" / "screens" / (name + ".png");
        Engine::Files::Write(file, picture->EncodePng());
        return picture;
    }

    std::shared_ptr<ScriptedAds> Ads = std::make_shared<ScriptedAds>();
    std::shared_ptr<RecordingAnalytics> Analytics = std::make_shared<RecordingAnalytics>();

private:
    Engine::Component* _host = nullptr;
    std::unique_ptr<Code::GameAudioData> _audioSettings;
};

}  // namespace Testing
