/*
 * Trims the stray hairs around the brows by running a `TwoSidedDrawing` in erase mode on the
 * renderers that show them, right side first. Entering sets up data and tool, the camera move
 * brings in the tool, and the prop item callback starts the drawing. The data remembers the
 * sprites found on entry: leaving the step unfinished puts them back, while finishing it keeps the
 * trimmed ones. Callbacks from the drawing control the eyes, the dots and the effect of the side
 * being worked on.
 */
#include "game/steps/makeup/EyeBrowShaping.h"

#include <chrono>

#include "engine/base/TypeBuilder.h"
#include "game/config/ClipType.h"
#include "game/config/tables/PropItemSprites.h"
#include "game/visit/EyeController.h"

namespace Code {

using namespace std::chrono_literals;

void EyeBrowShapingData::Reflect(TypeBuilder<EyeBrowShapingData>& type) {
    type.Base<BaseStepData>()
        .Field("CameraPos_L", &EyeBrowShapingData::CameraPos_L)
        .Field("CameraPos_R", &EyeBrowShapingData::CameraPos_R)
        .Field("HolderPos_L", &EyeBrowShapingData::HolderPos_L)
        .Field("HolderPos_R", &EyeBrowShapingData::HolderPos_R)
        .Field("EyebrowMark", &EyeBrowShapingData::EyebrowMark)
        .Field("EyeBrowInit_L", &EyeBrowShapingData::EyeBrowInit_L)
        .Field("EyeBrowInit_R", &EyeBrowShapingData::EyeBrowInit_R)
        .Field("EyeBrowEffect_L", &EyeBrowShapingData::EyeBrowEffect_L)
        .Field("EyeBrowEffect_R", &EyeBrowShapingData::EyeBrowEffect_R)
        .Field("Tips_L", &EyeBrowShapingData::Tips_L)
        .Field("Tips_R", &EyeBrowShapingData::Tips_R)
        .Field("CompletePercent", &EyeBrowShapingData::CompletePercent);
}

void EyeBrowShapingData::SetUp() {
    if (EyebrowMark) EyebrowMark->GetObject().SetActive(true);
    for (const Ref<SceneObject>& hidden : {Tips_L, Tips_R, EyeBrowEffect_L, EyeBrowEffect_R}) {
        if (hidden) hidden->SetActive(false);
    }
    for (const Ref<SpriteRenderer>& strays : {EyeBrowInit_L, EyeBrowInit_R}) {
        if (strays) strays->GetObject().SetActive(true);
    }
    // Called only so that both renderers have their painters before the drawing starts.
    Pixels_L();
    Pixels_R();
}

void EyeBrowShapingData::Init() {
    SetUp();
    // As an earlier trimming left them: a new one counts only the hairs still there.
    _enteredL = EyeBrowInit_L ? EyeBrowInit_L->GetSprite() : nullptr;
    // Remembered before any erasing starts, because `ResetData` goes back to exactly these
    // sprites.
    _enteredR = EyeBrowInit_R ? EyeBrowInit_R->GetSprite() : nullptr;
    BaseStepData::Init();
}

void EyeBrowShapingData::ResetData() {
    for (const auto& [strays, entered] : {std::pair{EyeBrowInit_L, _enteredL}, std::pair{EyeBrowInit_R, _enteredR}}) {
        // With no sprite remembered, as before the first `Init`, the renderer keeps what it has
        // instead of being emptied.
        if (strays && entered) strays->SetSprite(entered);
    }
    SetUp();
}

// Hints go off with the data object, which is also how they disappear when the finished step hides
// it.
void EyeBrowShapingData::OnDisable() {
    for (const Ref<SceneObject>& tips : {Tips_L, Tips_R}) {
        if (tips) tips->SetActive(false);
    }
}

void Fsm_EyeBrowShaping::Reflect(TypeBuilder<Fsm_EyeBrowShaping>& type) {
    type.Base<Step>().With(PropItemSprites({}, PropItemSprites::ItemIcons::None));
}

void Fsm_EyeBrowShaping::OnStepCreate() {
    _drawing.OnSideReady = [this](int side) {
        if (side == TwoSidedDrawing::R) ShutEyes(true);
    };
    _drawing.OnDrawn = [this] {
        // The side may be finished in the middle of a stroke, so the effect is turned off here too
        // and does not wait for `OnWorking`.
        ShowEffect(false);
        if (Data().EyebrowMark) Data().EyebrowMark->GetObject().SetActive(false);
        ShutEyes(false);
    };
    _drawing.OnWorking = [this](bool working) { ShowEffect(working); };
}

void Fsm_EyeBrowShaping::OnStepEnter() {
    IsCanMove = false;
    ShutEyes(false);
    // Once per entry and before the tool comes in, so the sprites remembered are those from before
    // this trimming.
    Data().Init();
    Prop().Init();
    MoveCamera(Data().InitCameraPos, 1s, [this] { Enter2SProp(); });
}

// The index is not needed: whichever item is reported, the same trimming starts.
void Fsm_EyeBrowShaping::OnPropItem(int /*index*/) {
    OnLoadPixelsR();
}

void Fsm_EyeBrowShaping::ShutEyes(bool shut) const {
    if (EyeController* eyes = Guest().EyeController.Get()) eyes->Shut(shut);
}

void Fsm_EyeBrowShaping::OnLoadPixelsR() {
    EyeBrowShapingData& data = Data();
    EyeBrowShapingProp& prop = Prop();
    const TwoSidedDrawing::Side right{
        .Painter = data.Pixels_R(), .Tips = data.Tips_R, .CameraPos = data.CameraPos_R, .HolderPos = data.HolderPos_R};
    const TwoSidedDrawing::Side left{
        .Painter = data.Pixels_L(), .Tips = data.Tips_L, .CameraPos = data.CameraPos_L, .HolderPos = data.HolderPos_L};
    // Runs in the scope of the entry, not of a choice, since no later pick replaces this drawing.
    // `Erase` makes the tool take away from the renderers instead of adding to them.
    _drawing.Start(
        Entry(), Camera().GetTransform(), data.InitCameraPos, {right, left},
        {.Holder = prop.Holder, .Tip = prop.Trigger, .Radius = prop.TriggerSize},
        {.CompletePercent = data.CompletePercent, .WaitForFingerUp = false, .Sound = ClipType::Eyebrow, .Erase = true},
        [this] { AwaitComplete(); });
}

void Fsm_EyeBrowShaping::ShowEffect(bool working) {
    const int side = _drawing.CurrentSide();
    const EyeBrowShapingData& data = Data();
    for (const auto& [effect, index] :
         {std::pair{data.EyeBrowEffect_R, TwoSidedDrawing::R}, std::pair{data.EyeBrowEffect_L, TwoSidedDrawing::L}}) {
        // Writes both effects on every call, so a change of side cannot leave the other one on.
        // Working on R gives R on and L off; not working turns both off.
        if (effect) effect->SetActive(working && index == side);
    }
}

void Fsm_EyeBrowShaping::OnStepUpdate() {
    // Permission first, then the move, then the drawing, so that it trims where the tool stands in
    // this frame.
    IsCanMove = _drawing.CanDraw();
    if (Prop().Holder) MoveItem(Prop().Holder->GetTransform());
    _drawing.Update(Sound(), Entry());
}

void Fsm_EyeBrowShaping::OnStepExit() {
    // Ends the erasing before the sprites are kept or put back below.
    _drawing.Stop();
    Prop().GetObject().SetActive(false);
    if (State() == BaseBeautyPropNodeState::Complete) {
        // No strays, dots, clippings or hints remain.
        Data().GetObject().SetActive(false);
    } else {
        // Puts the hairs back as they were on entry, so a half-done trimming leaves no trace.
        Data().ResetData();
    }
}

}  // namespace Code
