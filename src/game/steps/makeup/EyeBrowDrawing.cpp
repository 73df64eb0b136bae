/*
 * Wraps a `TwoSidedDrawing` in a step: the step loads the two brow sprites of a pick, hands over
 * both sides with their painters, hints and positions, and passes on each update. Callbacks set
 * once at creation shut and open the eyes and remove the dots, while the one given to `Start`
 * reports the step complete. A new pick or an exit stops the drawing before it touches the data.
 * The step itself holds the sprites, so the finished look can be built from them however far the
 * drawing got.
 */
#include "game/steps/makeup/EyeBrowDrawing.h"

#include <chrono>

#include "engine/base/TypeBuilder.h"
#include "game/config/AssetPath.h"
#include "game/config/ClipType.h"
#include "game/config/ConstantPool.h"
#include "game/config/tables/GuestInfo.h"
#include "game/config/tables/PropInfo.h"
#include "game/config/tables/PropItemSprites.h"
#include "game/visit/EyeController.h"
#include "game/visit/SingleStrategy.h"

namespace Code {

using namespace std::chrono_literals;

void EyeBrowDrawingData::Reflect(TypeBuilder<EyeBrowDrawingData>& type) {
    type.Base<BaseStepData>()
        .Field("CameraPos_L", &EyeBrowDrawingData::CameraPos_L)
        .Field("CameraPos_R", &EyeBrowDrawingData::CameraPos_R)
        .Field("HolderPos_L", &EyeBrowDrawingData::HolderPos_L)
        .Field("HolderPos_R", &EyeBrowDrawingData::HolderPos_R)
        .Field("EyebrowMark", &EyeBrowDrawingData::EyebrowMark)
        .Field("EyeBrowL", &EyeBrowDrawingData::EyeBrowL)
        .Field("EyeBrowR", &EyeBrowDrawingData::EyeBrowR)
        .Field("Tips_L", &EyeBrowDrawingData::Tips_L)
        .Field("Tips_R", &EyeBrowDrawingData::Tips_R)
        .Field("CompletePercent", &EyeBrowDrawingData::CompletePercent);
}

void EyeBrowDrawingData::SetUp() {
    if (EyebrowMark) EyebrowMark->GetObject().SetActive(true);
    for (const Ref<SpriteRenderer>& brow : {EyeBrowL, EyeBrowR}) {
        if (brow) brow->GetObject().SetActive(false);
    }
    for (const Ref<SceneObject>& tips : {Tips_L, Tips_R}) {
        if (tips) tips->SetActive(false);
    }
    // Called for their effect, not their result: a brow without a painter gets one here, before
    // any drawing needs it.
    Pixels_L();
    Pixels_R();
}

void EyeBrowDrawingData::Init() {
    SetUp();
    BaseStepData::Init();
}

// Hints shown for a side that was not finished go off with the data object.
void EyeBrowDrawingData::OnDisable() {
    for (const Ref<SceneObject>& tips : {Tips_L, Tips_R}) {
        if (tips) tips->SetActive(false);
    }
}

void EyeBrowDrawingData::SetSprites(const std::shared_ptr<Sprite>& left, const std::shared_ptr<Sprite>& right) {
    for (const auto& [brow, sprite] : {std::pair{EyeBrowL, left}, std::pair{EyeBrowR, right}}) {
        if (!brow) continue;
        // Hidden before the swap, so that the new shape is not seen whole before it is drawn.
        brow->GetObject().SetActive(false);
        brow->SetSprite(sprite);
    }
}

void EyeBrowDrawingData::ShowFinished(const std::shared_ptr<Sprite>& left, const std::shared_ptr<Sprite>& right) {
    // Starts from the reset look, so the result does not depend on how far the drawing got.
    // `SetUp` turns the dots on, which is why they are hidden right after it.
    SetUp();
    if (EyebrowMark) EyebrowMark->GetObject().SetActive(false);
    for (const auto& [brow, sprite] : {std::pair{EyeBrowL, left}, std::pair{EyeBrowR, right}}) {
        if (!brow) continue;
        brow->SetSprite(sprite);
        // A side without a sprite stays hidden instead of showing an empty renderer.
        brow->GetObject().SetActive(sprite != nullptr);
    }
    GetObject().SetActive(false);
}

void Fsm_EyeBrowDrawing::Reflect(TypeBuilder<Fsm_EyeBrowDrawing>& type) {
    type.Base<Step>().With(
        PropItemSprites({ConstantPool::EyebrowDrawingPrefix_L, ConstantPool::EyebrowDrawingPrefix_R}));
}

void Fsm_EyeBrowDrawing::OnStepCreate() {
    // The eyes shut once the pencil is at the first brow, and open when the second is drawn.
    _drawing.OnSideReady = [this](int side) {
        if (side == TwoSidedDrawing::R) ShutEyes(true);
    };
    _drawing.OnDrawn = [this] {
        if (Data().EyebrowMark) Data().EyebrowMark->GetObject().SetActive(false);
        ShutEyes(false);
    };
}

void Fsm_EyeBrowDrawing::OnStepEnter() {
    IsCanMove = false;
    // The rest of the data is set up at each pick. The dots are needed before that, and the end of
    // an earlier drawing may have turned them off.
    if (Data().EyebrowMark) Data().EyebrowMark->GetObject().SetActive(true);
    ShutEyes(false);
    MoveCamera(Data().InitCameraPos, 1s, [this] {
        // The list stays up: the player may pick another brow at any time.
        ShowItems(std::make_shared<SingleStrategy>(GuestInfo(), PropInfo(),
                                                   Choice([this](int index) { return SelectPropItem(index); })),
                  PropInfo().Random);
    });
}

Task<> Fsm_EyeBrowDrawing::SelectPropItem(int index) {
    // The earlier pick's loads and moves (its way home too) have ended with its scope; a pick after the step
    // reported done starts from nothing, so the step is not done until this brow is drawn.
    _drawing.Stop();
    Reopen();
    IsCanMove = false;
    // The earlier pick may have been dropped after the eyes shut and before the second brow was
    // done, the point where they would have opened.
    ShutEyes(false);
    Data().Init();
    Prop().Init();
    // Both sprites must be in before `OnLoadPixelsR`, which puts them on the brows and starts the
    // drawing.
    co_await UpdateSprite(index);
    Record(index);
    OnLoadPixelsR();
}

Task<> Fsm_EyeBrowDrawing::UpdateSprite(int index) {
    const int guest = GuestInfo().Id;
    std::shared_ptr<Sprite> left =
        co_await LoadSprite(AssetPath::GetPropItemPath(guest, ID(), ConstantPool::EyebrowDrawingPrefix_L, index));
    std::shared_ptr<Sprite> right =
        co_await LoadSprite(AssetPath::GetPropItemPath(guest, ID(), ConstantPool::EyebrowDrawingPrefix_R, index));
    // The pair changes in one go, once both are in, so that the look and the record never part.
    Unload(std::exchange(_spriteL, std::move(left)));
    // The old sprite is released only after the new one has taken its place in the member, so the
    // member does not hold a released sprite. On the first pick the old one is null.
    Unload(std::exchange(_spriteR, std::move(right)));
}

void Fsm_EyeBrowDrawing::ShutEyes(bool shut) const {
    // A guest without an eye controller just keeps her eyes as they are.
    if (EyeController* eyes = Guest().EyeController.Get()) eyes->Shut(shut);
}

void Fsm_EyeBrowDrawing::OnLoadPixelsR() {
    EyeBrowDrawingData& data = Data();
    EyeBrowDrawingProp& prop = Prop();
    // The shapes go on the brows first, since the painters handed over below sit on those same
    // brows.
    data.SetSprites(_spriteL, _spriteR);
    const TwoSidedDrawing::Side right{
        .Painter = data.Pixels_R(), .Tips = data.Tips_R, .CameraPos = data.CameraPos_R, .HolderPos = data.HolderPos_R};
    const TwoSidedDrawing::Side left{
        .Painter = data.Pixels_L(), .Tips = data.Tips_L, .CameraPos = data.CameraPos_L, .HolderPos = data.HolderPos_L};
    // The order of the list is the order of drawing, right before left. The drawing runs in the
    // scope of the choice, so it ends when another brow is picked.
    _drawing.Start(ChoiceScope(), Camera().GetTransform(), data.InitCameraPos, {right, left},
                   {.Holder = prop.Holder, .Tip = prop.Trigger, .Radius = prop.TriggerSize},
                   {.CompletePercent = data.CompletePercent, .WaitForFingerUp = false, .Sound = ClipType::DrawEyebrow},
                   [this] { AwaitComplete(); });
}

void Fsm_EyeBrowDrawing::OnStepUpdate() {
    // The order matters: first whether the pencil may move, then the move, then the drawing, which
    // so works from this frame's pencil position and not the last one's.
    IsCanMove = _drawing.CanDraw();
    if (Prop().Holder) MoveItem(Prop().Holder->GetTransform());
    _drawing.Update(Sound(), Entry());
}

void Fsm_EyeBrowDrawing::OnStepExit() {
    // Stopped first, so that the drawing does not go on changing brows, hints or camera after the
    // look is settled below.
    _drawing.Stop();
    Prop().GetObject().SetActive(false);
    if (State() == BaseBeautyPropNodeState::Complete) {
        Data().ShowFinished(_spriteL, _spriteR);
    } else {
        Data().ResetData();
    }
}

void Fsm_EyeBrowDrawing::OnStepRestore() {
    const int saved = SavedAloneRecord();
    // Without a saved brow there is nothing to load, and the base restore is not run either.
    if (saved < 0) return;
    RestoreScope().Run([this, saved]() -> Task<> {
        // Fills `_spriteL` and `_spriteR` before the base restore, because the finished look is
        // built from these two.
        co_await UpdateSprite(saved);
        Step::OnStepRestore();
    });
}

}  // namespace Code
