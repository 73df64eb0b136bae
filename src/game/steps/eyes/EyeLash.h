/// The eyelash step: the player picks a style of lashes from the item list, and they go on in four placements, upper
/// right, lower right, upper left, lower left. For each, the camera frames the eye, a dotted guide shows where the
/// lashes go and a tool comes in: tweezers holding a strip of the style for the upper lashes, a wand for the lower.
/// Dragged onto the eye, the tool settles on the lash line and plays its placement; at its end the guest's own lashes
/// there give way to the new ones. After the fourth the camera goes back to the overview. The list stays up: another
/// pick starts over at the upper right with the guest's own lashes.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "core/components/TriggerRelays.h"
#include "engine/base/Reflect.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/Code.h"
#include "game/visit/BaseBeautyProp.h"
#include "game/visit/BaseStepData.h"
#include "game/visit/Step.h"

namespace Code {

/// The guest's lashes, old and new, the guides and the eye triggers, and where the camera and the tools stand.
class EyeLashData final : public BaseStepData {
public:
    static void Reflect(TypeBuilder<EyeLashData>& type);

    /// Upper right, lower right, upper left, lower left: the order of the placements and of every list here.
    static constexpr int Placements = 4;

    /// The camera framing the R eye (placements 0 and 1) and the L eye (2 and 3): placement k uses entry k / 2.
    std::vector<Vec3> CameraPos{{2, -0.5f, -10}, {-2, -0.5f, -10}};
    /// Where each placement's tool waits for the finger (a local position of the rack).
    std::vector<Vec3> HolderPos{{3, -4, 0}, {4, -3, 0}, {-3, -4, 0}, {-4, -3, 0}};
    /// The guest's own lashes, one a placement.
    std::vector<Ref<SpriteRenderer>> EyeLashesInit;
    /// The new lashes, one a placement, which take the chosen style. They lie outside the data object, so that they
    /// stay on when the finished step hides it.
    std::vector<Ref<SpriteRenderer>> EyeLashes;
    /// The guide of each placement. It stands where the tool settles: the middle of that lash line.
    std::vector<Ref<Transform>> Tips;
    /// Over the eyes: the current placement's tool touching any of them starts that placement.
    std::vector<Ref<Core::CommonTriggerEnter2D>> Triggers;
    /// The tool's animation trigger of each placement.
    static const std::array<int, Placements>& AnimParams();

    void Init() override;
    void ResetData() override { SetUp(); }

    /// Placement k's new lashes on, whole, in place of the guest's own; she keeps her own where there is no picture.
    void PutOn(int placement);
    /// The finished look: every placement put on, the data object away.
    void ShowFinished();

protected:
    /// The guest's own lashes on, the new ones away, no guide.
    void SetUp() override;
    void OnDisable() override;
};

/// The lash tools: per placement a holder that follows the finger, with tweezers and a strip of the style for the
/// upper lashes, a wand for the lower. The animator plays each placement and ends it by calling `NextStep`.
class EyeLashProp final : public BaseBeautyProp {
public:
    static void Reflect(TypeBuilder<EyeLashProp>& type);

    /// One a placement. Each has a circle collider at its working point (the strip's middle, the wand's head).
    std::vector<Ref<Transform>> Holders;
    /// The strip that each holder carries, which shows the style's lashes of its placement; empty for the wand.
    std::vector<Ref<SpriteRenderer>> Strips;
    /// The parts that the animations move (tweezers, their near arm, wands): `Init` puts them back where the
    /// template has them, for the animator keeps its last pose while the tool stays shown.
    std::vector<Ref<Transform>> Parts;
    /// Seconds that a tool takes from the contact to settle on the lash line.
    float SettleTime = 0.25f;

    /// The animator off, every holder away; then the tool is shown.
    void Init() override;
    /// The end of a placement's animation.
    void NextStep();
    /// Whether the collider is a part of placement k's holder.
    bool Holds(int placement, const Collider2D& collider) const;

protected:
    void Awake() override;

private:
    struct Pose {
        Vec3 Position;
        Vec3 Angles;
    };
    std::vector<Pose> _rest;
};

/// Puts the chosen lashes on, placement by placement.
class Fsm_EyeLash final : public Step<EyeLashData, EyeLashProp> {
public:
    static void Reflect(TypeBuilder<Fsm_EyeLash>& type);

    /// What a placement is doing.
    enum class Phase {
        /// No pick yet, the camera on its way, or all four done.
        Waiting,
        /// The tool follows the finger until it touches an eye.
        Free,
        /// The tool settles and plays its placement; contacts are ignored until it ends.
        Animating,
    };

    /// For the tests and the player: the placement under way (0 to 3), and what it is doing.
    int CurStep() const { return _curStep; }
    Phase CurPhase() const { return _phase; }

protected:
    void OnStepCreate() override;
    void OnStepEnter() override;
    void OnStepUpdate() override;
    void OnStepExit() override;
    void OnStepRestore() override;

private:
    Task<> SelectPropItem(int index);
    /// Loads the style's four placements, and lets go of the earlier style's.
    Task<> UpdateSprite(int index);
    void OnLoadStep();
    void OnStepping(Collider2D& other);
    void OnNextStep();
    /// A camera move that a newer pick stops where it is.
    void MoveCameraInChoice(Vec3 localPosition, std::function<void()> then);

    int _curIndex = NoItem;
    int _curStep = 0;
    Phase _phase = Phase::Waiting;
    std::vector<std::shared_ptr<Sprite>> _sprites;
};

}  // namespace Code
