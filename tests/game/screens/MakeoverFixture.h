/// A guest's visit in a salon over the baked content, with the real make-over screen: the data hub over small tables
/// whose guest runs the test's steps, the scene switcher, the sound, and the salon with the visit driver. The test
/// plays through the screen by tapping its buttons and cells.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/events/EventGroup.h"
#include "core/storage/StorageManager.h"
#include "engine/base/Json.h"
#include "engine/base/TypeBuilder.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Template.h"
#include "game/config/BeautyPropEventDefine.h"
#include "game/config/UserEventDefine.h"
#include "game/data/FixtureTables.h"
#include "game/data/GameDataManager.h"
#include "game/data/GuestState.h"
#include "game/managers/GameSceneController.h"
#include "game/screens/MakeoverSteps.h"
#include "game/screens/ScreensFixture.h"
#include "game/screens/UIGame.h"
#include "game/visit/GameController.h"

namespace Testing {

class MakeoverFixture : public ScreensFixture {
protected:
    static constexpr int GuestId = 1;
    /// Seconds of the intro's flight without the talk.
    static constexpr float Flight = 4.3f;
    static constexpr int Reward = 25;

    /// One step of the test guest's chain.
    struct Node {
        const Engine::TypeInfo* Step;
        /// The step-bar icon, without "Image_"; empty for none.
        std::string Icon = "IconCheck";
        /// Whether the back button is offered on the step after it.
        bool Back = false;
        /// The items' unlock flags.
        tsl::ordered_map<int, bool> Unlock = {};
        bool Shop = false;
        bool Random = false;
        /// The icon prefix of a pick step's items.
        std::string Items = "";
    };

    template <class T>
    static const Engine::TypeInfo* StepOf() {
        return &Engine::Types::Add<T>();
    }

    /// The test guest's stages; the props get the ids 100, 101 … and the names Step0, Step1 … in chain order.
    void SetGuest(std::vector<std::vector<Node>> stages) { _stages = std::move(stages); }

    /// Starts the managers over the tables, makes the salon and sends `EnterGameScene`. `beforeVisit` runs once the
    /// data hub is up, before the driver exists.
    void StartVisit(const std::function<void()>& beforeVisit = nullptr) {
        StepEntries().clear();
        Core::StorageManager::Instance();
        StartAudio();
        Code::GameDataManager::Instance().SetUp(BuildTables());
        Code::GameSceneController::Instance().Init();
        if (beforeVisit) beforeVisit();
        MakeSalon();
        Code::UserEventDefine::EnterGameScene::SendEventMessage(GuestId);
    }

    /// `StartVisit`, then the flight to its end: the step at the cursor is entered and the bar is up.
    void StartAndFly(const std::function<void()>& beforeVisit = nullptr) {
        StartVisit(beforeVisit);
        ASSERT_TRUE(StepUntil([&] { return Controller().CurrentStep() != nullptr && Screen(); }, Flight + 3));
        // The step's camera move and the list's loads.
        StepSeconds(0.2f);
    }

    void TearDown() override {
        _heard.RemoveAllListener();
        ScreensFixture::TearDown();
    }

    Code::GameController& Controller() const { return *_salon->GetComponent<Code::GameController>(); }
    /// Null until the visit has opened it.
    Code::UIGame* Screen() const {
        Engine::Ref<Code::UIGame> screen;
        Panels().TryGetActivatePanel(screen);
        return screen.Get();
    }
    Engine::SceneObject& Salon() const { return *_salon; }
    Code::GuestState& Progress() const { return *Controller().GuestState(); }
    static int Gold() { return Code::GameDataManager::Instance().GoldData().Gold(); }
    static Code::GameData& Data() { return Code::GameDataManager::Instance().GameData(); }

    /// The part of the screen at the path; throws when there is none.
    Engine::SceneObject& Part(const std::string& path) const {
        const Engine::Ref<Engine::SceneObject> part = Screen()->GetObject().Find(path);
        if (!part) throw std::runtime_error("the screen has no " + path);
        return *part;
    }
    bool IsShown(const std::string& path) const { return Part(path).IsActiveInHierarchy(); }
    /// Taps a button of "Btn_", a frame for its handler to run.
    void Press(const std::string& button) { TapOn(Part("Btn_/" + button)); }
    /// Taps the list's cell of the item.
    void Pick(int item) { TapOn(Screen()->ItemCells().at(static_cast<std::size_t>(item))->GetObject()); }

    /// What the steps hear of the screen's navigation, in order.
    std::vector<std::string> Heard;
    /// The cursor when each navigation message was sent.
    std::vector<std::pair<int, int>> CursorWhenHeard;

private:
    Code::Tables BuildTables() const {
        FixtureTables tables;
        Code::GuestInfo guest = Testing::Guest(GuestId, 0, "", GuestId, {});
        int id = 100;
        for (const std::vector<Node>& stage : _stages) {
            Code::FullStep full{.Reward = Reward};
            for (const Node& node : stage) {
                Code::PropInfo prop = Prop(id, "Step" + std::to_string(id - 100), node.Unlock);
                prop.Type = node.Step;
                prop.Icon = node.Icon;
                prop.Back = node.Back;
                prop.Shop = node.Shop;
                prop.Random = node.Random;
                prop.Desc = node.Items;
                tables.Props.push_back(prop);
                full.HalfStepList.push_back(id++);
            }
            guest.FullStepList.push_back(full);
        }
        tables.Guests.push_back(guest);
        return tables.Build();
    }

    /// The visit's object with the salon's camera, its wall and furniture, the guest's root and the tool rack.
    void MakeSalon() {
        using Engine::Json;
        const auto sprite = [](const char* name, int order) {
            return Json{{"name", name},
                        {"components",
                         {{{"type", "SpriteRenderer"},
                           {"fields", {{"sprite", std::string("Image_") + name}, {"sortingOrder", order}}}}}}};
        };
        const Json salon = {{"name", "Salon"},
                            {"active", false},
                            {"components",
                             {{{"type", "Code.GameController"},
                               {"fields", {{"_camera", "/Camera"}, {"_root", "/Root"}, {"_bg", "/SalonBackdrop"}}}}}},
                            {"children",
                             {{{"name", "Camera"},
                               {"tag", "MainCamera"},
                               {"components",
                                {{{"type", "Camera"},
                                  {"fields",
                                   {{"projection", "Perspective"},
                                    {"fieldOfView", 60},
                                    {"clearFlags", "Color"},
                                    {"backgroundColor", "#fbd0d2"},
                                    {"nearClip", 0.3},
                                    {"farClip", 100}}}}}}},
                              sprite("SalonBackdrop", -1000),
                              sprite("SalonDecor_Lounge", -900),
                              sprite("SalonDecor_Trolley", -900),
                              sprite("SalonDecor_Corner", -900),
                              sprite("SalonDecor_Mirror", -900),
                              sprite("SalonDecor_Chair", -890),
                              sprite("SalonDecor_Counter", -880),
                              {{"name", "Root"}},
                              {{"name", "Rack"}, {"components", {{{"type", "Code.BeautyProp"}}}}}}}};
        const Engine::Template salonTemplate(salon, [](const std::string& address, const std::type_info&) {
            return std::static_pointer_cast<Engine::Asset>(
                Core::ResManager::Instance().SyncLoadAsset<Engine::Sprite>(address));
        });
        _salon = &salonTemplate.Instantiate();
        _salon->SetActive(true);
        using namespace Code::BeautyPropEventDefine;
        const auto hear = [this](const char* what) {
            return [this, what](const Core::IEventMessage&) {
                Heard.emplace_back(what);
                CursorWhenHeard.emplace_back(Controller().FullIndex(), Controller().HalfIndex());
            };
        };
        // Newer than the driver's, so heard first of all: the cursor is as the screen left it.
        _heard.AddListener<Fsm_EnterNextNode>(hear("Next"));
        _heard.AddListener<Fsm_EnterLastNode>(hear("Back"));
        _heard.AddListener<Fsm_OnSkip>(hear("Skip"));
        _heard.AddListener<Fsm_OnReset>(hear("Reset"));
    }

    std::vector<std::vector<Node>> _stages;
    Engine::SceneObject* _salon = nullptr;
    Core::EventGroup _heard;
};

}  // namespace Testing
