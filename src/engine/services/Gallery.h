/// The device's picture gallery: the folder that saved photos go to, and the media scanner that lists them in the
/// gallery's apps. A service.
///
/// On the desktop the folder is `Environment::PicturesDir`. The scanner is reached through the Java bridge, as on
/// the phone, so it works once a stand-in of the scanner's class is registered there.
#pragma once

#include <string_view>

#include "engine/base/Files.h"

namespace Engine {

class Gallery {
public:
    /// The platform's class whose static `scanFile(Context, String[] paths, String[] mimeTypes, listener)` indexes
    /// files; the listener, when not null, hears `onScanCompleted(String path, String uri)` for each.
    static constexpr std::string_view ScannerClass = "android.media.MediaScannerConnection";

    Path Folder() const;

    /// Writes the file into the folder, which is made if need be, in place of one of the same name. A reader never
    /// sees half a file. Gives the file's path.
    Path Save(std::string_view fileName, BytesView content);

    /// Asks the media scanner to index the file. It does so in the background.
    void Scan(const Path& file);
};

}  // namespace Engine
