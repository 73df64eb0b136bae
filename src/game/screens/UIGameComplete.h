/// The completion photo, which ends a guest's visit. When it has appeared it unlocks the next guest; the player
/// takes the photo, which goes into the album with a random number of likes and flies, shrinking and spinning, into
/// the album's icon while the guest says her line; save and share hand the photo to the device, and the complete
/// button plays a story and returns home, or goes straight on to the next guest's visit.
///
/// Saving and sharing tell the player what happened: "saved" only after the gallery has the file, a shared file
/// only once it is written whole, and a failure in words. The complete button acts once a showing.
///
/// Template parts by child path: "Img_BG" (the full-screen background of the finished photo), "Img_Flash" (the
/// white flash), "TakePicture" with "TakePicture/Btn_Take", "Complete" with "Complete/BG" (the photo card, which
/// holds "Complete/BG/Raw_Picture"), "Complete/Tmp_Name", "Complete/Words/Tmp_Words", and "Complete/LR" with the
/// album's icon "Img_Album" (a canvas group) and the buttons "Btn_Share" and "Btn_Save"; "Complete/Btn_Complete".
#pragma once

#include <memory>
#include <string>

#include "core/panels/BaseUIPanel.h"
#include "engine/async/Sequence.h"
#include "engine/base/Reflect.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/PixelTexture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Label.h"
#include "game/Code.h"

namespace Code {

class UIGameComplete final : public BaseUIPanel {
public:
    static constexpr const char* Words = "I am very satisfied this time";
    static constexpr const char* SavedText = "The picture has been saved to the album!";
    static constexpr const char* SaveFailedText = "The picture could not be saved. Please try again.";
    static constexpr const char* ShareFailedText = "The picture could not be shared.";
    static constexpr const char* AlbumFailedText = "This photo could not be kept in the album.";
    static constexpr const char* MessageTitle = "Title";
    /// Likes drawn for a photo, both ends included.
    static constexpr int MinLikes = 100;
    static constexpr int MaxLikes = 999;
    /// Stories played by the level of the guest unlocked last.
    static constexpr int FirstStoryLevel = 2;
    static constexpr int SecondStoryLevel = 4;

    static void Reflect(TypeBuilder<UIGameComplete>& type);

    void OnLoad() override;
    void OnShow() override;
    void OnHide() override;

    /// The end of the story: back to the home scene with the visit's guest; this panel goes.
    void Return2Home();

    void OnClickBtn_Take();
    void OnClickBtn_Save();
    void OnClickBtn_Share();
    void OnClickBtn_Complete();

    /// The photo of this showing; null before it is taken.
    const std::shared_ptr<PixelTexture>& Picture() const { return _texture; }
    int CharacterID() const { return _curSelectCharacterID; }
    /// Where sharing writes the photo of a guest: a file named after the guest in the cache folder.
    static Path ShareFile(int characterID);

protected:
    void OnShowAnimStart() override;

private:
    Task<> Save();
    Task<> Share();
    Task<> Complete();
    /// Draws the camera into the picture's rectangle, `_photoZoom` times closer than the camera's own view.
    std::shared_ptr<PixelTexture> Capture() const;
    /// Plays the photo's flight into the album; then the last buttons come.
    void PlayPhotoAnimation();
    /// The post-game furniture offer, made when the player can now afford furniture. The offer's panel is not part
    /// of the game yet, so nothing opens; the buttons still come a second later, as they would after it.
    void OfferFurniture();
    void ShowLastButtons();

    Ref<Image> Img_BG;
    Ref<Image> Img_Flash;
    Ref<Transform> TakeNode;
    Ref<Button> Btn_Take;
    Ref<Transform> CompleteNode;
    Ref<RectTransform> CompleteBG;
    Ref<RawImage> Raw_Picture;
    Ref<Label> Tmp_Name;
    Ref<Label> Tmp_Words;
    Ref<CanvasGroup> CG_Album;
    Ref<Button> Btn_Share;
    Ref<Button> Btn_Save;
    Ref<Button> Btn_Complete;

    /// How much closer than the camera's view the photo is framed: its centre, enlarged. Set in the layout.
    float _photoZoom = 1;

    int _curSelectCharacterID = 0;
    Ref<Camera> _camera;
    std::shared_ptr<PixelTexture> _texture;
    Sequence _sequence;
    /// The copy of the photo card that flies into the album.
    Ref<SceneObject> _flying;
    /// Decided when the photo is taken.
    bool _roomsUpgrade = false;
    bool _albumFailed = false;
    bool _isCompleting = false;
};

}  // namespace Code
