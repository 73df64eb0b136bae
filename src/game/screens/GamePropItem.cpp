/*
 * Shows one pooled item cell and passes its taps to the owning screen by index. `Awake` binds the
 * parts once, and `Init` must follow on each use, since it sets the owner, the index and the lock
 * state. The ad subscription in `_adReady` belongs to a single use: it is dropped on a new `Init`,
 * on disabling and on destruction.
 */
#include "game/screens/GamePropItem.h"

#include "engine/base/Error.h"
#include "engine/base/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "game/screens/UIGame.h"
#include "sdk/SDKManager.h"

namespace Code {

namespace {

// Finds a required part by path, either the object itself or a component on it. A template that
// lacks it fails at `Awake` with the path named, not later on a null reference.
template <class T>
Ref<T> Part(const SceneObject& cell, std::string_view path) {
    const Ref<SceneObject> object = cell.Find(path);
    if (!object) throw Error("the item cell {} has no {}", cell.Name(), path);
    if constexpr (std::same_as<T, SceneObject>) {
        return object;
    } else {
        const Ref<T> part = object->GetComponent<T>();
        if (!part) throw Error("the item cell's {} has no {}", path, ShortTypeName(typeid(T)));
        return part;
    }
}

}  // namespace

void GamePropItem::Reflect(TypeBuilder<GamePropItem>& type) {
    type.Base<Component>();
}

void GamePropItem::Awake() {
    const SceneObject& cell = GetObject();
    _bg = GetComponent<Engine::Image>();
    _propItem = GetComponent<Button>();
    if (!_bg || !_propItem) throw Error("the item cell {} needs an image and a button", cell.Name());
    _icon = Part<Engine::Image>(cell, "Img_Icon");
    _lock = Part<SceneObject>(cell, "Img_Onlock");
    _viewAD = Part<SceneObject>(cell, "Img_ViewAD");
    _selected = Part<Engine::Image>(cell, "Img_Selected");
    _propItem->OnClick.Connect(*this, {this, &GamePropItem::OnClick});
}

void GamePropItem::OnDisable() {
    // Back in the pool: it follows the ads no more.
    StopFollowingAds();
}

void GamePropItem::OnDestroy() {
    StopFollowingAds();
}

// The old subscription goes first, because a cell set up again as unlocked could otherwise have
// its button switched off by a later ad report. For a locked cell the button's state is left to
// `OnRewardedAdReady`.
void GamePropItem::Init(UIGame& game, int index, bool isUnlock) {
    _owner = &game;
    _index = index;
    StopFollowingAds();
    _lock->SetActive(!isUnlock);
    _viewAD->SetActive(!isUnlock);
    if (isUnlock) {
        _propItem->SetInteractable(true);
    } else {
        _adReady = SDK::SDKManager::OnLoadRewardedAd().RegisterWithInitValue({this, &GamePropItem::OnRewardedAdReady});
    }
    _selected->GetObject().SetActive(false);
}

bool GamePropItem::IsLocked() const {
    // The lock picture is itself the record of the state, so hiding it by other means would make
    // the cell count as unlocked. Before `Awake` the answer is false.
    return _lock && _lock->IsActiveSelf();
}

void GamePropItem::Select() {
    if (_owner) _bg->SetSprite(_owner->SelectBg());
    // The native size comes from the sprite, so the sprite is set first, and a card without one
    // keeps its size.
    if (_bg->GetSprite()) _bg->SetNativeSize();
    _selected->GetObject().SetActive(true);
}

void GamePropItem::NotSelect() {
    _selected->GetObject().SetActive(false);
    if (_owner) _bg->SetSprite(_owner->NotSelectBg());
    if (_bg->GetSprite()) _bg->SetNativeSize();
}

void GamePropItem::SetSprite(std::shared_ptr<Sprite> sprite) {
    _icon->SetSprite(std::move(sprite));
}

void GamePropItem::OnClick() {
    if (_owner) _owner->OnClickItem(_index);
}

void GamePropItem::OnRewardedAdReady(bool isReady) {
    _propItem->SetInteractable(isReady);
}

void GamePropItem::StopFollowingAds() {
    // The handle is emptied before it is unregistered, so being disabled and then destroyed
    // unregisters once.
    if (_adReady) std::exchange(_adReady, nullptr)->UnRegister();
}

}  // namespace Code
