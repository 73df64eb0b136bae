/*
 * Checks where the engine's folders lie and how a configuration comes together. LoadConfig starts
 * from the struct's defaults, lays the JSON asset in the content folder's `resources` over them,
 * and then the entry of the same name in the environment's Settings. LoadOptionalConfig does the
 * same but accepts that the asset is absent. The second test writes its assets into a scratch
 * folder and installs an Environment that points there.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/Environment.h"
#include "engine/base/Error.h"
#include "engine/base/ScratchFolder.h"
#include "engine/base/Service.h"
#include "engine/base/TypeBuilder.h"

namespace {

using namespace Engine;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

struct SalonConfig {
    int Chairs = 1;
    std::string Title;
    float Speed = 1;

    // The names given here are the keys looked for in the asset and the settings, and those that
    // errors mention.
    static void Reflect(TypeBuilder<SalonConfig>& type) {
        type.Field("Chairs", &SalonConfig::Chairs)
            .Field("Title", &SalonConfig::Title)
            .Field("Speed", &SalonConfig::Speed);
    }
};

TEST(EnvironmentTest, FoldersLieUnderTheDataFolderAndContentBesideTheProgram) {
    const Environment environment = Environment::Under("/data");
    EXPECT_EQ(environment.DataDir, "/data");
    EXPECT_EQ(environment.CacheDir, "/data/cache");
    EXPECT_EQ(environment.PicturesDir, "/data/Pictures");
    // On Linux this link names the running program. Going up twice leaves the program's own
    // folder, so a program in x/bin finds its content in x/content.
    const Path program = std::filesystem::read_symlink("/proc/self/exe");
    EXPECT_EQ(environment.ContentDir, program.parent_path().parent_path() / "content");
}

TEST(EnvironmentTest, ConfigurationsTakeTheSettingsFieldByField) {
    const Testing::ScratchFolder dir;
    Environment& environment = InstallService(std::make_shared<Environment>(Environment::Under(dir.Path())));
    // Under would look beside the real program, so the content folder is moved into the scratch
    // folder before anything is loaded.
    environment.ContentDir = dir.Path() / "content";
    Files::Write(environment.ContentDir / "resources" / "Salon.json", R"({"Chairs": 3, "Title": "Veylin"})");
    // Each field shows one case: Chairs is in both places and the setting 5 wins over 3, Title
    // comes from the asset alone, and Speed from the settings alone.
    environment.Settings["Salon"] = {{"Chairs", 5}, {"Speed", 2.5}};

    const SalonConfig config = LoadConfig<SalonConfig>("Salon");
    EXPECT_EQ(config.Chairs, 5);
    EXPECT_EQ(config.Title, "Veylin");
    EXPECT_EQ(config.Speed, 2.5f);

    EXPECT_THAT([] { LoadConfig<SalonConfig>("Missing"); }, ThrowsMessage<Error>(HasSubstr("Missing")));
    // A configuration whose code holds its defaults needs no asset, but still takes the settings.
    environment.Settings["Missing"] = {{"Title", "Veylin"}};
    const SalonConfig defaults = LoadOptionalConfig<SalonConfig>("Missing");
    EXPECT_EQ(defaults.Chairs, 1);
    EXPECT_EQ(defaults.Title, "Veylin");
    EXPECT_EQ(LoadOptionalConfig<SalonConfig>("Salon").Chairs, 5);
    // The text parses but a field has the wrong type, so the error names the field. The damaged
    // asset below does not parse at all, so there the error names the asset.
    Files::Write(environment.ContentDir / "resources" / "Broken.json", R"({"Chairs": "many"})");
    EXPECT_THAT([] { LoadConfig<SalonConfig>("Broken"); }, ThrowsMessage<Error>(HasSubstr("Chairs")));
    Files::Write(environment.ContentDir / "resources" / "Damaged.json", R"({"Chairs": )");
    EXPECT_THAT([] { LoadConfig<SalonConfig>("Damaged"); }, ThrowsMessage<Error>(HasSubstr("Damaged")));
    // There is no fixture here to do it, so the test ends the service it installed itself.
    // `environment` must not be used afterwards.
    Detail::EndServices();
}

}  // namespace
