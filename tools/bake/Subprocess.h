/// Runs another program to its end, as the sound stage runs its synthesiser and encoders: no shell, the arguments
/// passed as they are, its output kept for the message when it fails. Safe on any thread.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Files.h"

namespace Bake {

struct ProgramResult {
    int ExitCode = -1;
    /// What it wrote to its standard output and error, together.
    std::string Output;

    bool IsOk() const { return ExitCode == 0; }
};

/// `arguments` starts with the program, found on the PATH. Throws when it cannot be started at all.
ProgramResult RunProgram(const std::vector<std::string>& arguments, const Engine::Path& workFolder);

/// True when the program can be found on the PATH.
bool HasProgram(const std::string& name);

}  // namespace Bake
