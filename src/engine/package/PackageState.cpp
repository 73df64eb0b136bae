#include "engine/package/PackageState.h"

#include <chrono>

#include "engine/base/Digest.h"
#include "engine/base/Environment.h"
#include "engine/base/Error.h"
#include "engine/base/Service.h"
#include "engine/base/Time.h"
#include "engine/services/FileSystem.h"
#include "engine/services/Http.h"

namespace Engine::Detail {

namespace {

/// Anything that the content server sends beyond this is no small file of a package.
constexpr std::uint64_t maxSmallFile = 64ULL << 20;
/// The last version whose files were all there, in the cache folder.
constexpr std::string_view installedFile = "installed.version";

std::string Trimmed(std::string_view text) {
    const auto begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string_view::npos) return {};
    return std::string(text.substr(begin, text.find_last_not_of(" \t\r\n") - begin + 1));
}

/// A name from elsewhere, cut short for a log line.
std::string Shown(std::string_view text) {
    return text.size() > 40 ? std::string(text.substr(0, 40)) + "..." : std::string(text);
}

std::optional<std::string> ReadText(const Path& file) {
    std::error_code failure;
    if (!std::filesystem::is_regular_file(file, failure)) return std::nullopt;
    return Files::Read(file);
}

/// The manifest of a version from a folder that holds it with its hash, or nothing when it is not there whole.
std::optional<PackageManifest> ReadManifest(const Path& folder, const std::string& package,
                                            const std::string& version) {
    if (!IsSafeFileName(version)) return std::nullopt;
    const auto text = ReadText(folder / PackageFiles::ManifestFile(package, version));
    const auto hash = ReadText(folder / PackageFiles::HashFile(package, version));
    if (!text || !hash) return std::nullopt;
    if (Sha256::Hex(*text) != Trimmed(*hash))
        throw Error("the manifest of {} {} does not match its hash", package, version);
    PackageManifest manifest = PackageManifest::Parse(*text);
    if (manifest.PackageName != package || manifest.Version != version) {
        throw Error("the manifest of {} {} is that of {} {}", package, version, manifest.PackageName, manifest.Version);
    }
    return manifest;
}

std::string Describe(const HttpResponse& response, const std::string& url) {
    if (response.Error != HttpError::None) return fmt::format("{} ({})", response.ErrorText, url);
    return fmt::format("the server answered {} ({})", response.Status, url);
}

}  // namespace

PackageState::PackageState(std::string name, std::shared_ptr<LoadQueue> loads)
    : Name(std::move(name)), Loads(std::move(loads)) {}

PackageState::~PackageState() = default;

Path PackageState::BuiltinFolder() const {
    return Service<Environment>().ContentDir / "package" / Name;
}

Path PackageState::CacheFolder() const {
    return Parameters.Mode == PlayMode::Hosted ? Service<Environment>().CacheDir / Name : Path();
}

Catalog::Place PackageState::Locate(const ManifestBundle& bundle) const {
    std::error_code failure;
    if (Builtin && Builtin->FindBundle(bundle.FileName)) {
        const Path file = BuiltinFolder() / bundle.FileName;
        const bool isListed = !Parameters.BuildinQuery ||
                              Parameters.BuildinQuery->Query(Name, bundle.FileName, std::to_string(bundle.Crc32));
        if (isListed && std::filesystem::file_size(file, failure) == bundle.Size && !failure) return {.File = file};
    }
    if (Parameters.Mode == PlayMode::Hosted) {
        const Path file = CachedBundle(bundle.FileName);
        if (std::filesystem::file_size(file, failure) == bundle.Size && !failure) return {.File = file};
    }
    if (Parameters.Mode == PlayMode::Web) {
        if (auto memory = Memory->Find(bundle.FileName)) return {.Memory = std::move(memory)};
    }
    return {};
}

bool PackageState::HasAllFiles(const PackageManifest& manifest) const {
    return std::all_of(manifest.Bundles.begin(), manifest.Bundles.end(), [this](const ManifestBundle& bundle) {
        const Catalog::Place place = Locate(bundle);
        return !place.File.empty() || place.Memory;
    });
}

void PackageState::Use(PackageManifest manifest) {
    Files = Catalog::OfManifest(
        std::move(manifest), [this](const ManifestBundle& bundle) { return Locate(bundle); }, Parameters.Decryption);
}

void PackageState::MarkInstalled() {
    Installed = Files->Manifest();
    if (Parameters.Mode == PlayMode::Hosted) {
        FileSystem::Disk()->Replace(CacheFolder() / installedFile, Installed->Version);
    }
}

void PackageState::Initialize() {
    CheckSafeFileName(Name, "the package");
    const Environment& environment = Service<Environment>();
    switch (Parameters.Mode) {
        case PlayMode::EditorSimulate: {
            const Path folder =
                Parameters.SimulateFolder.empty() ? environment.ContentDir / "loose" : Parameters.SimulateFolder;
            if (!std::filesystem::is_directory(folder)) throw Error("there are no loose files in {}", folder.string());
            Files = Catalog::OfFolder(folder);
            return;
        }
        case PlayMode::Offline:
            if (const auto version = ReadText(BuiltinFolder() / PackageFiles::VersionFile(Name))) {
                Builtin = ReadManifest(BuiltinFolder(), Name, Trimmed(*version));
            }
            if (!Builtin) throw Error("there is no built-in package {} in {}", Name, BuiltinFolder().string());
            Use(*Builtin);
            Installed = Builtin;
            return;
        case PlayMode::Hosted:
        case PlayMode::Web:
            break;
    }
    if (!Parameters.Remote) throw Error("the package {} has no content server to be brought up to date from", Name);
    if (const auto version = ReadText(BuiltinFolder() / PackageFiles::VersionFile(Name))) {
        Builtin = ReadManifest(BuiltinFolder(), Name, Trimmed(*version));
    }
    if (Parameters.Mode == PlayMode::Hosted) {
        // The version saved last may still lack files, if its download was cut short: then the one installed
        // before it is the one to start from.
        const Path cache = CacheFolder();
        for (const Path& saved : {cache / PackageFiles::VersionFile(Name), cache / installedFile}) {
            const auto version = ReadText(saved);
            if (!version) continue;
            std::optional<PackageManifest> manifest;
            try {
                manifest = ReadManifest(cache / "manifests", Name, Trimmed(*version));
            } catch (const Error& damage) {
                Log::Warning("the cached package {} is passed over: {}", Name, damage.what());
            }
            if (manifest && HasAllFiles(*manifest)) {
                Use(std::move(*manifest));
                Installed = Files->Manifest();
                return;
            }
        }
    }
    if (Builtin) {
        Use(*Builtin);
        Installed = Builtin;
    } else {
        PackageManifest empty;
        empty.PackageName = Name;
        Use(std::move(empty));
    }
}

Task<Bytes> PackageState::Fetch(std::string fileName, float timeout, bool appendTimeTicks) {
    const std::vector<std::string> urls = {Parameters.Remote->GetRemoteMainURL(fileName),
                                           Parameters.Remote->GetRemoteFallbackURL(fileName)};
    std::string failures;
    for (std::string url : urls) {
        if (appendTimeTicks) {
            const auto ticks =
                std::chrono::duration_cast<std::chrono::milliseconds>(Time::Calendar().time_since_epoch()).count();
            url += fmt::format("{}t={}", url.find('?') == std::string::npos ? '?' : '&', ticks);
        }
        const HttpResponse response = co_await Service<Http>().Send(
            {.Url = url, .ReadWriteTimeout = timeout, .Timeout = timeout, .MaxResponseBytes = maxSmallFile});
        if (response.IsOk()) co_return response.Body;
        failures += (failures.empty() ? "" : "; ") + Describe(response, url);
    }
    throw Error("{} cannot be had from the content server: {}", fileName, failures);
}

Task<> PackageState::RequestVersion(std::shared_ptr<PackageVersionOperation> operation, bool appendTimeTicks,
                                    float timeout) {
    try {
        const Bytes answer = co_await Fetch(PackageFiles::VersionFile(Name), timeout, appendTimeTicks);
        std::string version = Trimmed(answer);
        if (!IsSafeFileName(version)) {
            throw Error("the content server gave \"{}\" as the version of {}, which is no version", Shown(version),
                        Name);
        }
        operation->Succeed(std::move(version));
    } catch (const std::exception& failure) {
        operation->Fail(failure.what());
    }
}

Task<> PackageState::UpdateManifest(std::shared_ptr<PackageStep> operation, std::string version, bool save,
                                    float timeout) {
    try {
        if (!IsSafeFileName(version)) throw Error("\"{}\" is no version of {}", Shown(version), Name);
        std::optional<PackageManifest> found;
        const Path cache = CacheFolder();
        if (Files && Files->Version() == version) {
            found = Files->Manifest();
        } else if (!cache.empty()) {
            try {
                found = ReadManifest(cache / "manifests", Name, version);
            } catch (const Error& damage) {
                Log::Warning("the cached manifest is fetched again: {}", damage.what());
            }
        }
        if (!found && Builtin && Builtin->Version == version) found = Builtin;
        if (!found) {
            const std::string hashFile = PackageFiles::HashFile(Name, version);
            const std::string manifestFile = PackageFiles::ManifestFile(Name, version);
            const std::string hash = Trimmed(co_await Fetch(hashFile, timeout, false));
            const Bytes text = co_await Fetch(manifestFile, timeout, false);
            if (Sha256::Hex(text) != hash) {
                throw Error("the manifest of {} {} does not match its hash: it was damaged on the way", Name, version);
            }
            PackageManifest manifest = PackageManifest::Parse(text);
            if (manifest.PackageName != Name || manifest.Version != version) {
                throw Error("the content server sent the manifest of {} {} for {} {}", Shown(manifest.PackageName),
                            Shown(manifest.Version), Name, version);
            }
            if (!cache.empty()) {
                FileSystem::Disk()->Replace(cache / "manifests" / manifestFile, text);
                FileSystem::Disk()->Replace(cache / "manifests" / hashFile, hash);
            }
            found = std::move(manifest);
        }
        Use(std::move(*found));
        if (save && !cache.empty()) FileSystem::Disk()->Replace(cache / PackageFiles::VersionFile(Name), version);
        if (HasAllFiles(Files->Manifest())) MarkInstalled();
        operation->Succeed();
    } catch (const std::exception& failure) {
        operation->Fail(failure.what());
    }
}

void PackageState::ClearUnusedCacheFiles() {
    std::vector<std::string> kept;
    std::vector<std::string> versions;
    for (const PackageManifest* manifest :
         {&Files->Manifest(), Installed ? &*Installed : static_cast<const PackageManifest*>(nullptr)}) {
        if (!manifest) continue;
        versions.push_back(manifest->Version);
        for (const ManifestBundle& bundle : manifest->Bundles) kept.push_back(bundle.FileName);
    }
    if (Parameters.Mode == PlayMode::Web) {
        Memory->KeepOnly(kept);
        return;
    }
    const Path cache = CacheFolder();
    if (cache.empty()) return;
    if (const auto saved = ReadText(cache / PackageFiles::VersionFile(Name))) versions.push_back(Trimmed(*saved));
    const auto isKept = [](const std::vector<std::string>& names, const std::string& name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    };
    const auto clear = [](const Path& folder, const std::function<bool(const std::string&)>& keep) {
        std::error_code failure;
        if (!std::filesystem::is_directory(folder, failure)) return;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (!keep(entry.path().filename().string())) std::filesystem::remove_all(entry.path(), failure);
        }
    };
    clear(cache / "bundles", [&](const std::string& name) { return isKept(kept, name); });
    clear(cache / "downloading", [](const std::string&) { return false; });
    clear(cache / "manifests", [&](const std::string& name) {
        return std::any_of(versions.begin(), versions.end(), [&](const std::string& version) {
            return name == PackageFiles::ManifestFile(Name, version) || name == PackageFiles::HashFile(Name, version);
        });
    });
}

}  // namespace Engine::Detail
