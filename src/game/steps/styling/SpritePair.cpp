/*
 * Loads, shows and gives back sprites two at a time, with `_held` as the ledger of loads. Load
 * enters each sprite there and hands the pair out in a move-only Item, and PutOn moves it into
 * `_on`. Item's destructor, PutOn and Release return sprites through the private GiveBack. An Item
 * keeps a bare pointer to its SpritePair, so it must not outlive it. OwnPair stands apart: it
 * remembers what two renderers showed and unloads nothing.
 */
#include "game/steps/styling/SpritePair.h"

#include <algorithm>
#include <utility>

#include "core/resources/ResManager.h"
#include "game/config/AssetPath.h"

namespace Code {

SpritePair::Item::Item(SpritePair& owner, std::array<std::shared_ptr<Sprite>, 2> sprites)
    : _owner(&owner), _sprites(std::move(sprites)) {}

// Empties the source, so that one load is not given back by two items.
SpritePair::Item::Item(Item&& other) noexcept
    : _owner(std::exchange(other._owner, nullptr)), _sprites(std::exchange(other._sprites, {})) {}

SpritePair::Item& SpritePair::Item::operator=(Item&& other) noexcept {
    if (this != &other) {
        GiveBack();
        _owner = std::exchange(other._owner, nullptr);
        _sprites = std::exchange(other._sprites, {});
    }
    return *this;
}

SpritePair::Item::~Item() {
    GiveBack();
}

void SpritePair::Item::GiveBack() {
    if (!_owner) return;
    for (std::shared_ptr<Sprite>& sprite : _sprites) _owner->GiveBack(std::exchange(sprite, nullptr));
    _owner = nullptr;
}

SpritePair::SpritePair(std::string firstPrefix, std::string secondPrefix)
    : _prefixes{std::move(firstPrefix), std::move(secondPrefix)} {}

SpritePair::~SpritePair() {
    std::vector<std::shared_ptr<Sprite>> held = std::exchange(_held, {});
    // The ledger may list a sprite several times, but it is unloaded once here: {A, B, A} sorts to
    // {A, A, B} and shrinks to {A, B}.
    std::ranges::sort(held);
    held.erase(std::unique(held.begin(), held.end()), held.end());
    if (ResManager* resources = ResManager::Find()) {
        for (const std::shared_ptr<Sprite>& sprite : held) resources->UnloadAsset(sprite);
    }
}

Task<SpritePair::Item> SpritePair::Load(int guestId, int propId, int item) {
    ResManager& resources = ResManager::Instance();
    // Each sprite is held as soon as it is in, so that a pick ended during the second load gives the first back.
    Item loaded(*this, {});
    for (int i = 0; i < 2; ++i) {
        std::shared_ptr<Sprite> sprite =
            co_await resources.AsyncLoadSprite(AssetPath::GetPropItemPath(guestId, propId, _prefixes[i], item));
        if (sprite) _held.push_back(sprite);
        loaded._sprites[i] = std::move(sprite);
    }
    co_return loaded;
}

void SpritePair::PutOn(Item item, SpriteRenderer* first, SpriteRenderer* second) {
    // Turns away an empty or moved-from item and one loaded by another SpritePair; the item's
    // destructor then settles it with its own owner, if it has one.
    if (item._owner != this) return;
    // The new pair is taken before the old one is given back: a pick of the item that is on keeps it loaded.
    const std::array<std::shared_ptr<Sprite>, 2> replaced = std::exchange(_on, std::exchange(item._sprites, {}));
    item._owner = nullptr;
    if (first) first->SetSprite(_on[0]);
    if (second) second->SetSprite(_on[1]);
    for (const std::shared_ptr<Sprite>& sprite : replaced) GiveBack(sprite);
}

void SpritePair::Release() {
    for (std::shared_ptr<Sprite>& sprite : _on) GiveBack(std::exchange(sprite, nullptr));
}

void SpritePair::GiveBack(const std::shared_ptr<Sprite>& sprite) {
    if (!sprite) return;
    const auto found = std::ranges::find(_held, sprite);
    if (found == _held.end()) return;
    _held.erase(found);
    // With a sprite held twice, the first give-back leaves one entry and stops here; the second
    // leaves none and goes on to unload it.
    if (std::ranges::find(_held, sprite) != _held.end()) return;
    // At the engine's end the loads have gone with the resource manager.
    if (ResManager* resources = ResManager::Find()) resources->UnloadAsset(sprite);
}

void OwnPair::TakeOrPutBack(SpriteRenderer* first, SpriteRenderer* second) {
    SpriteRenderer* const renderers[2] = {first, second};
    for (std::size_t i = 0; i < 2; ++i) {
        // A missing renderer is skipped, and the other one is still taken or put back.
        if (!renderers[i]) continue;
        if (_taken) {
            renderers[i]->SetSprite(_sprites[i]);
        } else {
            _sprites[i] = renderers[i]->GetSprite();
        }
    }
    _taken = true;
}

}  // namespace Code
