/*
 * Drives the `Game` loop through real engine frames and compares what registered entries write
 * into a shared journal. `Boot` carries the `Core::Init` component that hosts the loop, so
 * destroying it or quitting the engine starts the teardown. Ticks and teardown calls both go from
 * the newest entry to the oldest, and an exception ends the walk it occurs in. Singletons handed
 * to `DisposeAtEnd` are disposed only after a teardown that did not fail.
 */
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Game.h"
#include "engine/base/Service.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "loader/Init.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

using Core::Game;
using Engine::SceneObject;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// Writes its name down when it is ticked or torn down, then does what it was told.
struct Entry final : Core::IUpdate, IDestory {
    Entry(std::string name, std::vector<std::string>& journal) : Name(std::move(name)), Journal(journal) {}

    void Update() override {
        // The name is noted before `Then` runs, so an entry that throws or unregisters itself
        // still shows up in the journal.
        Journal.push_back(Name);
        if (Then) Then();
    }
    void Destory() override {
        Journal.push_back(Name + ".Destory");
        if (Then) Then();
    }

    std::string Name;
    std::vector<std::string>& Journal;
    std::function<void()> Then;
};

int disposals = 0;

/// A singleton that the loop host disposes after its teardown.
class Disposable final : public Core::SingleTon<Disposable> {
public:
    void Dispose() override { ++disposals; }

private:
    // The constructor is private, so the base class needs friendship to create the instance.
    friend class Core::SingleTon<Disposable>;
    Disposable() = default;
};

class GameTest : public EngineTest {
protected:
    GameTest() {
        // The counter is global and would otherwise carry over from one test to the next.
        disposals = 0;
        Boot = &SceneObject::Create("Boot").AddComponent<Core::Init>();
    }
    // The entries go before the engine that may tear them down.
    ~GameTest() override { Quit(); }

    /// A frame's ticks.
    std::vector<std::string> Frame() {
        Journal.clear();
        Step();
        return Journal;
    }

    Core::Init* Boot;
    std::vector<std::string> Journal;
    // Declared after `Journal`, since each entry binds a reference to it on construction.
    Entry A{"A", Journal}, B{"B", Journal}, C{"C", Journal}, D{"D", Journal};
};

TEST_F(GameTest, TheBootComponentHostsTheLoop) {
    EXPECT_EQ(Game::Instance().Behaviour().Get(), Boot);

    const Engine::Template next({{"name", "Next"}}, nullptr);
    Engine::Service<Engine::World>().LoadScene("Next", next, Engine::LoadSceneMode::Single);
    Step();
    EXPECT_TRUE(Game::Instance().Behaviour()) << "the boot object outlives scene loads";

    int ran = 0;
    // Running delayed work shows that the host still gets frames after the scene change, not just
    // that the handle is set.
    Game::Instance().Behaviour()->After(FrameTime, [&] { ++ran; });
    Step(2);
    EXPECT_EQ(ran, 1);
}

TEST_F(GameTest, TicksNewestFirstByTheWalkRule) {
    Game& game = Game::Instance();
    for (Entry* entry : {&A, &B, &C}) game.RegisterUpdate(*entry);
    game.RegisterUpdate(A);
    game.UnregisterUpdate(D);
    EXPECT_THAT(Frame(), ElementsAre("C", "B", "A")) << "registering twice ticks once";

    // The list goes from A, B, C to A, C, D within B's call. A is not reached in that frame, and
    // the next one starts at D.
    B.Then = [&] {
        game.UnregisterUpdate(B);
        game.RegisterUpdate(D);
    };
    EXPECT_THAT(Frame(), ElementsAre("C", "B")) << "B's leaving ends the frame's walk; D waits";
    EXPECT_THAT(Frame(), ElementsAre("D", "C", "A"));
}

TEST_F(GameTest, AFailingEntryEndsTheFramesWalkAndIsLogged) {
    Game& game = Game::Instance();
    for (Entry* entry : {&A, &B, &C}) game.RegisterUpdate(*entry);
    B.Then = [] { throw std::runtime_error("B broke"); };
    EXPECT_THAT(Frame(), ElementsAre("C", "B"));
    EXPECT_EQ(Logs.Take("B broke"), 1);
    // B was not dropped for throwing: with the fault gone, the next frame ticks all three again.
    B.Then = nullptr;
    EXPECT_THAT(Frame(), ElementsAre("C", "B", "A"));
}

TEST_F(GameTest, DestroyingTheBootComponentTearsDownNewestFirstThenDisposes) {
    Game& game = Game::Instance();
    for (Entry* entry : {&A, &B, &C}) game.RegisterDestory(*entry);
    game.UnregisterDestory(B);
    game.DisposeAtEnd<Disposable>();
    game.DisposeAtEnd<Disposable>();
    game.RegisterUpdate(D);

    Boot->GetObject().Destroy();
    // The destruction takes effect within the next step, after the ticks, so D is still ticked
    // once. B was unregistered and is passed over; the doubled `DisposeAtEnd` leads to one
    // disposal.
    EXPECT_THAT(Frame(), ElementsAre("D", "C.Destory", "A.Destory"));
    EXPECT_EQ(disposals, 1);
    EXPECT_THAT(Frame(), IsEmpty()) << "nothing ticks the loop host any more";
}

TEST_F(GameTest, AFailingTeardownSkipsTheRestAndTheDisposal) {
    Game& game = Game::Instance();
    for (Entry* entry : {&A, &B}) game.RegisterDestory(*entry);
    game.DisposeAtEnd<Disposable>();
    B.Then = [] { throw std::runtime_error("B broke"); };

    // The teardown has to happen inside the test to be checked; the fixture's destructor then
    // calls `Quit` once more.
    Quit();
    EXPECT_THAT(Journal, ElementsAre("B.Destory"));
    EXPECT_EQ(Logs.Take("B broke"), 1);
    EXPECT_EQ(disposals, 0);
}

TEST_F(GameTest, EndsWithTheEngine) {
    Game::Instance().RegisterUpdate(A);
    Relaunch();
    EXPECT_FALSE(Game::Instance().Behaviour());
    // Ticking by hand after the relaunch shows that A's registration went with the old engine.
    Game::Instance().Update();
    EXPECT_THAT(Journal, IsEmpty());
}

}  // namespace
}  // namespace Testing
