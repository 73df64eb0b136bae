/*
 * Reports the failures of the record template from ordinary functions, which need only the
 * record's type. A missing attribute ends `Create` with an exception.
 */
#include "core/storage/BaseStorage.h"

#include <fmt/format.h>

#include "core/Message.h"

namespace Core::Detail {

void ThrowUnboundStorage(const std::type_info& type) {
    throw Error("初始化{}存储数据失败，未绑定StorageInfoAttribute标签", FullTypeName(type));
}

// Only logs, so `Create` still returns the record; its `Save` then throws through
// `ThrowUnloadedStorage`.
void ReportUnloadedStorage(const std::type_info& type, const std::exception& failure) {
    MESSAGE_ERROR(fmt::format("{} keeps its defaults and will not be saved, since its file cannot be read: {}",
                              ShortTypeName(type), failure.what()));
}

void ThrowUnloadedStorage(const std::type_info& type) {
    throw Error("{} was not loaded from its file, so saving it would overwrite what the file holds",
                ShortTypeName(type));
}

}  // namespace Core::Detail
