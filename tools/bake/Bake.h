/// Turns the sources in content/ into baked files:
///
///   resources/<name><ext>  what is needed before the package is up: the configuration assets as JSON, the
///                          templates kept in content/resources/, and the fonts;
///   loose/<address><ext>   every asset baked alone, named by its address;
///   package/<name>/        the versioned package, made from loose/ by the package stage.
///
/// Each output has a stamp (under .stamps/) holding the digest of everything it was made from and of the bake
/// itself; an output whose stamp still matches is left alone, so a bake with nothing changed writes nothing.
/// Drawings and sounds are made on several threads and kept in a cache that several output folders may share.
#pragma once

#include <string>
#include <vector>

#include "bake/Fonts.h"
#include "engine/base/Files.h"

namespace Bake {

/// Raise it when the form of an output changes, so that every output is made again.
inline constexpr std::string_view Version = "1";

struct Options {
    Engine::Path ContentDir;
    Engine::Path OutputDir;
    /// Renders and sounds by the digest of what they were made from; empty for none.
    Engine::Path CacheDir;
    /// Threads that make drawings and sounds; 0: one a core.
    unsigned Threads = 0;
    std::vector<Engine::Path> FontFolders = DefaultFontFolders();
    bool AskFontconfig = true;
    /// The full name of the type from which the panels in the panel registry derive.
    std::string PanelBase = "Core.BaseUIPanel";
};

struct Report {
    /// One line each: "file:line: reason", or "file: reason" where no line applies.
    std::vector<std::string> Errors;
    /// The outputs whose content changed, relative to the output folder, in order.
    std::vector<std::string> Written;
    /// Outputs that no source makes any more.
    std::vector<std::string> Removed;
    /// Outputs left as they were.
    std::size_t Unchanged = 0;
    /// Drawings rendered rather than taken from the cache.
    std::size_t Rendered = 0;
    /// Sounds made rather than taken from the cache.
    std::size_t SoundsMade = 0;
    bool PackageBuilt = false;

    bool IsOk() const { return Errors.empty(); }
};

/// Needs the type registry filled and an engine running: templates are built to be checked. Throws only when
/// the folders themselves cannot be used; what is wrong with a source is in the report.
Report Run(const Options& options);

}  // namespace Bake
