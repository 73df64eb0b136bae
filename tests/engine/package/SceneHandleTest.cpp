/*
 * Asks for a suspended scene load under a name the test never added and under one that belongs to
 * a text file, and expects both to fail without being released first.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/package/PackageFixture.h"
#include "engine/scene/World.h"

namespace {

using namespace Engine;
using ::testing::HasSubstr;

class SceneHandleTest : public Testing::PackageFixture {};

TEST_F(SceneHandleTest, ASuspendedLoadThatCannotBeMadeFailsWithoutWaitingToBeLetGo) {
    AddLoose("Greeting.txt", "hello");
    AssetPackage& package = Start({.Mode = PlayMode::EditorSimulate});
    for (const char* name : {"Nowhere", "Greeting"}) {
        SCOPED_TRACE(name);
        const auto scene = package.LoadSceneAsync(name, LoadSceneMode::Single, true);
        Step(2);
        EXPECT_EQ(scene->Status(), OperationStatus::Failed);
        EXPECT_FALSE(scene->IsSuspended());
        EXPECT_THAT(scene->Error(), HasSubstr(name));
        // Letting go of a load that has already failed must change nothing: it stays failed and no
        // scene appears.
        scene->UnSuspend();
        EXPECT_EQ(scene->Status(), OperationStatus::Failed);
        EXPECT_FALSE(Service<World>().FindScene(name));
    }
}

}  // namespace
