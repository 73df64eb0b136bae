/*
 * Names a node after its dynamic class, so derived nodes need no override.
 */
#include "core/state/BaseStateNode.h"

#include "engine/base/TypeInfo.h"

namespace Core {

std::string BaseStateNode::Describe() const {
    return Engine::ShortTypeName(typeid(*this)) + "状态";
}

}  // namespace Core
