#include <memory>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/Game.h"
#include "core/resources/ContentFixture.h"
#include "core/resources/ResManager.h"
#include "engine/base/Error.h"
#include "engine/base/Time.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/World.h"

namespace Testing {
namespace {

using Core::Placement;
using Core::ResManager;
using namespace Engine;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

/// A quarter of a second is exact in binary, so 480 frames make 120 s to the bit.
constexpr float QuarterSecond = 0.25f;

class ResManagerTest : public ContentFixture {
protected:
    ResManagerTest() {
        AddSprite("Dot", 4, 4);
        AddSprite("Image_Dot", 2, 2);
        AddLoose("Image_Icons.png", Png(8, 4));
        AddLoose("Image_Icons.sheet", R"({"texture": "Image_Icons", "sprites": [
            {"name": "Star", "rect": [0, 0, 4, 4]}, {"name": "Moon", "rect": [4, 0, 4, 4]}]})");
        AddLoose("Chair.template", R"({"name": "Chair", "children": [{"name": "Seat"}],
            "transform": {"type": "Transform", "fields": {"position": [1, 2]}}})");
        AddLoose("Home.template", R"({"name": "Home", "children": [{"name": "Mirror"}]})");
        AddLoose("Greeting.txt", "hello");
        AddLoose("Data_Guests.bytes", std::string("\0\1rows", 6));
        StartContent();
    }

    static ResManager& Res() { return ResManager::Instance(); }

    /// Loaded, recorded, released by the manager and by whoever held it: watched from here on.
    std::weak_ptr<Asset> LoadAndLetGo(const std::string& address) {
        const auto text = Res().SyncLoadAsset<TextAsset>(address);
        Res().UnloadAsset(text);
        return text;
    }
};

TEST_F(ResManagerTest, LoadsByAddressNowAndAsTasksAndRecordsUnderTheAsset) {
    const auto text = Res().SyncLoadAsset<TextAsset>("Greeting");
    EXPECT_EQ(text->Content, "hello");
    EXPECT_TRUE(Res().IsRecorded(text->InstanceId()));
    const std::shared_ptr<Template> chair = Res().SyncLoadAsset("Chair");
    ASSERT_TRUE(chair);
    EXPECT_EQ(chair->Root().Name(), "Chair");

    const auto later = Await(Res().AsyncLoadAsset<Template>("Home", 3));
    EXPECT_EQ(later->Root().Name(), "Home");
    EXPECT_TRUE(Res().IsRecorded(later->InstanceId()));
    EXPECT_EQ(Await(Res().AsyncLoadTextAssets("Greeting")), text);
    EXPECT_EQ(Await(Res().AsycnLoadRawFileToString("Greeting")), "hello");
    EXPECT_EQ(Await(Res().AsycnLoadRawFileToBytes("Data_Guests")), std::string("\0\1rows", 6));

    // Nothing at the address: the loads fail, and nothing is recorded.
    EXPECT_THROW(Res().SyncLoadAsset<TextAsset>("Nowhere"), Error);
    EXPECT_THROW(Await(Res().AsyncLoadAsset<TextAsset>("Nowhere")), Error);
    EXPECT_THROW(Await(Res().AsyncLoadSceneObject("Nowhere")), Error);
    EXPECT_THROW(Await(Res().AsycnLoadRawFileToString("Nowhere")), Error);
}

TEST_F(ResManagerTest, SpritesLieAtImagePrefixedAddresses) {
    const auto dot = Await(Res().AsyncLoadSprite("Dot"));
    ASSERT_TRUE(dot);
    EXPECT_EQ(dot->TextureRect().Size(), Vec2(4, 4));
    EXPECT_TRUE(Res().IsRecorded(dot->InstanceId()));
    // The prefix goes on again.
    const auto twice = Await(Res().AsyncLoadSprite("Image_Dot"));
    ASSERT_TRUE(twice);
    EXPECT_EQ(twice->TextureRect().Size(), Vec2(2, 2));
    // The whole-sprite load alone turns a missing address into none.
    EXPECT_EQ(Await(Res().AsyncLoadSprite("Nowhere")), nullptr);

    const auto moon = Await(Res().AsyncLoadSprite("Icons", "Moon"));
    ASSERT_TRUE(moon);
    EXPECT_EQ(moon->Name(), "Moon");
    EXPECT_EQ(moon->TextureRect().x, 4);
    EXPECT_TRUE(Res().IsRecorded(moon->InstanceId()));
    Res().UnloadAsset(moon);
    EXPECT_FALSE(Res().IsRecorded(moon->InstanceId()));
    EXPECT_THAT([&] { Await(Res().AsyncLoadSprite("Icons", "Sun")); }, ThrowsMessage<Error>(HasSubstr("Sun")));

    // An empty name fails before the package is asked: there is none left to ask.
    Service<PackageManager>().Destroy();
    EXPECT_THAT([&] { Await(Res().AsyncLoadSprite("Icons", "")); }, ThrowsMessage<Error>(HasSubstr("without a name")));
}

TEST_F(ResManagerTest, InstantiatesTemplatesWhereAskedAndRecordsEachInstance) {
    SceneObject& parent = SceneObject::Create("Parent");
    parent.GetTransform().SetPosition({10, 0, 0});
    const Quat turned = FromEuler({0, 0, 90});
    const struct {
        const char* name;
        Placement where;
        SceneObject* parent;
        Vec3 position;
    } cases[] = {
        {"root", {}, nullptr, {1, 2, 0}},
        {"under the parent", parent, &parent, {11, 2, 0}},
        {"keeping its world placement", {parent, true}, &parent, {1, 2, 0}},
        {"placed", {Vec3(5, 5, 0), turned}, nullptr, {5, 5, 0}},
        {"placed under the parent", {Vec3(5, 5, 0), turned, &parent}, &parent, {5, 5, 0}},
    };
    std::vector<Ref<SceneObject>> instances;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Ref<SceneObject> chair = Await(Res().AsyncLoadSceneObject("Chair", c.where));
        ASSERT_TRUE(chair);
        EXPECT_EQ(chair->Parent(), c.parent);
        EXPECT_TRUE(chair->Find("Seat"));
        const Vec3 position = chair->GetTransform().Position();
        EXPECT_NEAR(position.x, c.position.x, 1e-4f);
        EXPECT_NEAR(position.y, c.position.y, 1e-4f);
        if (c.where.Rotation) EXPECT_NEAR(chair->GetTransform().EulerAngles().z, 90, 1e-3f);
        EXPECT_TRUE(Res().IsRecorded(chair->InstanceId()));
        instances.push_back(chair);
    }

    // Each instance has its own entry: releasing one leaves the others'.
    Res().UnloadAsset(instances[0]);
    EXPECT_FALSE(Res().IsRecorded(instances[0]->InstanceId()));
    EXPECT_TRUE(Res().IsRecorded(instances[1]->InstanceId()));

    // A parent that is gone by the time the template is in: the load fails rather than use it.
    SceneObject& doomed = SceneObject::Create("Doomed");
    Task<Ref<SceneObject>> load = Res().AsyncLoadSceneObject("Home", doomed);
    doomed.DestroyNow();
    EXPECT_THAT([&] { Await(std::move(load)); }, ThrowsMessage<Error>(HasSubstr("destroyed")));
}

TEST_F(ResManagerTest, TheFirstHandleIsKeptAndASecondHolderKeepsWhatOneReleases) {
    auto first = Await(Res().AsyncLoadSprite("Dot"));
    auto second = Await(Res().AsyncLoadSprite("Dot"));
    ASSERT_EQ(first, second);
    SpriteRenderer& mine = SceneObject::Create("Mine").AddComponent<SpriteRenderer>();
    SpriteRenderer& theirs = SceneObject::Create("Theirs").AddComponent<SpriteRenderer>();
    mine.SetSprite(first);
    theirs.SetSprite(second);
    const std::weak_ptr<Sprite> watched = first;
    const int id = first->InstanceId();

    // One release takes the one kept handle; the second one was never recorded, so another does nothing.
    Res().UnloadAsset(first);
    EXPECT_FALSE(Res().IsRecorded(id));
    Res().UnloadAsset(second);
    Res().UnloadAsset(id);
    Res().Release();
    mine.SetSprite(nullptr);
    // The other holder still shows it, whole, and a new load gives it out again.
    ASSERT_EQ(theirs.GetSprite(), second);
    EXPECT_TRUE(second->GetTexture());
    EXPECT_EQ(Await(Res().AsyncLoadSprite("Dot")), second);

    // Once nobody holds it, a release lets it go.
    Res().UnloadAsset(second);
    theirs.SetSprite(nullptr);
    first.reset();
    second.reset();
    Res().Release();
    EXPECT_TRUE(watched.expired());

    // Null and objects without a handle are ignored.
    Res().UnloadAsset(static_cast<const Object*>(nullptr));
    Res().UnloadAsset(Ref<SceneObject>());
    Res().UnloadAsset(&SceneObject::Create("Stranger"));
}

TEST_F(ResManagerTest, ReleasesEveryHundredAndTwentySecondsOfGameTimeDroppingTheSurplus) {
    std::weak_ptr<Asset> watched = LoadAndLetGo("Greeting");
    Step(480, QuarterSecond);
    EXPECT_FALSE(watched.expired()) << "120 s is not past 120 s";
    Step(1, QuarterSecond);
    EXPECT_TRUE(watched.expired());

    // The count started again from 0 at 120.25 s.
    watched = LoadAndLetGo("Greeting");
    Step(480, QuarterSecond);
    EXPECT_FALSE(watched.expired());
    Step(1, QuarterSecond);
    EXPECT_TRUE(watched.expired());

    // Game time that stands still never releases, but a scene load that the manager started does.
    Time::SetScale(0);
    watched = LoadAndLetGo("Greeting");
    Step(1000, QuarterSecond);
    EXPECT_FALSE(watched.expired());
    const auto scene = Res().AsyncLoadScene("Home", LoadSceneMode::Single, false, 0);
    EXPECT_TRUE(StepUntil([&] { return scene->IsDone(); }));
    EXPECT_TRUE(scene->IsSucceeded()) << scene->Error();
    EXPECT_TRUE(watched.expired());
}

TEST_F(ResManagerTest, ScenesAreUnloadedByNameThroughTheFirstHandle) {
    const auto suspended = Res().AsyncLoadScene("Home");
    Step(3);
    EXPECT_TRUE(suspended->IsSuspended());
    suspended->UnSuspend();
    ASSERT_TRUE(suspended->IsSucceeded()) << suspended->Error();
    const Ref<Scene> home = Service<World>().FindScene("Home");
    ASSERT_TRUE(home);

    // Loaded again by name: the first handle stays the one that unloads.
    const auto again = Res().AsyncLoadScene("Home", LoadSceneMode::Additive, false, 0);
    EXPECT_TRUE(StepUntil([&] { return again->IsDone(); }));
    const auto unloading = Res().UnloadSceneAsync("Home");
    ASSERT_TRUE(unloading);
    EXPECT_TRUE(unloading->IsSucceeded()) << unloading->Error();
    EXPECT_FALSE(home);
    EXPECT_EQ(Res().UnloadSceneAsync("Home"), nullptr);
    EXPECT_EQ(Res().UnloadSceneAsync("Main"), nullptr);
}

TEST_F(ResManagerTest, TheLoopHostsTeardownShutsThePackagesDown) {
    Core::Game::Instance().OnDestroy();
    EXPECT_FALSE(Service<PackageManager>().IsInitialized());
    EXPECT_THROW(Res().SyncLoadAsset<TextAsset>("Greeting"), Error);
}

}  // namespace
}  // namespace Testing
