/*
 * Checks how a guest's controller finds, hides and shows the data objects of its steps. The
 * fixture describes a guest in JSON, turns it into a template and instantiates it, so the
 * controller gets its references the way a loaded guest does. The tests then compare what the
 * controller returns with the objects found by path, and change the tree in between to see what
 * the controller remembers.
 */
#include "engine/base/TypeBuilder.h"
#include "engine/scene/Template.h"
#include "game/GameTypes.h"
#include "game/visit/CharacterController.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

using Engine::Json;
using Engine::Ref;
using Engine::SceneObject;

// Counts its set-ups, so a test can tell that the set-up ran exactly once even though the object
// is hidden as the guest is made.
class SkinData final : public Code::BaseStepData {
public:
    int SetUps = 0;
    void ResetData() override {}

protected:
    void SetUp() override { ++SetUps; }
};

class LipData final : public Code::BaseStepData {
public:
    void ResetData() override {}
};

class NailData final : public Code::BaseStepData {
public:
    void ResetData() override {}
};

/// A guest with two steps' data under its data root, one of them a level further down.
class CharacterControllerTest : public EngineTest {
protected:
    CharacterControllerTest() {
        // The fixture is constructed anew for each test, but a static local is initialised once
        // per process, so the types are registered a single time.
        static const bool registered = (Code::RegisterTypes(), Engine::Types::Add<SkinData>(),
                                        Engine::Types::Add<LipData>(), Engine::Types::Add<NailData>(), true);
        (void)registered;
    }

    static Json Guest(Json controllerFields) {
        Json guest = Json::parse(R"({"name": "Guest", "children": [
            {"name": "Chat"},
            {"name": "_data", "children": [
                {"name": "Skin", "components": [{"type": "Testing.SkinData"}]},
                {"name": "Lips", "children": [{"name": "Inner", "components": [{"type": "Testing.LipData"}]}]}
            ]}]})");
        guest["components"] = {{{"type", "Code.CharacterController"}, {"fields", std::move(controllerFields)}}};
        return guest;
    }

    Code::CharacterController& Load(Json controllerFields = {{"_data", "_data"}, {"Chat", "Chat"}}) {
        _made.emplace(Guest(std::move(controllerFields)), [](const std::string& address, const std::type_info&) {
            // The guest refers to no assets, so a request for one fails the test. The return after
            // it is not reached; it gives the lambda its return type.
            throw Engine::Error("no asset {}", address);
            return std::shared_ptr<Engine::Asset>();
        });
        _guest = &_made->Instantiate();
        return *_guest->TryGet<Code::CharacterController>();
    }

    SceneObject& At(const std::string& path) const { return *_guest->Find(path); }
    SceneObject& Data(const char* path) const { return At(std::string("_data/") + path); }

private:
    std::optional<Engine::Template> _made;
    SceneObject* _guest = nullptr;
};

TEST_F(CharacterControllerTest, FindsEachStepsDataByTypeAndKeepsIt) {
    Code::CharacterController& guest = Load();
    EXPECT_FALSE(Data("Skin").IsActiveSelf()) << "the data objects are hidden when the guest is made";
    EXPECT_FALSE(Data("Lips").IsActiveSelf());
    EXPECT_EQ(guest.Chat.Get(), &At("Chat").GetTransform());

    const Ref<SkinData> skin = guest.Get<SkinData>();
    ASSERT_TRUE(skin);
    EXPECT_EQ(skin->SetUps, 1) << "the untreated look is set up although the object was hidden at once";
    EXPECT_EQ(guest.Get<SkinData>(), skin);
    EXPECT_EQ(guest.Get<LipData>().Get(), Data("Lips/Inner").TryGet<LipData>()) << "beneath a data object too";

    EXPECT_FALSE(guest.Get<NailData>());
    auto& nails = SceneObject::Create("Nails", &Data("Lips"));
    NailData& added = nails.AddComponent<NailData>();
    EXPECT_EQ(guest.Get<NailData>().Get(), &added) << "a miss is looked for again";

    skin->Init();
    EXPECT_TRUE(Data("Skin").IsActiveSelf()) << "a step's start shows its data";
    // The reference found earlier must not outlive its object: once that is destroyed, the lookup
    // comes back empty.
    Data("Skin").DestroyNow();
    EXPECT_FALSE(guest.Get<SkinData>());
}

TEST_F(CharacterControllerTest, HidesTheDataOnceAndShowsTheNamedSteps) {
    Code::CharacterController& guest = Load();
    // Loading has already hidden the data, so this object is shown by hand to reveal whether a
    // further call would hide it again.
    Data("Skin").SetActive(true);
    guest.InitData();
    EXPECT_TRUE(Data("Skin").IsActiveSelf()) << "only the first call hides";

    Data("Skin").SetActive(false);
    // A repeated name is accepted and has the same effect as a single one.
    const std::vector<std::string> names{"Lips", "Lips"};
    guest.ShowSteps(names);
    EXPECT_TRUE(Data("Lips").IsActiveSelf());
    EXPECT_FALSE(Data("Skin").IsActiveSelf());

    // The second name exists in the tree, but beneath another data object, so it does not count as
    // a step.
    const std::vector<std::string> unknown{"Skin", "Inner"};
    EXPECT_THROW(guest.ShowSteps(unknown), Engine::Error) << "a name must be a child of the data root";
}

TEST_F(CharacterControllerTest, AGuestWithoutDataFindsNothing) {
    // The tree still contains the data objects; only the controller's references to them are left
    // out. An empty list of names is then fine, while a name that was valid before throws.
    Code::CharacterController& guest = Load(Json::object());
    EXPECT_TRUE(Data("Skin").IsActiveSelf()) << "nothing to hide";
    EXPECT_FALSE(guest.Get<SkinData>());
    EXPECT_NO_THROW(guest.ShowSteps({}));
    const std::vector<std::string> names{"Skin"};
    EXPECT_THROW(guest.ShowSteps(names), Engine::Error);
}

}  // namespace
}  // namespace Testing
