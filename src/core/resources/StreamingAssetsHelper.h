/// Answers which package files ship inside the program, from the list "BuildinFileManifest" that the bake writes.
/// The list is read once a launch, on the first question, and never again.
#pragma once

#include <map>
#include <string>

#include "core/Core.h"
#include "core/resources/BuildinFileManifest.h"

namespace Core {

/// Where the package keeps its built-in copy, inside the folder of content that comes with the program.
struct StreamingAssetsDefine {
    static constexpr const char* RootFolderName = "package";
};

class StreamingAssetsHelper {
public:
    struct PackageQuery {
        std::map<std::string, BuildinFileManifest::Element, std::less<>> Elements;
    };

    /// Files the list under its packages, unless that has been done in this launch. Without the list, nothing is
    /// built in. A file listed twice for one package throws an `Error`; what came before it stays filed.
    static void Init();

    /// Names are compared exactly. The CRC text counts only while `GameQueryServices::CompareFileCRC` is set.
    static bool FileExists(const std::string& packageName, const std::string& fileName, const std::string& fileCrc);

private:
    struct State {
        bool IsInit = false;
        std::map<std::string, PackageQuery, std::less<>> Packages;
    };
};

}  // namespace Core
