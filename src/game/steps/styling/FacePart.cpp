/*
 * Lets the player wear one accessory per group, with all bookkeeping keyed by group number. The
 * list hands over flat indices, which the strategy splits into a group and an item within it. A
 * tap either takes the group's item off or starts a load in that group's own scope; when the load
 * ends, the renderer, `_sprites` and `_worn` change together and the choice is recorded. Restoring
 * a save goes through the same `UpdateSprite`, without taps. `_strategy` has to exist before
 * `Valid` or `UpdateSprite` can do their work.
 */
#include "game/steps/styling/FacePart.h"

#include <chrono>
#include <exception>
#include <type_traits>
#include <utility>

#include "engine/base/TypeBuilder.h"
#include "game/config/AssetPath.h"
#include "game/config/tables/GuestInfo.h"
#include "game/config/tables/PropInfo.h"

namespace Code {

using namespace std::chrono_literals;

void FacePartData::Reflect(TypeBuilder<FacePartData>& type) {
    type.Base<BaseStepData>()
        .Field("_earrings", &FacePartData::_earrings)
        .Field("_faceDraw", &FacePartData::_faceDraw)
        .Field("_necklace", &FacePartData::_necklace)
        .Field("_headMark", &FacePartData::_headMark)
        .Field("_addition", &FacePartData::_addition);
}

void FacePartData::SetUp() {
    // The position in this array is the group number, so the order must match `FacePartType`: slot
    // 2 is `_necklace`, as `Necklace` is 2. `try_emplace` fills the map once; later calls only
    // clear the sprites.
    const Ref<SpriteRenderer>* const renderers[] = {&_earrings, &_faceDraw, &_necklace, &_headMark, &_addition};
    for (std::size_t group = 0; group < std::size(renderers); ++group) {
        _parts.try_emplace(static_cast<int>(group), *renderers[group]);
    }
    for (const auto& [group, renderer] : _parts) {
        if (renderer) renderer->SetSprite(nullptr);
    }
}

void FacePartData::Init() {
    SetUp();
    BaseStepData::Init();
}

void FacePartData::SetGroupSprite(int group, std::shared_ptr<Sprite> sprite) {
    const auto part = _parts.find(group);
    if (part != _parts.end() && part->second) part->second->SetSprite(std::move(sprite));
}

std::shared_ptr<Sprite> FacePartData::GroupSprite(int group) const {
    const auto part = _parts.find(group);
    return part != _parts.end() && part->second ? part->second->GetSprite() : nullptr;
}

void FacePartProp::Reflect(TypeBuilder<FacePartProp>& type) {
    type.Base<BaseBeautyProp>();
}

void Fsm_FacePart::Reflect(TypeBuilder<Fsm_FacePart>& type) {
    type.Base<Step>();
}

std::shared_ptr<MultipleStrategy> Fsm_FacePart::NewStrategy() {
    return std::make_shared<MultipleStrategy>(GuestInfo(), PropInfo(), std::type_identity<FacePartType>{},
                                              Entry().Bind([this](int index) { SelectPropItem(index); }));
}

void Fsm_FacePart::OnStepEnter() {
    _groupWork.clear();
    _strategy = NewStrategy();
    // The list shows what she wears already, so that a tap on it takes it off.
    _worn = Valid(_worn);
    for (const auto& [group, index] : _worn) _strategy->Multiple_SelectPropEnum(group, index);
    MoveCamera(Data().InitCameraPos, 1s, [this] { ShowItems(_strategy, PropInfo().Random); });
    // The three seconds start together with the one-second camera move, so about two are left when
    // the list appears.
    DelayCall(DoneAfter, [this] { AwaitComplete(); });
}

// `PathIndex` throws for an index outside the list, and such a tap is ignored.
void Fsm_FacePart::SelectPropItem(int index) {
    if (!_strategy) return;
    int group = 0;
    try {
        group = _strategy->PathIndex(index);
    } catch (const std::exception&) {
        return;
    }
    // Compares with the list's marks, not `_worn`, because an item still loading is marked but not
    // yet worn. If the group's mark is 1, tapping 1 takes it off and tapping 2 loads a
    // replacement.
    const auto chosen = _strategy->Multiple_Index().find(group);
    if (chosen != _strategy->Multiple_Index().end() && chosen->second == index) {
        // A second tap takes it off, also while it is still loading.
        TakeOff(group);
        Record(_worn);
        return;
    }
    // A newer pick of the group calls off the one still loading; other groups go on.
    auto& work = _groupWork[group];
    work = std::make_unique<Scope>(&Entry());
    work->Run([this, index]() -> Task<> {
        co_await UpdateSprite(index);
        Record(_worn);
    });
}

// Nothing changes until the picture has arrived: the old item stays on during the load, and a load
// that is called off leaves no trace in `_worn`. The path prefix comes from the enum's name, so
// group 2 gives `Necklace_`.
Task<> Fsm_FacePart::UpdateSprite(int index) {
    const int group = _strategy->PathIndex(index);
    const std::string prefix = std::string(Engine::EnumName(static_cast<FacePartType>(group))) + "_";
    std::shared_ptr<Sprite> sprite =
        co_await LoadSprite(AssetPath::GetPropItemPath(GuestInfo().Id, ID(), prefix, _strategy->ItemIndex(index)));
    Unload(std::exchange(_sprites[group], sprite));
    Data().SetGroupSprite(group, std::move(sprite));
    _worn[group] = index;
}

void Fsm_FacePart::TakeOff(int group) {
    // Ends the load first, or it could put the item back on afterwards. If a replacement was still
    // loading, the item worn before it comes off too.
    _groupWork.erase(group);
    if (const auto loaded = _sprites.find(group); loaded != _sprites.end()) {
        Unload(loaded->second);
        _sprites.erase(loaded);
    }
    Data().SetGroupSprite(group, nullptr);
    _worn.erase(group);
}

// An entry stays only if its index belongs to the group it is stored under. The catch sits inside
// the loop, so one bad entry does not cost the others.
std::map<int, int> Fsm_FacePart::Valid(const std::map<int, int>& record) const {
    std::map<int, int> valid;
    if (!_strategy) return valid;
    for (const auto& [group, index] : record) {
        try {
            if (_strategy->PathIndex(index) == group) valid.emplace(group, index);
        } catch (const std::exception&) {
            // An item that this list no longer has is dropped.
        }
    }
    return valid;
}

void Fsm_FacePart::OnStepExit() {
    _groupWork.clear();
    if (State() == BaseBeautyPropNodeState::Complete) {
        // The items stay on the rig's layers.
        Data().GetObject().SetActive(false);
    } else {
        // The renderers are cleared before their sprites are unloaded. A finished step keeps
        // `_sprites` and `_worn` instead, since the items are still shown and the next entry marks
        // them in the list.
        Data().ResetData();
        for (auto& [group, sprite] : _sprites) Unload(sprite);
        _sprites.clear();
        _worn.clear();
    }
}

void Fsm_FacePart::OnStepRestore() {
    const std::optional<std::map<int, int>>& saved = SavedMultiRecord();
    if (!saved) return;
    _strategy = NewStrategy();
    _worn.clear();
    const std::map<int, int> valid = Valid(*saved);
    // What she wears from now on, without what this list no longer has; the save is written only when the step is
    // next left finished.
    Record(valid);
    if (valid.empty()) {
        Step::OnStepRestore();
        return;
    }
    RestoreScope().Run([this, valid]() -> Task<> {
        // Must come before the loads: `Init` clears the renderers and would wipe whatever was
        // already put on. The base restore runs after the last item is on.
        Data().Init();
        for (const auto& [group, index] : valid) co_await UpdateSprite(index);
        Step::OnStepRestore();
    });
}

void Fsm_FacePart::ResourcesRelease() {
    // Running loads end first, so none can write into `_sprites` after it is emptied.
    _groupWork.clear();
    _sprites.clear();
}

}  // namespace Code
