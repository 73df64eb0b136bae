/// The first node of the patch flow: sets the package up for the configured play mode, then asks for the latest
/// version.
#pragma once

#include <string>

#include "loader/PatchStateNode.h"

namespace Engine {
struct PackageParameters;
}

namespace Core {
class ResConfigSO;
}

namespace Loader {

class FsmInitializePackage final : public PatchStateNode {
public:
    /// What the package is set up with in the configured play mode. Throws when the configuration cannot serve.
    static PackageParameters ParametersFor(const ResConfigSO& config);
    /// The configured content server's folder for this platform's packages: the host, the platform and the version.
    static std::string GetHostServerURL(const ResConfigSO& config);

protected:
    void OnEnter() override;

private:
    Task<> Initialize();
};

}  // namespace Loader
