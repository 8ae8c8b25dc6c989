#pragma once
// The system's services that lie outside the app: opening an address with the
// system's handler, and handing a text to the system's share sheet. A backend
// does the work (the desktop spawns the system's opener and uses the clipboard);
// with none installed, the recording bridge keeps every request, for tests and
// the harness.

#include <string>
#include <vector>

namespace velmora {

struct ShareRequest {
    std::string subject;
    std::string body;
    std::string chooserTitle;
};

class SystemBridge {
  public:
    virtual ~SystemBridge();

    // False when the handler could not be started (the backend logs why).
    virtual bool OpenUrl(const std::string& url) = 0;
    // What the player is told happened, in a few words ("Copied to the clipboard").
    virtual std::string ShareText(const ShareRequest& request) = 0;

    static SystemBridge& Instance();
    // nullptr goes back to the recording bridge. A bridge uninstalls itself when destroyed.
    static void SetInstance(SystemBridge* bridge);
};

class RecordingBridge : public SystemBridge {
  public:
    bool OpenUrl(const std::string& url) override;
    std::string ShareText(const ShareRequest& request) override;

    std::vector<std::string> openedUrls;
    std::vector<ShareRequest> shared;

    static RecordingBridge& Headless();
};

}  // namespace velmora
