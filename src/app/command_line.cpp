/*
 * Parses the arguments and hands over to a headless run, the desktop window, a demo or the levels
 * command, returning its exit status.
 */
#include "app/command_line.h"

#include <CLI/CLI.hpp>

#include "app/harness/headless_options.h"
#include "app/harness/headless_run.h"
#include "app/level_tools/hint_search.h"
#include "app/levels_command.h"
#ifdef VELMORA_HAS_DESKTOP
#include "app/desktop/desktop_app.h"
#endif

namespace velmora::app {

int Run(int argc, char** argv) {
    // The hint button asks the level tools' solver.
    HintController::InstallSearch(level_tools::FindHint);

    CLI::App app{"Velmora: a car-parking puzzle. Swipe the cars out of the lot."};
    // Exactly one subcommand is needed, so a bare call is a parse error and returns 2.
    app.require_subcommand(1);

    CLI::App* play = app.add_subcommand("play", "Play the game (a window, or headless with --headless)");
    harness::HeadlessOptions playOptions;
    harness::AddPlayOptions(play, playOptions);
#ifdef VELMORA_HAS_DESKTOP
    desktop::DesktopOptions desktopOptions;
    desktop::AddDesktopOptions(play, desktopOptions);
#endif

    // Filled by the levels command; it must live until after the parse.
    int levelsExitCode = 0;
    AddLevelsCommand(app, levelsExitCode);

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        // Help requests derive from ParseError, so they are caught first; otherwise asking for
        // help would return 2.
        return app.exit(e);
    } catch (const CLI::CallForAllHelp& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        // Called for the message it prints; its own code is dropped in favour of 2.
        app.exit(e);
        return 2;
    }
    if (!play->parsed())
        return levelsExitCode;
    // Tested before the desktop branch, so a build with a window can still run headless.
    if (playOptions.headless)
        return harness::RunHeadless(playOptions);
#ifdef VELMORA_HAS_DESKTOP
    return desktop::RunDesktop(desktopOptions, playOptions);
#else
    return harness::PlayDemoInstead(playOptions, "this build has no window");
#endif
}

}  // namespace velmora::app
