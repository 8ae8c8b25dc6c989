/*
 * Turns a solver result into the text of a harness script. A solved level gets the header, a wait
 * for the level start, a swipe and a wait for each step, and a closing state line; other results
 * give a single comment line. The solver names cars by their fixed level index, while the script
 * needs their place in a list that shrinks, so the indices are converted along the way.
 */
#include "app/level_tools/solution_script.h"

#include <algorithm>
#include <vector>

namespace velmora::level_tools {

std::string SolutionHeader(int level, const SolveResult& result) {
    return "# level " + std::to_string(level) + ": " + std::to_string(result.swipes.size()) + " swipes (" +
           std::to_string(result.Repositions()) + " only reposition a car), " +
           std::to_string(result.statesExplored) +
           " states explored\n"
           "# play: velmora levels play FILE --level " +
           std::to_string(level) +
           " --script SCRIPT\n"
           "# swipe I DIR: I is the car's index in the board's car list, which starts in\n"
           "# the order of the level's movableObjects; a car that has driven away leaves\n"
           "# the list, so the cars after it move up by one.\n";
}

std::string SolutionScript(int level, const SolveResult& result) {
    const std::string name = "level " + std::to_string(level);
    if (result.outcome == SolveOutcome::kUnsolvable)
        return "# " + name + ": unsolvable: " + DescribeFailure(result) + "\n";
    if (result.outcome == SolveOutcome::kStateCapHit)
        return "# " + name + ": not solved: " + DescribeFailure(result) + "\n";

    std::string script = SolutionHeader(level, result);
    // The level pops in behind its start panel first; touch opens about 1.5 s in.
    script += std::string("wait ") + kWaitForLevelStart + "\n";
    std::vector<int> gone;  // level indices of the cars that have left, by then off the board list
    for (const Swipe& swipe : result.swipes) {
        // With cars 2 and 5 gone, car 4 has one departed car before it and is swiped as 4 - 1 = 3.
        const int boardIndex =
            swipe.car -
            static_cast<int>(std::count_if(gone.begin(), gone.end(), [&](int g) { return g < swipe.car; }));
        if (swipe.leaves)
            gone.push_back(swipe.car);
        script += "swipe " + std::to_string(boardIndex) + " " +
                  std::string(ScreenDirectionName(swipe.direction)) + "\n";
        // The next index counts a departed car as off the list, so the longer wait has to cover
        // its whole drive.
        script += std::string("wait ") + (swipe.leaves ? kWaitAfterLeaving : kWaitAfterRepositioning) + "\n";
    }
    script += "state\n";
    return script;
}

}  // namespace velmora::level_tools
