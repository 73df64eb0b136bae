/// Several named sprites cut from one texture, loaded as one asset whose parts they are.
#pragma once

#include <memory>
#include <vector>

#include "engine/graphics/Sprite.h"

namespace Engine {

class SpriteSheet final : public Asset {
public:
    explicit SpriteSheet(std::vector<std::shared_ptr<Sprite>> sprites) : _sprites(std::move(sprites)) {}

    /// Each named by its "name".
    const std::vector<std::shared_ptr<Sprite>>& Sprites() const { return _sprites; }

private:
    std::vector<std::shared_ptr<Sprite>> _sprites;
};

/// Registers ".sheet": the address of a texture and its sprites, each as a ".sprite" gives one, with a name:
///
///     {"texture": "Image_Icons", "sprites": [{"name": "Star", "rect": [0, 0, 32, 32], "pivot": [0.5, 0.5]}, ...]}
void AddSpriteSheetFormat();

}  // namespace Engine
