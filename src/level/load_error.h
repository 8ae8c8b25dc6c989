#pragma once
// Faults found in a data file, and the error that refuses the file. Loading
// collects every fault of a file it can find before refusing it, so a level
// designer sees them all at once.

#include <stdexcept>
#include <string>
#include <vector>

namespace velmora {

struct LoadFault {
    std::string file;
    std::string path;     // JSON path, e.g. "levels[3].movableObjects[2].angle"; empty for the whole file
    std::string message;  // what is wrong there

    // "file: path: message", or "file: message" when the fault is the whole file's.
    std::string ToString() const;
};

class LoadError : public std::runtime_error {
  public:
    explicit LoadError(std::vector<LoadFault> faults);

    const std::vector<LoadFault>& faults() const { return faults_; }
    // The first fault's parts, for callers that report one.
    const std::string& file() const { return faults_.front().file; }
    const std::string& path() const { return faults_.front().path; }
    const std::string& message() const { return faults_.front().message; }

  private:
    std::vector<LoadFault> faults_;
};

}  // namespace velmora
