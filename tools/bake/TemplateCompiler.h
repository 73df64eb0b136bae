/// Turns YAML templates into the tree form that the engine reads (Template.h): includes expanded with their
/// overrides, type, component and field names checked against the type registry, and the file and line of every
/// node and component kept as its "origin".
///
///     name: Card                        # the root's name; the file's name when left out
///     layer: UI
///     transform: {RectTransform: {sizeDelta: [400, 240]}}   # or {position: [0, 1]} for a plain Transform
///     components:
///       - Image: {sprite: Image_Card, type: Sliced}
///     children:
///       - name: Title
///         components: [{Label: {text: Hello}}]
///       - include: Button               # another template, by address; its root becomes this child
///         name: Ok                      # this and the keys below change the included root
///         components: [{Label: {text: OK}}]   # fields laid over the component of that type that it has
///         add: [{CanvasGroup: {alpha: 1}}]     # components added to it
///         children: [...]               # children added to it
///         overrides:                    # the same, for nodes inside it by child path
///           Icon: {active: false}
///           Frame/Shine: {components: [{Image: {color: "#ffe79a"}}]}
///
/// A reference that starts with "/" is read from the root of the file that wrote the component, so an included
/// rig keeps its own references wherever it is placed; fields laid over an included component follow that rule
/// too, as they belong to the component.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Json.h"

namespace Bake {

class TemplateCompiler {
public:
    struct Source {
        /// As messages name it: relative to the content folder.
        std::string File;
        std::string Text;
    };

    struct Result {
        Engine::Json Tree;
        /// Every file that the template was made from, itself first.
        std::vector<std::string> Files;
        /// The full type names of the components on its root: the panel registry looks panels up by these.
        std::vector<std::string> RootComponents;
    };

    /// `sources` by address.
    explicit TemplateCompiler(std::map<std::string, Source> sources);
    ~TemplateCompiler();
    TemplateCompiler(const TemplateCompiler&) = delete;
    TemplateCompiler& operator=(const TemplateCompiler&) = delete;

    /// Throws an error that starts with "file:line:".
    Result Compile(const std::string& address);

private:
    struct Expansion;
    const Expansion& Expand(const std::string& address, std::vector<std::string>& including);

    std::map<std::string, Source> _sources;
    std::map<std::string, std::unique_ptr<Expansion>> _expanded;
};

}  // namespace Bake
