/*
 * Runs the scar step as two erasing passes over one picture with one painter. Picking the item
 * leads to Move2Right, and each pass is given the method that follows it: the right pass ends in
 * Move2Left, the left pass in DrawComplete. The Step value in the data is the shared state that
 * tells the frame update whether a pass is running; between passes it is Moving, and neither the
 * roller nor the effects are updated.
 */
#include "game/steps/skin/FaceScar.h"

#include <chrono>

#include "engine/async/TransformTweens.h"
#include "engine/base/TypeBuilder.h"
#include "engine/physics/CircleCollider2D.h"
#include "game/config/ClipType.h"
#include "game/config/tables/PropItemSprites.h"
#include "game/painting/PainterOf.h"
#include "game/visit/EyeController.h"
#include "game/visit/FingerUpCameraHome.h"

namespace Code {

using namespace std::chrono_literals;

void FaceScarData::Reflect(TypeBuilder<FaceScarData>& type) {
    type.Base<BaseStepData>()
        .Field("CameraPos_R", &FaceScarData::CameraPos_R)
        .Field("CameraPos_L", &FaceScarData::CameraPos_L)
        .Field("PropPos_R", &FaceScarData::PropPos_R)
        .Field("PropPos_L", &FaceScarData::PropPos_L)
        .Field("ScarPaper", &FaceScarData::ScarPaper)
        .Field("EraserFinish_R", &FaceScarData::EraserFinish_R)
        .Field("EraserFinish_L", &FaceScarData::EraserFinish_L)
        .Field("RectEffect_R", &FaceScarData::RectEffect_R)
        .Field("RectEffect_L", &FaceScarData::RectEffect_L);
}

void FaceScarData::SetUp() {
    // The sprite is taken only while none is kept. A later call could find a partly erased picture
    // on ScarPaper, and keeping that would lose the untouched one for good.
    if (ScarPaper && !_scarSprite) {
        _scarPixels = PainterOf(ScarPaper);
        _scarSprite = ScarPaper->GetSprite();
    }
    ResetData();
}

void FaceScarData::ResetData() {
    if (ScarPaper) {
        // Puts the untouched picture back, so a new entry does not start on what an earlier one
        // erased.
        if (_scarSprite) ScarPaper->SetSprite(_scarSprite);
        ScarPaper->GetObject().SetActive(true);
    }
    if (RectEffect_R) RectEffect_R->SetActive(false);
    if (RectEffect_L) RectEffect_L->SetActive(false);
    Step = FaceScarStep::Init;
}

void FaceScarData::Init() {
    ResetData();
    BaseStepData::Init();
}

void FaceScarProp::Reflect(TypeBuilder<FaceScarProp>& type) {
    type.Base<BaseBeautyProp>()
        .Field("Holder", &FaceScarProp::Holder)
        .Field("Effect", &FaceScarProp::Effect)
        .Field("Brush", &FaceScarProp::Brush);
}

// Hides the roller from the start, before the step is entered; Init does the same again for each
// entry, since an earlier one may have left it shown.
void FaceScarProp::Awake() {
    Hide();
    AdjustBrush();
}

void FaceScarProp::Init() {
    Hide();
    AdjustBrush();
    BaseBeautyProp::Init();
}

void FaceScarProp::Hide() {
    if (Holder) Holder->SetActive(false);
    if (Effect) Effect->GetObject().SetActive(false);
}

void FaceScarProp::AdjustBrush() {
    if (!Brush) return;
    // StartPass hands this radius to the painter, so it has to be measured before a pass starts.
    if (const Ref<CircleCollider2D> circle = Brush->GetComponent<CircleCollider2D>()) BrushSize = circle->Radius();
}

void Fsm_FaceScar::Reflect(TypeBuilder<Fsm_FaceScar>& type) {
    type.Base<Step>().With(PropItemSprites({}, PropItemSprites::ItemIcons::PerProp));
}

void Fsm_FaceScar::OnStepEnter() {
    IsCanMove = false;
    MoveCamera(Data().InitCameraPos, 1s, [this] {
        Data().Init();
        Prop().Init();
        Enter2SProp();
    });
}

void Fsm_FaceScar::OnPropItem(int /*index*/) {
    Move2Right();
}

void Fsm_FaceScar::Move2Right() {
    // Stops OnStepUpdate from moving the roller while the camera travels.
    Data().Step = FaceScarStep::Moving;
    if (Prop().Effect) Prop().Effect->GetObject().SetActive(false);
    MoveCamera(Data().CameraPos_R, 2s, [this] {
        if (Prop().Holder) {
            Prop().Holder->GetTransform().SetLocalPosition(Data().PropPos_R);
            Prop().Holder->SetActive(true);
        }
        StartPass(Data().EraserFinish_R, &Fsm_FaceScar::Move2Left, FaceScarStep::DrawRight, Data().RectEffect_R);
    });
}

void Fsm_FaceScar::Move2Left() {
    // Has to happen here: once Step is Moving, OnDraw is no longer called, and nothing else would
    // quiet the sound and sparkles of the right pass.
    DisDraw();
    Data().Step = FaceScarStep::Moving;
    if (Data().RectEffect_R) Data().RectEffect_R->SetActive(false);
    if (Prop().Effect) Prop().Effect->GetObject().SetActive(false);
    IsCanMove = false;
    Guest().EyeController->Stop(false);
    // Takes as long as the camera move, whose callback starts the left pass, so roller and camera
    // arrive together.
    if (Prop().Holder) Tweens::LocalMove(Entry(), Prop().Holder->GetTransform(), Data().PropPos_L, 2s);
    MoveCamera(Data().CameraPos_L, 2s, [this] {
        // The painter starts over on what the right pass left, so the left share is of what remains.
        StartPass(Data().EraserFinish_L, &Fsm_FaceScar::DrawComplete, FaceScarStep::DrawLeft, Data().RectEffect_L);
    });
}

// Sets the painter up anew with its own share for each pass. With the default shares and 100
// coloured texels, the right pass ends once 40 are gone; the left pass then counts from the 60
// that remain and ends after 48 more, which leaves 12 for DrawComplete to hide.
void Fsm_FaceScar::StartPass(float share, void (Fsm_FaceScar::*done)(), FaceScarStep step,
                             const Ref<SceneObject>& area) {
    Guest().EyeController->Play();
    if (const Ref<Pixels2Draw>& painter = Data().ScarPixels()) {
        // Bound to the entry: a pass of an earlier entry never moves this one on.
        painter->Initialize(Data().ScarPaper, Prop().Brush, Prop().BrushSize,
                            Entry().Bind([this, done] { (this->*done)(); }), share, false);
    }
    IsCanMove = true;
    Data().Step = step;
    if (area) area->SetActive(true);
    if (Prop().Effect) Prop().Effect->GetObject().SetActive(true);
}

void Fsm_FaceScar::OnStepUpdate() {
    const FaceScarStep step = Data().Step;
    if (step != FaceScarStep::DrawRight && step != FaceScarStep::DrawLeft) return;
    if (Prop().Holder) MoveItem(Prop().Holder->GetTransform());
    OnDraw();
}

void Fsm_FaceScar::OnDraw() {
    const Ref<Pixels2Draw>& painter = Data().ScarPixels();
    if (painter && painter->PerDrawing()) {
        // This runs on every frame of erasing, so Play is called only if the sparkles are not
        // already running.
        if (Prop().Effect && !Prop().Effect->IsPlaying()) Prop().Effect->Play();
        AudioPlaying(ClipType::FaceScar, true);
    } else {
        AudioOnPause(0.2f, [this] {
            if (Prop().Effect) Prop().Effect->Stop();
        });
    }
}

// Stops at once, unlike the delayed rest in OnDraw, because the pass is over.
void Fsm_FaceScar::DisDraw() {
    if (Prop().Effect && Prop().Effect->IsPlaying()) Prop().Effect->Stop();
    Sound().Stop();
}

void Fsm_FaceScar::DrawComplete() {
    IsCanMove = false;
    DisDraw();
    // The left pass ends below a full share, so the remaining texels vanish with the whole
    // picture.
    if (Data().ScarPaper) Data().ScarPaper->GetObject().SetActive(false);
    if (Data().RectEffect_L) Data().RectEffect_L->SetActive(false);
    if (Prop().Holder) Prop().Holder->SetActive(false);
    Guest().EyeController->Stop(false);
    // Ends the updates from OnStepUpdate while the coroutine waits for the finger and the camera.
    Data().Step = FaceScarStep::DrawComplete;
    Entry().Run([this]() -> Task<> {
        co_await FingerUpCameraHome::Run(Entry(), Camera().GetTransform(), Data().InitCameraPos);
        Data().Step = FaceScarStep::Complete;
        AwaitComplete();
    });
}

void Fsm_FaceScar::OnStepExit() {
    Prop().GetObject().SetActive(false);
    // After completion the scars stay hidden with their data object; leaving early restores the
    // picture and sets Step back to Init.
    if (State() == BaseBeautyPropNodeState::Complete) {
        Data().GetObject().SetActive(false);
    } else {
        Data().ResetData();
    }
}

}  // namespace Code
