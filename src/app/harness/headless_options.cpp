/*
 * Ties the flags of the play subcommand to the fields of a HeadlessOptions, with the checks that
 * CLI11 runs while parsing.
 */
#include "app/harness/headless_options.h"

#include <CLI/CLI.hpp>

#include "app/harness/size_option.h"

namespace velmora::harness {

// The flags keep references to the fields, so `options` must stay in place until the command line
// is parsed. assetsDir, demo and directLevel get no flag here.
void AddPlayOptions(CLI::App* play, HeadlessOptions& options) {
    play->add_flag("--headless", options.headless, "Run without a window on a fixed 1/60 s clock");
    play->add_option("--script", options.script, "Script of inputs to play (headless)")
        ->check(CLI::ExistingFile);
    play->add_option("--levels", options.levels, "Level database to play instead of the shipped one");
    // The field is an optional, so a flag left out stays distinct from an explicit 0, which the
    // check lets through.
    play->add_option("--level", options.level, "Level a fresh data directory starts at")
        ->check(CLI::NonNegativeNumber);
    play->add_option("--seed", options.seed, "Seed of the random generator");
    play->add_option("--data-dir", options.dataDir, "Directory of the saved progress");
    // The default shown in the help is read from the field at this call, so a different default
    // has to be set before it.
    play->add_option("--screen", options.screen, "Screen size in pixels, WxH")
        ->check(SizeValidator("1080x1920"))
        ->capture_default_str();
    play->add_flag("--development", options.development, "Run as a development build");
    play->add_flag("--offline", options.offline, "Start with no network");
    play->add_option("--memory", options.memory, "The device's memory in megabytes")
        ->check(CLI::PositiveNumber);
    // Both ends are allowed: 0 fills no load, 1 fills them all.
    play->add_option("--ad-fill", options.adFill, "Share of ad loads that fill, 0 to 1")
        ->check(CLI::Range(0.0, 1.0));
    play->add_option("--ad-latency", options.adLatency, "Seconds an ad load takes")
        ->check(CLI::NonNegativeNumber);
    play->add_option(
            "--clock", options.clock,
            "Seconds since the epoch the wall clock starts at (headless runs keep a clock of their own)")
        ->check(CLI::NonNegativeNumber);
    play->add_flag("--skip-splash", options.skipSplash,
                   "Start at \"Game\" in play, past the privacy gate, the loading bar and the menu");
}

}  // namespace velmora::harness
