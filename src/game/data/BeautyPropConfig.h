/// The treatment steps by id: the prop table's own map, shared, not copied.
#pragma once

#include <map>

#include "game/Code.h"
#include "game/config/tables/Tables.h"

namespace Code {

class BeautyPropConfig {
public:
    /// `tables` must outlive the view.
    explicit BeautyPropConfig(const Tables& tables) : _props(&tables.TbPropInfo()) {}

    const std::map<int, PropInfoPtr>& PropInfoMap() const { return _props->DataMap(); }
    /// Null for an unknown step.
    PropInfoPtr Find(int propId) const { return _props->GetOrDefault(propId); }
    /// Throws a `KeyNotFoundException` for an unknown step.
    const PropInfoPtr& Get(int propId) const { return _props->Get(propId); }

private:
    const TbPropInfo* _props;
};

}  // namespace Code
