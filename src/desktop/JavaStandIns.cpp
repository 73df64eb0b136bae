/*
 * Registers one Java class whose static `scanFile` logs each path and reports it as scanned,
 * without touching the file itself. The call only hands the work to the bridge's callback thread,
 * from which the answers come.
 */
#include "desktop/JavaStandIns.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/services/Gallery.h"
#include "engine/services/JavaBridge.h"

namespace Desktop {

using Engine::JavaArgs;
using Engine::JavaValue;

void RegisterJavaStandIns(Engine::JavaBridge& bridge) {
    bridge.RegisterClass(std::string(Engine::Gallery::ScannerClass),
                         Engine::JavaClass().Constructor().Static("scanFile", [&bridge](JavaArgs args) {
                             // (Context context, String[] paths, String[] mimeTypes, OnScanCompletedListener listener)
                             const auto paths = args[1].As<JavaValue::Strings>();
                             const auto listener = args[3].As<Engine::JavaProxy>();
                             // Both are captured by value, since the caller's arguments need not
                             // last until the callback thread gets here.
                             bridge.RunOnCallbackThread([paths, listener] {
                                 for (const std::string& path : paths) {
                                     Engine::Log::Info("the media scanner has nothing to index on the desktop: {}",
                                                       path);
                                     // A null listener is passed over. The path is put behind the
                                     // scheme as it stands, without escaping.
                                     if (listener) listener.Call("onScanCompleted", path, "file://" + path);
                                 }
                             });
                         }));
}

}  // namespace Desktop
