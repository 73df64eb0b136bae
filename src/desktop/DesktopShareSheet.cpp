#include "desktop/DesktopShareSheet.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include <spawn.h>
#include <sys/wait.h>

#include "engine/base/Log.h"

extern char** environ;

namespace Desktop {

DesktopShareSheet::DesktopShareSheet(std::string opener) : _opener(std::move(opener)) {}

DesktopShareSheet::~DesktopShareSheet() {
    // An opener may stay as long as the app it became is open: the game never waits for it. One that is still
    // running is left to the system when the game ends.
    Reap();
}

bool DesktopShareSheet::Share(const Engine::Path& file, std::string_view /*mediaType*/) {
    Reap();
    // The arguments as the program receives them: its name and the file, each one word whatever it holds.
    std::string program = _opener;
    std::string argument = file.string();
    char* const arguments[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    const int failure = _opener.find('/') == std::string::npos
                            ? posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ)
                            : posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environ);
    if (failure != 0) {
        Engine::Log::Error("the picture cannot be shared: the opener \"{}\" did not start ({})", _opener,
                           std::strerror(failure));
        return false;
    }
    _running.push_back(child);
    Engine::Log::Info("sharing {} through {}", argument, _opener);
    return true;
}

void DesktopShareSheet::Reap() {
    std::erase_if(_running, [&](int child) {
        int status = 0;
        pid_t ended = 0;
        do {
            ended = waitpid(child, &status, WNOHANG);
        } while (ended < 0 && errno == EINTR);
        if (ended == 0) return false;
        if (ended == child && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
            Engine::Log::Warning("the opener \"{}\" could not show the shared picture (status {})", _opener, status);
        }
        return true;
    });
}

}  // namespace Desktop
