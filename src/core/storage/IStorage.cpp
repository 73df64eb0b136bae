/*
 * Turns a failed `Save` into an error line and false; an exception not derived from std::exception
 * still reaches the caller.
 */
#include "core/storage/IStorage.h"

#include <exception>

#include <fmt/format.h>

#include "core/Message.h"
#include "engine/base/TypeInfo.h"

namespace Core {

bool IStorage::TrySave() {
    try {
        Save();
        return true;
    } catch (const std::exception& failure) {
        MESSAGE_ERROR(fmt::format("{} could not be saved: {}", Engine::ShortTypeName(typeid(*this)), failure.what()));
        return false;
    }
}

}  // namespace Core
