/// The common part of the item-list strategies: the icons loaded one after another from a prefix and an item number,
/// the step's callback, and the selection that the make-over screen keeps in the strategy.
#pragma once

#include <climits>
#include <map>
#include <string>

#include "game/Code.h"
#include "game/visit/IItemShowStrategy.h"

namespace Code {

class BasePropShowStrategy : public IItemShowStrategy {
public:
    Code::SelectMode SelectMode() const override { return Code::SelectMode::Single; }
    const Icons& IconList() const override { return _iconList; }
    const Callback& SelectedBack() const override { return _selectedBack; }
    /// The icons at `IconPrefix` + 0 to `ItemCount` - 1; an address without a sprite gives an empty icon.
    Task<> LoadIcon() override;
    void Release() override;

    int Single_Index() const override { return _singleIndex; }
    void SetSingle_Index(int index) override { _singleIndex = index; }
    const std::map<int, int>& Multiple_Index() const override { return _multipleIndex; }
    /// Single choice: every item is of group 0, which counts as chosen.
    bool Multiple_CheckPropEnumIsSelect(int index, int& group) const override;
    void Multiple_SelectPropEnum(int group, int selectIndex) override { _multipleIndex[group] = selectIndex; }
    void Multiple_RemoveSelectPropEnum(int group) override { _multipleIndex.erase(group); }

protected:
    explicit BasePropShowStrategy(Callback sendEvent) : _selectedBack(std::move(sendEvent)) {}

    virtual int ItemCount() const = 0;
    /// The icon address of item i is this followed by i in decimal, under "Image_".
    virtual std::string IconPrefix() const = 0;

    Icons _iconList;

private:
    Callback _selectedBack;
    int _singleIndex = 0;
    std::map<int, int> _multipleIndex;
};

}  // namespace Code
