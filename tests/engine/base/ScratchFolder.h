/// A new, empty folder for one test, removed with the object.
#pragma once

#include <atomic>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace Testing {

class ScratchFolder {
public:
    ScratchFolder() {
        static std::atomic<int> count{0};
        // The process id separates test programs running at once, and the counter separates
        // folders within one program.
        _path = std::filesystem::temp_directory_path() /
                ("salon-base-" + std::to_string(::getpid()) + "-" + std::to_string(++count));
        // An earlier process with the same id may have left a folder here.
        std::filesystem::remove_all(_path);
        std::filesystem::create_directories(_path);
    }
    ~ScratchFolder() {
        // With an error code, a failed removal is ignored instead of throwing from a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

}  // namespace Testing
