/// The list of the package files that ship inside the program, which the bake writes as the configuration asset
/// "BuildinFileManifest": {"BuildinFiles": [{"PackageName": ..., "FileName": ..., "FileCRC32": "<decimal>"}]}.
#pragma once

#include <string>
#include <vector>

#include "core/Core.h"
#include "engine/base/Reflect.h"

namespace Core {

struct BuildinFileManifest {
    struct Element {
        std::string PackageName;
        /// The bundle's file name, as the package's manifest gives it.
        std::string FileName;
        /// The stored file's CRC-32, as text.
        std::string FileCRC32;

        static void Reflect(TypeBuilder<Element>& type);
    };

    std::vector<Element> BuildinFiles;

    static void Reflect(TypeBuilder<BuildinFileManifest>& type);
};

}  // namespace Core
