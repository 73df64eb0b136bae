/*
 * Loads the baked assets by address from the loose files and from the built-in package, and
 * requires the same type and the same raw bytes from both. The list of addresses is read from the
 * loose folder, while the name and the key of the package come from the ResConfigSO settings. Both
 * packages live in the same PackageManager, so they are told apart by their names.
 */
#include <set>

#include <gtest/gtest.h>

#include "desktop/AllTypes.h"
#include "engine/base/Environment.h"
#include "engine/base/Service.h"
#include "engine/package/PackageFixture.h"
#include "engine/package/PackageManager.h"
#include "engine/package/PackageManifest.h"

namespace {

using namespace Engine;

/// The content that the build baked, beside the tests. Its templates name the types of every layer, so they are
/// read by a program that knows them all, as the game does.
class BakedContentTest : public Testing::EngineTest {
protected:
    BakedContentTest() {
        // A local static is initialised once per process, so the types are registered once however
        // many tests build the fixture. The comma expression merely gives the static a value.
        static const bool registered = (Desktop::RegisterAllTypes(), true);
        (void)registered;
    }
};

TEST_F(BakedContentTest, EveryAddressLoadsAlikeFromTheLooseFilesAndTheBuiltInPackage) {
    const Path loose = Folders.ContentDir / "loose";
    ASSERT_TRUE(std::filesystem::is_directory(loose)) << "the build bakes the content before the tests";
    std::set<std::string> addresses;
    for (const auto& entry : std::filesystem::directory_iterator(loose)) {
        if (!entry.path().filename().string().starts_with('.')) {
            // The set keeps an address once, even if several file names lead to it.
            addresses.emplace(PackageFiles::AddressOf(entry.path().filename().string()));
        }
    }
    const Json config = Service<Environment>().ReadConfig("ResConfigSO");
    const std::string name = config.value("_packageName", "DefaultPackage");
    // Without an entry in the settings the defaults apply. The cast keeps the low eight bits of a
    // larger number.
    const auto key = static_cast<std::uint8_t>(config.value("bundleKey", 0));
    PackageManager& manager = Service<PackageManager>();
    manager.Initialize();
    AssetPackage& simulated = manager.CreatePackage("Simulated");
    ASSERT_TRUE(simulated.InitializeAsync({.Mode = PlayMode::EditorSimulate})->IsSucceeded());
    AssetPackage& builtIn = manager.CreatePackage(name);
    const auto started = builtIn.InitializeAsync(
        {.Mode = PlayMode::Offline, .Decryption = std::make_shared<Testing::XorDecryption>(key)});
    ASSERT_TRUE(started->IsSucceeded()) << started->Error();
    for (const std::string& address : addresses) {
        const auto fromLoose = simulated.LoadAssetSync(address);
        const auto fromPackage = builtIn.LoadAssetSync(address);
        // These two stop the test, because the asset objects are dereferenced just below.
        ASSERT_TRUE(fromLoose->IsSucceeded()) << address << ": " << fromLoose->Error();
        ASSERT_TRUE(fromPackage->IsSucceeded()) << address << ": " << fromPackage->Error();
        const Asset& one = *fromLoose->AssetObject();
        const Asset& other = *fromPackage->AssetObject();
        // Applied to the assets and not to the handles, whose types are the same on both sides
        // anyway.
        EXPECT_EQ(typeid(one), typeid(other)) << address;
        EXPECT_EQ(simulated.LoadRawFileSync(address)->GetRawFileData(),
                  builtIn.LoadRawFileSync(address)->GetRawFileData())
            << address;
    }
}

}  // namespace
