#include "engine/base/Object.h"

#include <atomic>
#include <string>

#include "engine/base/Error.h"
#include "engine/base/TypeInfo.h"

namespace Engine {

namespace {
// Objects may be made on a loading thread, so ids are taken atomically.
std::atomic<int> lastInstanceId{0};
}  // namespace

Object::Object() : _alive(std::make_shared<bool>(true)), _instanceId(++lastInstanceId) {}

Object::~Object() {
    *_alive = false;
}

void ThrowBadRef(const std::type_info& pointerType, bool wasSet) {
    std::string type = FullTypeName(pointerType);
    if (!type.empty() && type.back() == '*') type.pop_back();
    if (wasSet) throw Error("the {} that this reference points at has been destroyed", type);
    throw Error("an empty reference to a {} was followed", type);
}

}  // namespace Engine
