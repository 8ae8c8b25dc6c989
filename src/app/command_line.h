#pragma once
// The command line of the program: subcommands, flags, exit status.

namespace velmora::app {

// Exit status: 0 success, 1 faults found (level check), 2 bad usage or input,
// 3 a search cap was hit.
int Run(int argc, char** argv);

}  // namespace velmora::app
