/*
 * Registers the component types that test content names, and gives each test a content folder with
 * helpers to write sources, bake them and read the outputs back. The constructor does the
 * registration and makes the folder, so a derived test can write sources in its own constructor.
 * Writes and bakes both follow Options.ContentDir, so a test that changes it moves both together.
 */
#include "BakeFixture.h"

#include "core/panels/UIPanelAttributes.h"
#include "desktop/AllTypes.h"
#include "engine/base/TypeBuilder.h"

namespace Testing::BakeTypes {

void Dipper::Reflect(Engine::TypeBuilder<Dipper>& type) {
    type.Base<Engine::Component>().Method("OnDip", &Dipper::OnDip);
}

void PanelBase::Reflect(Engine::TypeBuilder<PanelBase>& type) {
    type.Base<Engine::Component>();
}

void HomePanel::Reflect(Engine::TypeBuilder<HomePanel>& type) {
    type.Base<PanelBase>().With(Core::UIPanelLayerAttribute(Core::UILayer::Middle));
}

void ShopPanel::Reflect(Engine::TypeBuilder<ShopPanel>& type) {
    type.Base<PlainPanel>().With(Core::UIPanelLayerAttribute(Core::UILayer::High));
}

}  // namespace Testing::BakeTypes

namespace Testing {

void RegisterBakeTypes() {
    // A static local is initialised once per process, so the types are added a single time however
    // many fixtures are built.
    static const bool registered = [] {
        Desktop::RegisterAllTypes();
        using namespace BakeTypes;
        Engine::Types::Add<Dipper>();
        Engine::Types::Add<HomePanel>();
        Engine::Types::Add<ShopPanel>();
        return true;
    }();
    (void)registered;
}

BakeFixture::BakeFixture() {
    RegisterBakeTypes();
    Options.ContentDir = Dir.Path() / "content";
    std::filesystem::create_directories(Options.ContentDir);
}

void BakeFixture::Write(const std::string& name, std::string_view text) const {
    Engine::Files::Write(Content() / name, text);
}

void BakeFixture::Remove(const std::string& name) const {
    std::filesystem::remove(Content() / name);
}

Bake::Report BakeFixture::BakeInto(const std::string& out) const {
    // A copy takes the output folder, so one test can bake into several folders without changing
    // Options.
    Bake::Options options = Options;
    options.OutputDir = Output(out);
    return Bake::Run(options);
}

std::string BakeFixture::Read(const std::string& file, const std::string& out) const {
    return Engine::Files::Read(Output(out) / file);
}

std::map<std::string, std::string> FilesBelow(const Engine::Path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            // Keys have forward slashes on every platform, and the map keeps them sorted.
            files[entry.path().lexically_relative(folder).generic_string()] = Engine::Files::Read(entry.path());
        }
    }
    return files;
}

}  // namespace Testing
