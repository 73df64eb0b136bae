/// What the make-over screen asks of a step's item list: how taps select, the icons of the items, and where a chosen
/// item goes. A step hands one to the screen with `UIEventDefine::ShowItemList`; the screen keeps the selection in it.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "engine/graphics/Sprite.h"
#include "game/Code.h"

namespace Code {

/// One item of the whole list is chosen, or one item per group (or none of a group).
enum class SelectMode { Single = 0, Multiple = 1 };

class IItemShowStrategy {
public:
    /// Takes the chosen item's index.
    using Callback = std::function<void(int)>;
    using Icons = std::vector<std::shared_ptr<Sprite>>;

    virtual ~IItemShowStrategy() = default;

    virtual Code::SelectMode SelectMode() const = 0;
    /// One icon per item, in item order, once `LoadIcon` has completed.
    virtual const Icons& IconList() const = 0;
    /// The step's callback for a chosen item; may be empty.
    virtual const Callback& SelectedBack() const = 0;
    /// Loads the icons into `IconList`, one after another, dropping (not unloading) any loaded before.
    virtual Task<> LoadIcon() = 0;
    /// Unloads every icon of `IconList` and empties it.
    virtual void Release() = 0;

    /// The chosen item of a single-choice list; the screen writes the smallest int for none.
    virtual int Single_Index() const = 0;
    virtual void SetSingle_Index(int index) = 0;
    /// Group → chosen item of a multiple-choice list.
    virtual const std::map<int, int>& Multiple_Index() const = 0;
    /// Gives the item's group, and whether that group has a choice already.
    virtual bool Multiple_CheckPropEnumIsSelect(int index, int& group) const = 0;
    virtual void Multiple_SelectPropEnum(int group, int selectIndex) = 0;
    virtual void Multiple_RemoveSelectPropEnum(int group) = 0;
};

}  // namespace Code
