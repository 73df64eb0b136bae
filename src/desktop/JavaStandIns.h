/// The desktop's stand-ins for the phone's Java classes, registered with the Java bridge at launch.
#pragma once

namespace Engine {
class JavaBridge;
}

namespace Desktop {

/// The media scanner: it has nothing to index on the desktop, so it logs each file and answers its listener from
/// the bridge's callback thread.
void RegisterJavaStandIns(Engine::JavaBridge& bridge);

}  // namespace Desktop
