/// A salon with the visit driver over content that the test writes: a guest whose stages the test gives, a tool
/// rack, the data hub over small tables, and a stand-in for the make-over screen that plays the player's part the
/// way the screen does (it moves the cursor, sends the navigation messages and commits a stage's end).
#pragma once

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/CoreTypes.h"
#include "core/events/EventGroup.h"
#include "core/events/EventManager.h"
#include "core/resources/ContentFixture.h"
#include "core/storage/StorageManager.h"
#include "desktop/sdk/SdkStandIns.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Environment.h"
#include "engine/base/Error.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/Service.h"
#include "engine/scene/Template.h"
#include "engine/services/JavaBridge.h"
#include "game/GameTypes.h"
#include "game/config/BeautyPropEventDefine.h"
#include "game/config/UIEventDefine.h"
#include "game/config/UserEventDefine.h"
#include "game/data/FixtureTables.h"
#include "game/data/GameDataManager.h"
#include "game/managers/GameAudioManager.h"
#include "game/managers/GameSceneController.h"
#include "game/managers/InputManager.h"
#include "game/visit/CharacterController.h"
#include "game/visit/Fsm_BaseBeautyPropNode.h"
#include "game/visit/GameController.h"
#include "game/visit/IGameScreen.h"
#include "game/visit/VisitSteps.h"
#include "sdk/SDKManager.h"
#include "sdk/ads/IAdsAdapter.h"

namespace Testing {

/// Ads whose rewarded ad is ready when the test says so; shows nothing.
class ReadyAds final : public SDK::IAdsAdapter {
public:
    void Initialize() override {}
    SDK::BindableProperty<bool>& OnAppLoaded() override { return _appLoaded; }
    SDK::IReadonlyBindableProperty<SDK::AdLoadState>& OnLoadAppOpenAd() override { return _appOpen; }
    void ShowAppOpenAd() override {}
    SDK::IReadonlyBindableProperty<float>& OnLoadBannerView() override { return _banner; }
    void ShowBannerView(bool) override {}
    SDK::IReadonlyBindableProperty<bool>& OnLoadInterstitialAd() override { return _interstitial; }
    void ShowInterstitialAd() override {}
    void PlayInterstitialAd() override {}
    void StopInterstitialAd() override {}
    SDK::IReadonlyBindableProperty<bool>& OnLoadRewardedAd() override { return Rewarded; }
    void ShowRewardedAd(std::string, std::function<void()>, std::function<void()>) override {}

    SDK::BindableProperty<bool> Rewarded{true};

private:
    SDK::BindableProperty<bool> _appLoaded;
    SDK::BindableProperty<SDK::AdLoadState> _appOpen;
    SDK::BindableProperty<float> _banner;
    SDK::BindableProperty<bool> _interstitial;
};

/// Plays the make-over screen's part: it writes down what the driver asks of it, keeps what the steps send it, and
/// its buttons do what the screen's do.
class ScreenStandIn final : public Engine::Component, public Code::IGameScreen {
public:
    void InitData(Code::GameController& controller, int characterID) override {
        Controller = &controller;
        Calls.push_back("InitData " + std::to_string(characterID));
    }
    void ShowItemParent() override { Calls.emplace_back("ShowItemParent"); }
    void UpdateItems() override { Calls.emplace_back("UpdateItems"); }
    void ShowHalfStepCompleteButton(bool back) override {
        Calls.push_back(back ? "Next+Back" : "Next");
        Offered = Calls.back();
    }
    void ShowFullStepCompleteButton(bool back) override {
        Calls.push_back(back ? "StepComplete+Back" : "StepComplete");
        Offered = Calls.back();
    }
    void ShowGameCompleteButton() override {
        Calls.emplace_back("GameComplete");
        Offered = Calls.back();
    }
    void HideCompleteButtons() override {
        Calls.emplace_back("Hide");
        Offered.clear();
    }
    void ShowHomeButton(bool show) override { HomeButton = show; }

    /// What the steps sent.
    std::shared_ptr<Code::IItemShowStrategy> Strategy;
    bool SkipButton = false;
    bool Fingers[2] = {false, false};

    std::vector<std::string> Calls;
    /// The button offered last, and not used since.
    std::string Offered;
    std::optional<bool> HomeButton;
    Code::GameController* Controller = nullptr;
    /// Gold paid by the stages committed, in order.
    std::vector<int> Rewards;

    int Count(const std::string& call) const { return static_cast<int>(std::count(Calls.begin(), Calls.end(), call)); }

    // The buttons.

    void Next() {
        Offered.clear();
        Controller->SetHalfIndex(Controller->HalfIndex() + 1);
        Code::BeautyPropEventDefine::Fsm_EnterNextNode::SendEventMessage();
        DropList();
    }
    void Back() {
        Offered.clear();
        if (Controller->HalfIndex() > 0) Controller->SetHalfIndex(Controller->HalfIndex() - 1);
        Code::BeautyPropEventDefine::Fsm_EnterLastNode::SendEventMessage();
        DropList();
    }
    /// The step-complete button: the stage is committed at once; the reward panel only shows it.
    void StepComplete() {
        Offered.clear();
        Rewards.push_back(Controller->CompleteStage());
        DropList();
    }
    /// The reward panel's button.
    void CloseReward() { Code::BeautyPropEventDefine::Fsm_EnterNextNode::SendEventMessage(); }
    /// The skip button, once the ad has paid out.
    void Skip() {
        SkipButton = false;
        Code::BeautyPropEventDefine::Fsm_OnSkip::SendEventMessage();
        const int steps = static_cast<int>(Controller->GuestPropNodeMap().at(Controller->FullIndex()).size());
        if (Controller->HalfIndex() + 1 < steps) {
            Next();
        } else {
            StepComplete();
            CloseReward();
        }
    }
    /// A tap on an item of the list shown; in a list of groups, as the screen does: the step hears it first, then
    /// the group's choice moves to it, or goes when it was the item chosen.
    void Tap(int item) {
        const std::shared_ptr<Code::IItemShowStrategy> strategy = Strategy;
        if (strategy->SelectMode() == Code::SelectMode::Single) strategy->SetSingle_Index(item);
        if (strategy->SelectedBack()) strategy->SelectedBack()(item);
        if (strategy->SelectMode() == Code::SelectMode::Single) return;
        int group = 0;
        if (strategy->Multiple_CheckPropEnumIsSelect(item, group) && strategy->Multiple_Index().at(group) == item) {
            strategy->Multiple_RemoveSelectPropEnum(group);
        } else {
            strategy->Multiple_SelectPropEnum(group, item);
        }
    }

protected:
    void Awake() override {
        using namespace Code::UIEventDefine;
        _group.AddListener<ShowItemList>([this](const Core::IEventMessage& message) {
            Strategy = static_cast<const ShowItemList&>(message).Strategy;
        });
        _group.AddListener<HideItemList>([this](const Core::IEventMessage&) { Strategy = nullptr; });
        _group.AddListener<LookAds2SkipButton>([this](const Core::IEventMessage& message) {
            SkipButton = static_cast<const LookAds2SkipButton&>(message).visual;
        });
        _group.AddListener<ShowFingerTips>([this](const Core::IEventMessage& message) {
            const auto& tips = static_cast<const ShowFingerTips&>(message);
            Fingers[static_cast<int>(tips._path)] = tips._show;
        });
    }

private:
    void DropList() { Strategy = nullptr; }

    Core::EventGroup _group;
};

class VisitFixture : public ContentFixture {
public:
    /// The classes of the test steps.
    template <int N>
    static const Engine::TypeInfo* Work() {
        return &Engine::Types::Add<WorkStep<N>>();
    }
    template <int N>
    static const Engine::TypeInfo* Choose() {
        return &Engine::Types::Add<ChoiceStep<N>>();
    }

protected:
    static constexpr int GuestId = 1;
    /// The first guest's model group and icon group, so that her model and her items' pictures are the baked ones.
    static constexpr const char* GuestGroup = "g1";
    static constexpr const char* GuestIcons = "U1";
    static constexpr const char* GuestModel = "Guest_g1_1";
    /// Seconds of the intro's flight without the talk.
    static constexpr float Flight = 4.3f;

    /// What one node of the test guest's chain is.
    struct Node {
        const Engine::TypeInfo* Step;
        /// Whether the back button is offered on the step after it.
        bool Back = false;
        /// Lockable items: no skip offer.
        tsl::ordered_map<int, bool> Unlock = {};
        /// Items by icon group, for a list of groups: the guest's icon group → the number of items of each group.
        std::vector<int> Groups = {};
    };

    VisitFixture() {
        static const bool registered = [] {
            // The rig and the rack carry the framework's components too (the contact relays).
            Core::RegisterTypes();
            Code::RegisterTypes();
            Engine::Types::Add<ScreenStandIn>();
            RegisterSteps(std::make_integer_sequence<int, 6>{});
            return true;
        }();
        (void)registered;
    }

    /// The test guest's stages; the props get the ids 100, 101 … in chain order.
    void SetGuest(std::vector<std::vector<Node>> stages, bool dialogueMain = false) {
        _stages = std::move(stages);
        _dialogueMain = dialogueMain;
    }

    /// Writes the content, starts the content path and the managers, makes the salon and sends `EnterGameScene`.
    /// `beforeVisit` runs once the data hub is up, before the driver exists.
    void StartVisit(const std::function<void()>& beforeVisit = nullptr) {
        WriteContent();
        StartContent();
        Desktop::InstallSdkStandIns(Engine::Service<Engine::JavaBridge>());
        Core::StorageManager::Instance();
        SDK::SDKManager::SetAdsAdapter(Ads);
        Code::GameDataManager::Instance().SetUp(BuildTables());
        Code::GameSceneController::Instance().Init();
        Code::GameAudioManager::Instance().Init();
        Code::InputManager::Instance().Init();
        ASSERT_TRUE(StepUntil([] { return Code::GameAudioManager::Instance().Initialized(); }, 10));
        if (beforeVisit) beforeVisit();
        MakeSalon();
        Code::UserEventDefine::EnterGameScene::SendEventMessage(GuestId);
    }

    /// `StartVisit`, then the flight to its end.
    void StartAndFly(const std::function<void()>& beforeVisit = nullptr) {
        StartVisit(beforeVisit);
        ASSERT_TRUE(StepUntil([&] { return Controller().CurrentStep() != nullptr; }, Flight + ScreenDelay + 2));
    }

    /// Saves as the application does when it quits, then quits, launches again and starts the visit anew.
    void QuitAndResume() {
        _salon = nullptr;
        Relaunch();
        StartAndFly();
    }

    /// Quits and launches again on an empty data folder.
    void StartAfresh() {
        _salon = nullptr;
        Relaunch();
        std::filesystem::remove_all(Dir.Path() / "saves");
    }

    /// Leaves the salon as the home button does: the scene change, then the salon's end.
    void GoHome() {
        Code::UserEventDefine::ChangeScene::SendEventMessage("Home", 0);
        Salon().Destroy();
        Step(2);
    }

    Engine::SceneObject& Salon() const { return *_salon; }
    Code::GameController& Controller() const {
        return *_salon->Find("GameController")->GetComponent<Code::GameController>();
    }
    ScreenStandIn& Screen() const { return *_screen; }
    Code::CharacterController& Guest() const { return Controller().Character(); }
    Engine::Transform& Camera() const { return Controller().Camera().GetTransform(); }

    /// The node at (stage, step) of the chain.
    Code::Fsm_BaseBeautyPropNode& NodeAt(int stage, int step) const {
        return *Controller().GuestPropNodeMap().at(stage).at(static_cast<std::size_t>(step));
    }
    template <class T>
    T& NodeAs(int stage, int step) const {
        return dynamic_cast<T&>(NodeAt(stage, step));
    }
    /// The look of the data of step class `N`.
    template <int N>
    int LookOf() const {
        return Guest().Get<StepLook<N>>()->Look;
    }

    /// Whether a sound source of the salon plays that clip now.
    static bool Plays(Code::ClipType clip) {
        const Code::GameAudioManager& audio = Code::GameAudioManager::Instance();
        const auto wanted = audio.GetClip(clip);
        const auto sources =
            audio.Root()->GetComponentsInChildren<Engine::AudioSource>(Engine::Search::IncludeInactive);
        return wanted && std::ranges::any_of(sources, [&](const Engine::Ref<Engine::AudioSource>& source) {
                   return source->Clip == wanted && source->IsPlaying();
               });
    }

    /// Sound sources handed out by `RequestSoundSource` and not given back: those under the audio manager's root
    /// that are neither the music, the template, idle in the pool nor playing a one-shot.
    static int LentSources() {
        const Code::GameAudioManager& audio = Code::GameAudioManager::Instance();
        return audio.Root()->ChildCount() - 2 - static_cast<int>(audio.CountIdle()) -
               static_cast<int>(audio.CountTracked());
    }

    Code::GuestState& Progress() const { return *Controller().GuestState(); }
    int Gold() const { return Code::GameDataManager::Instance().GoldData().Gold(); }

    /// The reward of every stage.
    static constexpr int Reward = 10;

    std::shared_ptr<ReadyAds> Ads = std::make_shared<ReadyAds>();
    /// Seconds that the screen takes to open.
    float ScreenDelay = 0;
    /// The talk's anchor when the talk was opened.
    std::optional<Engine::Ref<Engine::Transform>> TalkChat;

private:
    template <int... N>
    static void RegisterSteps(std::integer_sequence<int, N...>) {
        (Engine::Types::Add<StepLook<N>>(), ...);
        (Engine::Types::Add<WorkStep<N>>(), ...);
        (Engine::Types::Add<ChoiceStep<N>>(), ...);
    }

    static std::string NameOf(const std::type_info& type) { return Engine::FullTypeName(type); }

    Code::Tables BuildTables() const {
        FixtureTables tables;
        Code::GuestInfo guest = Testing::Guest(GuestId, 0, GuestGroup, GuestId, {});
        guest.UGroup = GuestIcons;
        guest.DialogueMain = _dialogueMain;
        int id = 100;
        for (const std::vector<Node>& stage : _stages) {
            Code::FullStep full{.Reward = Reward};
            for (const Node& node : stage) {
                Code::PropInfo prop = Prop(id, "Step" + std::to_string(id - 100), node.Unlock);
                prop.Type = node.Step;
                prop.Back = node.Back;
                if (!node.Groups.empty()) prop.UCount[GuestIcons] = node.Groups;
                tables.Props.push_back(prop);
                full.HalfStepList.push_back(id++);
            }
            guest.FullStepList.push_back(full);
        }
        tables.Guests.push_back(guest);
        return tables.Build();
    }

    /// The game's baked content, with the test steps' data added to the guest's model and the screen's stand-in
    /// beside the visit driver, which starts hidden so that the test can give it its panels first.
    void WriteContent() const {
        const Engine::Path baked = Engine::Environment::Under(Dir.Path()).ContentDir;
        std::filesystem::create_directories(Loose());
        std::filesystem::create_directories(Content() / "resources");
        std::filesystem::copy(baked / "loose", Loose(),
                              std::filesystem::copy_options::skip_existing | std::filesystem::copy_options::recursive);
        std::filesystem::copy(baked / "resources" / "AudioMixer.json", Content() / "resources" / "AudioMixer.json",
                              std::filesystem::copy_options::skip_existing);

        const std::string model = std::string(GuestModel) + ".template";
        Engine::Json guest = Engine::Json::parse(Engine::Files::Read(baked / "loose" / model));
        Engine::Json& data = Child(guest, "_data");
        const auto add = [&]<int... N>(std::integer_sequence<int, N...>) {
            (data["children"].push_back(
                 {{"name", "TestStep" + std::to_string(N)}, {"components", {{{"type", NameOf(typeid(StepLook<N>))}}}}}),
             ...);
        };
        add(std::make_integer_sequence<int, 6>{});
        AddLoose(model, guest.dump());

        Engine::Json salon = Engine::Json::parse(Engine::Files::Read(baked / "loose" / "Main.template"));
        salon["name"] = "VisitSalon";
        Engine::Json& driver = Child(salon, "GameController");
        driver["active"] = false;
        driver["children"].push_back({{"name", "Screen"}, {"components", {{{"type", NameOf(typeid(ScreenStandIn))}}}}});
        AddLoose("VisitSalon.template", salon.dump());
    }

    /// The child of that name; throws when there is none.
    static Engine::Json& Child(Engine::Json& node, const std::string& name) {
        for (Engine::Json& child : node["children"]) {
            if (child.value("name", "") == name) return child;
        }
        throw Engine::Error("the baked content has no {}", name);
    }

    void MakeSalon() {
        _salon = &Core::ResManager::Instance().SyncLoadAsset<Engine::Template>("VisitSalon")->Instantiate();
        Engine::SceneObject& driver = *_salon->Find("GameController");
        _screen = driver.Find("Screen")->GetComponent<ScreenStandIn>().Get();
        driver.GetComponent<Code::GameController>()->SetPanels({
            .Screen = [this]() -> Engine::Task<Engine::Ref<Engine::Component>> {
                co_await Engine::Delay(ScreenDelay);
                co_return Engine::Ref<Engine::Component>(_screen);
            },
            .Talk = [this](Engine::Ref<Engine::Transform> chat) -> Engine::Task<> {
                TalkChat = chat;
                co_return;
            },
        });
        driver.SetActive(true);
    }

    std::vector<std::vector<Node>> _stages;
    bool _dialogueMain = false;
    Engine::SceneObject* _salon = nullptr;
    ScreenStandIn* _screen = nullptr;
};

}  // namespace Testing
