/*
 * Runs the photo panel that ends a guest's visit. Showing it resets the view, reads the current
 * guest and tries to unlock the next one; the take button then captures the camera, stores the
 * photo in the album and starts one timed sequence that ends by revealing the last buttons. The
 * photo in _texture is what save and share work on, so both fail with a message while it is null.
 * Completing asks the story manager first and changes the scene itself only when no story plays.
 * Failures along the way are logged and do not hold the player on the panel.
 */
#include "game/screens/UIGameComplete.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <exception>
#include <utility>
#include <vector>

#include "core/Message.h"
#include "core/extensions/CameraExtension.h"
#include "core/extensions/ScreenshotHelper.h"
#include "core/extensions/TextTweenExtension.h"
#include "core/panels/UIManager.h"
#include "core/panels/UIPanelAttributes.h"
#include "core/utility/BesselHelper.h"
#include "engine/async/ColorTweens.h"
#include "engine/async/TransformTweens.h"
#include "engine/base/Environment.h"
#include "engine/base/Error.h"
#include "engine/base/Random.h"
#include "engine/base/Service.h"
#include "engine/base/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/services/FileSystem.h"
#include "engine/services/ShareSheet.h"
#include "engine/ui/Canvas.h"
#include "game/config/ClipType.h"
#include "game/config/ConstantPool.h"
#include "game/config/RedDotHint.h"
#include "game/config/UserEventDefine.h"
#include "game/data/GameDataManager.h"
#include "game/managers/GameAudioManager.h"
#include "game/managers/GameSceneController.h"
#include "game/managers/GameStoryManager.h"
#include "game/screens/ButtonSound.h"
#include "game/screens/ChildPart.h"
#include "sdk/SDKManager.h"

namespace Code {

namespace {

// The photo's flight, in seconds from the flash.
constexpr float FlashTime = 0.5f;
// The shrink starts at FlashTime and ends at 0.5 + 1 = 1.5, exactly FlightStart, where a second
// scale tween takes over the same copy. A longer shrink would have both writing its scale at once.
constexpr float ShrinkTime = 1;
constexpr float FlightStart = 1.5f;
constexpr float FlightTime = 1;
// The album fades once the copy has arrived: the flight ends at 1.5 + 1 = 2.5.
constexpr float AlbumFadeStart = 2.5f;
constexpr float AlbumFadeTime = 1;
// Must not come before the album's fade is over, 2.5 + 1 = 3.5, since its callback brings the
// buttons or the offer.
constexpr float FlightEnd = 3.5f;
// Counted from FlashTime, so the words are complete at 0.5 + 3 = 3.5, together with FlightEnd.
constexpr float TypingTime = 3;
/// The copy stays this long after its flight, unseen at scale 0.
constexpr float CopyLinger = 0.5f;
/// The time that the furniture offer takes before the last buttons come.
constexpr float OfferTime = 1;

/// The camera that the visit published, else the main one.
Ref<Camera> GameCamera() {
    const std::any published = GameSceneController::Instance().GetSceneData(ConstantPool::Game_Camera);
    // The pointer form of any_cast gives null instead of throwing when nothing, or another type,
    // was published. An empty reference is passed over too, and the main camera serves in each of
    // these cases.
    if (const auto* camera = std::any_cast<Ref<Camera>>(&published); camera && *camera) return *camera;
    return Camera::Main();
}

}  // namespace

// _photoZoom is registered as a field of the type; Capture reads any value below 1 as 1.
void UIGameComplete::Reflect(TypeBuilder<UIGameComplete>& type) {
    type.Base<BaseUIPanel>()
        .With(UIPanelLayerAttribute(UILayer::Middle))
        .With(UIPanelAnimParamAttribute(UIPanelAnimShowMode::Fade, UIPanelAnimHideMode::Default, 0.2f, 0.2f))
        .Field("_photoZoom", &UIGameComplete::_photoZoom);
}

// Guest 7 gives 7.png in the cache folder. The name depends on the guest alone, so sharing again
// replaces that guest's earlier file.
Path UIGameComplete::ShareFile(int characterID) {
    return Service<Environment>().CacheDir / (std::to_string(characterID) + ".png");
}

// Finds the parts by their paths in the layout; renaming or moving a node there means changing its
// path here. The buttons are connected here and not at each showing, so a panel shown again does
// not gather duplicate handlers.
void UIGameComplete::OnLoad() {
    BaseUIPanel::OnLoad();
    const SceneObject& self = GetObject();
    Img_BG = ChildPart<Image>(self, "Img_BG");
    Img_Flash = ChildPart<Image>(self, "Img_Flash");
    TakeNode = &ChildPart<SceneObject>(self, "TakePicture")->GetTransform();
    Btn_Take = ChildPart<Button>(self, "TakePicture/Btn_Take");
    CompleteNode = &ChildPart<SceneObject>(self, "Complete")->GetTransform();
    CompleteBG = ChildPart<RectTransform>(self, "Complete/BG");
    Raw_Picture = ChildPart<RawImage>(self, "Complete/BG/Raw_Picture");
    Tmp_Name = ChildPart<Label>(self, "Complete/Tmp_Name");
    Tmp_Words = ChildPart<Label>(self, "Complete/Words/Tmp_Words");
    CG_Album = ChildPart<CanvasGroup>(self, "Complete/LR/Img_Album");
    Btn_Share = ChildPart<Button>(self, "Complete/LR/Btn_Share");
    Btn_Save = ChildPart<Button>(self, "Complete/LR/Btn_Save");
    Btn_Complete = ChildPart<Button>(self, "Complete/Btn_Complete");
    Btn_Take->OnClick.Connect(*this, {this, &UIGameComplete::OnClickBtn_Take});
    Btn_Save->OnClick.Connect(*this, {this, &UIGameComplete::OnClickBtn_Save});
    Btn_Share->OnClick.Connect(*this, {this, &UIGameComplete::OnClickBtn_Share});
    Btn_Complete->OnClick.Connect(*this, {this, &UIGameComplete::OnClickBtn_Complete});
    SetAdaptationScreen(Img_BG->Rect());
    SetAdaptationScreen(Img_Flash->Rect());
}

// Puts back everything that the photo sequence and the buttons changed, because the same panel can
// be shown more than once. It also sets the guest and the camera that the later steps rely on.
void UIGameComplete::OnShowAnimStart() {
    BaseUIPanel::OnShowAnimStart();
    // What an earlier showing left: its flight, its flying copy, its photo.
    _sequence.Kill();
    // Must follow the kill above: the sequence's tweens write to this copy through plain
    // references and a plain pointer.
    if (_flying) _flying->Destroy();
    _texture = nullptr;
    _albumFailed = false;
    _isCompleting = false;

    const GameDataManager& hub = GameDataManager::Instance();
    _curSelectCharacterID = hub.GlobalData().GetData<int>(ConstantPool::CurGuestId, 0);
    _camera = GameCamera();
    const GuestInfoPtr guest = hub.CharacterConfig().Find(_curSelectCharacterID);
    // An unknown guest is only logged; the panel goes on with an empty name.
    if (!guest) MESSAGE_WARNING(fmt::format("The photo's guest {} is not in play", _curSelectCharacterID));
    Tmp_Name->SetText(guest ? guest->Name : "");
    Tmp_Words->SetText("");

    TakeNode->GetObject().SetActive(true);
    Btn_Take->GetObject().SetActive(true);
    Img_BG->GetObject().SetActive(false);
    Img_Flash->GetObject().SetActive(false);
    CompleteNode->GetObject().SetActive(false);
    Btn_Save->GetObject().SetActive(false);
    Btn_Complete->GetObject().SetActive(false);
    Btn_Complete->SetInteractable(true);
    // The last sequence left the album faded to 0.
    CG_Album->SetAlpha(1);
}

// Needs the guest id that OnShowAnimStart stored. The unlock happens before any button is used, so
// that Complete, which asks for the highest unlocked guest, already sees its result. A failure is
// logged and the photo can still be taken.
void UIGameComplete::OnShow() {
    BaseUIPanel::OnShow();
    TakeNode->GetObject().SetActive(true);
    try {
        GameDataManager::Instance().GameData().TryUnlockNextGuest(_curSelectCharacterID);
    } catch (const std::exception& failure) {
        MESSAGE_ERROR(fmt::format("The visit of guest {} unlocks no guest: {}", _curSelectCharacterID, failure.what()));
    }
}

void UIGameComplete::OnHide() {
    BaseUIPanel::OnHide();
    const GameDataManager& hub = GameDataManager::Instance();
    // Asked afresh on hiding, not taken from _roomsUpgrade, which is set only when a photo is
    // taken.
    if (hub.RoomsUpgrade()) hub.GameSystemData().RecordRedDot(RedDotHint::Home2Rooms);
}

// Captures and stores the photo before the animation starts, since the card must carry the texture
// when PlayPhotoAnimation clones it. Without a texture, or when storing fails, the animation still
// plays and the player is told at its end.
void UIGameComplete::OnClickBtn_Take() {
    GameAudioManager::Instance().PlaySound(ClipType::TakePicture);
    Btn_Take->GetObject().SetActive(false);
    SDK::SDKManager::NewDesignEvent("Button:Func:Photo");
    Tmp_Words->SetText("");

    const int likes = Random::Range(MinLikes, MaxLikes + 1);
    GameDataManager& hub = GameDataManager::Instance();
    _texture = Capture();
    bool kept = false;
    try {
        // A null texture skips the album call and leaves kept false, the same result as a failed
        // save.
        kept = _texture && hub.GalleryData().SaveTexture(_curSelectCharacterID, likes, _texture);
    } catch (const std::exception& failure) {
        MESSAGE_ERROR(
            fmt::format("The photo of guest {} is not in the album: {}", _curSelectCharacterID, failure.what()));
    }
    _albumFailed = !kept;
    if (kept) hub.GameSystemData().RecordRedDot(RedDotHint::Picture2Album);
    Raw_Picture->SetTexture(_texture);
    Raw_Picture->SetColor(Color::White());
    // Kept from this moment for the sequence's end, where it decides between the furniture offer
    // and the last buttons.
    _roomsUpgrade = hub.RoomsUpgrade();
    PlayPhotoAnimation();
}

// Renders the view larger than the picture by _photoZoom and cuts out the middle, which brings the
// subject closer without scaling pixels. With a picture of 400 x 600 and a zoom of 1.5 the shot is
// 600 x 900 and the corner (100, 150), so columns 100 to 499 and rows 150 to 749 are kept. Returns
// null without a camera.
std::shared_ptr<PixelTexture> UIGameComplete::Capture() const {
    if (!_camera) {
        MESSAGE_ERROR("There is no camera to take the photo with");
        return nullptr;
    }
    // The picture's rectangle in screen pixels, so that the photo is as sharp as the screen shows it.
    const float scale = GetCanvas() ? GetCanvas()->ScaleFactor() : 1;
    const Vec2 rect = Raw_Picture->Rect().Size() * scale;
    // Rounded up so that a fractional size never loses its last pixel: 300.4 becomes 301.
    const Vec2i size(static_cast<int>(std::ceil(rect.x)), static_cast<int>(std::ceil(rect.y)));
    const float zoom = std::max(_photoZoom, 1.0f);
    const Vec2i shot(static_cast<int>(std::ceil(static_cast<float>(size.x) * zoom)),
                     static_cast<int>(std::ceil(static_cast<float>(size.y) * zoom)));
    std::shared_ptr<PixelTexture> whole = CameraExtension::CaptureCamera(*_camera, shot.x, shot.y, true);
    if (shot == size) return whole;
    const Vec2i corner((shot.x - size.x) / 2, (shot.y - size.y) / 2);
    // A view into the shot's own pixels, so whole has to live until the copying is done.
    const std::span<const Color32> source = whole->GetPixels();
    std::vector<Color32> framed;
    framed.reserve(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y));
    for (int y = 0; y < size.y; ++y) {
        // Skips corner.y + y full rows of the shot, then corner.x pixels. The stride is the shot's
        // width, not the picture's. The cast widens the product before it is computed.
        const auto row = source.begin() + static_cast<std::ptrdiff_t>(corner.y + y) * shot.x + corner.x;
        framed.insert(framed.end(), row, row + size.x);
    }
    return std::make_shared<PixelTexture>(size, std::move(framed));
}

// Builds the whole timeline on a clone of the card: flash, shrink, flight into the album, album
// fade, buttons. Killing the old sequence first keeps two of them from driving the same objects.
void UIGameComplete::PlayPhotoAnimation() {
    // The copy of the card flies; the card stays.
    SceneObject& copy = CompleteBG->GetObject().Clone(&CompleteNode->GetObject());
    copy.SetName("Picture");
    copy.SetSiblingIndex(CompleteBG->GetObject().SiblingIndex() + 1);
    _flying = &copy;
    auto& copyRect = dynamic_cast<RectTransform&>(copy.GetTransform());
    const auto& album = dynamic_cast<RectTransform&>(CG_Album->GetTransform());
    const Vec2 copySize = copyRect.Size();
    const Vec2 albumSize = album.Size();
    // The smaller ratio makes the whole card fit the album. A card of 600 x 800 and an album of
    // 150 x 160 give 0.25 and 0.2, so k is 0.2.
    const float k = std::min(albumSize.x / copySize.x, albumSize.y / copySize.y);
    // Both ends are brought into the space of CompleteNode, the clone's parent, because the path
    // tween below moves the local position.
    const Vec3 p = CompleteNode->InverseTransformPoint(copyRect.Position());
    const Vec3 a = CompleteNode->InverseTransformPoint(album.Position());
    // The middle point has the album's x and the card's y, the corner between the two ends, so the
    // flight is not a straight line.
    std::vector<Vec3> path = BesselHelper::Bessel2Path(p, Vec3(a.x, p.y, 0), a, 4);

    _sequence.Kill();
    Scope& showing = WhileEnabled();
    Img_Flash->GetObject().SetActive(true);
    Img_Flash->SetColor(Img_Flash->GetColor().WithAlpha(1));
    Transform& flying = copyRect;
    const float startAngle = flying.LocalEulerAngles().z;
    Transform* spun = &flying;
    _sequence =
        Sequence(showing)
            .Insert(0, Tweens::Fade(showing, *Img_Flash, 0, FlashTime))
            .InsertCallback(FlashTime,
                            [this] {
                                // The views change once the flash has faded out. The clone is a
                                // child of CompleteNode, so it becomes visible here as well, over
                                // the card it was made from.
                                Img_BG->GetObject().SetActive(true);
                                TakeNode->GetObject().SetActive(false);
                                Img_Flash->GetObject().SetActive(false);
                                CompleteNode->GetObject().SetActive(true);
                            })
            .Insert(FlashTime, TextTweenExtension::TweenText(*Tmp_Words, Words, TypingTime, true, ScrambleMode::None)
                                   .SetEase(Ease::Linear))
            .Insert(FlashTime, Tweens::Scale(showing, flying, Vec3(k), ShrinkTime))
            .InsertCallback(FlightStart,
                            [this] {
                                // Last among its siblings, the copy is drawn over the other parts
                                // of CompleteNode while it crosses them.
                                if (_flying) _flying->SetAsLastSibling();
                            })
            .Insert(FlightStart, Tweens::Path(showing, flying, std::move(path), FlightTime,
                                              {.Shape = PathShape::CatmullRom, .IsLocal = true}))
            .Insert(FlightStart, Tweens::To(
                                     showing, [] { return 0.0f; },
                                     [spun, startAngle](float turned) {
                                         // Adds the turned amount to the starting angle rather
                                         // than tweening to a target angle, as 0 and -360 are the
                                         // same rotation and would give no spin. The copy ends the
                                         // full turn at the angle it began with.
                                         Vec3 angles = spun->LocalEulerAngles();
                                         angles.z = startAngle + turned;
                                         spun->SetLocalEulerAngles(angles);
                                     },
                                     -360.0f, FlightTime)
                                     .SetTarget(flying))
            .Insert(FlightStart, Tweens::Scale(showing, flying, Vec3(0), FlightTime))
            .Insert(AlbumFadeStart, Tweens::Fade(showing, *CG_Album, 0, AlbumFadeTime))
            .InsertCallback(FlightEnd, [this] {
                if (_flying) _flying->Destroy(CopyLinger);
                if (_roomsUpgrade) {
                    OfferFurniture();
                } else {
                    ShowLastButtons();
                }
            });
}

// Only delays the last buttons: they come at 3.5 + 1 = 4.5 seconds from the flash instead of 3.5.
void UIGameComplete::OfferFurniture() {
    WhileEnabled().After(OfferTime, [this] { ShowLastButtons(); });
}

void UIGameComplete::ShowLastButtons() {
    Btn_Save->GetObject().SetActive(true);
    Btn_Complete->GetObject().SetActive(true);
    // A failure to store the photo is reported here and not at the tap, so that the message does
    // not cover the animation.
    if (_albumFailed) Run(UIManager::Instance().ShowMsg(AlbumFailedText, MessageTitle));
}

void UIGameComplete::OnClickBtn_Save() {
    Run(Save());
}

// The result is carried out of the try block in a flag because C++ does not allow co_await inside
// a catch handler. One message then serves both outcomes.
Task<> UIGameComplete::Save() {
    PlayButtonSound();
    bool saved = false;
    try {
        if (!_texture) throw Error("there is no photo");
        ScreenshotHelper::SaveImageToGallery(*_texture);
        saved = true;
    } catch (const std::exception& failure) {
        MESSAGE_ERROR(fmt::format("The photo did not reach the gallery: {}", failure.what()));
    }
    co_await UIManager::Instance().ShowMsg(saved ? SavedText : SaveFailedText, MessageTitle);
}

void UIGameComplete::OnClickBtn_Share() {
    Run(Share());
}

// Writes the photo as a PNG first, since the share sheet takes a file. A missing photo, a failed
// write, a missing sheet and a refused share all leave shared false and end in the same message; a
// success shows none.
Task<> UIGameComplete::Share() {
    PlayButtonSound();
    const Path file = ShareFile(_curSelectCharacterID);
    bool shared = false;
    try {
        if (!_texture) throw Error("there is no photo");
        FileSystem& disk = *FileSystem::Disk();
        disk.CreateFolders(file.parent_path());
        disk.Replace(file, _texture->EncodePng());
        ShareSheet* sheet = FindService<ShareSheet>();
        if (!sheet) MESSAGE_ERROR("This device has no share sheet");
        shared = sheet && sheet->Share(file, "image/png");
    } catch (const std::exception& failure) {
        MESSAGE_ERROR(fmt::format("The photo to share could not be written: {}", failure.what()));
    }
    if (!shared) co_await UIManager::Instance().ShowMsg(ShareFailedText, MessageTitle);
}

void UIGameComplete::OnClickBtn_Complete() {
    // Stays set until the panel is next shown, so a second tap cannot start another story or send
    // a second scene change.
    if (_isCompleting) return;
    _isCompleting = true;
    Btn_Complete->SetInteractable(false);
    Run(Complete());
}

// Leaves by one of two ways. If a story plays, its callback changes the scene and this method
// stops; if none plays, or starting it throws, the scene change is sent from here with the highest
// unlocked guest.
Task<> UIGameComplete::Complete() {
    PlayButtonSound();
    const GameData& data = GameDataManager::Instance().GameData();
    const int next = data.MaxUnlockedGuestId();
    const int level = data.GetGuestLevel(next);
    if (level == FirstStoryLevel || level == SecondStoryLevel) {
        bool playing = false;
        try {
            // The story may end after the panel is gone, so the callback holds a Ref that it
            // tests, and its own copy of the guest id for the event it then sends itself.
            playing = co_await GameStoryManager::Instance().StoryAble(
                level, [panel = Ref<UIGameComplete>(this), guest = _curSelectCharacterID] {
                    if (panel) {
                        panel->Return2Home();
                    } else {
                        UserEventDefine::ChangeScene::SendEventMessage(ConstantPool::HomeScene, guest);
                    }
                });
        } catch (const std::exception& failure) {
            MESSAGE_ERROR(fmt::format("The story of level {} did not play: {}", level, failure.what()));
        }
        if (playing) co_return;
    }
    UserEventDefine::ChangeScene::SendEventMessage(ConstantPool::Home2MainScene, next);
    Btn_Complete->GetObject().SetActive(false);
}

void UIGameComplete::Return2Home() {
    UserEventDefine::ChangeScene::SendEventMessage(ConstantPool::HomeScene, _curSelectCharacterID);
    UIManager::Instance().Pop(*this);
}

}  // namespace Code
