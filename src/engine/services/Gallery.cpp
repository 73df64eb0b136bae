/*
 * Saves files into the pictures folder through the disk's atomic Replace, and asks Android's media
 * scanner to index them. Saving does not scan, so the caller does both.
 */
#include "engine/services/Gallery.h"

#include "engine/base/Environment.h"
#include "engine/base/Error.h"
#include "engine/base/Service.h"
#include "engine/services/FileSystem.h"
#include "engine/services/JavaBridge.h"

namespace Engine {

Path Gallery::Folder() const {
    return Service<Environment>().PicturesDir;
}

Path Gallery::Save(std::string_view fileName, BytesView content) {
    const Path name(fileName);
    // Refuses anything but a plain name: "a/b.png" has a parent path, and an absolute path would
    // replace the folder when joined.
    if (name.empty() || name.has_parent_path() || name == "." || name == "..") {
        throw Error("\"{}\" is not the name of a file in the gallery", fileName);
    }
    const Path file = Folder() / name;
    FileSystem::Disk()->Replace(file, content);
    return file;
}

void Gallery::Scan(const Path& file) {
    const JavaBridge& java = Service<JavaBridge>();
    // The nulls are the MIME types and the listener, so nothing here hears when the scan ends.
    java.CallStatic(ScannerClass, "scanFile", java.CurrentActivity(), JavaValue::Strings{file.string()}, nullptr,
                    nullptr);
}

}  // namespace Engine
