/*
 * Exercises the photo album through its save files: photos are stored with SaveTexture, the album
 * object is dropped, Restart() stands for a relaunch, and a newly created album must show what the
 * disk still holds. An album has two parts on disk, a JSON record of entries and one PNG per photo
 * named by its index, and the tests damage either part separately. Each guest owns 128 consecutive
 * indices, starting at guest number times 128.
 */
#include <filesystem>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/storage/StorageManager.h"
#include "engine/base/Service.h"
#include "engine/services/SaveFiles.h"
#include "game/data/DataFixture.h"
#include "game/data/FixtureTables.h"
#include "game/data/GameDataManager.h"
#include "game/data/GameGalleryData.h"
#include "support/FaultyFileSystem.h"

namespace Testing {
namespace {

using Code::AtlasData;
using Code::GameGalleryData;
using ::testing::ElementsAre;
using ::testing::Pair;

using GalleryTest = DataFixture;

constexpr Engine::Color32 Rose{230, 120, 150, 255};

TEST_F(GalleryTest, APhotoTakesTheNextIndexOfItsGuestsBlockAndIsThereAfterARelaunch) {
    {
        // The inner scope destroys this album before Restart(), so the checks further down cannot
        // be met from its memory.
        auto gallery = GameGalleryData::Create();
        EXPECT_TRUE(gallery->SaveTexture(2, 10, Picture(Rose)));
        EXPECT_TRUE(gallery->SaveTexture(3, 11, Picture(Rose)));
        EXPECT_TRUE(gallery->SaveTexture(2, 12, Picture(Rose)));
        EXPECT_TRUE(gallery->SaveTexture(2, 13, Picture({10, 20, 30, 255})));
    }
    // Guest 2's block starts at 2 * 128 = 256, so its third photo gets 258. Guest 3's photo in
    // between starts its own block at 384 and uses up no index here.
    EXPECT_TRUE(std::filesystem::exists(Saves() / "Gallery" / "258.png"));
    Restart();

    auto gallery = GameGalleryData::Create();
    // Entries come in index order, not in the order of saving: 384 was saved second and is listed
    // last.
    EXPECT_THAT(gallery->GalleryData(), ElementsAre(Pair(256, AtlasData{256, 10}), Pair(257, AtlasData{257, 12}),
                                                    Pair(258, AtlasData{258, 13}), Pair(384, AtlasData{384, 11})));
    const auto picture = gallery->LoadTexture(258);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->GetPixel(1, 1), (Engine::Color32{10, 20, 30, 255}));
    // Compares pointers, not pixels: the second call has to hand out the same texture object.
    EXPECT_EQ(gallery->LoadTexture(258), picture) << "kept once read";
}

TEST_F(GalleryTest, AGuestsHundredAndTwentyNinthPhotoIsRefusedAndTheNextGuestKeepsItsFirst) {
    // Guest 1's block, saved full without picture files.
    Engine::Json block = Engine::Json::object();
    // Fills 128 to 255, the whole block. The running LikeCount makes every entry different, so
    // entry 255 can be recognised later by its 127.
    for (int id = 128; id < 256; ++id) block[std::to_string(id)] = {{"PictureID", id}, {"LikeCount", id - 128}};
    auto& saves = Engine::Service<Engine::SaveFiles>();
    saves.SaveValue("DefaultKey", {{"_galleryData", block}}, "Gallery/CharacterGalleryData", saves.MakeSettings());
    auto gallery = GameGalleryData::Create();
    // Index 256 directly follows guest 1's last one. A refused photo that spilled over its block
    // would land here, which is why this cell is filled first and its pixel checked at the end.
    ASSERT_TRUE(gallery->SaveTexture(2, 99, Picture({1, 2, 3, 255})));

    EXPECT_FALSE(gallery->SaveTexture(1, 500, Picture(Rose)));
    EXPECT_EQ(Logs.Take("The album of guest 1 is full"), 1);
    // 128 entries of guest 1 and one of guest 2; the refused photo adds none.
    EXPECT_EQ(gallery->GalleryData().size(), 129u);
    EXPECT_EQ(gallery->GalleryData().at(255), (AtlasData{255, 127}));
    EXPECT_EQ(gallery->GalleryData().at(256), (AtlasData{256, 99}));
    EXPECT_EQ(gallery->LoadTexture(256)->GetPixel(0, 0), (Engine::Color32{1, 2, 3, 255}));
}

TEST_F(GalleryTest, AMissingOrDamagedPictureIsAnEmptyCell) {
    {
        auto gallery = GameGalleryData::Create();
        gallery->SaveTexture(0, 1, Picture(Rose));
        gallery->SaveTexture(0, 2, Picture(Rose));
        gallery->SaveTexture(0, 3, Picture(Rose));
    }
    // Guest 0's block starts at 0, so the photos are 0, 1 and 2. One file goes missing, one
    // becomes unreadable, and 0 stays as the control.
    std::filesystem::remove(Saves() / "Gallery" / "1.png");
    Engine::Files::Write(Saves() / "Gallery" / "2.png", "not a picture");
    Restart();

    auto gallery = GameGalleryData::Create();
    EXPECT_EQ(gallery->GalleryData().size(), 3u) << "the entries stay";
    EXPECT_EQ(Logs.Take("Album picture 2 is left empty"), 1);
    EXPECT_FALSE(gallery->LoadTexture(1));
    EXPECT_FALSE(gallery->LoadTexture(2));
    // The message comes once while the album is created and once more for this request, so a
    // failed picture is not remembered as an empty one but tried again.
    EXPECT_EQ(Logs.Take("Album picture 2 is left empty"), 1);
    EXPECT_TRUE(gallery->LoadTexture(0));
}

TEST_F(GalleryTest, ADamagedAlbumFallsBackToItsLastGoodCopyAndNeverOverwritesThePicturesItLost) {
    constexpr Engine::Color32 Sky{90, 160, 230, 255};
    {
        auto gallery = GameGalleryData::Create();
        gallery->SaveTexture(0, 1, Picture(Rose));
        gallery->SaveTexture(0, 2, Picture(Sky));
    }
    // A record cut off in the middle, as by an interrupted write. The copy it falls back to is one
    // save behind and knows photo 0 but not photo 1.
    Engine::Files::Write(Saves() / "Gallery" / "CharacterGalleryData.json", "{\"DefaultKey\": {\"_gallery");
    Restart();

    auto gallery = GameGalleryData::Create();
    EXPECT_EQ(Logs.Take("loaded the last good copy"), 1);
    EXPECT_THAT(gallery->GalleryData(), ElementsAre(Pair(0, AtlasData{0, 1})));
    // Index 1 is free in the recovered record, yet 1.png still exists. The new photo has to skip
    // to 2, or it would replace the picture of the lost entry.
    ASSERT_TRUE(gallery->SaveTexture(0, 3, Picture({1, 2, 3, 255})));
    EXPECT_THAT(gallery->GalleryData(), ElementsAre(Pair(0, AtlasData{0, 1}), Pair(2, AtlasData{2, 3})));
    EXPECT_EQ(gallery->LoadTexture(1)->GetPixel(0, 0), Sky) << "the photo that the copy lacks stays on disk";
}

TEST_F(GalleryTest, AnAlbumFileTheDiskCannotReadCostsThisRunsPhotosAndNotTheStartUp) {
    const Engine::Path file = Saves() / "Gallery" / "CharacterGalleryData.json";
    GameGalleryData::Create()->SaveTexture(0, 1, Picture(Rose));
    // The exact bytes are kept for comparison at the end: a record that could not be read must not
    // be overwritten with defaults.
    const Engine::Bytes saved = Engine::Files::Read(file);
    Restart();
    const auto faulty = std::make_shared<FaultyFileSystem>();
    faulty->RefuseReads(file);
    // Has to be in place before SetUp(), which loads the album through this service.
    Engine::InstallService(std::make_shared<Engine::SaveFiles>(Saves(), faulty));

    FixtureTables rows;
    rows.Guests = {Guest(1, 0)};
    rows.Props = {Prop(1, "Wash")};
    auto& hub = Code::GameDataManager::Instance();
    hub.SetUp(rows.Build());
    ASSERT_TRUE(hub.Initialized());
    EXPECT_EQ(Logs.Take("GameGalleryData keeps its defaults and will not be saved"), 1);
    EXPECT_EQ(Logs.Take("GameGalleryData could not be saved"), 1) << "its own save after loading";
    EXPECT_TRUE(hub.GalleryData().GalleryData().empty());

    // The photo is kept for the run, beside the picture of the record that could not be read.
    ASSERT_TRUE(hub.GalleryData().SaveTexture(0, 2, Picture({1, 2, 3, 255})));
    EXPECT_EQ(Logs.Take("GameGalleryData could not be saved"), 1);
    EXPECT_THAT(hub.GalleryData().GalleryData(), ElementsAre(Pair(1, AtlasData{1, 2})));
    EXPECT_EQ(hub.GalleryData().LoadTexture(0)->GetPixel(0, 0), Rose);

    // Quitting triggers another save attempt, which must be refused like the earlier ones.
    Quit();
    EXPECT_EQ(Logs.Take("GameGalleryData could not be saved"), 1) << "nor as the game quits";
    EXPECT_EQ(Engine::Files::Read(file), saved);
}

}  // namespace
}  // namespace Testing
