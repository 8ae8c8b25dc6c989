#include "app/command_line.h"

#include <CLI/CLI.hpp>

#include "app/harness/headless_options.h"
#include "app/harness/headless_run.h"
#ifdef VELMORA_HAS_DESKTOP
#include "platform/desktop/desktop_app.h"
#endif

#include <iostream>

namespace velmora::app {

int Run(int argc, char** argv) {
    CLI::App app{"Velmora: a car-parking puzzle. Swipe the cars out of the lot."};
    app.require_subcommand(1);

    CLI::App* play = app.add_subcommand("play", "Play the game (a window, or headless with --headless)");
    harness::HeadlessOptions playOptions;
    harness::AddPlayOptions(play, playOptions);
#ifdef VELMORA_HAS_DESKTOP
    desktop::DesktopOptions desktopOptions;
    desktop::AddDesktopOptions(play, desktopOptions);
#endif

    CLI::App* levels = app.add_subcommand("levels", "Level designer's tools: check, solve, generate");
    levels->require_subcommand(1);
    levels->add_subcommand("check", "Check level files for faults");
    levels->add_subcommand("solve", "Find the least number of swipes that clears each level");
    levels->add_subcommand("generate", "Generate a level pack");

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForAllHelp& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        app.exit(e);
        return 2;
    }
    if (play->parsed() && playOptions.headless)
        return harness::RunHeadless(playOptions);
#ifdef VELMORA_HAS_DESKTOP
    if (play->parsed())
        return desktop::RunDesktop(desktopOptions, playOptions);
#endif
    std::cerr << "velmora: not built yet\n";
    return 2;
}

}  // namespace velmora::app
