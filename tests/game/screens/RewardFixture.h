/// The reward screens over the baked content, with the managers they call: an off-screen display, the package, the
/// panel stack, the data hub over small tables that the test writes, sound, effects and the story gate. Ads, the
/// share sheet and scene changes are stand-ins that keep what they were asked.
#pragma once

#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/events/EventGroup.h"
#include "core/panels/UIManager.h"
#include "core/panels/UIMsg.h"
#include "core/resources/ResManager.h"
#include "core/storage/StorageManager.h"
#include "desktop/AllTypes.h"
#include "engine/async/Scope.h"
#include "engine/base/Environment.h"
#include "engine/base/Files.h"
#include "engine/base/Random.h"
#include "engine/base/Service.h"
#include "engine/graphics/Display.h"
#include "engine/graphics/Graphics.h"
#include "engine/package/PackageManager.h"
#include "engine/services/ShareSheet.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Label.h"
#include "game/config/UserEventDefine.h"
#include "game/data/FixtureTables.h"
#include "game/data/GameDataManager.h"
#include "game/managers/EffectManager.h"
#include "game/managers/GameAudioManager.h"
#include "game/managers/GameStoryManager.h"
#include "loader/Init.h"
#include "sdk/RecordingAnalytics.h"
#include "sdk/SDKManager.h"
#include "sdk/ads/IAdsAdapter.h"
#include "support/EngineTest.h"

namespace Testing {

/// Ads that show nothing: a rewarded ad is kept until the test pays it out with `Reward`.
class RecordingAds final : public SDK::IAdsAdapter {
public:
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
    SDK::IReadonlyBindableProperty<bool>& OnLoadRewardedAd() override { return _rewarded; }
    void ShowRewardedAd(std::string placement, std::function<void()> onRewarded, std::function<void()>) override {
        Placements.push_back(std::move(placement));
        _pending = std::move(onRewarded);
    }

    /// The player watched the last rewarded ad to its end.
    void Reward() {
        if (auto reward = std::exchange(_pending, nullptr)) reward();
    }

    int Interstitials = 0;
    std::vector<std::string> Placements;

private:
    SDK::BindableProperty<bool> _appLoaded;
    SDK::BindableProperty<SDK::AdLoadState> _appOpen;
    SDK::BindableProperty<float> _banner;
    SDK::BindableProperty<bool> _interstitial;
    SDK::BindableProperty<bool> _rewarded{true};
    std::function<void()> _pending;
};

/// Keeps the files it was handed; answers as `Works` says.
class RecordingShareSheet final : public Engine::ShareSheet {
public:
    bool Share(const Engine::Path& file, std::string_view mediaType) override {
        Shared.push_back(file);
        MediaTypes.emplace_back(mediaType);
        return Works;
    }

    bool Works = true;
    std::vector<Engine::Path> Shared;
    std::vector<std::string> MediaTypes;
};

class RewardFixture : public EngineTest {
protected:
    RewardFixture() {
        static const bool registered = (Desktop::RegisterAllTypes(), true);
        (void)registered;
    }

    /// The guests 1, 2 and 3, each leading to the next, with the stories of levels 2 and 4, and one room whose
    /// cheapest piece of furniture costs `FurniturePrice`.
    static FixtureTables Tables() {
        FixtureTables tables;
        for (int id = 1; id <= 3; ++id) {
            Code::GuestInfo guest = Guest(id, id < 3 ? id + 1 : 0, "", id);
            guest.Name = id == 1 ? "Noemi" : "Guest" + std::to_string(id);
            tables.Guests.push_back(guest);
        }
        tables.Props.push_back(Prop(1, "Wash"));
        tables.Stories.push_back({.Id = 2});
        tables.Stories.push_back({.Id = 4});
        tables.Titles = Titles({10, 20});
        tables.Rooms.push_back(Room(1, {{true, 0}, {false, FurniturePrice}}));
        return tables;
    }

    void SetUp() override { Start(); }

    /// `tables` defaults to `Tables()`.
    void Start(std::optional<FixtureTables> tables = std::nullopt, Engine::Vec2i screen = {720, 1280}) {
        try {
            Engine::Display::Open({.Title = "Rewards",
                                   .Size = screen,
                                   .Aspect = static_cast<float>(screen.x) / static_cast<float>(screen.y),
                                   .Hidden = true});
        } catch (const std::exception& failure) {
            FAIL() << "The screens are drawn with OpenGL ES 3 off screen (Mesa), which failed: " << failure.what();
        }
        auto& packages = Engine::Service<Engine::PackageManager>();
        packages.Initialize();
        const auto initialized = packages.CreatePackage("DefaultPackage").InitializeAsync({});
        ASSERT_TRUE(initialized->IsSucceeded()) << initialized->Error();
        Engine::SceneObject::Create("Boot").AddComponent<Core::Init>();
        Core::ResManager::Instance().Init();
        Core::UIManager::Instance().Init();
        Core::StorageManager::Instance();
        SDK::SDKManager::SetAdsAdapter(Ads);
        Engine::InstallService<Engine::ShareSheet>(Sheet);
        Engine::InstallService<SDK::AnalyticsService>(Analytics);
        Code::GameDataManager::Instance().SetUp((tables ? *tables : Tables()).Build());
        Code::GameAudioManager::Instance().Init();
        Code::EffectManager::Instance().Init();
        Code::GameStoryManager::Instance().Init();
        ASSERT_TRUE(StepUntil([] { return Code::GameAudioManager::Instance().Initialized(); }, 10));
        ASSERT_TRUE(StepUntil([] { return Code::EffectManager::Instance().HasPool(Code::EffectMode::ColorPaper); }, 5));
        _changes.AddListener<Code::UserEventDefine::ChangeScene>([this](const Core::IEventMessage& message) {
            const auto& change = static_cast<const Code::UserEventDefine::ChangeScene&>(message);
            SceneChanges.push_back(change.sceneName + " " + std::to_string(change.characterID));
        });
        Engine::Random::Seed(7);
    }

    static Code::GameDataManager& Hub() { return Code::GameDataManager::Instance(); }
    static int Gold() { return Hub().GoldData().Gold(); }
    static Core::UIManager& Panels() { return Core::UIManager::Instance(); }

    /// Pushes the panel and waits until it is shown.
    template <class T>
    Engine::Ref<T> Push() {
        Engine::Ref<T> panel;
        _work.Run([&panel]() -> Engine::Task<> { panel = co_await Core::UIManager::Instance().AsyncPush<T>(); });
        EXPECT_TRUE(StepUntil([&] { return panel && panel->State() == Core::UIPanelState::Show; }, 5));
        return panel;
    }

    template <class T>
    static Engine::Ref<T> Part(const Engine::Component& panel, std::string_view path) {
        const Engine::Ref<Engine::SceneObject> object = panel.GetObject().Find(path);
        return object ? object->GetComponent<T>() : nullptr;
    }

    static std::string TextOf(const Engine::Component& panel, std::string_view path) {
        return Part<Engine::Label>(panel, path)->Text();
    }

    static bool IsShown(const Engine::Component& panel, std::string_view path) {
        const Engine::Ref<Engine::SceneObject> object = panel.GetObject().Find(path);
        return object && object->IsActiveInHierarchy();
    }

    /// A tap on the button at `path`, as the player makes it.
    void Tap(const Engine::Component& panel, std::string_view path) {
        const Engine::Ref<Engine::Button> button = Part<Engine::Button>(panel, path);
        ASSERT_TRUE(button) << path;
        button->Press();
        Step();
    }

    /// The message of the message box on screen, or nothing.
    static std::optional<std::string> MessageShown() {
        Engine::Ref<Core::UIMsg> box;
        if (!Core::UIManager::Instance().TryGetActivatePanel(box)) return std::nullopt;
        return TextOf(*box, "WhiteBoard/Txt_Message");
    }

    /// A picture of the screen, also written to shots/screens/ beside the content, to be looked at.
    std::shared_ptr<Engine::PixelTexture> Shoot(const std::string& name) {
        auto picture = Engine::Service<Engine::Graphics>().CaptureScreen();
        const Engine::Path file =
            Engine::Service<Engine::Environment>().ContentDir.parent_path() / "shots" / "screens" / (name + ".png");
        Engine::Files::Write(file, picture->EncodePng());
        return picture;
    }

    static constexpr int FurniturePrice = 500;

    std::shared_ptr<RecordingAds> Ads = std::make_shared<RecordingAds>();
    std::shared_ptr<RecordingShareSheet> Sheet = std::make_shared<RecordingShareSheet>();
    std::shared_ptr<RecordingAnalytics> Analytics = std::make_shared<RecordingAnalytics>();
    /// "<scene> <guest>" of every scene change sent.
    std::vector<std::string> SceneChanges;

private:
    Core::EventGroup _changes;
    Engine::Scope _work;
};

}  // namespace Testing
