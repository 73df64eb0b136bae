/*
 * Plays an update against a local HTTP server: ask for the version, take up its manifest, download
 * the bundles that changed, then load from them. The built-in package is version 1 and the server
 * holds version 2, and the tests replace single replies to make a step fail. Operations advance
 * with frames while transfers take real time, so Finish() steps until one is done. Relaunch()
 * starts the engine anew over the same cache folder, which shows what was kept: a version counts
 * for the next launch once its bundles are there.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/Digest.h"
#include "engine/package/PackageFixture.h"
#include "engine/package/PackageManifest.h"
#include "engine/services/Http.h"
#include "support/HttpServer.h"

namespace {

using namespace Engine;
using ::testing::HasSubstr;
using Testing::HttpServer;

/// The content server's folder of one content version, as the game builds its address.
class Remote final : public RemoteServices {
public:
    // The root has no slash at its end, as both methods add one before the file name. Main and
    // fallback are the same address here, so either one meets the same server.
    explicit Remote(std::string root) : _root(std::move(root)) {}
    std::string GetRemoteMainURL(const std::string& fileName) const override { return _root + "/" + fileName; }
    std::string GetRemoteFallbackURL(const std::string& fileName) const override { return _root + "/" + fileName; }

private:
    std::string _root;
};

/// A built-in package of version 1 and, on the loopback server, a version 2 in which one text changed and one
/// was added.
class PackageUpdateTest : public Testing::PackageFixture {
protected:
    // The path under which the server offers version 2. Hosted() spells the same path without the
    // last slash, and the two have to match or requests would miss the files served here.
    static constexpr std::string_view folder = "/CDN/PC/v1.0/";

    // Old is baked before the loose files change, into the built-in folder, and New after that,
    // into a folder of its own. The files of New are then served one by one under their bare
    // names.
    PackageUpdateTest() {
        AddLoose("Greeting.txt", "hello");
        AddLoose("Chair.template", R"({"name": "Chair"})");
        Old = BakePackage();
        AddLoose("Greeting.txt", "hello again, with more to say than before");
        AddLoose("News.txt", "fresh");
        New = BakePackage({}, Dir.Path() / "server");
        for (const auto& entry : std::filesystem::directory_iterator(New.Folder)) {
            Server.Serve(At(entry.path().filename()), Files::Read(entry.path()));
        }
    }

    static std::string At(const std::filesystem::path& file) { return std::string(folder) + file.string(); }

    /// The one bundle that version 2 changed or added.
    const Bake::BuiltBundle& Changed() const {
        // A bundle's file name changes with its content, so a name that Old lacks marks a new
        // bundle. Greeting and News both land in it, while Chair's bundle keeps its name.
        for (const Bake::BuiltBundle& bundle : New.Bundles) {
            if (std::none_of(Old.Bundles.begin(), Old.Bundles.end(),
                             [&](const auto& old) { return old.FileName == bundle.FileName; })) {
                return bundle;
            }
        }
        throw std::logic_error("no bundle changed");
    }

    PackageParameters Hosted() const {
        return {.Mode = PlayMode::Hosted, .Remote = std::make_shared<Remote>(Server.Url("/CDN/PC/v1.0"))};
    }

    AssetPackage& StartHosted() { return Start(Hosted()); }

    /// Takes up version 2's manifest; the test fails unless that works.
    AssetPackage& UpdatedToNew() {
        AssetPackage& package = StartHosted();
        const auto update = package.UpdatePackageManifestAsync(New.Version);
        EXPECT_TRUE(Finish(*update) && update->IsSucceeded()) << update->Error();
        return package;
    }

    std::string Text(AssetPackage& package, const std::string& address) {
        const auto handle = package.LoadAssetSync<TextAsset>(address);
        // A failure comes back as text, so that a comparison with the expected content prints the
        // reason.
        return handle->IsSucceeded() ? handle->Get<TextAsset>()->Content : "failed: " + handle->Error();
    }

    // On disk, so it outlives Relaunch(). Finished files are under bundles and partial ones under
    // downloading.
    Engine::Path CacheFolder() const { return Folders.CacheDir / "DefaultPackage"; }

    Bake::BuiltPackage Old;
    Bake::BuiltPackage New;
    HttpServer Server;
};

TEST_F(PackageUpdateTest, UpdatesToTheServersVersionOnceAndStartsFromItAfter) {
    AssetPackage& package = StartHosted();
    EXPECT_EQ(package.GetPackageVersion(), Old.Version);
    EXPECT_EQ(Text(package, "Greeting"), "hello");

    std::string query;
    // Takes the place of the version file that the constructor served. The line break added to the
    // reply must not end up in the version, and the query is kept to be looked at once the request
    // is done.
    Server.Handle(At("DefaultPackage.version"), [&](const HttpServer::Request& request) {
        query = request.Query;
        return HttpServer::Reply{.Body = New.Version + "\n"};
    });
    const auto version = package.RequestPackageVersionAsync(true, 60);
    ASSERT_TRUE(Finish(*version));
    ASSERT_TRUE(version->IsSucceeded()) << version->Error();
    EXPECT_EQ(version->PackageVersion(), New.Version);
    EXPECT_THAT(query, HasSubstr("t=")) << "past any cache on the way";

    const auto update = package.UpdatePackageManifestAsync(version->PackageVersion(), true, 60);
    ASSERT_TRUE(Finish(*update));
    ASSERT_TRUE(update->IsSucceeded()) << update->Error();
    EXPECT_EQ(package.GetPackageVersion(), New.Version);

    // The second number is how often a failed file is tried again, and the third is the seconds
    // after which a stalled transfer is given up.
    const auto downloader = package.CreateResourceDownloader(10, 3, 60);
    ASSERT_EQ(downloader->TotalDownloadCount(), 1) << "only what changed";
    EXPECT_EQ(downloader->TotalDownloadBytes(), static_cast<std::int64_t>(Changed().Size));
    std::vector<std::int64_t> progress;
    downloader->OnDownloadProgress = [&](int total, int current, std::int64_t totalBytes, std::int64_t bytes) {
        EXPECT_EQ(total, 1);
        EXPECT_LE(current, total);
        EXPECT_EQ(totalBytes, downloader->TotalDownloadBytes());
        progress.push_back(bytes);
    };
    downloader->OnDownloadError = [](const std::string& file, const std::string& error) {
        ADD_FAILURE() << file << ": " << error;
    };
    downloader->BeginDownload();
    ASSERT_TRUE(Finish(*downloader));
    EXPECT_TRUE(downloader->IsSucceeded()) << downloader->Error();
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back(), downloader->TotalDownloadBytes());
    // Greeting was loaded as hello earlier in this launch, so the new text also shows that the old
    // content is not handed out again.
    EXPECT_EQ(Text(package, "Greeting"), "hello again, with more to say than before");
    EXPECT_EQ(Text(package, "News"), "fresh");

    // Files that nothing uses go; those in use stay.
    Files::Write(CacheFolder() / "bundles" / "stray.bundle", "old");
    // The finished file is already under bundles, so this partial copy of the same name is of no
    // more use.
    Files::Write(CacheFolder() / "downloading" / Changed().FileName, "half");
    EXPECT_TRUE(package.ClearUnusedCacheFilesAsync()->IsSucceeded());
    EXPECT_FALSE(std::filesystem::exists(CacheFolder() / "bundles" / "stray.bundle"));
    EXPECT_FALSE(std::filesystem::exists(CacheFolder() / "downloading" / Changed().FileName));
    EXPECT_TRUE(std::filesystem::exists(CacheFolder() / "bundles" / Changed().FileName));

    // The next launch starts from version 2 and needs nothing, even with the server gone.
    Server.Stop();
    Relaunch();
    AssetPackage& again = StartHosted();
    // This launch makes no manifest update: the version comes from the cache folder and not from
    // the built-in package, which is still version 1.
    EXPECT_EQ(again.GetPackageVersion(), New.Version);
    EXPECT_EQ(again.CreateResourceDownloader(10, 3, 60)->TotalDownloadCount(), 0);
    EXPECT_EQ(Text(again, "News"), "fresh");
    EXPECT_EQ(Server.Hits(At(Changed().FileName)), 1);
}

TEST_F(PackageUpdateTest, RefusesVersionsAndManifestsThatAreNotSound) {
    const std::string manifestPath = At(PackageFiles::ManifestFile("DefaultPackage", "v9"));
    const std::string hashPath = At(PackageFiles::HashFile("DefaultPackage", "v9"));
    // Publishes a hash that fits the text, so the manifest gets past that check and is refused for
    // what is in it.
    const auto serveManifest = [&](const std::string& text) {
        Server.Serve(manifestPath, text);
        Server.Serve(hashPath, Sha256::Hex(text));
    };
    PackageManifest escaping;
    escaping.PackageName = "DefaultPackage";
    escaping.Version = "v9";
    // From the bundles folder in the cache, two steps up lead to CacheDir itself, where the end of
    // the test looks for the file.
    escaping.Bundles.push_back({.Name = "data", .FileName = "../../escaped.bundle", .Sha256 = std::string(64, 'a')});
    PackageManifest other = escaping;
    other.PackageName = "OtherPackage";
    // Given a plain file name, so that the package name is what the manifest is refused for.
    other.Bundles[0].FileName = "data.bundle";

    struct Case {
        std::string Name;
        std::function<void()> Arrange;
        // Picks the request under test: the version file if true, otherwise the manifest of
        // Version.
        bool AsksForVersion;
        std::string Version;
        std::string Error;
    };
    const std::vector<Case> cases = {
        {"no version there", [] {}, true, "", "answered 404"},
        {"server error", [&] { Server.Serve(At("DefaultPackage.version"), "oops", 500); }, true, "", "answered 500"},
        {"stalled server", [&] { Server.Serve(At("DefaultPackage.version"), {.Stall = true}); }, true, "", "timed out"},
        {"escaping version", [&] { Server.Serve(At("DefaultPackage.version"), "../../etc"); }, true, "", "no version"},
        {"long version", [&] { Server.Serve(At("DefaultPackage.version"), std::string(300, 'v')); }, true, "",
         "no version"},
        {"escaping version asked for", [] {}, false, "../v9", "no version"},
        {"manifest not there", [] {}, false, "v9", "answered 404"},
        {"malformed manifest", [&] { serveManifest("{\"format\": 1, \"bundles\": [}"); }, false, "v9", "not JSON"},
        {"manifest missing fields", [&] { serveManifest(R"({"format": 1})"); }, false, "v9", "lacks"},
        {"corrupted manifest",
         [&] {
             Server.Serve(manifestPath, escaping.Serialise());
             Server.Serve(hashPath, std::string(64, '0'));
         },
         false, "v9", "does not match its hash"},
        {"escaping bundle name", [&] { serveManifest(escaping.Serialise()); }, false, "v9", "not a name"},
        {"another package's manifest", [&] { serveManifest(other.Serialise()); }, false, "v9", "sent the manifest"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        // Each case starts from a server without these three files, or the replies of the case
        // before would leak in. Arrange() then puts up what its case needs.
        Server.Serve(At("DefaultPackage.version"), "", 404);
        Server.Serve(manifestPath, "", 404);
        Server.Serve(hashPath, "", 404);
        test.Arrange();
        // CreatePackage throws for a name in use, so the package of the previous round has to go
        // before StartHosted().
        Service<PackageManager>().Destroy();
        AssetPackage& package = StartHosted();
        std::shared_ptr<PackageOperation> operation;
        if (test.AsksForVersion) {
            operation = package.RequestPackageVersionAsync(false, 0.3f);
        } else {
            operation = package.UpdatePackageManifestAsync(test.Version, true, 0.3f);
        }
        ASSERT_TRUE(Finish(*operation));
        EXPECT_EQ(operation->Status(), OperationStatus::Failed);
        EXPECT_THAT(operation->Error(), HasSubstr(test.Error));
        EXPECT_EQ(package.GetPackageVersion(), Old.Version) << "the version in use stays";
        EXPECT_EQ(Text(package, "Greeting"), "hello");
    }
    EXPECT_FALSE(std::filesystem::exists(Folders.CacheDir / "escaped.bundle"));
    EXPECT_FALSE(std::filesystem::exists(Dir.Path() / "escaped.bundle"));

    // A server that is down.
    PackageParameters parameters = Hosted();
    parameters.Remote = std::make_shared<Remote>(HttpServer::ClosedUrl("/CDN/PC/v1.0"));
    Service<PackageManager>().Destroy();
    const auto version = Start(parameters).RequestPackageVersionAsync(true, 5);
    ASSERT_TRUE(Finish(*version));
    EXPECT_EQ(version->Status(), OperationStatus::Failed);
    EXPECT_THAT(version->Error(), HasSubstr("cannot be had from the content server"));
}

TEST_F(PackageUpdateTest, AFailedDownloadIsReportedAndLeavesTheInstalledVersionWhole) {
    const std::string bundlePath = At(Changed().FileName);
    const Bytes good = Files::Read(New.Folder / Changed().FileName);
    Bytes corrupted = good;
    // One bit flipped in the middle leaves the length as it was, so a check of the size would not
    // notice; the content has to be compared with the manifest.
    corrupted[corrupted.size() / 2] ^= 1;
    struct Case {
        std::string Name;
        HttpServer::Reply Reply;
        std::string Error;
    };
    const std::vector<Case> cases = {
        {"server error", {.Status = 500, .Body = "oops"}, "answered 500"},
        {"missing file", {.Status = 404, .Body = "gone"}, "answered 404"},
        {"corrupted file", {.Body = corrupted}, "not the file that the manifest lists"},
        {"cut mid-way", {.Body = good, .CutAfter = good.size() / 2}, ""},
        {"stalled server", {.Stall = true}, "timed out"},
        {"longer file", {.Body = good + "more"}, "longer than"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        Server.Serve(bundlePath, test.Reply);
        // The server counts over the whole test, so each round compares with the count it started
        // from.
        const int hitsBefore = Server.Hits(bundlePath);
        Relaunch();
        AssetPackage& package = UpdatedToNew();
        const auto downloader = package.CreateResourceDownloader(10, 2, 0.3f);
        ASSERT_EQ(downloader->TotalDownloadCount(), 1);
        std::vector<std::pair<std::string, std::string>> errors;
        downloader->OnDownloadError = [&](const std::string& file, const std::string& error) {
            errors.emplace_back(file, error);
        };
        // Starts as true, so that false can only have come from the callback.
        bool over = true;
        downloader->OnDownloadOver = [&](bool succeeded) { over = succeeded; };
        downloader->BeginDownload();
        ASSERT_TRUE(Finish(*downloader));
        EXPECT_EQ(downloader->Status(), OperationStatus::Failed);
        EXPECT_FALSE(over);
        ASSERT_EQ(errors.size(), 1U) << "the patch window needs to hear of it";
        EXPECT_EQ(errors[0].first, Changed().FileName);
        EXPECT_THAT(errors[0].second, HasSubstr(test.Error));
        // The downloader was given 2 retries, so 1 + 2 = 3 requests arrive, yet a single error is
        // reported.
        EXPECT_EQ(Server.Hits(bundlePath) - hitsBefore, 3) << "the first try and two more";
        EXPECT_FALSE(std::filesystem::exists(CacheFolder() / "bundles" / Changed().FileName));
        const auto downloading = CacheFolder() / "downloading";
        EXPECT_TRUE(!std::filesystem::exists(downloading) || std::filesystem::is_empty(downloading));

        // A new launch starts from the version that is whole.
        Relaunch();
        AssetPackage& restarted = StartHosted();
        // Taking up version 2's manifest in the last launch did not make it the starting version:
        // its bundle never arrived, so the built-in version, which has its files, is used.
        EXPECT_EQ(restarted.GetPackageVersion(), Old.Version);
        EXPECT_EQ(Text(restarted, "Greeting"), "hello");
    }

    // Once the server is mended, the same steps bring version 2 in.
    Server.Serve(bundlePath, good);
    Relaunch();
    AssetPackage& package = UpdatedToNew();
    const auto downloader = package.CreateResourceDownloader(10, 2, 5);
    downloader->BeginDownload();
    ASSERT_TRUE(Finish(*downloader));
    EXPECT_TRUE(downloader->IsSucceeded()) << downloader->Error();
    Relaunch();
    EXPECT_EQ(StartHosted().GetPackageVersion(), New.Version);
}

TEST_F(PackageUpdateTest, DestroyingThePackagesEndsWhatTheyHadOnTheirWay) {
    Server.Serve(At("DefaultPackage.version"), {.Stall = true});
    // The manifest and its hash are still answered, so UpdatedToNew() succeeds and just these two
    // requests hang.
    Server.Serve(At(Changed().FileName), {.Stall = true});
    AssetPackage& package = UpdatedToNew();
    // A minute is far more than the steps below take, so neither request can end by timing out.
    const auto version = package.RequestPackageVersionAsync(false, 60);
    const auto downloader = package.CreateResourceDownloader(10, 3, 60);
    std::string failedFile = "none";
    downloader->OnDownloadError = [&](const std::string& file, const std::string&) { failedFile = file; };
    downloader->BeginDownload();
    Step(3);
    Service<PackageManager>().Destroy();
    // The test holds its own shares of both operations, so it can ask them after the packages were
    // destroyed.
    EXPECT_EQ(version->Status(), OperationStatus::Failed);
    EXPECT_THAT(version->Error(), HasSubstr("destroyed"));
    EXPECT_EQ(downloader->Status(), OperationStatus::Failed);
    // The callback gets the package's name here, where a failed download passes the bundle's file
    // name.
    EXPECT_EQ(failedFile, "DefaultPackage");
    // Cancelled transfers may need a few more frames to end. The wait gives up after 10 seconds,
    // well before the timeout of 60, so a transfer left running would be noticed.
    EXPECT_TRUE(StepUntilReal([] { return Service<Http>().CountRunning() == 0; })) << "the transfers are cancelled";
}

TEST_F(PackageUpdateTest, WebModeKeepsItsDownloadsInMemory) {
    PackageParameters web = Hosted();
    web.Mode = PlayMode::Web;
    AssetPackage& package = Start(web);
    const auto update = package.UpdatePackageManifestAsync(New.Version);
    ASSERT_TRUE(Finish(*update) && update->IsSucceeded()) << update->Error();
    const auto downloader = package.CreateResourceDownloader(4, 0, 5);
    downloader->BeginDownload();
    ASSERT_TRUE(Finish(*downloader));
    EXPECT_TRUE(downloader->IsSucceeded()) << downloader->Error();
    // The downloaded bundle is read from memory, as the next check finds no cache folder on disk.
    EXPECT_EQ(Text(package, "News"), "fresh");
    EXPECT_FALSE(std::filesystem::exists(CacheFolder()));

    Relaunch();
    AssetPackage& again = Start(web);
    EXPECT_EQ(again.GetPackageVersion(), Old.Version) << "nothing was kept";
}

}  // namespace
