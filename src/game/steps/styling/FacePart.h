/// The accessories step: the player puts on up to one item in each of five groups (earrings, face drawing, necklace,
/// head mark and one more). A tap puts an item on, a second tap on it takes it off, and another item of its group
/// replaces it. The step counts as done three seconds after it is entered, whatever was chosen.
#pragma once

#include <map>
#include <memory>

#include "engine/async/Scope.h"
#include "engine/base/Reflect.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteRenderer.h"
#include "game/Code.h"
#include "game/visit/BaseBeautyProp.h"
#include "game/visit/BaseStepData.h"
#include "game/visit/MultipleStrategy.h"
#include "game/visit/Step.h"

namespace Code {

/// The groups of accessories, in list order; their names are part of the item pictures' addresses.
enum class FacePartType { Earrings = 0, FaceDraw = 1, Necklace = 2, HeadMark = 3, Addition = 4 };

/// Where the accessories are worn: one renderer of the rig per group.
class FacePartData final : public BaseStepData {
public:
    static void Reflect(TypeBuilder<FacePartData>& type);

    /// Nothing worn; then the data object shown.
    void Init() override;
    void ResetData() override { SetUp(); }

    /// The group's renderer shows the sprite (none clears it); a group without a renderer does nothing.
    void SetGroupSprite(int group, std::shared_ptr<Sprite> sprite);
    /// The sprite that the group's renderer shows; null for none.
    std::shared_ptr<Sprite> GroupSprite(int group) const;

protected:
    /// Nothing worn.
    void SetUp() override;

private:
    /// The rig's layers, which stay on when the finished step hides this object.
    Ref<SpriteRenderer> _earrings;
    Ref<SpriteRenderer> _faceDraw;
    Ref<SpriteRenderer> _necklace;
    Ref<SpriteRenderer> _headMark;
    Ref<SpriteRenderer> _addition;
    /// Group number → renderer.
    std::map<int, Ref<SpriteRenderer>> _parts;
};

/// The accessories step's place on the rack; the step needs no tool.
class FacePartProp final : public BaseBeautyProp {
public:
    static void Reflect(TypeBuilder<FacePartProp>& type);
};

/// Puts accessories on and takes them off, one per group.
class Fsm_FacePart final : public Step<FacePartData> {
public:
    static void Reflect(TypeBuilder<Fsm_FacePart>& type);

    /// Seconds from the entry to the step counting as done.
    static constexpr float DoneAfter = 3;

    /// Group → the flat list index of the item the guest wears from this step.
    const std::map<int, int>& Worn() const { return _worn; }

protected:
    void OnStepEnter() override;
    void OnStepExit() override;
    void OnStepRestore() override;
    void ResourcesRelease() override;

private:
    std::shared_ptr<MultipleStrategy> NewStrategy();
    /// The list's callback, before the list marks the tap.
    void SelectPropItem(int index);
    /// Loads the item's picture and puts it on its group.
    Task<> UpdateSprite(int index);
    /// The group's picture off, and its loads called off.
    void TakeOff(int group);
    /// The entries of a record that name an item of this list in its own group.
    std::map<int, int> Valid(const std::map<int, int>& record) const;

    std::shared_ptr<MultipleStrategy> _strategy;
    /// Group → the sprite loaded for what it wears.
    std::map<int, std::shared_ptr<Sprite>> _sprites;
    /// Group → the work of its latest pick: a newer pick of the group, or taking it off, ends it; picks of other
    /// groups go on.
    std::map<int, std::unique_ptr<Scope>> _groupWork;
    std::map<int, int> _worn;
};

}  // namespace Code
