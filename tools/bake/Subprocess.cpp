/*
 * The child writes both of its output streams into a temporary file in the work folder; the parent
 * waits for it to end and only then reads that file into the result. The child's streams and
 * folder are set by spawn file actions, which take effect before the program starts. A failure to
 * start or to wait throws, while a non-zero exit comes back as an ordinary result.
 */
#include "bake/Subprocess.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/Error.h"

extern char** environ;

namespace Bake {

namespace {

/// The output goes to a file of its own, so that a chatty program never blocks on a full pipe.
class OutputFile {
public:
    explicit OutputFile(const Engine::Path& folder) {
        std::string pattern = (folder / "output.XXXXXX").string();
        // mkstemp fills in the X's in place, so `pattern` holds the real path afterwards.
        _descriptor = mkstemp(pattern.data());
        if (_descriptor < 0) throw Engine::Error("cannot make a file in {}", folder.string());
        _path = pattern;
    }
    ~OutputFile() {
        close(_descriptor);
        std::error_code ignored;
        std::filesystem::remove(_path, ignored);
    }
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    int Descriptor() const { return _descriptor; }
    std::string Read() const { return Engine::Files::Read(_path); }

private:
    int _descriptor = -1;
    Engine::Path _path;
};

}  // namespace

ProgramResult RunProgram(const std::vector<std::string>& arguments, const Engine::Path& workFolder) {
    if (arguments.empty()) throw Engine::Error("no program to run");
    const OutputFile output(workFolder);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, output.Descriptor(), STDOUT_FILENO);
    // Both streams share one descriptor and so one file offset: neither overwrites the other.
    posix_spawn_file_actions_adddup2(&actions, output.Descriptor(), STDERR_FILENO);
    const std::string folder = workFolder.string();
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());

    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    pid_t child = 0;
    // The error number is the return value; errno is not used here.
    const int started = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0) throw Engine::Error("cannot run {}: {}", arguments[0], std::strerror(started));

    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) throw Engine::Error("lost {} while it ran", arguments[0]);
    }
    ProgramResult result;
    // Death by a signal becomes 128 plus its number, as in a shell: signal 9 gives 137, so a
    // killed program does not pass for a success.
    result.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    result.Output = output.Read();
    return result;
}

bool HasProgram(const std::string& name) {
    const char* path = std::getenv("PATH");
    if (!path) return false;
    std::string_view rest = path;
    while (!rest.empty()) {
        const auto colon = rest.find(':');
        // Without a colon this takes all that is left, and the loop ends after it.
        const std::string_view folder = rest.substr(0, colon);
        if (!folder.empty() && access((std::string(folder) + "/" + name).c_str(), X_OK) == 0) return true;
        if (colon == std::string_view::npos) break;
        rest.remove_prefix(colon + 1);
    }
    return false;
}

}  // namespace Bake
