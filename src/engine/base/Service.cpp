#include "engine/base/Service.h"

#include <vector>

#include "engine/base/Error.h"
#include "engine/base/TypeInfo.h"

namespace Engine {

namespace {
std::vector<std::function<void()>>& Releases() {
    static std::vector<std::function<void()>> releases;
    return releases;
}
}  // namespace

void Detail::AtServicesEnd(std::function<void()> release) {
    Releases().push_back(std::move(release));
}

void Detail::EndServices() {
    // A service that ends may still make or install another; that one ends in this same pass.
    auto& releases = Releases();
    while (!releases.empty()) {
        std::function<void()> release = std::move(releases.back());
        releases.pop_back();
        Guarded(release);
    }
}

void ThrowMissingService(const std::type_info& type) {
    throw Error("no {} has been installed", FullTypeName(type));
}

}  // namespace Engine
