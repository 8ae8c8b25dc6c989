#pragma once
// The share button: hands the subject and the body to the system's share
// sheet, titled "Share Via", and shows the player what happened on
// `statusText` for a few seconds.

#include <string>

#include "platform/core/behaviour.h"

namespace velmora {

class Text;

class ShareAppLink : public Behaviour {
  public:
    static constexpr const char kChooserTitle[] = "Share Via";
    static constexpr float kStatusSeconds = 2.5f;

    std::string subject = "eg. subject";
    std::string body = "eg. body text";
    Text* statusText = nullptr;

    void shareText();
};

}  // namespace velmora
