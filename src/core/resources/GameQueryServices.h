/// Tells the package which of its files ship inside the program, so that it need not download them.
#pragma once

#include "core/Core.h"
#include "core/resources/StreamingAssetsHelper.h"
#include "engine/package/PackageServices.h"

namespace Core {

class GameQueryServices final : public BuildinQueryServices {
public:
    /// Whether a built-in file must also have the CRC asked for. Off: the bake writes the list from the very files
    /// that it ships.
    static constexpr bool CompareFileCRC = false;

    bool Query(const std::string& packageName, const std::string& fileName, const std::string& fileCrc) const override {
        return StreamingAssetsHelper::FileExists(packageName, fileName, fileCrc);
    }
};

}  // namespace Core
