/// The content server's addresses of the package's files: a host address, a slash, and the file name. The patch
/// flow gives it the version's folder on the server (`ResConfigSO::HostServerURL`) as both hosts.
#pragma once

#include <string>

#include "core/Core.h"
#include "engine/package/PackageServices.h"

namespace Core {

class RemoteServices final : public Engine::RemoteServices {
public:
    RemoteServices(std::string defaultHostServer, std::string fallbackHostServer)
        : _defaultHostServer(std::move(defaultHostServer)), _fallbackHostServer(std::move(fallbackHostServer)) {}

    std::string GetRemoteMainURL(const std::string& fileName) const override {
        return _defaultHostServer + "/" + fileName;
    }
    std::string GetRemoteFallbackURL(const std::string& fileName) const override {
        return _fallbackHostServer + "/" + fileName;
    }

private:
    std::string _defaultHostServer;
    std::string _fallbackHostServer;
};

}  // namespace Core
