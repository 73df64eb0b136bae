/// A launched engine with every type registered, a content folder to write sources into, and bakes of it.
#pragma once

#include <map>
#include <string>

#include "bake/Bake.h"
#include "engine/base/Files.h"
#include "engine/base/Reflect.h"
#include "engine/base/TypeInfo.h"
#include "engine/scene/Component.h"
#include "support/EngineTest.h"

namespace Testing::BakeTypes {

/// Receives the animation event "OnDip".
class Dipper final : public Engine::Component {
public:
    static void Reflect(Engine::TypeBuilder<Dipper>& type);
    void OnDip() {}
};

class PanelBase : public Engine::Component {
public:
    static void Reflect(Engine::TypeBuilder<PanelBase>& type);
};

/// A panel on the middle layer.
class HomePanel final : public PanelBase {
public:
    static void Reflect(Engine::TypeBuilder<HomePanel>& type);
};

/// A panel type that declares no layer of its own: a base for others, not in the registry.
class PlainPanel : public PanelBase {};

/// Declares one, though its base declares none.
class ShopPanel final : public PlainPanel {
public:
    static void Reflect(Engine::TypeBuilder<ShopPanel>& type);
};

}  // namespace Testing::BakeTypes

namespace Testing {

void RegisterBakeTypes();

class BakeFixture : public EngineTest {
protected:
    BakeFixture();

    /// Writes a source, relative to the content folder.
    void Write(const std::string& name, std::string_view text) const;
    void Remove(const std::string& name) const;

    /// Bakes the content folder into `out` (relative to the test's folder).
    Bake::Report BakeInto(const std::string& out = "out") const;
    /// What a bake wrote, relative to its output folder.
    std::string Read(const std::string& file, const std::string& out = "out") const;

    Engine::Path Content() const { return Options.ContentDir; }
    Engine::Path Output(const std::string& out = "out") const { return Dir.Path() / out; }

    /// The content folder is the test's "content"; there is no cache unless a test sets one.
    Bake::Options Options;
};

/// Each file of the folder and its content, by path relative to it.
std::map<std::string, std::string> FilesBelow(const Engine::Path& folder);

}  // namespace Testing
