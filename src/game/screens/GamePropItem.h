/// One cell of the make-over screen's item list: an item's icon on its card, the lock and the watch-an-ad badge of a
/// locked item, and the frame of the chosen one. A tap tells the screen the cell's item index; the cell plays no
/// sound.
///
/// A locked cell takes taps only while a rewarded ad is ready to unlock it, and follows that readiness as long as
/// it stays locked and shown. The parts are found by path under the cell: "Img_Icon", "Img_Onlock", "Img_ViewAD",
/// "Img_Selected"; the card's image and its button are on the cell itself.
#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "game/Code.h"
#include "sdk/reactive/IUnRegister.h"

namespace Code {

class UIGame;

class GamePropItem final : public Component {
public:
    static void Reflect(TypeBuilder<GamePropItem>& type);

    /// Keeps the screen and the item index, unselected. An unlocked cell takes taps; a locked one shows its lock and
    /// badge and takes taps exactly while a rewarded ad is ready.
    void Init(UIGame& game, int index, bool isUnlock);
    /// The owner's selected card, at its own size, and the frame.
    void Select();
    /// The owner's plain card, at its own size, without the frame.
    void NotSelect();
    void SetSprite(std::shared_ptr<Sprite> sprite);

    int Index() const { return _index; }
    bool IsLocked() const;
    const Ref<Button>& ItemButton() const { return _propItem; }

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnClick();
    void OnRewardedAdReady(bool isReady);
    void StopFollowingAds();

    Ref<Engine::Image> _icon;
    Ref<Engine::Image> _bg;
    Ref<Button> _propItem;
    Ref<SceneObject> _lock;
    Ref<SceneObject> _viewAD;
    Ref<Engine::Image> _selected;
    /// The screen that owns the cell's pool, and so outlives the cell.
    UIGame* _owner = nullptr;
    int _index = 0;
    SDK::UnRegisterHandle _adReady;
};

}  // namespace Code
