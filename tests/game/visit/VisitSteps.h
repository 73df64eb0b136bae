/// Two small steps for the visit's tests, written as treatments are: a step of timed work with the tool, and a
/// choice step whose picks take a while to put on. `N` tells classes apart, since a guest's chain holds one node per
/// class. Each keeps its look on its own data object, which the tests read.
#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "engine/async/Wait.h"
#include "engine/base/Time.h"
#include "engine/base/TypeBuilder.h"
#include "game/config/BeautyPropEventDefine.h"
#include "game/config/ClipType.h"
#include "game/config/EFingerPath.h"
#include "game/visit/EyeController.h"
#include "game/visit/SingleStrategy.h"
#include "game/visit/Step.h"

namespace Testing {

using namespace std::chrono_literals;

/// The look of one step on the guest: `Untreated`, `Worked`, or `Wearing` + the item.
template <int N>
class StepLook final : public Code::BaseStepData {
public:
    static constexpr int Untreated = 0;
    static constexpr int Worked = 1;
    static constexpr int Wearing = 100;

    static void Reflect(Engine::TypeBuilder<StepLook>& type) { type.template Base<Code::BaseStepData>(); }

    void Init() override {
        Look = Untreated;
        BaseStepData::Init();
    }
    void ResetData() override { Look = Untreated; }

    int Look = Untreated;
};

/// Flies the camera to its spot, then works for `WorkTime` seconds with a looping sound and the finger hint shown;
/// halfway the guest shuts her eyes, and opens them when the work is done.
template <int N>
class WorkStep final : public Code::Step<StepLook<N>> {
public:
    static constexpr float WorkTime = 2;
    /// Where the step puts the camera: a spot of its own, so that a late move is seen.
    static Engine::Vec3 CameraSpot() { return {0.1f * N, -1.2f, -10.0f - static_cast<float>(N)}; }

    static void Reflect(Engine::TypeBuilder<WorkStep>& type) { type.template Base<Code::Step<StepLook<N>>>(); }

    int Entries = 0;
    int Restores = 0;
    int Exits = 0;
    int Updates = 0;
    /// Messages of its tool heard.
    int ToolMessages = 0;

    /// The source of the step's sound, while it has one.
    Engine::Ref<Engine::AudioSource> SoundSource() { return this->Sound().Source(); }

protected:
    void OnStepCreate() override {
        this->template Listen<Code::BeautyPropEventDefine::Fsm_FaceMask_AnimFull>(
            [this](const Core::IEventMessage&) { ++ToolMessages; });
    }

    void OnStepEnter() override {
        ++Entries;
        _worked = 0;
        _working = false;
        this->MoveCamera(CameraSpot(), 1s, [this] {
            this->Data().Init();
            this->Enter2SProp();
        });
    }

    void OnPropItem(int /*index*/) override {
        _working = true;
        this->IsCanMove = true;
        this->ShowFingerTips(Code::EFingerPath::Loop, true);
        this->DelayCall(WorkTime / 2, [this] { this->Guest().EyeController->EyeClosing(); });
    }

    void OnStepUpdate() override {
        ++Updates;
        if (!_working) return;
        this->AudioPlaying(Code::ClipType::Brush, true);
        _worked += Engine::Time::Delta();
        if (_worked < WorkTime) return;
        _working = false;
        this->IsCanMove = false;
        this->AudioOnPause(0, nullptr);
        this->ShowFingerTips(Code::EFingerPath::Loop, false);
        this->Guest().EyeController->EyeOpening();
        this->Data().Look = StepLook<N>::Worked;
        this->AwaitComplete();
    }

    void OnStepExit() override {
        ++Exits;
        if (this->State() == Code::BaseBeautyPropNodeState::Complete) {
            this->Data().Look = StepLook<N>::Worked;
        } else {
            this->Data().ResetData();
        }
    }

    void OnStepRestore() override {
        ++Restores;
        Code::Step<StepLook<N>>::OnStepRestore();
    }

private:
    float _worked = 0;
    bool _working = false;
};

/// Offers `Items` items; a pick is on after `PutOnTime(item)` seconds (the later items are quicker, so that a quick
/// second pick would finish first), and each pick reports the step done.
template <int N>
class ChoiceStep final : public Code::Step<StepLook<N>> {
public:
    static constexpr int Items = 4;
    static float PutOnTime(int item) { return 0.2f * static_cast<float>(Items - item); }
    static Engine::Vec3 CameraSpot() { return {-0.1f * N, -1.2f, -11.0f - static_cast<float>(N)}; }
    static std::string ItemAddress(int item) { return "TestItem_" + std::to_string(item); }

    static void Reflect(Engine::TypeBuilder<ChoiceStep>& type) { type.template Base<Code::Step<StepLook<N>>>(); }

    int Entries = 0;
    int Restores = 0;
    /// Picks that were put on, in order.
    std::vector<int> PutOn;

protected:
    void OnStepEnter() override {
        ++Entries;
        this->MoveCamera(CameraSpot(), 1s, [this] {
            this->ShowItems(std::make_shared<Code::SingleStrategy>(
                                this->Choice([this](int item) { return Wear(item, true); }), Items, "TestIcon_"),
                            false);
        });
    }

    void OnStepExit() override {
        if (this->State() != Code::BaseBeautyPropNodeState::Complete) this->Data().ResetData();
    }

    void OnStepRestore() override {
        ++Restores;
        const int saved = this->SavedAloneRecord();
        if (saved < 0) return;
        this->RestoreScope().Run([this, saved]() -> Engine::Task<> {
            co_await Wear(saved, false);
            Code::Step<StepLook<N>>::OnStepRestore();
        });
    }

private:
    Engine::Task<> Wear(int item, bool isChosen) {
        co_await Engine::Delay(PutOnTime(item));
        const std::shared_ptr<Engine::Sprite> sprite = co_await this->LoadSprite(ItemAddress(item));
        this->Data().Look = StepLook<N>::Wearing + item;
        this->Record(item);
        PutOn.push_back(item);
        if (!isChosen) co_return;
        this->ChoiceSound(Code::ClipType::Dressing);
        this->AwaitComplete();
    }
};

}  // namespace Testing
