/*
 * Loads the list's icons in item order and unloads them on Release.
 */
#include "game/visit/BasePropShowStrategy.h"

#include "core/resources/ResManager.h"

namespace Code {

Task<> BasePropShowStrategy::LoadIcon() {
    _iconList.clear();
    for (int i = 0; i < ItemCount(); ++i) {
        // Awaited one at a time, so that position matches item number: a count of 3 gives suffixes
        // 0, 1 and 2.
        _iconList.push_back(co_await ResManager::Instance().AsyncLoadSprite(IconPrefix() + std::to_string(i)));
    }
}

void BasePropShowStrategy::Release() {
    for (const std::shared_ptr<Sprite>& icon : _iconList) ResManager::Instance().UnloadAsset(icon);
    _iconList.clear();
}

bool BasePropShowStrategy::Multiple_CheckPropEnumIsSelect(int /*index*/, int& group) const {
    group = 0;
    return true;
}

}  // namespace Code
