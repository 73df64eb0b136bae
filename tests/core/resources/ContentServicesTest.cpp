/*
 * Checks the path of a bundle from its scrambling at build time to its reading at run time, and
 * the configuration that supplies the key, the package settings and the download addresses. Bytes
 * from Sample go through an encryption, a file on disk and the matching decryption or stream, and
 * must come back unchanged. The fixture's helpers write configuration files and relaunch the
 * engine. That order matters for the list of built-in files, which is read once a launch and then
 * remembered.
 */
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bake/Package.h"
#include "core/resources/BundleStream.h"
#include "core/resources/ContentFixture.h"
#include "core/resources/FileOffsetDecryption.h"
#include "core/resources/FileOffsetEncryption.h"
#include "core/resources/FileStreamDecryption.h"
#include "core/resources/FileStreamEncryption.h"
#include "core/resources/GameQueryServices.h"
#include "core/resources/RemoteServices.h"
#include "core/resources/ResConfigSO.h"
#include "engine/async/Scope.h"
#include "engine/base/Error.h"
#include "engine/base/Service.h"
#include "engine/package/PackageManifest.h"

namespace Testing {
namespace {

using namespace Core;
using Engine::Bytes;
using Engine::DecryptFileInfo;
using Engine::Json;
using Engine::Path;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

/// Every byte value, several times over, so that a key that leaves some byte alone would show.
Bytes Sample() {
    // Gives 11 * 256 = 2816 bytes, enough that a read with a buffer of 1024 needs three rounds:
    // 1024, 1024 and 768.
    Bytes bytes;
    for (int round = 0; round < 11; ++round) {
        for (int value = 0; value < 256; ++value) bytes.push_back(static_cast<char>(value));
    }
    return bytes;
}

class ContentServicesTest : public ContentFixture {
protected:
    /// Launches again with these fields in "ResConfigSO" and the launch's settings laid over them.
    void LaunchWith(const Json& asset, const Json& settings = Json::object()) {
        Engine::Files::Write(Content() / "resources" / "ResConfigSO.json", asset.dump());
        Folders.Settings = {{"ResConfigSO", settings}};
        Relaunch();
    }

    // The relaunch makes the next query read this list; without it a list remembered from before
    // would still answer.
    void WriteBuildinList(const Json& files) {
        Engine::Files::Write(Content() / "resources" / "BuildinFileManifest.json",
                             Json{{"BuildinFiles", files}}.dump());
        Relaunch();
    }
};

TEST_F(ContentServicesTest, OnlyBundlesNamedAsAudioAreScrambledAndTwiceRestores) {
    const FileStreamEncryption encryption(0x5A);
    const Bytes plain = Sample();
    // The name must contain "_gameres_audio" in exactly this case, at the start, in the middle or
    // at the end: "x_gameres_audiox" counts, "defaultpackage_gameres_Audio" does not.
    const struct {
        const char* name;
        bool scrambled;
    } cases[] = {
        {"defaultpackage_gameres_audio", true},
        {"_gameres_audio_music", true},
        {"x_gameres_audiox", true},
        {"defaultpackage_GAMERES_audio", false},
        {"defaultpackage_gameres_Audio", false},
        {"defaultpackage_gameres_art", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty result means that the bundle is to be stored as it is, which differs from a
        // result with no bytes in it.
        const std::optional<Bytes> stored = encryption.Encrypt({.BundleName = c.name, .Content = plain});
        ASSERT_EQ(stored.has_value(), c.scrambled);
        if (!stored) continue;
        ASSERT_EQ(stored->size(), plain.size());
        for (std::size_t i = 0; i < plain.size(); ++i) {
            // Both sides are cast to unsigned so that they compare as values from 0 to 255,
            // whether or not char is signed. With the key 0x5A, 0x00 is stored as 0x5A and 0xFF as
            // 0xA5.
            ASSERT_EQ(static_cast<std::uint8_t>((*stored)[i]), static_cast<std::uint8_t>(plain[i]) ^ 0x5A) << i;
        }
        // XOR with the same key undoes itself, so encrypting the stored bytes gives the plain
        // ones. The name has to match again, or nothing would be returned.
        EXPECT_EQ(encryption.Encrypt({.BundleName = c.name, .Content = *stored}), plain);
        // The offset scheme picks the same bundles.
        EXPECT_EQ(FileOffsetEncryption().Encrypt({.BundleName = c.name, .Content = plain}).has_value(), c.scrambled);
    }
}

TEST_F(ContentServicesTest, TheStreamDescramblesReadsOfAnySizeAndTouchesOnlyWhatItRead) {
    const Bytes plain = Sample();
    Bytes stored = plain;
    Scramble(stored, 0xC3);
    const Path file = Dir.Path() / "audio.bundle";
    Engine::Files::Write(file, stored);

    // The sizes cover different endings: 1 divides the 2816 bytes evenly, 7 leaves a last read of
    // 2, 1024 one of 768, and 5000 takes the whole file in one short read.
    for (const std::size_t size : {1, 7, 1024, 5000}) {
        SCOPED_TRACE(size);
        BundleStream stream(file, 0xC3);
        EXPECT_EQ(stream.Length(), plain.size());
        Bytes read;
        // The buffer is reused, so only the first count bytes of a round are new; after a short
        // last read the rest still holds bytes of the round before. A count of 0 ends the loop.
        Bytes buffer(size, '\0');
        while (const std::size_t count = stream.Read(buffer)) read.append(buffer, 0, count);
        EXPECT_EQ(read, plain);
    }

    // A read into the middle of a buffer changes those bytes alone; one at the end changes nothing.
    BundleStream stream(file, 0xC3);
    // The stream starts in the middle of the file here. The key is one byte for every position, so
    // descrambling does not depend on where a read begins.
    stream.Seek(100);
    Bytes buffer(16, '#');
    // Bytes 4 to 11 of the buffer are the target; the four '#' on either side must survive.
    EXPECT_EQ(stream.Read(std::span(buffer).subspan(4, 8)), 8U);
    EXPECT_EQ(buffer, "####" + plain.substr(100, 8) + "####");
    stream.Seek(plain.size() - 3);
    buffer.assign(16, '#');
    // Ten bytes are asked for and three are left. Only those three may be descrambled: 2 untouched
    // in front, 3 read, 11 untouched behind, 16 in all.
    EXPECT_EQ(stream.Read(std::span(buffer).subspan(2, 10)), 3U);
    EXPECT_EQ(buffer, "##" + plain.substr(plain.size() - 3) + Bytes(11, '#'));
    // The buffer now holds plain bytes. Running the key over it after an empty read would scramble
    // them again, which the next check would show.
    EXPECT_EQ(stream.Read(buffer), 0U);
    EXPECT_EQ(buffer, "##" + plain.substr(plain.size() - 3) + Bytes(11, '#'));

    EXPECT_THAT([&] { BundleStream(Dir.Path() / "missing.bundle", 1); },
                ThrowsMessage<Engine::Error>(HasSubstr("missing.bundle")));
}

TEST_F(ContentServicesTest, TheDecryptionOpensABakedAudioBundleWithItsKeyAlone) {
    const Bytes sound = Sample();
    AddLoose("Audio_Tap.ogg", sound);
    AddLoose("Home.template", R"({"name": "Home"})");
    const Bake::BuiltPackage built = BakePackage({.Encryption = Bake::ScrambleAudioBundles(201)});
    // The package also holds a bundle for the template, so the audio one is looked up by its flag
    // instead of by position.
    const auto audio = std::find_if(built.Bundles.begin(), built.Bundles.end(),
                                    [](const Bake::BuiltBundle& bundle) { return bundle.IsScrambled; });
    ASSERT_NE(audio, built.Bundles.end());
    EXPECT_TRUE(IsScrambledBundle(audio->Name));
    const DecryptFileInfo info{.BundleName = audio->Name, .FileLoadPath = built.Folder / audio->FileName};
    // find gives a position, and 0 would mean that the file starts with these four characters.
    // Finding them further in, or not at all, passes.
    EXPECT_NE(Engine::Files::Read(info.FileLoadPath).find("VSBN"), 0U);

    EXPECT_EQ(FileStreamDecryption(201).LoadAssetBundle(info).Read("Audio_Tap.ogg"), sound);
    // A wrong key has to end in an error, not in a bundle of garbled content.
    EXPECT_THROW(FileStreamDecryption(17).LoadAssetBundle(info), Engine::Error);
    EXPECT_THROW(FileStreamDecryption(201).LoadAssetBundle({.FileLoadPath = Dir.Path() / "none"}), Engine::Error);

    // The awaited form gives the same bundle, and fails the awaiting task for a wrong key.
    std::optional<Bytes> awaited;
    // The failure comes out at the co_await, so it is caught inside the task and carried out
    // through this flag. No frame is stepped afterwards, so the checks below hold only if both
    // loads have ended when Run returns.
    bool refused = false;
    Engine::Scope work;
    work.Run([&]() -> Engine::Task<> {
        awaited = (co_await FileStreamDecryption(201).LoadAssetBundleAsync(info)).Read("Audio_Tap.ogg");
        try {
            co_await FileStreamDecryption(17).LoadAssetBundleAsync(info);
        } catch (const Engine::Error&) {
            refused = true;
        }
    });
    EXPECT_EQ(awaited, sound);
    EXPECT_TRUE(refused);
}

TEST_F(ContentServicesTest, ThePackageReadsScrambledBundlesThroughTheResourceManagerWithTheSharedKey) {
    // The launch settings say 201 while the asset written below says 90. The settings lie over the
    // asset, so 201 is the key in force.
    Folders.Settings = {{"ResConfigSO", {{"bundleKey", 201}}}};
    Relaunch();
    Engine::Files::Write(Content() / "resources" / "ResConfigSO.json", ResConfig().dump());
    const Bytes sound = Sample();
    AddLoose("Audio_Tap.ogg", sound);
    AddLoose("Greeting.txt", "hello");
    // The bake takes its key from the merged fields, and the decryption below takes its own from
    // ResConfigSO. The two must come to the same number, or the package could not read its audio.
    const Json fields = Engine::Service<Engine::Environment>().ReadConfig(ResConfigSO::AssetName);
    const Bake::BuiltPackage built =
        BakePackage({.Encryption = Bake::ScrambleAudioBundles(Bake::ReadScrambleKey(fields))});
    ASSERT_TRUE(std::any_of(built.Bundles.begin(), built.Bundles.end(),
                            [](const Bake::BuiltBundle& bundle) { return bundle.IsScrambled; }));

    StartContent({.Mode = Engine::PlayMode::Offline,
                  .Decryption = std::make_shared<FileStreamDecryption>(ResConfigSO::Load().BundleKey())});
    ResManager& res = ResManager::Instance();
    EXPECT_EQ(Await(res.AsycnLoadRawFileToBytes("Audio_Tap")), sound);
    EXPECT_EQ(res.SyncLoadAsset<Engine::TextAsset>("Greeting")->Content, "hello");

    // The asset's own key, without the launch's settings, no longer opens it.
    Engine::Service<Engine::PackageManager>().Destroy();
    Start({.Mode = Engine::PlayMode::Offline, .Decryption = std::make_shared<FileStreamDecryption>(90)});
    EXPECT_THROW(Await(res.AsycnLoadRawFileToBytes("Audio_Tap")), Engine::Error);
}

TEST_F(ContentServicesTest, TheKeyMustBeGivenAsAByte) {
    // The null entry stands for a field that is left out. 0 and 256 are the nearest values outside
    // 1 to 255, and a key of 0 would leave the content unchanged under XOR.
    for (const Json& key : {Json(), Json(0), Json(256), Json(-3)}) {
        SCOPED_TRACE(key.dump());
        LaunchWith(key.is_null() ? Json::object() : Json{{"bundleKey", key}});
        EXPECT_THAT([] { ResConfigSO::Load().BundleKey(); }, ThrowsMessage<Engine::Error>(HasSubstr("bundleKey")));
    }
}

TEST_F(ContentServicesTest, TheOffsetSchemeReadsTheBundleFromBehindItsHeader) {
    const Bytes sound = Sample();
    const Bytes bundle = Bundle::Write({{"Audio_Tap.ogg", sound}});
    const std::optional<Bytes> stored =
        FileOffsetEncryption().Encrypt({.BundleName = "p_gameres_audio", .Content = bundle});
    ASSERT_TRUE(stored);
    // The content is not scrambled in this scheme, only moved back by the offset, so the file
    // grows by exactly that much.
    EXPECT_EQ(stored->size(), bundle.size() + FileOffsetDecryption::GetFileOffset());
    EXPECT_EQ(stored->substr(0, BundleHeaderLength), Bytes(BundleHeaderLength, '\0'));
    const Path file = Dir.Path() / "offset.bundle";
    Engine::Files::Write(file, *stored);
    EXPECT_EQ(FileOffsetDecryption().LoadAssetBundle({.FileLoadPath = file}).Read("Audio_Tap.ogg"), sound);

    // Five bytes cannot hold the offset and a bundle behind it; the load must throw instead of
    // reading past the end.
    Engine::Files::Write(file, "short");
    EXPECT_THROW(FileOffsetDecryption().LoadAssetBundle({.FileLoadPath = file}), Engine::Error);
}

TEST_F(ContentServicesTest, BuiltInFilesAreThoseListedForTheirOwnPackage) {
    WriteBuildinList({{{"PackageName", "DefaultPackage"}, {"FileName", "art.bundle"}, {"FileCRC32", "12"}},
                      {{"PackageName", "Extra"}, {"FileName", "audio.bundle"}, {"FileCRC32", "34"}}});
    const GameQueryServices query;
    // Package and file name must both match one entry, with case counted, which is why
    // "defaultpackage" and "Art.bundle" are not found.
    const struct {
        const char* package;
        const char* file;
        const char* crc;
        bool found;
    } cases[] = {
        {"DefaultPackage", "art.bundle", "12", true},
        // The CRC is not compared.
        {"DefaultPackage", "art.bundle", "99", true},
        // Listed, but for another package.
        {"DefaultPackage", "audio.bundle", "34", false},
        {"Extra", "audio.bundle", "", true},
        {"defaultpackage", "art.bundle", "12", false},
        {"DefaultPackage", "Art.bundle", "12", false},
        {"Missing", "art.bundle", "12", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.package) + "/" + c.file);
        EXPECT_EQ(query.Query(c.package, c.file, c.crc), c.found);
    }

    // The list is read once a launch.
    std::filesystem::remove(Content() / "resources" / "BuildinFileManifest.json");
    // The file is gone, yet the answer is still yes, because the queries above already loaded the
    // list.
    EXPECT_TRUE(StreamingAssetsHelper::FileExists("DefaultPackage", "art.bundle", ""));
    Relaunch();
    // After a relaunch the list is read anew. With no file there the answer is a plain no, not an
    // error.
    EXPECT_FALSE(StreamingAssetsHelper::FileExists("DefaultPackage", "art.bundle", ""));
}

TEST_F(ContentServicesTest, AFileListedTwiceStopsTheListThereOnce) {
    // The repeated entry stands between the two names, so the queries below can tell what was
    // taken in before it from what comes after it.
    WriteBuildinList({{{"PackageName", "P"}, {"FileName", "a.bundle"}, {"FileCRC32", "1"}},
                      {{"PackageName", "P"}, {"FileName", "a.bundle"}, {"FileCRC32", "2"}},
                      {{"PackageName", "P"}, {"FileName", "b.bundle"}, {"FileCRC32", "3"}}});
    EXPECT_THAT([] { StreamingAssetsHelper::FileExists("P", "a.bundle", ""); },
                ThrowsMessage<Engine::Error>(HasSubstr("a.bundle")));
    // The failed read is not tried again, so this call does not throw. The first entry for
    // a.bundle was kept before the second one stopped the reading.
    EXPECT_TRUE(StreamingAssetsHelper::FileExists("P", "a.bundle", ""));
    // b.bundle comes after the repeated entry and so never got into the list.
    EXPECT_FALSE(StreamingAssetsHelper::FileExists("P", "b.bundle", ""));
}

TEST_F(ContentServicesTest, RemoteAddressesLowerTheVersionAlone) {
    // Capitals in both the host and the version show which part is lowered: "V2.0-Beta" becomes
    // "v2.0-beta", while "Content.Example" keeps its case. The fallback host must not turn up in
    // any address below.
    LaunchWith({{"_defaultHostServer", "http://Content.Example:8080"},
                {"_fallbackHostServer", "http://elsewhere"},
                {"packageVersion", "V2.0-Beta"}});
    const ResConfigSO config = ResConfigSO::Load();
    // Without an argument the platform part is "PC".
    EXPECT_EQ(config.HostServerURL(), "http://Content.Example:8080/CDN/PC/v2.0-beta");
    EXPECT_EQ(config.HostServerURL(ContentPlatform::Android), "http://Content.Example:8080/CDN/Android/v2.0-beta");
    EXPECT_EQ(config.HostServerURL(ContentPlatform::IPhone), "http://Content.Example:8080/CDN/IPhone/v2.0-beta");
    EXPECT_EQ(config.HostServerURL(ContentPlatform::WebGL), "http://Content.Example:8080/CDN/WebGL/v2.0-beta");

    // The same address is given for both hosts, so the fallback address must equal the main one.
    const Core::RemoteServices remote(config.HostServerURL(), config.HostServerURL());
    EXPECT_EQ(remote.GetRemoteMainURL("a_1.bundle"), "http://Content.Example:8080/CDN/PC/v2.0-beta/a_1.bundle");
    EXPECT_EQ(remote.GetRemoteFallbackURL("a_1.bundle"), remote.GetRemoteMainURL("a_1.bundle"));
}

TEST_F(ContentServicesTest, ANewConfigurationHoldsTheDefaults) {
    // Neither the asset nor the settings have a field here, so the values below come from the
    // configuration class itself.
    LaunchWith(Json::object());
    const ResConfigSO config = ResConfigSO::Load();
    EXPECT_EQ(config.PlayMode(), Engine::PlayMode::EditorSimulate);
    EXPECT_EQ(config.BuildPipeline(), PackagePipeline::BuiltIn);
    EXPECT_EQ(config.PackageName(), "DefaultPackage");
    EXPECT_EQ(config.PackageVersion(), "v1.0");
    EXPECT_EQ(config.FallbackHostServer(), config.DefaultHostServer());
    // The play mode is given by its name and the pipeline by its number, where 2 is RawFile.
    LaunchWith({{"_playMode", "Hosted"}, {"buildPipeline", 2}});
    EXPECT_EQ(ResConfigSO::Load().PlayMode(), Engine::PlayMode::Hosted);
    EXPECT_EQ(ResConfigSO::Load().BuildPipeline(), PackagePipeline::RawFile);
}

}  // namespace
}  // namespace Testing
