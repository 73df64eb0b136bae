/*
 * Saves records to disk and makes them again to see what comes back, including from encrypted,
 * damaged and unreachable files. Each usable record class binds itself to a file and a key in
 * Reflect; Create makes the record, loads its saved values and then runs OnLoad. Some tests
 * relaunch the engine between saving and loading so that the values have to come from disk.
 * StorageAll saves the registered records through the storage manager.
 */
#include <algorithm>
#include <filesystem>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/storage/BaseStorage.h"
#include "engine/base/Error.h"
#include "engine/base/Files.h"
#include "support/EngineTest.h"
#include "support/FaultyFileSystem.h"

namespace Testing {
namespace {

using Core::StorageInfoAttribute;
using Engine::TypeBuilder;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

/// Migrates as the game's records do: a saved list with a 0 in it is from before ids started at 1.
class GameRecord final : public Core::BaseStorage<GameRecord> {
public:
    static void Reflect(TypeBuilder<GameRecord>& type) {
        type.With(StorageInfoAttribute("GameData", "DefaultKey"))
            .Field("UnlockCharactersID", &GameRecord::UnlockCharactersID)
            .Field("ActorLevel", &GameRecord::ActorLevel)
            .Field("Rooms", &GameRecord::Rooms);
    }

    std::vector<int> UnlockCharactersID;
    int ActorLevel = 1;
    std::map<int, std::map<int, bool>> Rooms;
    /// What `OnLoad` found.
    std::vector<int> SeenByOnLoad;

protected:
    void OnLoad() override {
        // Taken before anything is changed, so a test sees the list as it was loaded. SeenByOnLoad
        // has no field in Reflect and so is not saved.
        SeenByOnLoad = UnlockCharactersID;
        if (std::ranges::find(UnlockCharactersID, 0) != UnlockCharactersID.end()) {
            // {0, 1, 2} becomes {1, 2, 3}. A list without a 0 is left alone, so a migrated list
            // that is saved and loaded again is not moved up twice.
            for (int& id : UnlockCharactersID) ++id;
        }
        if (UnlockCharactersID.empty()) UnlockCharactersID = {1};
    }
};

/// Two records in one file, under keys of their own.
template <int Slot>
class SlotRecord final : public Core::BaseStorage<SlotRecord<Slot>> {
public:
    static void Reflect(TypeBuilder<SlotRecord>& type) {
        type.With(StorageInfoAttribute("", "Slot" + std::to_string(Slot))).Field("Value", &SlotRecord::Value);
    }

    // No test saves -1, so reading it back means that nothing was loaded.
    int Value = -1;
};

class SecretRecord final : public Core::BaseStorage<SecretRecord> {
public:
    static void Reflect(TypeBuilder<SecretRecord>& type) {
        type.With(StorageInfoAttribute("Secret", "DefaultKey"))
            .With(Core::StorageEncryptAttribute("open sesame"))
            .Field("Text", &SecretRecord::Text);
    }

    std::string Text = "none";
};

class Unbound final : public Core::BaseStorage<Unbound> {};

class BaseStorageTest : public EngineTest {
protected:
    Engine::Path Saves() const { return Dir.Path() / "saves"; }
};

TEST_F(BaseStorageTest, ARecordLoadsItsSavedValuesWhenMadeAndKeepsItsDefaultsWithout) {
    std::unique_ptr<GameRecord> first = GameRecord::Create();
    EXPECT_EQ(first->StorageFileName(), "GameData");
    EXPECT_EQ(first->Key(), "DefaultKey");
    EXPECT_EQ(first->ActorLevel, 1);
    EXPECT_THAT(first->UnlockCharactersID, ElementsAre(1)) << "OnLoad completes the defaults";
    EXPECT_FALSE(std::filesystem::exists(Saves() / "GameData.json")) << "making a record writes nothing";

    first->UnlockCharactersID = {0, 1, 2};
    first->ActorLevel = 4;
    first->Rooms = {{3, {{30, true}}}};
    first->Save();
    first.reset();
    Relaunch();

    const std::unique_ptr<GameRecord> again = GameRecord::Create();
    EXPECT_THAT(again->SeenByOnLoad, ElementsAre(0, 1, 2)) << "the load comes before the record's own steps";
    EXPECT_THAT(again->UnlockCharactersID, ElementsAre(1, 2, 3));
    EXPECT_EQ(again->ActorLevel, 4);
    EXPECT_EQ(again->Rooms, (std::map<int, std::map<int, bool>>{{3, {{30, true}}}}));
}

TEST_F(BaseStorageTest, RecordsOfTheDefaultFileKeepTheirOwnKeys) {
    const auto zero = SlotRecord<0>::Create();
    EXPECT_EQ(zero->StorageFileName(), Engine::Service<Engine::SaveFiles>().DefaultFile()) << "an empty file name";
    zero->Value = 10;
    zero->Save();

    // Slot 0's save has created the shared file, so this load meets a file without the key Slot1
    // and has to keep the default.
    EXPECT_EQ(SlotRecord<1>::Create()->Value, -1) << "the file exists but holds no value under this key";
    EXPECT_EQ(SlotRecord<0>::Create()->Value, 10);
}

TEST_F(BaseStorageTest, AnEncryptedRecordIsUnreadableOnDisk) {
    auto secret = SecretRecord::Create();
    secret->Text = "the guest list";
    secret->Save();
    // Looks for a word of the plain text in the raw bytes; the next line shows that the record
    // class still reads it back.
    EXPECT_EQ(Engine::Files::Read(Saves() / "Secret.sav").find("guest"), std::string::npos);
    EXPECT_EQ(SecretRecord::Create()->Text, "the guest list");
}

TEST_F(BaseStorageTest, AClassWithoutItsAttributeCannotBeARecord) {
    EXPECT_THAT(
        [] { Unbound::Create(); },
        ThrowsMessage<Engine::Error>(HasSubstr("初始化Testing.Unbound存储数据失败，未绑定StorageInfoAttribute标签")));
    Core::StorageManager::Instance()->StorageAll();  // the failed record is no longer registered
}

TEST_F(BaseStorageTest, ADamagedFileIsSetAsideAndTheLastGoodCopyLoadedInItsPlace) {
    {
        auto record = GameRecord::Create();
        record->ActorLevel = 2;
        record->Save();
        // Two saves are needed: the second keeps the first as the good copy, which therefore holds
        // level 2 and not 3.
        record->ActorLevel = 3;
        record->Save();
    }
    // Cut off in the middle of a key, so it cannot be parsed as JSON.
    Engine::Files::Write(Saves() / "GameData.json", "{\"DefaultKey\": {\"ActorLevel\": 3, \"Unlock");
    Relaunch();

    const auto record = GameRecord::Create();
    EXPECT_EQ(record->ActorLevel, 2) << "the copy kept before the last save";
    EXPECT_EQ(Logs.Take("loaded the last good copy"), 1);
    std::vector<Engine::Path> aside;
    for (const auto& entry : std::filesystem::directory_iterator(Saves())) {
        // Matched by its beginning only, since the rest of the name is chosen when the file is set
        // aside.
        if (entry.path().filename().string().starts_with("GameData.json.broken-")) aside.push_back(entry.path());
    }
    ASSERT_EQ(aside.size(), 1u);

    // Saving again after the recovery has to write a new GameData.json and leave the file set
    // aside as it was.
    record->ActorLevel = 5;
    Core::StorageManager::Instance()->StorageAll();
    EXPECT_EQ(GameRecord::Create()->ActorLevel, 5);
    EXPECT_THAT(Engine::Files::Read(aside[0]), HasSubstr("\"Unlock")) << "the damaged file is never overwritten";
}

TEST_F(BaseStorageTest, ARecordWhoseFileCannotBeReachedKeepsItsDefaultsAndNeverOverwritesIt) {
    {
        auto record = GameRecord::Create();
        record->ActorLevel = 7;
        record->Save();
    }
    const Engine::Bytes saved = Engine::Files::Read(Saves() / "GameData.json");
    const auto faulty = std::make_shared<FaultyFileSystem>();
    // Replaces the service after the good save, so that only the load and the later saves meet the
    // faults.
    Engine::InstallService(std::make_shared<Engine::SaveFiles>(Saves(), faulty));
    faulty->FailAt(2);

    const auto record = GameRecord::Create();
    EXPECT_EQ(record->ActorLevel, 1);
    EXPECT_EQ(Logs.Take("keeps its defaults and will not be saved"), 1);
    // The two ways of saving report differently: Save throws to its caller, while StorageAll
    // returns normally and leaves a log line. Refusing to write keeps the level 7 on disk from
    // being replaced by the default 1.
    EXPECT_THROW(record->Save(), Engine::Error);
    Core::StorageManager::Instance()->StorageAll();
    EXPECT_EQ(Logs.Take("could not be saved"), 1);
    EXPECT_EQ(Engine::Files::Read(Saves() / "GameData.json"), saved);
}

}  // namespace
}  // namespace Testing
