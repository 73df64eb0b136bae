/// The share sheet of the desktop: it opens the file with the desktop's opener (xdg-open), which shows it in the
/// app that the user chose for its type, from where it can be sent on.
///
/// The opener is started directly with the file as its one argument, never through a shell, so no character of the
/// file's name is ever read as a command. It runs on its own and nothing waits for it; openers that have ended are
/// collected at the next share and when the sheet ends.
#pragma once

#include <string>
#include <vector>

#include "engine/services/ShareSheet.h"

namespace Desktop {

class DesktopShareSheet final : public Engine::ShareSheet {
public:
    /// `opener`: a program found on the PATH, or a path to one.
    explicit DesktopShareSheet(std::string opener = "xdg-open");
    ~DesktopShareSheet() override;
    DesktopShareSheet(const DesktopShareSheet&) = delete;
    DesktopShareSheet& operator=(const DesktopShareSheet&) = delete;

    /// False, after an error line, when the opener cannot be started. An opener that starts and then fails (no app
    /// for the type) leaves a warning line once it is reaped.
    bool Share(const Engine::Path& file, std::string_view mediaType) override;

private:
    /// Collects the openers that have ended.
    void Reap();

    std::string _opener;
    /// Process ids of the openers not reaped yet.
    std::vector<int> _running;
};

}  // namespace Desktop
