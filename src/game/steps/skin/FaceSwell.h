/// The swelling step: the camera comes close to a swollen cheek, the player drags an ice bag onto it, which presses
/// itself on and takes half the swelling down; then a massage device replaces the bag, and rubbing it over the
/// swelling while the finger moves, for `DeviceCounter` seconds, takes the rest. The camera goes back out once the
/// finger is lifted.
#pragma once

#include "core/components/TriggerRelays.h"
#include "engine/async/Scope.h"
#include "engine/base/Reflect.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/SceneObject.h"
#include "game/Code.h"
#include "game/visit/BaseBeautyProp.h"
#include "game/visit/BaseStepData.h"
#include "game/visit/Step.h"

namespace Code {

/// Where the swelling's treatment stands.
enum class FaceSwellStep {
    OnInitializing = 0,
    OnInitialized = 1,
    OnIceBag = 2,
    OnDevice = 3,
    OnCompleting = 4,
    OnCompleted = 5
};

/// The swelling on the guest, where the camera and the tools stand for it, and its area.
class FaceSwellData final : public BaseStepData {
public:
    static void Reflect(TypeBuilder<FaceSwellData>& type);

    /// The camera close to the swelling.
    Vec3 CameraTargetPos{-2, -3, -8};
    /// Where the ice bag and the device come in, and where the bag presses itself on (local positions of the rack).
    Vec3 IceBagInitPos{2, -3, 0};
    Vec3 DeviceInitPos{2, -3, 0};
    Vec3 IceBagPressPos{0, -4.5f, 0};
    /// The swelling, and its shading, which the ice bag fades to 0.6.
    Ref<SpriteRenderer> SwellBase;
    Ref<SpriteRenderer> SwellMask;
    /// The swelling's area: its relays hear the bag and the device entering and leaving it.
    Ref<SceneObject> SwellRect;
    /// The device's glow on the skin.
    Ref<ParticleSystem> DeviceEffect;
    FaceSwellStep Step = FaceSwellStep::OnInitializing;

    void Init() override;
    void ResetData() override { SetUp(); }

protected:
    void SetUp() override;
};

/// The ice bag and the massage device; the rack's animator presses the bag on.
class FaceSwellProp final : public BaseBeautyProp {
public:
    static void Reflect(TypeBuilder<FaceSwellProp>& type);

    Ref<SceneObject> IceBag;
    Ref<SceneObject> Device;
    /// Seconds of rubbing with the device that take the swelling down.
    float DeviceCounter = 3;

    /// Bag and device away, the animator still; then the tool is shown.
    void Init() override;

    // Called by the bag's animation.
    void IceBagAnimHalf();
    void IceBagAnimFull();

protected:
    void Awake() override { SetUp(); }

private:
    void SetUp();
};

/// Cools the swelling with the ice bag, then rubs it away with the device.
class Fsm_FaceSwell final : public Step<FaceSwellData, FaceSwellProp> {
public:
    static void Reflect(TypeBuilder<Fsm_FaceSwell>& type);

    /// For the tests: seconds the device has rubbed the swelling.
    float DeviceTime() const { return _deviceTime; }

protected:
    void OnStepCreate() override;
    void OnStepEnter() override;
    void OnStepUpdate() override;
    void OnStepExit() override;
    void OnPropItem(int index) override;

private:
    void OnTriggerRectEnter(const Collider2D& other);
    void OnTriggerRectExit(const Collider2D& other);
    void IceBagAnimHalf();
    void IceBagAnimFull();
    void OnDevice();
    void DeviceStop();

    float _deviceTime = 0;
    bool _deviceStay = false;
    /// The pending stop of the device's glow, 0.2 s after the device rests.
    TaskHandle _deviceStop;
};

}  // namespace Code
