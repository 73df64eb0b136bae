/*
 * Saves a few small records through StorageManager and checks which are written, in what order and
 * at which moments. A Tracked record puts its name in the shared journal and then lets the base
 * class write it, so the journal shows the attempts, while SavedVersion shows what actually
 * reached the file. The journal is a global that outlives a test, so the fixture empties it on
 * construction. The last test breaks the file operations one after another to show that records do
 * not harm each other.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/storage/BaseStorage.h"
#include "core/storage/StorageManager.h"
#include "engine/base/Error.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "support/EngineTest.h"
#include "support/FaultyFileSystem.h"

namespace Testing {
namespace {

using Core::StorageInfoAttribute;
using Core::StorageManager;
using Engine::TypeBuilder;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

std::vector<std::string> journal;

/// Writes its name down when it is saved; each of the three lives in a file of its own.
template <int File>
class Tracked final : public Core::BaseStorage<Tracked<File>> {
public:
    static void Reflect(TypeBuilder<Tracked>& type) {
        // The number is part of the storage name, so Tracked<1> and Tracked<2> use different
        // files, whereas two Tracked<1> objects write to the same one.
        type.With(StorageInfoAttribute("Tracked" + std::to_string(File), "DefaultKey"))
            .Field("Name", &Tracked::Name)
            .Field("Version", &Tracked::Version);
    }

    explicit Tracked(std::string name = "") : Name(std::move(name)) {}

    void Save() override {
        // Noted before the base class writes, so a save that fails still leaves its name here; the
        // fault test counts on that.
        journal.push_back(Name);
        Core::BaseStorage<Tracked>::Save();
    }

    std::string Name;
    int Version = 0;
};

class StorageManagerTest : public EngineTest {
protected:
    StorageManagerTest() { journal.clear(); }

    template <int File>
    int SavedVersion() {
        // A new record comes up with the stored value, or with 0 when nothing was stored. Its
        // handle ends with this statement, and the fault test, which calls this in each round,
        // still expects just three saves in the next one.
        return Tracked<File>::Create()->Version;
    }
};

TEST_F(StorageManagerTest, SavesEveryRecordNewestFirst) {
    const auto r1 = Tracked<1>::Create("R1");
    const auto r2 = Tracked<2>::Create("R2");
    const auto r3 = Tracked<3>::Create("R3");
    StorageManager::Instance()->StorageAll();
    EXPECT_THAT(journal, ElementsAre("R3", "R2", "R1"));
}

TEST_F(StorageManagerTest, TwoRecordsOfOneClassAreBothSavedTheOlderLast) {
    const auto older = Tracked<1>::Create("older");
    const auto newer = Tracked<1>::Create("newer");
    older->Version = 1;
    newer->Version = 2;
    StorageManager::Instance()->StorageAll();
    EXPECT_THAT(journal, ElementsAre("newer", "older"));
    // Both records write to one file, so the last save wins: newer stores 2, then older stores 1
    // over it.
    EXPECT_EQ(SavedVersion<1>(), 1);
}

TEST_F(StorageManagerTest, PausingSavesAndResumingOrFocusDoNot) {
    const auto r1 = Tracked<1>::Create("R1");
    const auto r2 = Tracked<2>::Create("R2");
    Engine::Runtime& runtime = Engine::Runtime::Current();
    runtime.SetPaused(true);
    EXPECT_THAT(journal, ElementsAre("R2", "R1"));
    // Emptied so that the last check sees only what resuming and the change of focus add.
    journal.clear();
    runtime.SetPaused(false);
    runtime.SetFocused(false);
    runtime.SetFocused(true);
    EXPECT_THAT(journal, IsEmpty());
}

TEST_F(StorageManagerTest, TheRegistryOutlivesSceneLoads) {
    const Engine::Ref<StorageManager> manager = StorageManager::Instance();
    const auto r1 = Tracked<1>::Create("R1");
    const Engine::Template scene(Engine::Json{{"name", "Home"}}, nullptr);
    Engine::Service<Engine::World>().LoadScene("Home", scene, Engine::LoadSceneMode::Single);
    Step();
    // The manager must be the same object as before the load, and the record registered before it
    // must still be saved.
    EXPECT_EQ(StorageManager::Instance(), manager);
    manager->StorageAll();
    EXPECT_THAT(journal, ElementsAre("R1"));
}

/// Changes a record after the storage manager has heard of the quit, then asks for another save.
class LateQuitter final : public Engine::Component {
public:
    std::function<void()> OnQuit;

protected:
    // OnQuit is called unchecked, so it must be set before the quit: an empty std::function
    // throws.
    void OnApplicationQuit() override { OnQuit(); }
};

TEST_F(StorageManagerTest, QuittingSavesEverythingAndThenNothingMore) {
    const Engine::Ref<StorageManager> manager = StorageManager::Instance();
    auto record = Tracked<1>::Create("R1");
    record->Version = 1;
    // This runs during the quit. It raises the version to 2 and asks for a save twice, the second
    // time after registering the record again. Neither may write, so the journal keeps one name
    // and the file keeps version 1.
    Engine::SceneObject::Create("Late").AddComponent<LateQuitter>().OnQuit = [&] {
        record->Version = 2;
        manager->StorageAll();
        manager->RegisterStorage(*record);
        manager->StorageAll();
    };
    Quit();
    EXPECT_THAT(journal, ElementsAre("R1"));
    // The handle is dropped before the relaunch, so the version read afterwards comes from the
    // file and not from this object, which holds 2.
    record.reset();

    Relaunch();
    EXPECT_EQ(SavedVersion<1>(), 1);
}

// However one record's save fails, at whichever of its file operations, the others are saved all the same, and
// its own file holds its old value or its new one.
TEST_F(StorageManagerTest, ARecordThatFailsToSaveIsLoggedAndTheOthersAreSaved) {
    const auto faulty = std::make_shared<FaultyFileSystem>();
    // Installed before the first record is created, so that the saves below go through the faulty
    // file system.
    Engine::InstallService(std::make_shared<Engine::SaveFiles>(Dir.Path() / "saves", faulty));
    const auto r1 = Tracked<1>::Create("R1");
    const auto r2 = Tracked<2>::Create("R2");
    const auto r3 = Tracked<3>::Create("R3");

    // Round 1 breaks the first file operation, round 2 the second, and so on. The first round
    // without a failure has gone past the last operation and ends the loop; the limit of 100 stops
    // a save that keeps failing.
    for (int at = 1;; ++at) {
        // Even numbers that grow with the round: round 3 writes 6, so a file left alone holds a
        // smaller even number, or 0 if it was never written. An odd or larger number would mean a
        // damaged file.
        for (auto* version : {&r1->Version, &r2->Version, &r3->Version}) *version = 2 * at;
        faulty->FailAt(at);
        StorageManager::Instance()->StorageAll();
        const bool failed = faulty->HasFailed();
        // Switched off before the files are read back, so that reading does not meet a fault of
        // its own.
        faulty->FailAt(0);
        EXPECT_EQ(Logs.Take("could not be saved"), failed ? 1 : 0) << "operation " << at;
        EXPECT_EQ(journal.size(), 3u);
        journal.clear();

        const int versions[] = {SavedVersion<1>(), SavedVersion<2>(), SavedVersion<3>()};
        // The failing record may already have its new value in place when the operation breaks, so
        // two matches are the least and three are allowed.
        EXPECT_GE(std::ranges::count(versions, 2 * at), failed ? 2 : 3) << "operation " << at;
        for (const int version : versions) {
            EXPECT_TRUE(version <= 2 * at && version % 2 == 0) << "operation " << at << ": " << version;
        }
        EXPECT_EQ(Logs.Take("cannot be read"), 0) << "operation " << at;
        if (!failed) break;
        ASSERT_LT(at, 100);
    }
}

}  // namespace
}  // namespace Testing
