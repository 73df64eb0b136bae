// The bake program: turns content/ into the baked files that the game reads. CMake runs it as part of building.
#include <chrono>
#include <iostream>

#include <CLI/CLI.hpp>

#include "bake/Bake.h"
#include "desktop/AllTypes.h"
#include "engine/scene/Runtime.h"

// Parses the options, sets up the type registry and engine runtime, runs the bake and turns its
// report into an exit code: 0 when the report is fine, 1 when it holds errors or something throws.
// Errors go to stderr and the summary to stdout.
int main(int argc, char** argv) {
    Bake::Options options;
    bool isQuiet = false;
    CLI::App app{"Turns content/ into loose baked files named by address, and into the versioned package.", "bake"};
    app.add_option("--content", options.ContentDir, "The sources: art/, templates/, resources/, audio/ ...")
        ->required();
    app.add_option("--out", options.OutputDir, "Where resources/, loose/ and package/ are written")->required();
    app.add_option("--cache", options.CacheDir, "Rendered drawings and sounds, which several output folders may share");
    app.add_option("--jobs,-j", options.Threads, "Threads that make drawings and sounds (default: one a core)");
    app.add_option("--panel-base", options.PanelBase, "The type from which the panels of the panel registry derive")
        ->capture_default_str();
    app.add_flag("--quiet,-q", isQuiet, "Say nothing unless something fails");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 also raises a ParseError for --help; exit() prints the fitting text and returns 0
        // for help, or the error's own code for bad arguments.
        return app.exit(error);
    }

    try {
        // MakePanelRegistry finds panels by walking the registered types, and with the base type
        // unregistered its list is empty, so registration has to come before the bake.
        Desktop::RegisterAllTypes();
        // Templates are built to be checked, and building objects needs a running engine; it opens nothing.
        Engine::Environment folders;
        // The runtime's content folder is the bake's output, not the sources given by --content.
        folders.ContentDir = options.OutputDir;
        Engine::Runtime runtime({.Folders = folders, .Seed = 1, .Date = std::chrono::system_clock::now()});

        const auto started = std::chrono::steady_clock::now();
        const Bake::Report report = Bake::Run(options);
        // Errors are printed even with --quiet, which silences just the summary below.
        for (const std::string& error : report.Errors) std::cerr << error << '\n';
        if (!report.IsOk()) {
            std::cerr << "bake: " << report.Errors.size() << (report.Errors.size() == 1 ? " error\n" : " errors\n");
            return 1;
        }
        if (!isQuiet) {
            const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - started;
            std::cout << "bake: " << report.Written.size() << " written, " << report.Unchanged << " unchanged, "
                      << report.Removed.size() << " removed, " << report.Rendered << " drawings rendered, "
                      << report.SoundsMade << " sounds made" << (report.PackageBuilt ? ", package made" : "") << " in "
                      << spent.count() << " s\n";
        }
    } catch (const std::exception& error) {
        // An exception from the setup or the bake ends here as one line and exit code 1, the same
        // code as for reported errors.
        std::cerr << "bake: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
