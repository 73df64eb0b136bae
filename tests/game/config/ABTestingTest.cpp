/*
 * Checks how the ABTesting component chooses the feature set of an installation and stores it
 * under the "Feature" preference. Creating the component is what triggers the choice, so a test
 * prepares preferences and settings first, then creates it and reads the preference back.
 */
#include <gtest/gtest.h>

#include "engine/base/Service.h"
#include "engine/scene/SceneObject.h"
#include "engine/services/Preferences.h"
#include "game/config/ABTesting.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

class ABTestingTest : public EngineTest {
protected:
    // The fallback "none" tells a set that was never written from one that was.
    static std::string StoredSet() { return Engine::Service<Engine::Preferences>().GetString("Feature", "none"); }

    static void CreateComponent() { Engine::SceneObject::Create("ABTesting").AddComponent<Code::ABTesting>(); }
};

TEST_F(ABTestingTest, ANewInstallationTakesTheSetOfTheConfigurationOrOfTheSettings) {
    const struct {
        Engine::Json Settings;
        const char* Stored;
    } cases[] = {
        {Engine::Json::object(), "5"},
        {{{"ABTesting", {{"feature", 7}}}}, "7"},
        {{{"ABTesting", {{"feature", 2}}}}, "2"},
        {{{"ABTesting", {{"feature", "GuestOlder"}}}}, "2"},
        // A negative value asks for every flag.
        {{{"ABTesting", {{"feature", -1}}}}, "7"},
    };
    for (const auto& test : cases) {
        // Clearing the preferences makes each case a new installation. Otherwise the set stored by
        // the case before would be kept.
        Engine::Service<Engine::Preferences>().DeleteAll();
        Folders.Settings = test.Settings;
        Relaunch();
        CreateComponent();
        EXPECT_EQ(StoredSet(), test.Stored) << test.Settings.dump();
    }
}

TEST_F(ABTestingTest, TheSetIsWrittenOncePerInstallation) {
    CreateComponent();
    ASSERT_EQ(StoredSet(), "5");
    Engine::Service<Engine::Preferences>().Save();

    // The settings now ask for 7, so a 5 afterwards can only be the set stored before the
    // relaunch.
    Folders.Settings = {{"ABTesting", {{"feature", 7}}}};
    Relaunch();
    CreateComponent();
    EXPECT_EQ(StoredSet(), "5");

    // Even a set that is no number stays as it is.
    Engine::Service<Engine::Preferences>().SetString("Feature", "x");
    CreateComponent();
    EXPECT_EQ(StoredSet(), "x");
}

}  // namespace
}  // namespace Testing
