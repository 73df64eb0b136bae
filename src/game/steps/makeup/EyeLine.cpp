/*
 * Turns a pick from the item list into a two-sided drawing and keeps the guest's liners in step
 * with it. Entering moves the camera and then opens the list; a pick clears the eyes, loads a left
 * and a right sprite, records the choice and starts the drawing. From then on the frame update
 * lets the drawing decide whether the pen may move. The sprite pair kept by the step is what
 * picking and restoring replace and what leaving reads, because the data object empties its
 * renderers whenever it is set up.
 */
#include "game/steps/makeup/EyeLine.h"

#include <chrono>

#include "engine/base/TypeBuilder.h"
#include "game/config/AssetPath.h"
#include "game/config/ClipType.h"
#include "game/config/ConstantPool.h"
#include "game/config/tables/GuestInfo.h"
#include "game/config/tables/PropInfo.h"
#include "game/config/tables/PropItemSprites.h"
#include "game/visit/SingleStrategy.h"

namespace Code {

using namespace std::chrono_literals;

void EyeLineData::Reflect(TypeBuilder<EyeLineData>& type) {
    type.Base<BaseStepData>()
        .Field("CameraPos_L", &EyeLineData::CameraPos_L)
        .Field("CameraPos_R", &EyeLineData::CameraPos_R)
        .Field("HolderPos_L", &EyeLineData::HolderPos_L)
        .Field("HolderPos_R", &EyeLineData::HolderPos_R)
        .Field("EyeLine_L", &EyeLineData::EyeLine_L)
        .Field("EyeLine_R", &EyeLineData::EyeLine_R)
        .Field("SpriteTips_L", &EyeLineData::SpriteTips_L)
        .Field("SpriteTips_R", &EyeLineData::SpriteTips_R)
        .Field("Tips_L", &EyeLineData::Tips_L)
        .Field("Tips_R", &EyeLineData::Tips_R)
        .Field("CompletePercent", &EyeLineData::CompletePercent);
}

void EyeLineData::SetUp() {
    for (const Ref<SpriteRenderer>& liner : {EyeLine_L, EyeLine_R}) {
        if (!liner) continue;
        liner->GetObject().SetActive(false);
        liner->SetSprite(nullptr);
    }
    for (const Ref<SpriteRenderer>& ghost : {SpriteTips_L, SpriteTips_R}) {
        if (!ghost) continue;
        ghost->GetObject().SetActive(false);
        // The ghost shares its sprite with the liner, so an alpha left over from a pulse would
        // show the player the whole line at once.
        ghost->SetColor(ghost->GetColor().WithAlpha(0));
        ghost->SetSprite(nullptr);
    }
    for (const Ref<SceneObject>& tips : {Tips_L, Tips_R}) {
        if (tips) tips->SetActive(false);
    }
    // Called for their side effect: a liner that has no painter yet gets one here, and the
    // returned references are dropped.
    Pixels_L();
    Pixels_R();
}

// Runs again at each pick, so everything SetUp does must be harmless when repeated.
void EyeLineData::Init() {
    SetUp();
    BaseStepData::Init();
}

// Takes down the hints and leaves the liners alone, since ShowFinished switches this object off
// while they have to stay visible.
void EyeLineData::OnDisable() {
    for (const Ref<SceneObject>& tips : {Tips_L, Tips_R}) {
        if (tips) tips->SetActive(false);
    }
}

// Neither renderer is switched on here; SetUp left both objects inactive. The ghost's alpha goes
// to 0 before the new sprite arrives, so the sprite cannot appear at a strength left from the
// earlier one.
void EyeLineData::SetSprite(const Ref<SpriteRenderer>& display, const Ref<SpriteRenderer>& ghost,
                            const std::shared_ptr<Sprite>& sprite) {
    if (display) display->SetSprite(sprite);
    if (ghost) {
        ghost->SetColor(ghost->GetColor().WithAlpha(0));
        ghost->SetSprite(sprite);
    }
}

// SetUp also empties the liners, so the sprites have to come in as arguments and cannot be read
// back from the renderers afterwards.
void EyeLineData::ShowFinished(const std::shared_ptr<Sprite>& left, const std::shared_ptr<Sprite>& right) {
    SetUp();
    for (const auto& [liner, sprite] : {std::pair{EyeLine_L, left}, std::pair{EyeLine_R, right}}) {
        if (!liner) continue;
        liner->SetSprite(sprite);
        // The eyes are judged separately: with a null left and a loaded right sprite, the left
        // liner stays off and the right one goes on.
        liner->GetObject().SetActive(sprite != nullptr);
    }
    GetObject().SetActive(false);
}

void EyeLineProp::Reflect(TypeBuilder<EyeLineProp>& type) {
    type.Base<PaintTool>().Field("NotTouchTime", &EyeLineProp::NotTouchTime);
}

void Fsm_EyeLine::Reflect(TypeBuilder<Fsm_EyeLine>& type) {
    type.Base<Step>().With(PropItemSprites({ConstantPool::EyeLinePrefix_L, ConstantPool::EyeLinePrefix_R}));
}

void Fsm_EyeLine::OnStepEnter() {
    // Holds the pen until the next frame update, which sets the flag afresh from the drawing.
    IsCanMove = false;
    MoveCamera(Data().InitCameraPos, 1s, [this] {
        // The list stays up: the player may pick another liner at any time.
        ShowItems(std::make_shared<SingleStrategy>(GuestInfo(), PropInfo(),
                                                   Choice([this](int index) { return SelectPropItem(index); })),
                  PropInfo().Random);
    });
}

// The order matters: the old drawing stops before its renderers are emptied, and the new drawing
// starts once the new sprites are on them, because the painters work on those sprites.
Task<> Fsm_EyeLine::SelectPropItem(int index) {
    // The earlier pick's loads, moves and ghost fade have ended with its scope; what it left on screen goes too.
    _drawing.Stop();
    IsCanMove = false;
    Data().Init();
    Prop().Init();
    co_await UpdateSprite(index);
    // Reached once both sprites are in place. A pick that ends while still loading leaves the
    // earlier record as it was.
    Record(index);
    OnLoadPixelsR();
}

Task<> Fsm_EyeLine::UpdateSprite(int index) {
    const int guest = GuestInfo().Id;
    std::shared_ptr<Sprite> left =
        co_await LoadSprite(AssetPath::GetPropItemPath(guest, ID(), ConstantPool::EyeLinePrefix_L, index));
    // The second load starts after the first has finished. Until both are done the results stay in
    // locals, so a pick dropped midway leaves the step's own pair untouched.
    std::shared_ptr<Sprite> right =
        co_await LoadSprite(AssetPath::GetPropItemPath(guest, ID(), ConstantPool::EyeLinePrefix_R, index));
    // The pair changes in one go, once both are in, so that the look and the record never part.
    Unload(std::exchange(_spriteL, std::move(left)));
    Unload(std::exchange(_spriteR, std::move(right)));
    Data().SetSpriteL(_spriteL);
    Data().SetSpriteR(_spriteR);
}

// Sets up both eyes, although the name speaks of R. The order of the sides in the list passed to
// Start is the order of drawing, so swapping them would begin with the left eye.
void Fsm_EyeLine::OnLoadPixelsR() {
    EyeLineData& data = Data();
    EyeLineProp& prop = Prop();
    const TwoSidedDrawing::Side right{.Painter = data.Pixels_R(),
                                      .Ghost = data.SpriteTips_R,
                                      .Tips = data.Tips_R,
                                      .CameraPos = data.CameraPos_R,
                                      .HolderPos = data.HolderPos_R};
    const TwoSidedDrawing::Side left{.Painter = data.Pixels_L(),
                                     .Ghost = data.SpriteTips_L,
                                     .Tips = data.Tips_L,
                                     .CameraPos = data.CameraPos_L,
                                     .HolderPos = data.HolderPos_L};
    // Tied to the scope of the current choice, so that a new pick ends this drawing's pending work
    // along with its own loads.
    _drawing.Start(ChoiceScope(), Camera().GetTransform(), data.InitCameraPos, {right, left},
                   {.Holder = prop.Holder, .Tip = prop.Trigger, .Radius = prop.TriggerSize},
                   {.CompletePercent = data.CompletePercent,
                    .NotTouchTime = prop.NotTouchTime,
                    .WaitForFingerUp = true,
                    .Sound = ClipType::EyeLiner},
                   [this] { AwaitComplete(); });
}

// The flag is refreshed before the pen is moved, and the drawing is updated last, after the pen
// has had its move for this frame.
void Fsm_EyeLine::OnStepUpdate() {
    IsCanMove = _drawing.CanDraw();
    if (Prop().Holder) MoveItem(Prop().Holder->GetTransform());
    _drawing.Update(Sound(), Entry());
}

// The drawing is stopped first, so that it no longer works on the liners while they are completed
// or emptied below.
void Fsm_EyeLine::OnStepExit() {
    _drawing.Stop();
    Prop().GetObject().SetActive(false);
    if (State() == BaseBeautyPropNodeState::Complete) {
        // Both sprites are still null if the step was completed before a pick; both liners then
        // stay off.
        Data().ShowFinished(_spriteL, _spriteR);
    } else {
        // Empties the renderers but keeps the loaded pair in the step, where the next UpdateSprite
        // replaces and unloads it.
        Data().ResetData();
    }
}

// Index 0 is a valid saved pick; a negative value means there is nothing to put back, and the base
// restore is skipped too. Otherwise the base restore waits inside the coroutine until the sprites
// have arrived.
void Fsm_EyeLine::OnStepRestore() {
    const int saved = SavedAloneRecord();
    if (saved < 0) return;
    RestoreScope().Run([this, saved]() -> Task<> {
        co_await UpdateSprite(saved);
        Step::OnStepRestore();
    });
}

}  // namespace Code
