#include "app/level_tools/solution_script.h"

namespace velmora::level_tools {

std::string SolutionScript(int level, const SolveResult& result) {
    const std::string name = "level " + std::to_string(level);
    if (result.outcome == SolveOutcome::kUnsolvable)
        return "# " + name + ": unsolvable: " + DescribeFailure(result) + "\n";
    if (result.outcome == SolveOutcome::kStateCapHit)
        return "# " + name + ": not solved: " + DescribeFailure(result) + "\n";

    std::string script = "# " + name + ": " + std::to_string(result.swipes.size()) + " swipes (" +
                         std::to_string(result.Repositions()) + " only reposition a car), " +
                         std::to_string(result.statesExplored) + " states explored\n";
    script += "# play: velmora play --headless --level " + std::to_string(level) +
              " --script FILE\n"
              "# swipe I DIR: I is the car's index in the level's movableObjects, the order\n"
              "# of the spawned-car list; cars that already left still count, so an index\n"
              "# never shifts.\n";
    for (const Swipe& swipe : result.swipes) {
        script += "swipe " + std::to_string(swipe.car) + " " +
                  std::string(ScreenDirectionName(swipe.direction)) + "\n";
        script += std::string("wait ") + (swipe.leaves ? kWaitAfterLeaving : kWaitAfterRepositioning) + "\n";
    }
    script += "state\n";
    return script;
}

}  // namespace velmora::level_tools
