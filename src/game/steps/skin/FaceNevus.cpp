/*
 * Runs the mole step as a chain of callbacks: entering moves the camera, then fills the data,
 * readies the wand and gives each mole's painter the wand's brush. Picking the item slides the
 * wand in, and only then does IsCanMove let the frame update judge progress. The state shared by
 * all of this is NevusPixels: a painter that reaches its share takes itself out through Remove,
 * and an empty list is what ends the step.
 */
#include "game/steps/skin/FaceNevus.h"

#include <algorithm>
#include <chrono>

#include "engine/async/TransformTweens.h"
#include "engine/base/TypeBuilder.h"
#include "engine/physics/CircleCollider2D.h"
#include "game/config/ClipType.h"
#include "game/config/tables/PropItemSprites.h"
#include "game/painting/PainterOf.h"

namespace Code {

using namespace std::chrono_literals;

void FaceNevusData::Reflect(TypeBuilder<FaceNevusData>& type) {
    type.Base<BaseStepData>()
        .Field("NevusDrops", &FaceNevusData::NevusDrops)
        .Field("CircleTips", &FaceNevusData::CircleTips);
}

void FaceNevusData::SetUp() {
    for (const Ref<SpriteRenderer>& mole : NevusDrops) {
        if (mole) mole->GetObject().SetActive(true);
    }
    for (const Ref<SceneObject>& tip : CircleTips) {
        if (tip) tip->SetActive(false);
    }
}

// Goes over NevusDrops and not NevusPixels, because a removed mole has already left the latter. A
// mole without a painter, or whose painter holds no paint, keeps the sprite it has.
void FaceNevusData::ResetData() {
    SetUp();
    for (const Ref<SpriteRenderer>& mole : NevusDrops) {
        if (!mole) continue;
        const Ref<Pixels2Draw> painter = mole->GetObject().GetComponent<Pixels2Draw>();
        if (painter && painter->Paint()) mole->SetSprite(painter->Paint());
    }
}

void FaceNevusData::Init() {
    // Cleared first, so that painters left from an entry that was broken off are not listed twice.
    NevusPixels.clear();
    for (const Ref<SpriteRenderer>& mole : NevusDrops) {
        if (!mole) continue;
        mole->GetObject().SetActive(true);
        NevusPixels.push_back(PainterOf(mole));
    }
    for (const Ref<SceneObject>& tip : CircleTips) {
        if (tip) tip->SetActive(true);
    }
    BaseStepData::Init();
}

// Positions in NevusPixels cannot stand in for this index, since that list skips empty entries and
// shrinks. With NevusDrops of a, null and b, the painter of b is second in NevusPixels, yet the
// result is 2, which is also the place of its ring.
int FaceNevusData::IndexOf(const Pixels2Draw& painter) const {
    const auto found = std::ranges::find_if(
        NevusDrops, [&](const Ref<SpriteRenderer>& mole) { return mole && painter.Paper() == mole; });
    return found == NevusDrops.end() ? -1 : static_cast<int>(found - NevusDrops.begin());
}

void FaceNevusData::Remove(const Pixels2Draw& painter) {
    const int index = IndexOf(painter);
    if (index >= 0) {
        NevusDrops[static_cast<std::size_t>(index)]->GetObject().SetActive(false);
        // CircleTips may be shorter than NevusDrops or have empty entries; such a mole goes
        // without a ring.
        if (static_cast<std::size_t>(index) < CircleTips.size() && CircleTips[static_cast<std::size_t>(index)]) {
            CircleTips[static_cast<std::size_t>(index)]->SetActive(false);
        }
    }
    // Matches by address, and drops empty references too, as one left behind would keep the list
    // from ever becoming empty.
    std::erase_if(NevusPixels, [&](const Ref<Pixels2Draw>& kept) { return !kept || kept.Get() == &painter; });
}

void FaceNevusProp::Reflect(TypeBuilder<FaceNevusProp>& type) {
    type.Base<BaseBeautyProp>()
        .Field("Holder", &FaceNevusProp::Holder)
        .Field("HolderOriginPos", &FaceNevusProp::HolderOriginPos)
        .Field("HolderTargetPos", &FaceNevusProp::HolderTargetPos)
        .Field("Effect", &FaceNevusProp::Effect)
        .Field("Brush", &FaceNevusProp::Brush)
        .Field("BrushPercent", &FaceNevusProp::BrushPercent);
}

void FaceNevusProp::Init() {
    if (Holder) {
        Holder->GetTransform().SetLocalPosition(HolderOriginPos);
        Holder->SetActive(true);
    }
    if (Effect) Effect->SetActive(false);
    AdjustBrush();
    BaseBeautyProp::Init();
}

void FaceNevusProp::AdjustBrush() {
    if (!Brush) return;
    // Without a circle trigger, BrushSize keeps its value.
    if (const Ref<CircleCollider2D> circle = Brush->GetComponent<CircleCollider2D>()) BrushSize = circle->Radius();
}

void Fsm_FaceNevus::Reflect(TypeBuilder<Fsm_FaceNevus>& type) {
    type.Base<Step>().With(PropItemSprites({}, PropItemSprites::ItemIcons::PerProp));
}

void Fsm_FaceNevus::OnStepEnter() {
    // Until the painters are listed, an empty NevusPixels does not mean that the moles are gone;
    // OnDrop tells the two apart by this flag alone while the wand is shown.
    IsCanMove = false;
    MoveCamera(Data().InitCameraPos, 1s, [this] {
        Data().Init();
        Prop().Init();
        // Walks a copy, so a Remove during the loop cannot invalidate the iteration. Both Init
        // calls come before it: one fills the list, the other measures BrushSize.
        for (const Ref<Pixels2Draw>& painter : std::vector(Data().NevusPixels)) {
            // Bound to the entry: a painter left behind by an earlier entry never removes a mole of this one.
            painter->Initialize(painter->GetComponent<SpriteRenderer>(), Prop().Brush, Prop().BrushSize,
                                Entry().Bind([this, painter] { Data().Remove(*painter); }), Prop().BrushPercent, false);
        }
        Enter2SProp();
    });
}

void Fsm_FaceNevus::OnPropItem(int /*index*/) {
    DropOnLoad();
}

void Fsm_FaceNevus::DropOnLoad() {
    if (!Prop().Holder) return;
    Tweens::LocalMove(Entry(), Prop().Holder->GetTransform(), Prop().HolderTargetPos, 1s).OnComplete([this] {
        IsCanMove = true;
    });
}

void Fsm_FaceNevus::OnStepUpdate() {
    if (!Prop().Holder) return;
    MoveItem(Prop().Holder->GetTransform());
    OnDrop();
}

void Fsm_FaceNevus::OnDrop() {
    if (!IsCanMove || !Prop().Holder->IsActiveInHierarchy()) return;
    const std::vector<Ref<Pixels2Draw>>& left = Data().NevusPixels;
    if (left.empty()) {
        // Makes the following frames return at the top, so AwaitComplete is called once.
        IsCanMove = false;
        Sound().Stop();
        Prop().Holder->SetActive(false);
        AwaitComplete();
        return;
    }
    // One sound serves all the moles, so a single painter at work keeps it going.
    if (std::ranges::any_of(left, [](const Ref<Pixels2Draw>& painter) { return painter && painter->PerDrawing(); })) {
        AudioPlaying(ClipType::FaceScar, true);
    } else {
        AudioOnPause(0.1f, nullptr);
    }
}

void Fsm_FaceNevus::OnStepExit() {
    Prop().GetObject().SetActive(false);
    // A finished step hides the data object, while one left early puts the moles back as they
    // were.
    if (State() == BaseBeautyPropNodeState::Complete) {
        Data().GetObject().SetActive(false);
    } else {
        Data().ResetData();
    }
}

}  // namespace Code
