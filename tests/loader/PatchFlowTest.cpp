/*
 * Runs the patch flow against a local content server that offers a newer package than the built-in
 * one, and answers its boxes with touches. The base fixture bakes the old version and launches the
 * engine, then the constructor here publishes the new version, so a test can still alter the
 * server, the files or the settings before StartFlow. From there NextBox steps frames until a box
 * shows or the flow completes, and PressOk sends the flow on. The server's hit counts and the
 * cache folder outlive a relaunch, which lets a later start be compared with an earlier one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/ClassId.h"
#include "engine/base/Digest.h"
#include "engine/package/PackageManifest.h"
#include "engine/package/ResourceDownloader.h"
#include "loader/FsmUpdatePackageVersion.h"
#include "loader/NotImplementedError.h"
#include "loader/PatchFlowFixture.h"
#include "loader/UserEventDefine.h"

namespace Testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

// The bundle is tiny, yet the question speaks of 0.1MB, while the progress line for the same
// download reads 0.0MB. The tests compare the whole text, spelling included.
constexpr const char* FoundOneSmallFile = "Found update patch files, Total count 1 Total szie 0.1MB";
constexpr const char* VersionFailed = "Failed to update static version, please check the network status.";
constexpr const char* ManifestFailed = "Failed to update patch manifest, please check the network status.";

class PatchFlowTest : public PatchFlowFixture {
public:
    // The base constructor has already baked "hello" into the built-in package as Old. Overwriting
    // the same loose file and baking into a separate folder gives New, which differs from Old by a
    // bundle and exists only on the server.
    PatchFlowTest() {
        AddLoose("Greeting.txt", "hello again, from the content server");
        New = Publish("v2");
    }

    // For the table of failures below.
    using PatchFlowFixture::At;
    using PatchFlowFixture::NewBundle;
    using PatchFlowFixture::Old;
    using PatchFlowFixture::Server;
    Bake::BuiltPackage New;
};

TEST_F(PatchFlowTest, AsksBeforeDownloadingShowsProgressAndUsesTheUpdate) {
    StartFlow();
    // No frame has been stepped since StartFlow, so the flow passed its first node and entered the
    // version node within Start itself.
    EXPECT_EQ(Window()->Tips()->Text(), "获取最新的资源版本 !") << "the window hears the flow from its first node";
    ASSERT_EQ(NextBox(), FoundOneSmallFile);
    EXPECT_THAT(Tips, ElementsAre("初始化资源包！", "获取最新的资源版本 !", "更新资源清单！", "创建补丁下载器！"));
    EXPECT_EQ(ShownTips, Tips) << "each status line reached the window";
    EXPECT_EQ(Server.Hits(At(NewBundle(New, Old).FileName)), 0) << "nothing is fetched before the player agrees";

    PressOk();
    ASSERT_TRUE(IsDone());
    EXPECT_EQ(Completions, 1);
    EXPECT_THAT(Tips, ElementsAre("初始化资源包！", "获取最新的资源版本 !", "更新资源清单！", "创建补丁下载器！",
                                  "开始下载补丁文件！", "清理未使用的缓存文件！", "资源加载完成！"));
    ASSERT_THAT(ShownProgress, Not(IsEmpty()));
    // One file of one, with both sizes too small to show in a single decimal.
    EXPECT_EQ(ShownProgress.back(), "1/1 0.0MB/0.0MB");
    EXPECT_EQ(BarValues.back(), 1.0f);
    EXPECT_FALSE(Window()) << "the window is gone before the game starts";
    EXPECT_EQ(Version(), New.Version);
    EXPECT_EQ(Text("Greeting"), "hello again, from the content server");
    for (const Core::ClassId retry : {Core::ClassId::Of<Loader::UserEventDefine::UserTryInitialize>(),
                                      Core::ClassId::Of<Loader::UserEventDefine::UserBeginDownloadWebFiles>(),
                                      Core::ClassId::Of<Loader::UserEventDefine::UserTryUpdatePackageVersion>(),
                                      Core::ClassId::Of<Loader::UserEventDefine::UserTryUpdatePatchManifest>(),
                                      Core::ClassId::Of<Loader::UserEventDefine::UserTryDownloadWebFiles>()}) {
        EXPECT_FALSE(Core::EventManager::Instance().HasListeners(retry)) << "no retry is heard once the flow is over";
    }

    // The next start finds nothing to download, asks nothing and clears nothing.
    Restart();
    // NextBox gives "(done)" when the flow completes with no box on screen. Restart set
    // Completions back to 0, so this is the second run's completion and not the first one's.
    ASSERT_EQ(NextBox(), "(done)");
    // The lines for downloading and for clearing the cache are absent, because with nothing to
    // fetch the flow goes from creating the downloader straight to its end.
    EXPECT_THAT(Tips, ElementsAre("初始化资源包！", "获取最新的资源版本 !", "更新资源清单！", "创建补丁下载器！",
                                  "资源加载完成！"));
    // The server was not restarted, so its count covers both runs: the one hit is the first run's
    // download, and the second run read the file from the cache.
    EXPECT_EQ(Server.Hits(At(NewBundle(New, Old).FileName)), 1);
    EXPECT_EQ(Text("Greeting"), "hello again, from the content server");
}

// Goes through three versions: the built-in one, v2 downloaded into the cache, then v3, whose
// arrival must remove v2's bundle from the cache and leave its own.
TEST_F(PatchFlowTest, ClearsTheFilesThatTheNewVersionNoLongerUses) {
    StartFlow();
    ASSERT_EQ(NextBox(), FoundOneSmallFile);
    PressOk();
    ASSERT_TRUE(IsDone());
    const std::string replaced = NewBundle(New, Old).FileName;
    // Without this check the file's absence at the end would prove nothing, as it might never have
    // been there.
    ASSERT_TRUE(std::filesystem::exists(CacheFolder() / "bundles" / replaced));

    AddLoose("Greeting.txt", "and once more, shorter");
    const Bake::BuiltPackage third = Publish("v3");
    Restart();
    ASSERT_EQ(NextBox(), FoundOneSmallFile);
    PressOk();
    ASSERT_TRUE(IsDone());
    EXPECT_EQ(Text("Greeting"), "and once more, shorter");
    EXPECT_TRUE(std::filesystem::exists(CacheFolder() / "bundles" / NewBundle(third, New).FileName));
    EXPECT_FALSE(std::filesystem::exists(CacheFolder() / "bundles" / replaced));
}

/// One way for the content server to fail, the box that it must end in, and whether the box's button sends the
/// flow on once the server is well again.
struct Failure {
    // Becomes the last part of the test's name, so it must be unique in the table and made of
    // letters and digits.
    std::string Name;
    // Runs at the start of the test body, when New is published but the flow has not started, so
    // it can replace one of the served answers.
    std::function<void(PatchFlowTest&)> Break;
    // The exact text of the box, or "file" for a failure during the download itself: the bundle's
    // name is known only after baking, so the test builds that text on its own.
    std::string Box;
};

class PatchFailureTest : public PatchFlowTest, public ::testing::WithParamInterface<Failure> {};

// A failure in the version or manifest step shows its box at once and leaves the old version in
// use. A "file" failure comes later, so the test must first accept the question about the update.
// Both paths then meet: the server is mended, the button pressed, and the flow must ask about the
// update again and finish.
TEST_P(PatchFailureTest, EndsInItsBoxAndTheRetryGoesOnOnceTheServerIsWell) {
    const Failure& failure = GetParam();
    failure.Break(*this);
    StartFlow();
    // A stalled answer brings its box only when the flow gives up waiting, hence more time than
    // NextBox allows by default.
    std::string box = NextBox(30);
    if (failure.Box == "file") {
        ASSERT_EQ(box, FoundOneSmallFile);
        PressOk();
        box = NextBox(30);
        EXPECT_EQ(box, "Failed to download file : " + NewBundle(New, Old).FileName);
        EXPECT_FALSE(std::filesystem::exists(CacheFolder() / "bundles" / NewBundle(New, Old).FileName))
            << "nothing damaged is kept under the file's name";
    } else {
        EXPECT_EQ(box, failure.Box);
        EXPECT_EQ(Version(), Old.Version) << "the installed version is in use meanwhile";
        EXPECT_EQ(Text("Greeting"), "hello");
    }

    // The loose files have not changed since the constructor, so this puts the same content back
    // over the broken answer.
    Publish("v2");
    PressOk();
    EXPECT_THAT(Boxes(), IsEmpty()) << "the box is gone once pressed";
    // After a failed download the retry does not resume the old downloader but looks for missing
    // files anew, so the question comes a second time.
    ASSERT_EQ(NextBox(30), FoundOneSmallFile);
    PressOk();
    ASSERT_TRUE(IsDone());
    EXPECT_EQ(Text("Greeting"), "hello again, from the content server");
}

// The version is part of the manifest's file name, so the path has to come from the very package
// whose manifest is to be replaced.
std::string ManifestPath(const Bake::BuiltPackage& built) {
    return PatchFlowTest::At(Engine::PackageFiles::ManifestFile("DefaultPackage", built.Version));
}

/// Serves a manifest with a hash that fits it, so that only its content is at fault.
void ServeManifest(PatchFlowTest& test, const Bake::BuiltPackage& built, const std::string& text) {
    test.Server.Serve(ManifestPath(built), text);
    test.Server.Serve(PatchFlowTest::At(Engine::PackageFiles::HashFile("DefaultPackage", built.Version)),
                      Engine::Sha256::Hex(text));
}

const std::string VersionFile = "DefaultPackage.version";

// The first four entries break the version step, the next three the manifest step and the last
// four the download of the bundle. The lambdas are only stored here and run inside each test,
// which is why they may use the packages and the server of the test they are given.
INSTANTIATE_TEST_SUITE_P(
    Server, PatchFailureTest,
    ::testing::Values(
        Failure{"VersionMissing", [](PatchFlowTest& t) { t.Server.Serve(t.At(VersionFile), "gone", 404); },
                VersionFailed},
        Failure{"VersionServerError", [](PatchFlowTest& t) { t.Server.Serve(t.At(VersionFile), "oops", 500); },
                VersionFailed},
        Failure{"VersionStalled", [](PatchFlowTest& t) { t.Server.Serve(t.At(VersionFile), {.Stall = true}); },
                VersionFailed},
        Failure{"VersionLeavingTheCache", [](PatchFlowTest& t) { t.Server.Serve(t.At(VersionFile), "../../outside"); },
                VersionFailed},
        Failure{"ManifestServerError", [](PatchFlowTest& t) { t.Server.Serve(ManifestPath(t.New), "oops", 500); },
                ManifestFailed},
        Failure{"ManifestMalformed",
                [](PatchFlowTest& t) { ServeManifest(t, t.New, R"({"format": 1, "bundles": [})"); }, ManifestFailed},
        Failure{"BundleNameLeavingTheCache",
                [](PatchFlowTest& t) {
                    // Starts from the real manifest so that everything but the one file name stays
                    // valid. ServeManifest supplies a matching hash, so the refusal has to come
                    // from the name, which climbs out of its folder.
                    Engine::PackageManifest escaping = Engine::PackageManifest::Parse(Engine::Files::Read(
                        t.New.Folder / Engine::PackageFiles::ManifestFile("DefaultPackage", t.New.Version)));
                    escaping.Bundles.back().FileName = "../../escaped.bundle";
                    ServeManifest(t, t.New, escaping.Serialise());
                },
                ManifestFailed},
        Failure{"FileMissing",
                [](PatchFlowTest& t) { t.Server.Serve(t.At(t.NewBundle(t.New, t.Old).FileName), "gone", 404); },
                "file"},
        Failure{"FileStalled",
                [](PatchFlowTest& t) { t.Server.Serve(t.At(t.NewBundle(t.New, t.Old).FileName), {.Stall = true}); },
                "file"},
        Failure{"FileCut",
                [](PatchFlowTest& t) {
                    const std::string name = t.NewBundle(t.New, t.Old).FileName;
                    const Engine::Bytes good = Engine::Files::Read(t.New.Folder / name);
                    // The transfer begins normally and breaks off halfway: a bundle of 1000 bytes
                    // would stop after 500.
                    t.Server.Serve(t.At(name), {.Body = good, .CutAfter = good.size() / 2});
                },
                "file"},
        Failure{"FileCorrupted",
                [](PatchFlowTest& t) {
                    const std::string name = t.NewBundle(t.New, t.Old).FileName;
                    Engine::Bytes bad = Engine::Files::Read(t.New.Folder / name);
                    // Flips the lowest bit of the middle byte, 0x41 to 0x40 for example. The
                    // length stays right, so a size check alone would not notice.
                    bad[bad.size() / 2] ^= 1;
                    t.Server.Serve(t.At(name), bad);
                },
                "file"}),
    [](const ::testing::TestParamInfo<Failure>& info) { return info.param.Name; });

TEST_F(PatchFlowTest, APackageThatCannotBeSetUpAsksAndIsSetUpOnTheRetry) {
    const Engine::Path hash =
        Content() / "package" / "DefaultPackage" / Engine::PackageFiles::HashFile("DefaultPackage", Old.Version);
    const Engine::Bytes good = Engine::Files::Read(hash);
    // Has the length of a SHA-256 in hex, so the file is well formed and only the comparison with
    // the manifest fails.
    Engine::Files::Write(hash, std::string(64, '0'));
    StartFlow();
    ASSERT_EQ(NextBox(), "Failed to initialize package !");
    EXPECT_EQ(Logs.Take("does not match its hash"), 1) << "the reason is logged";

    // The flow is waiting at its box meanwhile; the retry succeeds only because it reads the file
    // again.
    Engine::Files::Write(hash, good);
    PressOk();
    ASSERT_EQ(NextBox(), FoundOneSmallFile);
    PressOk();
    EXPECT_TRUE(IsDone());
}

TEST_F(PatchFlowTest, AServerThatIsDownEndsInTheVersionBoxAgainAtEveryTry) {
    // Started just to obtain an address and then stopped, so that nothing answers there.
    HttpServer down;
    const std::string root = down.Url();
    down.Stop();
    // Relaunches the engine with the new setting, so it has to come before StartFlow.
    UseServer(root);
    StartFlow();
    ASSERT_EQ(NextBox(), VersionFailed);
    PressOk();
    ASSERT_EQ(NextBox(), VersionFailed);
    ASSERT_EQ(Window()->MessageBoxes().size(), 1U) << "the box that the first press hid is shown again";
    EXPECT_EQ(std::ranges::count(Tips, "获取最新的资源版本 !"), 2) << "the retry ran the node again from its start";
    EXPECT_EQ(Version(), Old.Version);
}

TEST_F(PatchFlowTest, KillingTheGameMidDownloadLeavesTheInstalledContentWhole) {
    // The download of the new version is under way, and stays so.
    const std::string bundle = NewBundle(New, Old).FileName;
    Server.Serve(At(bundle), {.Stall = true});
    StartFlow();
    ASSERT_EQ(NextBox(), FoundOneSmallFile);
    PressOk();
    // Once the request has reached the server the download is truly in progress, and the stalled
    // answer keeps it from finishing before the quit.
    ASSERT_TRUE(StepUntilReal([&] { return Server.Hits(At(bundle)) > 0; }));
    // The flow goes before the engine it runs on, in the same order as in Restart.
    Flow.reset();
    Quit();

    // Offline now: the launch starts from what was whole.
    HttpServer down;
    const std::string root = down.Url();
    down.Stop();
    UseServer(root);
    StartFlow();
    ASSERT_EQ(NextBox(), VersionFailed);
    EXPECT_EQ(Version(), Old.Version);
    EXPECT_EQ(Text("Greeting"), "hello");
    EXPECT_FALSE(std::filesystem::exists(CacheFolder() / "bundles" / bundle));

    // Back online, the update comes in whole.
    Publish("v2");
    // UseServer relaunches the engine, and without this the old flow would live on until StartFlow
    // replaces it. Completions needs no reset, as no run has completed yet.
    Flow.reset();
    UseServer(Server.Url());
    StartFlow();
    ASSERT_EQ(NextBox(), FoundOneSmallFile);
    PressOk();
    ASSERT_TRUE(IsDone());
    EXPECT_EQ(Text("Greeting"), "hello again, from the content server");
}

TEST_F(PatchFlowTest, ADownloadThatEndsWithoutNamingAFileStillAsksToTryAgain) {
    StartFlow();
    ASSERT_EQ(NextBox(), FoundOneSmallFile);
    // A downloader that has failed already, before anyone listened for the file at fault.
    Engine::ManifestBundle file{.Name = "a", .FileName = "a.bundle", .Size = 1, .Sha256 = std::string(64, 'a')};
    auto failed = std::make_shared<Engine::ResourceDownloader>(std::weak_ptr<Engine::Detail::PackageState>(),
                                                               std::vector{file}, 1, 0, 1.0f);
    // The empty weak pointer leaves the downloader without a package state, so it fails within
    // this call.
    failed->BeginDownload();
    ASSERT_EQ(failed->Status(), Engine::OperationStatus::Failed);
    // Must happen while the question is open: the button leads to the node that takes the
    // downloader from the blackboard.
    Flow->Machine()->SetBlackboardValue("Downloader", failed);
    PressOk();
    ASSERT_EQ(NextBox(), "Failed to download file : ");
    PressOk();
    ASSERT_EQ(NextBox(), FoundOneSmallFile) << "a new downloader looks again";
    PressOk();
    EXPECT_TRUE(IsDone());
}

TEST_F(PatchFlowTest, ARetryInTheCurrentNodeStartsItAgain) {
    StartFlow();
    ASSERT_EQ(Flow->Machine()->CurrentNode(), "Loader.FsmUpdatePackageVersion");
    // Sent with no frame stepped since the start, and handled within the call, so the second
    // status line is there at once.
    Loader::UserEventDefine::UserTryUpdatePackageVersion::SendEventMessage();
    EXPECT_EQ(std::ranges::count(Tips, "获取最新的资源版本 !"), 2);
    ASSERT_EQ(NextBox(), FoundOneSmallFile);
    EXPECT_EQ(Server.Hits(At("DefaultPackage.version")), 1) << "the earlier attempt was dropped";
}

TEST_F(PatchFlowTest, AMessageOfAnotherKindIsNotTakenForARetry) {
    StartFlow();
    try {
        // Calls the handler directly instead of sending the message through the event manager. The
        // exception's text is the message's class name with its namespaces joined by dots.
        Flow->OnHandleEventMessage(Loader::PatchEventDefine::InitializeFailed());
        FAIL() << "taken";
    } catch (const Loader::NotImplementedError& error) {
        EXPECT_STREQ(error.what(), "Loader.PatchEventDefine.InitializeFailed");
    }
}

}  // namespace
}  // namespace Testing
