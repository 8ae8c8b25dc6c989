#pragma once
// The system bridge on a desktop: an address opens with the system's opener
// (xdg-open by default), started directly with the address as its one
// argument; a share puts the text on the clipboard. A failure is logged and
// the game goes on.

#include <sys/types.h>

#include <string>
#include <vector>

#include "platform/device/system_bridge.h"

namespace velmora::desktop {

class DesktopBridge : public SystemBridge {
  public:
    explicit DesktopBridge(std::string opener = "xdg-open");
    ~DesktopBridge() override;

    bool OpenUrl(const std::string& url) override;
    std::string ShareText(const ShareRequest& request) override;

  private:
    // Logs the openers that ended with a failure.
    void ReapOpeners();

    std::string opener_;
    std::vector<pid_t> running_;
};

}  // namespace velmora::desktop
