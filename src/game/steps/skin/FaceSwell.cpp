/*
 * Runs the swelling step in two phases, told apart by the Step value in the data. In the first,
 * the player drags the ice bag onto SwellRect, which starts the tool's animation; its half and
 * full events come back as messages, fade the shading and swap the bag for the device. In the
 * second, time adds up only while the device is inside SwellRect and the finger moves. When it
 * reaches DeviceCounter, the swelling is hidden, the camera goes home and the step completes.
 */
#include "game/steps/skin/FaceSwell.h"

#include <chrono>

#include "engine/async/ColorTweens.h"
#include "engine/base/Time.h"
#include "engine/base/TypeBuilder.h"
#include "game/config/AnimParam.h"
#include "game/config/BeautyPropEventDefine.h"
#include "game/config/ClipType.h"
#include "game/config/GameTool.h"
#include "game/config/tables/PropItemSprites.h"
#include "game/managers/InputManager.h"
#include "game/visit/EyeController.h"
#include "game/visit/FingerUpCameraHome.h"

namespace Code {

using namespace std::chrono_literals;

namespace {

/// Seconds that the device buzzes as the bag lands.
constexpr float LandBuzz = 0.05f;
/// The shading's alpha once the bag has pressed on.
constexpr float CooledShade = 0.6f;
/// Seconds after the device rests until its glow stops and its hum pauses.
constexpr float DeviceRest = 0.2f;

}  // namespace

// The data.

void FaceSwellData::Reflect(TypeBuilder<FaceSwellData>& type) {
    type.Base<BaseStepData>()
        .Field("CameraTargetPos", &FaceSwellData::CameraTargetPos)
        .Field("IceBagInitPos", &FaceSwellData::IceBagInitPos)
        .Field("DeviceInitPos", &FaceSwellData::DeviceInitPos)
        .Field("IceBagPressPos", &FaceSwellData::IceBagPressPos)
        .Field("SwellBase", &FaceSwellData::SwellBase)
        .Field("SwellMask", &FaceSwellData::SwellMask)
        .Field("SwellRect", &FaceSwellData::SwellRect)
        .Field("DeviceEffect", &FaceSwellData::DeviceEffect);
}

void FaceSwellData::SetUp() {
    for (const Ref<SpriteRenderer>& swell : {SwellBase, SwellMask}) {
        if (!swell) continue;
        // Brings back full alpha, because IceBagAnimHalf leaves SwellMask faded; the end of the
        // step also hides both pictures, so they are shown again below.
        swell->SetColor({1, 1, 1, 1});
        swell->GetObject().SetActive(true);
    }
    if (SwellRect) SwellRect->SetActive(false);
    if (DeviceEffect) DeviceEffect->GetObject().SetActive(false);
    Step = FaceSwellStep::OnInitializing;
}

void FaceSwellData::Init() {
    SetUp();
    BaseStepData::Init();
}

// The tool.

void FaceSwellProp::Reflect(TypeBuilder<FaceSwellProp>& type) {
    type.Base<BaseBeautyProp>()
        .Field("IceBag", &FaceSwellProp::IceBag)
        .Field("Device", &FaceSwellProp::Device)
        .Field("DeviceCounter", &FaceSwellProp::DeviceCounter)
        .Method("IceBagAnimHalf", &FaceSwellProp::IceBagAnimHalf)
        .Method("IceBagAnimFull", &FaceSwellProp::IceBagAnimFull);
}

void FaceSwellProp::SetUp() {
    if (IceBag) IceBag->SetActive(false);
    if (Device) Device->SetActive(false);
    // Keeps the tool's animation from playing before the bag has landed.
    if (Animator* animator = GetObject().TryGet<Animator>()) animator->SetEnabled(false);
}

void FaceSwellProp::Init() {
    SetUp();
    BaseBeautyProp::Init();
}

// Passes the call on as a message, so the tool needs no reference to the step; the listener set up
// in OnStepCreate answers with the step's own method of the same name.
void FaceSwellProp::IceBagAnimHalf() {
    BeautyPropEventDefine::FaceSwell_IceBagAnimHalf::SendEventMessage();
}

void FaceSwellProp::IceBagAnimFull() {
    BeautyPropEventDefine::FaceSwell_IceBagAnimFull::SendEventMessage();
}

// The step.

void Fsm_FaceSwell::Reflect(TypeBuilder<Fsm_FaceSwell>& type) {
    type.Base<Step>().With(PropItemSprites({}, PropItemSprites::ItemIcons::PerProp));
}

// Connects the area's triggers and the two animation messages to the step. Either trigger
// component may be missing, in which case that side is simply not listened to. The trigger
// handlers check Step themselves, since they are not tied to a phase here.
void Fsm_FaceSwell::OnStepCreate() {
    if (const Ref<FaceSwellData> data = Guest().Get<FaceSwellData>(); data && data->SwellRect) {
        if (const Ref<CommonTriggerEnter2D> enter = data->SwellRect->GetComponent<CommonTriggerEnter2D>()) {
            Listen(*enter, &CommonTriggerEnter2D::OnTriggerEnter2DEvent,
                   [this](Collider2D& other) { OnTriggerRectEnter(other); });
        }
        if (const Ref<CommonTriggerExit2D> exit = data->SwellRect->GetComponent<CommonTriggerExit2D>()) {
            Listen(*exit, &CommonTriggerExit2D::OnTriggerExit2DEvent,
                   [this](Collider2D& other) { OnTriggerRectExit(other); });
        }
    }
    Listen<BeautyPropEventDefine::FaceSwell_IceBagAnimHalf>([this](const IEventMessage&) { IceBagAnimHalf(); });
    Listen<BeautyPropEventDefine::FaceSwell_IceBagAnimFull>([this](const IEventMessage&) { IceBagAnimFull(); });
}

void Fsm_FaceSwell::OnStepEnter() {
    IsCanMove = false;
    Data().Init();
    Prop().Init();
    // The rubbing time of an earlier entry must not count towards this one.
    _deviceTime = 0;
    _deviceStay = false;
    if (EyeController* eyes = Guest().EyeController.Get()) eyes->Play();
    MoveCamera(Data().InitCameraPos, 1s, [this] {
        Data().Step = FaceSwellStep::OnInitialized;
        Enter2SProp();
    });
}

void Fsm_FaceSwell::OnPropItem(int /*index*/) {
    MoveCamera(Data().CameraTargetPos, 1s, [this] {
        if (const Ref<SceneObject>& bag = Prop().IceBag) {
            // Placed before it is shown, so the bag does not appear where the last entry left it.
            bag->GetTransform().SetLocalPosition(Data().IceBagInitPos);
            bag->SetActive(true);
        }
        if (EyeController* eyes = Guest().EyeController.Get()) eyes->Play();
        // The area was hidden by SetUp and becomes active only now that there is a bag to drop on
        // it.
        if (Data().SwellRect) Data().SwellRect->SetActive(true);
        IsCanMove = true;
        Data().Step = FaceSwellStep::OnIceBag;
    });
}

// Only the tool of the current phase follows the finger; in the other phases nothing moves and no
// time is counted.
void Fsm_FaceSwell::OnStepUpdate() {
    FaceSwellProp& prop = Prop();
    switch (Data().Step) {
        case FaceSwellStep::OnIceBag:
            if (prop.IceBag) MoveItem(prop.IceBag->GetTransform());
            break;
        case FaceSwellStep::OnDevice:
            if (prop.Device) MoveItem(prop.Device->GetTransform());
            OnDevice();
            break;
        default:
            break;
    }
}

// The same area serves both phases. For the bag, touching it is enough and starts the press; for
// the device, it only notes that the device is inside, and OnDevice does the counting.
void Fsm_FaceSwell::OnTriggerRectEnter(const Collider2D& other) {
    FaceSwellProp& prop = Prop();
    const Ref<Animator> animator = prop.BaseAnimator();
    // While the bag presses itself on, a second touch of it changes nothing.
    if (animator && animator->IsEnabled()) return;
    // The collider may sit on a child of the tool, so the test is whether it lies within the
    // tool's object.
    const bool isBag = prop.IceBag && other.GetObject().IsWithin(*prop.IceBag);
    const bool isDevice = prop.Device && other.GetObject().IsWithin(*prop.Device);
    if (Data().Step == FaceSwellStep::OnDevice && isDevice) {
        _deviceStay = true;
    } else if (Data().Step == FaceSwellStep::OnIceBag && isBag) {
        GameTool::Vibrate(LandBuzz);
        if (EyeController* eyes = Guest().EyeController.Get()) eyes->Pause();
        // Takes the bag from the finger before it is set on its press position, so the animation
        // starts from the same place wherever the bag touched the area.
        IsCanMove = false;
        prop.IceBag->GetTransform().SetLocalPosition(Data().IceBagPressPos);
        if (animator) {
            // From here until IceBagAnimFull switches the animator off again, the check at the top
            // turns every further touch away.
            animator->SetEnabled(true);
            animator->SetTrigger(AnimParam::FaceSwell_IceBag);
        }
        AudioPlaying(ClipType::FaceSwell_IceBag, true);
    }
}

// Leaving the area only pauses the treatment: _deviceTime is kept, and counting goes on once the
// device is back inside.
void Fsm_FaceSwell::OnTriggerRectExit(const Collider2D& other) {
    const Ref<SceneObject>& device = Prop().Device;
    if (Data().Step == FaceSwellStep::OnDevice && device && other.GetObject().IsWithin(*device)) _deviceStay = false;
}

void Fsm_FaceSwell::IceBagAnimHalf() {
    // Only the shading fades, from 1 to 0.6; SwellBase stays as it is until the device has done
    // its work.
    if (const Ref<SpriteRenderer>& shade = Data().SwellMask) Tweens::Fade(Entry(), *shade, CooledShade, 1.0f);
}

// Hands over from the bag to the device: the bag goes, the device appears at its start position,
// and Step lets OnStepUpdate move it.
void Fsm_FaceSwell::IceBagAnimFull() {
    FaceSwellProp& prop = Prop();
    if (prop.IceBag) prop.IceBag->SetActive(false);
    if (prop.Device) {
        prop.Device->GetTransform().SetLocalPosition(Data().DeviceInitPos);
        prop.Device->SetActive(true);
    }
    if (Data().DeviceEffect) Data().DeviceEffect->GetObject().SetActive(true);
    Data().Step = FaceSwellStep::OnDevice;
    Sound().Stop();
    if (EyeController* eyes = Guest().EyeController.Get()) eyes->Play();
    // Needed for more than stopping the animation: OnTriggerRectEnter ignores all touches while
    // the animator is enabled, so the device would never be noticed inside the area.
    if (const Ref<Animator> animator = prop.BaseAnimator()) animator->SetEnabled(false);
    IsCanMove = true;
}

// Counts time frame by frame, but only while the finger moves and the device is inside. A rest
// keeps the sum: with a DeviceCounter of 3, for example, two seconds of rubbing, a pause and one
// more second finish the treatment.
void Fsm_FaceSwell::OnDevice() {
    if (!InputManager::Instance().IsMove() || !_deviceStay) {
        // Started once per rest. Starting it anew on each resting frame would push the stop back
        // every time, and the glow would go on.
        if (!_deviceStop.IsRunning()) _deviceStop = DelayCall(DeviceRest, [this] { DeviceStop(); });
        AudioOnPause(DeviceRest, nullptr);
        return;
    }
    _deviceTime += Time::Delta();
    FaceSwellData& data = Data();
    if (_deviceTime >= Prop().DeviceCounter) {
        for (const Ref<SpriteRenderer>& swell : {data.SwellBase, data.SwellMask}) {
            if (swell) swell->GetObject().SetActive(false);
        }
        if (Prop().Device) Prop().Device->SetActive(false);
        if (data.SwellRect) data.SwellRect->SetActive(false);
        _deviceStay = false;
        // Leaves the OnDevice phase, so the next frames do not come here again and start a second
        // ending.
        data.Step = FaceSwellStep::OnCompleting;
        DeviceStop();
        if (data.DeviceEffect) data.DeviceEffect->GetObject().SetActive(false);
        Sound().Stop();
        // The step completes only after the finger is up and the camera is back, not at the moment
        // the swelling goes.
        Entry().Run([this]() -> Task<> {
            co_await FingerUpCameraHome::Run(Entry(), Camera().GetTransform(), Data().InitCameraPos);
            AwaitComplete();
            Data().Step = FaceSwellStep::OnCompleted;
        });
        return;
    }
    if (data.DeviceEffect && !data.DeviceEffect->IsPlaying()) data.DeviceEffect->Play();
    AudioPlaying(ClipType::FaceSwell_Device, true);
    // Rubbing again within 0.2 seconds calls off the pending stop, so short rests do not interrupt
    // the glow.
    _deviceStop.Cancel();
}

// Shared by the delayed stop after a rest and the end of the treatment; calling it with the glow
// already stopped changes nothing.
void Fsm_FaceSwell::DeviceStop() {
    const Ref<ParticleSystem>& effect = Data().DeviceEffect;
    if (effect && effect->IsPlaying()) effect->Stop();
}

void Fsm_FaceSwell::OnStepExit() {
    // Only a completed step hides the data object; after an early exit it is reset instead. The
    // tool is hidden in both cases.
    if (State() == BaseBeautyPropNodeState::Complete) {
        Data().SetActive(false);
    } else {
        Data().ResetData();
    }
    Prop().GetObject().SetActive(false);
}

}  // namespace Code
