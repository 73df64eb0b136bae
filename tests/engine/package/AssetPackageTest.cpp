/*
 * Checks what a game gets from a package by address: typed assets, raw files, scenes, the sprites
 * of a sheet, and errors in place of what cannot be loaded. A test has loose files baked into a
 * package, starts it through the package manager and loads from it. Synchronous loads have their
 * result at once, while asynchronous ones may need a Step() to finish. The content folder and the
 * manager are shared state, so baking has to follow the last AddLoose, and a package name can be
 * started again only after the manager was destroyed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/Error.h"
#include "engine/graphics/PixelTexture.h"
#include "engine/graphics/Sprite.h"
#include "engine/package/PackageFixture.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

namespace {

using namespace Engine;
using ::testing::HasSubstr;

// Runs its tests once in each of two play modes, over the same loose files. GetParam() gives the
// mode, which each test passes to Start().
class AssetPackageTest : public Testing::PackageFixture, public ::testing::WithParamInterface<PlayMode> {
protected:
    AssetPackageTest() {
        AddLoose("Greeting.txt", "hello");
        // The length is given because the data starts with a zero byte, at which a plain C string
        // would end: 3 control bytes and 4 letters make 7.
        AddLoose("Data_Guests.bytes", std::string("\0\1\2rows", 7));
        AddLoose("Chair.template", R"({"name": "Chair", "children": [{"name": "Seat"}]})");
        AddLoose("Home.template", R"({"name": "Home", "children": [{"name": "Mirror"}, {"name": "Counter"}]})");
        BakePackage();
    }
};

class PackageTest : public Testing::PackageFixture {};

INSTANTIATE_TEST_SUITE_P(Modes, AssetPackageTest, ::testing::Values(PlayMode::EditorSimulate, PlayMode::Offline),
                         [](const auto& mode) { return mode.param == PlayMode::Offline ? "Offline" : "Simulate"; });

TEST_P(AssetPackageTest, LoadsAssetsRawFilesAndScenesByAddress) {
    AssetPackage& package = Start({.Mode = GetParam()});

    const auto text = package.LoadAssetSync<TextAsset>("Greeting");
    ASSERT_TRUE(text->IsSucceeded()) << text->Error();
    EXPECT_EQ(text->Get<TextAsset>()->Content, "hello");
    EXPECT_EQ(text->AssetObject()->Name(), "Greeting");

    // An asynchronous load ends in the next frame's update, and its awaiter resumes in that frame.
    const auto chair = package.LoadAssetAsync<Template>("Chair", 5);
    EXPECT_FALSE(chair->IsDone());
    bool resumed = false;
    // Declared after the flag and so destroyed before it, since the coroutine it runs writes to
    // the flag through a reference.
    Scope scope;
    // The handle and the flag are parameters, not captures: the coroutine's frame keeps its
    // parameters, while the lambda object is a temporary that is gone before the coroutine
    // resumes.
    scope.Run([](std::shared_ptr<AssetHandle> handle, bool& flag) -> Task<> {
        co_await handle->Wait();
        flag = true;
    }(chair, resumed));
    Step();
    ASSERT_TRUE(chair->IsSucceeded()) << chair->Error();
    EXPECT_TRUE(resumed);
    const SceneObject& instance = chair->InstantiateSync();
    EXPECT_EQ(instance.Name(), "Chair");
    EXPECT_TRUE(instance.Find("Seat"));

    const auto raw = package.LoadRawFileAsync("Data_Guests");
    Step();
    ASSERT_TRUE(raw->IsSucceeded()) << raw->Error();
    EXPECT_EQ(raw->GetRawFileData(), std::string("\0\1\2rows", 7));

    // The last argument holds the loaded scene back: three frames later it is still suspended and
    // the world does not know it, until UnSuspend() completes the load without another frame.
    const auto scene = package.LoadSceneAsync("Home", LoadSceneMode::Single, true);
    Step(3);
    EXPECT_TRUE(scene->IsSuspended());
    EXPECT_FALSE(Service<World>().FindScene("Home"));
    scene->UnSuspend();
    ASSERT_TRUE(scene->IsSucceeded()) << scene->Error();
    ASSERT_TRUE(scene->SceneObject());
    // The template's top object stands for the scene itself, so its two children, Mirror and
    // Counter, are the roots.
    EXPECT_EQ(scene->SceneObject()->Roots().size(), 2U);
    EXPECT_TRUE(scene->UnloadAsync()->IsSucceeded());
    EXPECT_FALSE(Service<World>().FindScene("Home"));
    EXPECT_FALSE(scene->UnloadAsync()->IsSucceeded()) << "nothing left to unload";
}

TEST_P(AssetPackageTest, FailsLoadsThatCannotBeMade) {
    AssetPackage& package = Start({.Mode = GetParam()});
    struct Case {
        std::shared_ptr<PackageOperation> Load;
        std::string Error;
    };
    // The loads are started before the one Step(), which is enough for the asynchronous ones to
    // fail. An address is a key and not a path, so the one that spells out the loose folder is
    // unknown. A file that exists but holds another kind fails with a message of its own.
    const std::vector<Case> cases = {
        {package.LoadAssetSync("Nowhere"), "no asset at \"Nowhere\""},
        {package.LoadAssetSync<Template>("Greeting"), "not of the kind"},
        {package.LoadAssetAsync("../content/loose/Greeting"), "no asset"},
        {package.LoadRawFileSync("Nowhere"), "no file"},
        {package.LoadSceneAsync("Greeting"), "not of the kind"},
    };
    Step();
    for (const Case& test : cases) {
        EXPECT_EQ(test.Load->Status(), OperationStatus::Failed) << test.Error;
        EXPECT_THAT(test.Load->Error(), HasSubstr(test.Error));
    }
    EXPECT_FALSE(package.CheckLocationValid("Nowhere"));
    EXPECT_TRUE(package.CheckLocationValid("Greeting"));
}

TEST_P(AssetPackageTest, HandlesKeepAssetsUntilReleasedAndHoldersKeepThemAfter) {
    AssetPackage& package = Start({.Mode = GetParam()});
    const auto first = package.LoadAssetSync("Greeting");
    const auto second = package.LoadAssetAsync("Greeting");
    EXPECT_TRUE(second->IsSucceeded()) << "what is loaded already needs no frame";
    EXPECT_EQ(first->AssetObject(), second->AssetObject());

    // One handle still holds it.
    first->Release();
    // Releasing clears this handle's own pointer, although the asset is still loaded for the
    // second one.
    EXPECT_FALSE(first->AssetObject());
    package.UnloadUnusedAssets();
    EXPECT_EQ(package.LoadAssetSync("Greeting")->AssetObject(), second->AssetObject());

    // Released by all, but someone holds the pointer: the package gives that one out again.
    std::shared_ptr<Asset> kept = second->AssetObject();
    second->Release();
    package.UnloadUnusedAssets();
    // The package still finds the object that the caller holds; a second copy loaded beside it
    // would fail this comparison of pointers.
    EXPECT_EQ(package.LoadAssetSync("Greeting")->AssetObject(), kept);

    // A handle that is dropped counts no more, and with nobody holding the asset it goes.
    const std::weak_ptr<Asset> watched = kept;
    kept.reset();
    package.UnloadUnusedAssets();
    // A weak pointer expires when the last owner is gone, so neither the package nor the handles
    // dropped above still hold the asset.
    EXPECT_TRUE(watched.expired());
    EXPECT_TRUE(package.LoadAssetSync("Greeting")->IsSucceeded());
}

TEST_F(PackageTest, LoadsTheSpritesOfASheetAsItsParts) {
    // 32 colours for 8 * 4 pixels. The sheet cuts them into two squares of 4 by 4, with Moon
    // starting at x 4.
    const PixelTexture picture({8, 4}, std::vector<Color32>(32, Color32{200, 100, 50, 255}));
    AddLoose("Image_Icons.png", picture.EncodePng());
    AddLoose("Image_Icons.sheet", R"({"texture": "Image_Icons", "sprites": [
        {"name": "Star", "rect": [0, 0, 4, 4]}, {"name": "Moon", "rect": [4, 0, 4, 4], "pivot": [0, 0]}]})");
    AddLoose("Image_Button.png", picture.EncodePng());
    AddLoose("Image_Button.sprite", R"({"texture": "Image_Button"})");
    BakePackage();
    AssetPackage& package = Start({.Mode = PlayMode::Offline});

    const auto sheet = package.LoadSubAssetsAsync<Sprite>("Image_Icons");
    Step();
    ASSERT_TRUE(sheet->IsSucceeded()) << sheet->Error();
    ASSERT_EQ(sheet->SubAssetObjects().size(), 2U);
    const auto moon = sheet->GetSubAssetObject<Sprite>("Moon");
    ASSERT_TRUE(moon);
    EXPECT_EQ(moon->TextureRect().x, 4);
    EXPECT_EQ(moon->GetTexture(), sheet->GetSubAssetObject<Sprite>("Star")->GetTexture()) << "one texture";
    EXPECT_FALSE(sheet->GetSubAssetObject<Sprite>("Sun"));

    // An asset without parts is its own; a typed load picks the file of that kind at the address.
    EXPECT_EQ(package.LoadSubAssetsSync<Sprite>("Image_Button")->SubAssetObjects().size(), 1U);
    const auto sprite = package.LoadAssetSync<Sprite>("Image_Button");
    const auto texture = package.LoadAssetSync<Texture>("Image_Button");
    ASSERT_TRUE(sprite->IsSucceeded() && texture->IsSucceeded()) << sprite->Error() << texture->Error();
    EXPECT_EQ(sprite->Get<Sprite>()->GetTexture(), texture->AssetObject());
}

TEST_F(PackageTest, ScrambledAudioBundlesReadBackWithTheKeySetting) {
    // The middle is 3000 bytes of 0x5A, the same number as the key 90 in the configuration below,
    // and the OggS at the start must not show in the stored file.
    const std::string sound = std::string("OggS") + std::string(3000, '\x5A') + "tail";
    AddLoose("Audio_Tap.ogg", sound);
    AddLoose("Greeting.txt", "hello");
    Files::Write(Content() / "resources" / "ResConfigSO.json",
                 R"({"_packageName": "DefaultPackage", "bundleKey": 90})");
    // One key serves both the bake and the decryption service. It is read from the configuration,
    // which has to be written before this line.
    const std::uint8_t key = Bake::ReadScrambleKey(Service<Environment>().ReadConfig("ResConfigSO"));
    const Bake::BuiltPackage built = BakePackage({.Encryption = Bake::ScrambleAudioBundles(key)});
    const auto audio = std::find_if(built.Bundles.begin(), built.Bundles.end(),
                                    [](const Bake::BuiltBundle& bundle) { return bundle.IsScrambled; });
    ASSERT_NE(audio, built.Bundles.end());
    EXPECT_THAT(audio->Name, HasSubstr("_gameres_audio"));
    EXPECT_EQ(Files::Read(built.Folder / audio->FileName).find("OggS"), std::string::npos);

    AssetPackage& package =
        Start({.Mode = PlayMode::Offline, .Decryption = std::make_shared<Testing::XorDecryption>(key)});
    const auto raw = package.LoadRawFileSync("Audio_Tap");
    ASSERT_TRUE(raw->IsSucceeded()) << raw->Error();
    EXPECT_EQ(raw->GetRawFileData(), sound);
    EXPECT_TRUE(package.LoadAssetSync("Greeting")->IsSucceeded()) << "plain bundles need no key";

    // Without the service, the scrambled bundle cannot be read, and nothing else breaks.
    Service<PackageManager>().Destroy();
    // The name is free again because the manager was destroyed. Starting works without a service
    // to descramble with; loading from the scrambled bundle is what fails.
    AssetPackage& keyless = Start({.Mode = PlayMode::Offline});
    EXPECT_THAT(keyless.LoadRawFileSync("Audio_Tap")->Error(), HasSubstr("scrambled"));
    EXPECT_TRUE(keyless.LoadAssetSync("Greeting")->IsSucceeded());
}

TEST_F(PackageTest, ManagerCreatesFindsAndDestroysPackages) {
    PackageManager& manager = Service<PackageManager>();
    EXPECT_THROW(manager.CreatePackage("DefaultPackage"), Error) << "not initialised";
    manager.Initialize();
    EXPECT_TRUE(manager.IsInitialized());
    AssetPackage& package = manager.CreatePackage("DefaultPackage");
    EXPECT_EQ(&manager.GetPackage("DefaultPackage"), &package);
    EXPECT_EQ(manager.TryGetPackage("Other"), nullptr);
    EXPECT_THROW(manager.GetPackage("Other"), Error);
    EXPECT_THROW(manager.CreatePackage("DefaultPackage"), Error);

    // No built-in package to read offline.
    EXPECT_FALSE(package.InitializeAsync({.Mode = PlayMode::Offline})->IsSucceeded());
    // Creating a package takes this name without an error; initialising it is what fails.
    EXPECT_FALSE(manager.CreatePackage("../Up").InitializeAsync({.Mode = PlayMode::Offline})->IsSucceeded());

    manager.Destroy();
    EXPECT_FALSE(manager.IsInitialized());
    EXPECT_EQ(manager.TryGetPackage("DefaultPackage"), nullptr);
}

}  // namespace
