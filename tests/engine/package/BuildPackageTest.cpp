/*
 * Builds packages from loose files in a temporary folder and checks the files on disk, without
 * launching the engine. What the bake writes is read back with the engine's own Bundle and
 * PackageManifest, so that writer and reader are held to the same format. File names follow the
 * version or the content, which lets the tests tell a rebuilt bundle from an untouched one by its
 * name.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bake/Package.h"
#include "engine/base/Digest.h"
#include "engine/base/Error.h"
#include "engine/package/Bundle.h"
#include "engine/package/PackageManifest.h"
#include "support/TempDir.h"

namespace {

using namespace Engine;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class BuildPackageTest : public ::testing::Test {
protected:
    Path Loose() const { return _dir.Path() / "loose"; }
    Path Out() const { return _dir.Path() / "package"; }

    void AddLoose(const std::string& name, BytesView content) const { Files::Write(Loose() / name, content); }

    // Bundle reads through a callback that is given a position and a size, and the lambda keeps
    // its own copy of the bytes for it. No key is applied, so this does not suit a scrambled
    // bundle.
    static Bytes ReadBundle(const Path& file, const std::string& entry) {
        const Bytes stored = Files::Read(file);
        const Bundle bundle =
            Bundle::Open([stored](std::uint64_t position, std::size_t size) { return stored.substr(position, size); },
                         stored.size());
        return bundle.Read(entry);
    }

    Testing::TempDir _dir;
};

TEST_F(BuildPackageTest, SameLooseFilesGiveTheSameBytesAndAChangeGivesANewVersion) {
    AddLoose("Image_Button.png", "picture");
    AddLoose("Image_Button.sprite", R"({"texture": "Image_Button"})");
    AddLoose("Home.template", std::string(500, 'x'));
    AddLoose("Audio_Tap.ogg", "sound");
    const Bake::BuiltPackage first = Bake::BuildPackage(Loose(), Out());
    const Path manifestFile = first.Folder / PackageFiles::ManifestFile("DefaultPackage", first.Version);
    const Bytes manifestText = Files::Read(manifestFile);

    // With the output gone, the second build cannot reuse anything, so equal bytes show that the
    // result depends on the loose files and not on the time of the build.
    std::filesystem::remove_all(Out());
    const Bake::BuiltPackage again = Bake::BuildPackage(Loose(), Out());
    EXPECT_EQ(again.Version, first.Version);
    EXPECT_EQ(Files::Read(manifestFile), manifestText);

    const PackageManifest manifest = PackageManifest::Parse(manifestText);
    // Four files make three bundles: the picture and its sprite share the first, the sound is the
    // second and the template the third. The checks below go by these positions.
    ASSERT_EQ(manifest.Bundles.size(), 3U);
    EXPECT_EQ(Files::Read(first.Folder / PackageFiles::VersionFile("DefaultPackage")), first.Version);
    EXPECT_EQ(Files::Read(first.Folder / PackageFiles::HashFile("DefaultPackage", first.Version)),
              Sha256::Hex(manifestText));
    for (const ManifestBundle& bundle : manifest.Bundles) {
        const Bytes stored = Files::Read(first.Folder / bundle.FileName);
        EXPECT_EQ(stored.size(), bundle.Size);
        EXPECT_EQ(Sha256::Hex(stored), bundle.Sha256);
        EXPECT_EQ(Crc32(stored), bundle.Crc32);
    }
    const ManifestBundle& art = manifest.Bundles[0];
    EXPECT_EQ(art.Name, "defaultpackage_gameres_art");
    EXPECT_THAT(art.Files, ElementsAre("Image_Button.png", "Image_Button.sprite"));
    EXPECT_EQ(ReadBundle(first.Folder / manifest.Bundles[2].FileName, "Home.template"), std::string(500, 'x'));

    // Only the changed bundle gets a new file; the old one is removed.
    AddLoose("Audio_Tap.ogg", "another sound");
    // Built over the earlier output this time, so that stale files have to be cleared away: the
    // old sound bundle and the old manifest.
    const Bake::BuiltPackage changed = Bake::BuildPackage(Loose(), Out());
    EXPECT_NE(changed.Version, first.Version);
    EXPECT_NE(changed.Bundles[1].FileName, first.Bundles[1].FileName);
    EXPECT_EQ(changed.Bundles[0].FileName, first.Bundles[0].FileName);
    EXPECT_FALSE(std::filesystem::exists(changed.Folder / first.Bundles[1].FileName));
    EXPECT_FALSE(std::filesystem::exists(manifestFile));
}

TEST_F(BuildPackageTest, OnlyAudioBundlesAreScrambledAndTheKeyRestoresThem) {
    AddLoose("Audio_Tap.ogg", "sound");
    AddLoose("Table.bytes", "rows");
    const Bake::PackageOptions options{
        .BundleOf =
            [](std::string_view address, std::string_view) {
                return address == "Audio_Tap" ? std::string("pkg_gameres_audio") : std::string("pkg_GAMERES_AUDIO");
            },
        .Encryption = Bake::ScrambleAudioBundles(Bake::ReadScrambleKey({{"bundleKey", 0x5A}}))};
    const Bake::BuiltPackage built = Bake::BuildPackage(Loose(), Out(), options);
    // The bundles come in order of name, and G sorts before g, so the table's bundle is the first.
    ASSERT_EQ(built.Bundles.size(), 2U);
    // The test of the name is case-sensitive.
    EXPECT_EQ(built.Bundles[0].Name, "pkg_GAMERES_AUDIO");
    EXPECT_FALSE(built.Bundles[0].IsScrambled);
    EXPECT_TRUE(built.Bundles[1].IsScrambled);

    Bytes stored = Files::Read(built.Folder / built.Bundles[1].FileName);
    EXPECT_EQ(stored.find("VSBN"), std::string::npos);
    // XOR with the same key undoes itself: V is 0x56, is stored as 0x56 ^ 0x5A = 0x0C and comes
    // back as 0x0C ^ 0x5A = 0x56.
    for (char& byte : stored) byte = static_cast<char>(byte ^ 0x5A);
    const Bundle bundle = Bundle::Open(
        [&stored](std::uint64_t position, std::size_t size) { return stored.substr(position, size); }, stored.size());
    EXPECT_EQ(bundle.Read("Audio_Tap.ogg"), "sound");
}

TEST_F(BuildPackageTest, RefusesWhatThePackageCannotCarry) {
    AddLoose("Image_Button.png", "picture");
    EXPECT_THROW(Bake::BuildPackage(Loose(), Out(), {.PackageName = "../Outside"}), Error);
    EXPECT_THROW(Bake::BuildPackage(Loose(), Out(), {.BundleOf = [](auto, auto) { return std::string("a/b"); }}),
                 Error);
    // A key has to be from 1 to 255: 0 would leave the bytes as they are under XOR, and 256 does
    // not fit in a byte. A configuration without a key is refused as well.
    for (const Json& config : {Json::object(), Json{{"bundleKey", 0}}, Json{{"bundleKey", 256}}}) {
        EXPECT_THROW(Bake::ReadScrambleKey(config), Error) << config.dump();
    }
}

TEST_F(BuildPackageTest, WritesTheBuiltInFileList) {
    AddLoose("Table.bytes", "rows");
    const Bake::BuiltPackage built = Bake::BuildPackage(Loose(), Out());
    // The list can cover several packages, so a single one is passed as a span of length 1.
    Bake::WriteBuildinFileManifest(std::span(&built, 1), _dir.Path() / "resources");
    const Json list = Json::parse(Files::Read(_dir.Path() / "resources" / "BuildinFileManifest.json"));
    ASSERT_EQ(list["BuildinFiles"].size(), 1U);
    EXPECT_EQ(list["BuildinFiles"][0]["PackageName"], "DefaultPackage");
    EXPECT_EQ(list["BuildinFiles"][0]["FileName"], built.Bundles[0].FileName);
    // The checksum is written as decimal text, not as a JSON number.
    EXPECT_EQ(list["BuildinFiles"][0]["FileCRC32"], std::to_string(built.Bundles[0].Crc32));
}

}  // namespace
