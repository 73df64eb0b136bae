/// What the hairstyle and clothing steps share: an item is a pair of sprites on two renderers of the guest (front
/// and back hair; a garment and what lies over it).
///
///     SpritePair::Item item = co_await _pair.Load(GuestInfo().Id, ID(), index);  // in the pick's scope
///     _pair.PutOn(std::move(item), Data().Hair_F.Get(), Data().Hair_B.Get());
///
/// An item's pair is put on in one go once both are in, and the pair that it replaces is given back. A pick that
/// gives way before its pair is on (its scope ends) gives back what it had loaded, so the pair on the guest is the
/// last one picked and no superseded sprite stays loaded. `OwnPair` keeps the guest's untreated pair to put back.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteRenderer.h"
#include "game/Code.h"

namespace Code {

class SpritePair {
public:
    /// An item's pair, loaded and held for a pick; given back if it goes before it is put on.
    class Item {
    public:
        Item() = default;
        Item(Item&& other) noexcept;
        Item& operator=(Item&& other) noexcept;
        ~Item();

    private:
        friend class SpritePair;
        Item(SpritePair& owner, std::array<std::shared_ptr<Sprite>, 2> sprites);
        void GiveBack();

        SpritePair* _owner = nullptr;
        std::array<std::shared_ptr<Sprite>, 2> _sprites;
    };

    /// The sprite prefixes of the two renderers' items ("HairItemF_", "HairItemB_").
    SpritePair(std::string firstPrefix, std::string secondPrefix);
    /// Gives back whatever it still holds.
    ~SpritePair();
    SpritePair(const SpritePair&) = delete;
    SpritePair& operator=(const SpritePair&) = delete;

    /// Loads item `item` of the step `propId` for the guest (`AssetPath::GetPropItemPath`).
    Task<Item> Load(int guestId, int propId, int item);
    /// Puts the item's pair on the renderers and gives back the pair that was on.
    void PutOn(Item item, SpriteRenderer* first, SpriteRenderer* second);
    /// Gives back the pair that is on; the renderers keep whatever they show. For a pair that was taken off, and the
    /// visit's end.
    void Release();

    /// The pair that this part put on, while it is on.
    const std::shared_ptr<Sprite>& First() const { return _on[0]; }
    const std::shared_ptr<Sprite>& Second() const { return _on[1]; }

private:
    /// One load of the sprite given back; the last one unloads it.
    void GiveBack(const std::shared_ptr<Sprite>& sprite);

    std::array<std::string, 2> _prefixes;
    std::array<std::shared_ptr<Sprite>, 2> _on;
    /// Every load held, once per load: two picks of one item load its sprites twice, and the package keeps one
    /// handle of them.
    std::vector<std::shared_ptr<Sprite>> _held;
};

/// The guest's own pair on two renderers: taken the first time, put back every later time.
class OwnPair {
public:
    void TakeOrPutBack(SpriteRenderer* first, SpriteRenderer* second);

private:
    bool _taken = false;
    std::array<std::shared_ptr<Sprite>, 2> _sprites;
};

}  // namespace Code
