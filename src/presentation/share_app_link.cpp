/*
 * Shares the text, then shows the returned message until a timer clears it.
 */
#include "presentation/share_app_link.h"

#include "platform/device/system_bridge.h"
#include "platform/ui/text.h"

namespace velmora {

void ShareAppLink::shareText() {
    const std::string told = SystemBridge::Instance().ShareText(ShareRequest{subject, body, kChooserTitle});
    if (!statusText)
        return;
    statusText->text = told;
    // Without this, an earlier share's timer would clear the new message too soon.
    CancelInvoke("ClearStatus");
    Invoke("ClearStatus", kStatusSeconds, [this] { statusText->text.clear(); });
}

}  // namespace velmora
