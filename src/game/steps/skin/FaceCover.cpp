/*
 * Runs two phases over one list of marks: the pen adds a mark per dab, and the brush empties the
 * list. Picking the item rebuilds all data, then tweens bring the pen in; each dab ends by
 * offering the next circle, and when none is left the brush replaces the pen. Each mark's painter
 * reports through a callback that removes the mark and releases its circle from a region. The
 * per-frame update reads the remaining marks to fade the blemish, and takes an empty list as the
 * end of the step. IsCanMove is false while tweens run, which keeps the phases apart.
 */
#include "game/steps/skin/FaceCover.h"

#include <algorithm>
#include <chrono>

#include "engine/async/ColorTweens.h"
#include "engine/async/TransformTweens.h"
#include "engine/base/Random.h"
#include "engine/base/TypeBuilder.h"
#include "engine/physics/CircleCollider2D.h"
#include "game/config/ClipType.h"
#include "game/config/GameTool.h"
#include "game/config/tables/PropItemSprites.h"
#include "game/managers/InputManager.h"
#include "game/painting/PainterOf.h"

namespace Code {

using namespace std::chrono_literals;

namespace {

void SetAlpha(const Ref<SpriteRenderer>& display, float alpha) {
    if (display) display->SetColor(display->GetColor().WithAlpha(alpha));
}

template <class T>
void ShowAll(const std::vector<Ref<T>>& parts, bool show) {
    for (const Ref<T>& part : parts) {
        if (part) part->GetObject().SetActive(show);
    }
}

}  // namespace

void FaceCoverData::Reflect(TypeBuilder<FaceCoverData>& type) {
    type.Base<BaseStepData>()
        .Field("Blemish", &FaceCoverData::Blemish)
        .Field("DrawCircles", &FaceCoverData::DrawCircles)
        .Field("WipeCircles", &FaceCoverData::WipeCircles);
}

void FaceCoverData::SetUp() {
    if (Blemish) {
        SetAlpha(Blemish, 1);
        Blemish->GetObject().SetActive(true);
    }
    ShowAll(DrawCircles, false);
    ShowAll(WipeCircles, false);
    TriggerCircle = nullptr;
}

void FaceCoverData::Init() {
    BaseStepData::Init();
    SetUp();
    Queues.assign(DrawCircles.begin(), DrawCircles.end());
    ShowAll(DrawCircles, true);
    ShowAll(WipeCircles, true);
    D2WCircles.clear();
    // Pairs each region with the circles whose middle lies inside it. With circles 0 and 1 in
    // region 0 and circle 2 in region 1, the map becomes 0: [0, 1] and 1: [2]. Empty entries are
    // skipped but still take up an index, and a region without circles gets no entry in the map.
    for (std::size_t region = 0; region < WipeCircles.size(); ++region) {
        if (!WipeCircles[region]) continue;
        for (std::size_t circle = 0; circle < DrawCircles.size(); ++circle) {
            if (!DrawCircles[circle]) continue;
            const Vec3 at = DrawCircles[circle]->GetTransform().Position();
            if (WipeCircles[region]->OverlapPoint({at.x, at.y})) {
                D2WCircles[static_cast<int>(region)].push_back(static_cast<int>(circle));
            }
        }
    }
    // Hidden again once the shapes are read: the circles come up one at a time through OnCircle,
    // and the regions wait for TakeBrush.
    ShowAll(DrawCircles, false);
    ShowAll(WipeCircles, false);
    OnCircle();
}

void FaceCoverData::OnCircle() {
    if (TriggerCircle) {
        TriggerCircle->GetObject().SetActive(false);
        TriggerCircle = nullptr;
    }
    // A loop, not a single pop, so that empty entries in the queue are passed over. If
    // TriggerCircle is still null afterwards, the queue has run out, which OnDrawPoint takes as
    // the signal to fetch the brush.
    while (!Queues.empty() && !TriggerCircle) {
        TriggerCircle = Queues.front();
        Queues.pop_front();
    }
    if (TriggerCircle) TriggerCircle->GetObject().SetActive(true);
}

void FaceCoverProp::Reflect(TypeBuilder<FaceCoverProp>& type) {
    type.Base<BaseBeautyProp>()
        .Field("HolderPen", &FaceCoverProp::HolderPen)
        .Field("OriginPenPos", &FaceCoverProp::OriginPenPos)
        .Field("TargetPenPos", &FaceCoverProp::TargetPenPos)
        .Field("PenLip", &FaceCoverProp::PenLip)
        .Field("PenLipOffsetY", &FaceCoverProp::PenLipOffsetY)
        .Field("HolderBrush", &FaceCoverProp::HolderBrush)
        .Field("BrushWipeAnim", &FaceCoverProp::BrushWipeAnim)
        .Field("BrushTrigger", &FaceCoverProp::BrushTrigger)
        .Field("BrushPercent", &FaceCoverProp::BrushPercent)
        .Field("OriginBrushPos", &FaceCoverProp::OriginBrushPos)
        .Field("TargetBrushPos", &FaceCoverProp::TargetBrushPos)
        .Field("randomPoints", &FaceCoverProp::randomPoints)
        .Field("targetParent", &FaceCoverProp::targetParent);
}

void FaceCoverProp::Init() {
    if (HolderPen) {
        Transform& pen = HolderPen->GetTransform();
        pen.SetLocalPosition({OriginPenPos.x, OriginPenPos.y, pen.LocalPosition().z});
        HolderPen->SetActive(true);
    }
    if (PenLip) {
        Transform& cap = PenLip->GetTransform();
        cap.SetLocalPosition({0, 0, cap.LocalPosition().z});
        SetAlpha(PenLip, 1);
        PenLip->GetObject().SetActive(true);
    }
    if (HolderBrush) {
        Transform& brush = HolderBrush->GetTransform();
        brush.SetLocalPosition({OriginBrushPos.x, OriginBrushPos.y, brush.LocalPosition().z});
        HolderBrush->SetActive(false);
    }
    if (!randomPoints.empty() && randomPoints.front() && randomPoints.front()->GetObject().Parent()) {
        randomPoints.front()->GetObject().Parent()->SetActive(false);
    }
    if (targetParent) {
        // Destroyed at the end of the frame: hidden at once, so that no earlier mark shows or is painted meanwhile.
        for (int child = targetParent->ChildCount(); child-- > 0;) {
            SceneObject& mark = targetParent->Child(child);
            mark.SetActive(false);
            mark.Destroy();
        }
    }
    // OnDrawPoint numbers a new mark by the size of this list, so it has to be empty for the first
    // dab to count as 0.
    PixelPoints.clear();
    if (BrushWipeAnim) BrushWipeAnim->SetEnabled(false);
    AdjustBrush();
    BaseBeautyProp::Init();
}

// Without a circle trigger the present BrushSize stays. Each mark's painter is handed the value
// when it is initialised, so Init has to call this before the first dab.
void FaceCoverProp::AdjustBrush() {
    if (!BrushTrigger) return;
    if (const Ref<CircleCollider2D> circle = BrushTrigger->GetComponent<CircleCollider2D>())
        BrushSize = circle->Radius();
}

// Returns null and leaves PixelPoints alone when there is no template, no parent, or the picked
// entry is empty; the dab then goes on without a mark.
Ref<Pixels2Draw> FaceCoverProp::TakePoint(Vec3 position) {
    if (randomPoints.empty() || !targetParent) return nullptr;
    const Ref<SpriteRenderer>& pick =
        randomPoints[static_cast<std::size_t>(Random::Range(0, static_cast<int>(randomPoints.size())))];
    if (!pick) return nullptr;
    SceneObject& mark = pick->GetObject().Clone(targetParent.Get());
    mark.GetTransform().SetLocalPosition(position);
    mark.SetActive(true);
    Ref<Pixels2Draw> painter = PainterOf(mark.GetComponent<SpriteRenderer>());
    PixelPoints.push_back(painter);
    return painter;
}

void Fsm_FaceCover::Reflect(TypeBuilder<Fsm_FaceCover>& type) {
    type.Base<Step>().With(PropItemSprites({}, PropItemSprites::ItemIcons::PerProp));
}

void Fsm_FaceCover::OnStepCreate() {
    for (const Ref<Core::CommonTriggerEnter2D>& circle : Data().DrawCircles) {
        if (!circle) continue;
        Listen(*circle, &Core::CommonTriggerEnter2D::OnTriggerEnter2DEvent,
               [this, circle = circle.Get()](Collider2D& tip) {
                   // All circles listen from creation on, and this test lets only the one on offer
                   // react. Since empty entries got no listener, a match also proves that
                   // TriggerCircle is set when OnDrawPoint reads it.
                   if (Data().TriggerCircle.Get() == circle) OnDrawPoint(tip);
               });
    }
}

void Fsm_FaceCover::OnStepEnter() {
    IsCanMove = false;
    // The flag is otherwise cleared at the end of a dab's tweens. Left set by an entry that ended
    // in mid-dab, it would make OnDrawPoint refuse every touch.
    _dabbing = false;
    MoveCamera(Data().InitCameraPos, 1s, [this] { Enter2SProp(); });
}

void Fsm_FaceCover::OnPropItem(int /*index*/) {
    Data().Init();
    Prop().Init();
    TakePen();
}

void Fsm_FaceCover::TakePen() {
    FaceCoverProp& prop = Prop();
    if (!prop.HolderPen || !prop.PenLip) return;
    prop.HolderPen->GetTransform().SetLocalPosition(prop.OriginPenPos);
    prop.HolderPen->SetActive(true);
    // Three tweens in a chain: 1 second for the slide, 0.5 for the cap coming off and 0.5 for its
    // fade. The player can move the pen 2 seconds after the pick.
    Tweens::LocalMove(Entry(), prop.HolderPen->GetTransform(), prop.TargetPenPos, 1s).OnComplete([this] {
        Tweens::LocalMoveY(Entry(), Prop().PenLip->GetTransform(), Prop().PenLipOffsetY, 0.5s).OnComplete([this] {
            Tweens::Fade(Entry(), *Prop().PenLip, 0, 0.5s).OnComplete([this] {
                Prop().PenLip->GetObject().SetActive(false);
                IsCanMove = true;
            });
        });
    });
}

void Fsm_FaceCover::OnDrawPoint(Collider2D& tip) {
    if (_dabbing || !Prop().HolderPen || !Prop().HolderPen->IsActiveInHierarchy()) return;
    _dabbing = true;
    IsCanMove = false;
    GameTool::Vibrate(0.1f);
    AudioPlaying(ClipType::FaceCoverPointDraw, false);
    // The pen settles so that its tip lands on the circle's middle, then lifts by the tip's height.
    const Vec3 centre = Data().TriggerCircle->GetTransform().Position();
    const Vec3 offset = centre - tip.GetTransform().Position();
    const float lift = tip.Bounds().height;
    Transform& pen = Prop().HolderPen->GetTransform();
    // Shifts the whole pen by the distance its tip is off. With the circle at (0.4, -1) and the
    // tip at (0.1, -1.2), the pen moves by (0.3, 0.2) and keeps its z. Adding a world offset to a
    // local position relies on parents without rotation or scale.
    const Vec3 settled = pen.LocalPosition() + Vec3(offset.x, offset.y, 0);
    Tweens::LocalMove(Entry(), pen, settled, 0.5s).OnComplete([this, centre, settled, lift] {
        // Read before TakePoint appends, so the first dab gets 0 and the second 1. CheckWipeCircle
        // looks this number up among indices of DrawCircles, so the two agree as long as that list
        // has no empty entries and each dab leaves a mark.
        const int index = static_cast<int>(Prop().PixelPoints.size());
        if (const Ref<Pixels2Draw> mark = Prop().TakePoint(centre)) {
            // Bound to the entry: a mark of an earlier entry never reports to this one.
            mark->Initialize(mark->GetComponent<SpriteRenderer>(), Prop().BrushTrigger, Prop().BrushSize,
                             Entry().Bind([this, index, mark] {
                                 // Uses the index captured at the dab, not the mark's present
                                 // place in the list, because std::erase below shifts the marks
                                 // that remain.
                                 CheckWipeCircle(index);
                                 mark->GetObject().SetActive(false);
                                 std::erase(Prop().PixelPoints, mark);
                             }),
                             Prop().BrushPercent, false);
        }
        Tweens::LocalMoveY(Entry(), Prop().HolderPen->GetTransform(), settled.y - lift, 0.5s).OnComplete([this] {
            // Has to come before the test on TriggerCircle: it hides the circle just dabbed and
            // offers the next one, and the result decides between another dab and the brush.
            Data().OnCircle();
            Sound().Stop();
            _dabbing = false;
            if (!Data().TriggerCircle) {
                Prop().HolderPen->SetActive(false);
                TakeBrush();
            } else {
                IsCanMove = true;
            }
        });
    });
}

void Fsm_FaceCover::TakeBrush() {
    FaceCoverProp& prop = Prop();
    if (!prop.HolderBrush) return;
    prop.HolderBrush->GetTransform().SetLocalPosition(prop.OriginBrushPos);
    prop.HolderBrush->SetActive(true);
    Tweens::LocalMove(Entry(), prop.HolderBrush->GetTransform(), prop.TargetBrushPos, 1s).OnComplete([this] {
        // OnWiping ignores the brush until this is set, so the end of the step is not tested while
        // the brush slides in.
        IsCanMove = true;
        ShowAll(Data().WipeCircles, true);
    });
}

void Fsm_FaceCover::OnStepUpdate() {
    FaceCoverProp& prop = Prop();
    if (prop.HolderPen) MoveItem(prop.HolderPen->GetTransform());
    if (prop.HolderBrush) MoveItem(prop.HolderBrush->GetTransform());
    OnWiping();
}

void Fsm_FaceCover::OnWiping() {
    FaceCoverProp& prop = Prop();
    if (!IsCanMove || !prop.HolderBrush || !prop.HolderBrush->IsActiveInHierarchy()) return;
    FaceCoverData& data = Data();
    // Each finished mark has left the list, so empty means done. It is also empty if no dab left a
    // mark, and the step then completes on the first frame with the brush in hand. Clearing
    // IsCanMove makes later frames return above, so AwaitComplete is called once.
    if (prop.PixelPoints.empty()) {
        IsCanMove = false;
        if (data.Blemish) {
            SetAlpha(data.Blemish, 0);
            data.Blemish->GetObject().SetActive(false);
        }
        ShowAll(data.WipeCircles, false);
        prop.HolderBrush->SetActive(false);
        if (prop.BrushWipeAnim) prop.BrushWipeAnim->SetEnabled(false);
        Sound().Stop();
        AwaitComplete();
        return;
    }
    if (prop.BrushWipeAnim) prop.BrushWipeAnim->SetEnabled(InputManager::Instance().IsTouch());
    const auto& marks = prop.PixelPoints;
    // While no mark is being painted, the blemish keeps its last alpha and only the sound pauses.
    if (std::ranges::none_of(marks, [](const Ref<Pixels2Draw>& mark) { return mark && mark->PerDrawing(); })) {
        AudioOnPause(0.1f, nullptr);
        return;
    }
    // Each remaining mark counts as 1 less its filled share, and a removed mark counts as 0. With
    // four circles and three marks left, one of them half filled, left is 2.5 and the blemish's
    // alpha 2.5 / 4 = 0.625.
    float left = static_cast<float>(marks.size());
    for (const Ref<Pixels2Draw>& mark : marks) {
        if (mark) left -= std::min(1.0f, mark->Fill());
    }
    if (!data.DrawCircles.empty()) SetAlpha(data.Blemish, left / static_cast<float>(data.DrawCircles.size()));
    AudioPlaying(ClipType::Brush, true);
}

// With 0: [0, 1] and 1: [2], index 1 leaves 0: [0] and both regions showing, while index 2 empties
// region 1, which is hidden and dropped. An index found in no region changes nothing.
void Fsm_FaceCover::CheckWipeCircle(int index) {
    FaceCoverData& data = Data();
    for (auto region = data.D2WCircles.begin(); region != data.D2WCircles.end(); ++region) {
        std::vector<int>& circles = region->second;
        const auto found = std::ranges::find(circles, index);
        if (found == circles.end()) continue;
        circles.erase(found);
        if (circles.empty()) {
            const Ref<PolygonCollider2D>& shape = data.WipeCircles[static_cast<std::size_t>(region->first)];
            if (shape) shape->GetObject().SetActive(false);
            // This invalidates both region and circles, so the shape is looked up first and the
            // function returns without advancing the iterator.
            data.D2WCircles.erase(region);
        }
        return;
    }
}

void Fsm_FaceCover::OnStepExit() {
    if (State() == BaseBeautyPropNodeState::Complete) {
        Data().GetObject().SetActive(false);
    } else {
        // Shows the blemish whole and hides circles and regions. The queue and the map may keep
        // old entries, as Init refills both at the next pick.
        Data().ResetData();
    }
    Prop().GetObject().SetActive(false);
}

}  // namespace Code
