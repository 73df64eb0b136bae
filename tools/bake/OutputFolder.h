/// The folder that a bake writes: outputs by path relative to it, each with a stamp (under .stamps/files/)
/// holding the key of what it was made from. A stamp is written after its output, so an interrupted bake leaves
/// an output whose stamp does not match, and that output is made again.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Files.h"

namespace Bake {

class OutputFolder {
public:
    explicit OutputFolder(Engine::Path root) : _root(std::move(root)) {}

    const Engine::Path& Root() const { return _root; }

    /// True when every output is there with a stamp of this key.
    bool IsUpToDate(const std::vector<std::string>& outputs, std::string_view key) const;

    /// Writes the output unless it holds these bytes already, then its stamp. True when it was written.
    bool Store(const std::string& output, std::string_view content, std::string_view key) const;

    /// Removes the files below `folders` that are not `kept`, and the stamps of outputs that are not; returns
    /// the outputs removed, sorted.
    std::vector<std::string> RemoveAllBut(const std::set<std::string>& kept,
                                          const std::vector<std::string>& folders) const;

    /// A stamp of work that writes no output of its own here (the package stage): empty when there is none.
    std::string ReadStamp(std::string_view name) const;
    void WriteStamp(std::string_view name, std::string_view key) const;

private:
    Engine::Path StampOf(const std::string& output) const;

    Engine::Path _root;
};

}  // namespace Bake
