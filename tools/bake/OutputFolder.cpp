/*
 * Decides whether outputs must be made again, writes them with their keys, and clears out what a
 * bake no longer makes. StampOf ties an output to its stamp: Store writes the key there and
 * IsUpToDate compares it. RemoveAllBut goes the other way, from a stamp's name back to its output.
 * The object holds just the root path, so what one run remembers for the next lies on disk.
 */
#include "bake/OutputFolder.h"

#include <algorithm>

namespace Bake {

namespace {

// The output "art/a.png" has its stamp at ".stamps/files/art/a.png.stamp", while ReadStamp("x")
// reads ".stamps/x.stamp", outside the folder that RemoveAllBut sweeps.
constexpr const char* OutputStamps = ".stamps/files";
constexpr const char* OtherStamps = ".stamps";
constexpr std::string_view StampExtension = ".stamp";

bool IsFile(const Engine::Path& file) {
    std::error_code failure;
    return std::filesystem::is_regular_file(file, failure);
}

/// The files below the folder, by path relative to it.
std::vector<std::string> FilesBelow(const Engine::Path& folder) {
    std::vector<std::string> files;
    std::error_code failure;
    // A missing folder gives an empty list; the iterator below would throw for it.
    if (!std::filesystem::is_directory(folder, failure)) return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(folder).generic_string());
    }
    return files;
}

}  // namespace

Engine::Path OutputFolder::StampOf(const std::string& output) const {
    return _root / OutputStamps / (output + std::string(StampExtension));
}

bool OutputFolder::IsUpToDate(const std::vector<std::string>& outputs, std::string_view key) const {
    // Presence and key decide, not the output's bytes. An empty list of outputs counts as up to
    // date.
    return std::ranges::all_of(outputs, [&](const std::string& output) {
        const Engine::Path stamp = StampOf(output);
        return IsFile(_root / output) && IsFile(stamp) && Engine::Files::Read(stamp) == key;
    });
}

bool OutputFolder::Store(const std::string& output, std::string_view content, std::string_view key) const {
    const Engine::Path file = _root / output;
    std::error_code failure;
    // The size is compared first, so a file of another length is not read.
    const bool isSame = IsFile(file) && std::filesystem::file_size(file, failure) == content.size() &&
                        Engine::Files::Read(file) == content;
    if (!isSame) Engine::Files::Write(file, content);
    // The stamp is written even when the bytes are the same: the key may have changed, and with
    // the old one IsUpToDate would keep asking for the output to be made again.
    Engine::Files::Write(StampOf(output), key);
    return !isSame;
}

std::vector<std::string> OutputFolder::RemoveAllBut(const std::set<std::string>& kept,
                                                    const std::vector<std::string>& folders) const {
    std::vector<std::string> removed;
    std::error_code failure;
    for (const std::string& folder : folders) {
        // FilesBelow returns a finished list, so removing files does not disturb a running
        // directory iterator.
        for (const std::string& name : FilesBelow(_root / folder)) {
            const std::string output = folder + "/" + name;
            if (kept.contains(output)) continue;
            std::filesystem::remove(_root / output, failure);
            removed.push_back(output);
        }
    }
    // This sweep covers the stamps of all outputs, not just those below `folders`, so `kept` must
    // also name outputs elsewhere whose stamps are to survive.
    for (const std::string& name : FilesBelow(_root / OutputStamps)) {
        const bool isStampOfKept =
            name.ends_with(StampExtension) && kept.contains(name.substr(0, name.size() - StampExtension.size()));
        if (!isStampOfKept) std::filesystem::remove(_root / OutputStamps / name, failure);
    }
    std::ranges::sort(removed);
    return removed;
}

std::string OutputFolder::ReadStamp(std::string_view name) const {
    const Engine::Path stamp = _root / OtherStamps / (std::string(name) + std::string(StampExtension));
    return IsFile(stamp) ? Engine::Files::Read(stamp) : std::string();
}

void OutputFolder::WriteStamp(std::string_view name, std::string_view key) const {
    Engine::Files::Write(_root / OtherStamps / (std::string(name) + std::string(StampExtension)), key);
}

}  // namespace Bake
