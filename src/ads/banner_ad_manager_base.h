#pragma once
// The shape the three banner managers share: at most one banner view, created
// on the first request for the current unit of a list, loaded while hidden,
// shown and hidden at the screens' request, a failed load retried with a
// growing delay, and destroyed to move on to the next unit.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads_sdk/banner_view.h"
#include "platform/core/behaviour.h"

namespace velmora {

class BannerAdManagerBase : public Behaviour {
  public:
    using View = std::shared_ptr<ads_sdk::BannerView>;

    // Seconds before the next load after `attempts` failures in a row: 2, 4, 8, 16, 32, then 64.
    static float RetryDelay(int attempts);

    // Loads only on devices with more memory than this, in megabytes.
    int RAM_CHECK = 0;

  protected:
    BannerAdManagerBase(std::vector<std::string>& unitIDs, int& index, ads_sdk::AdPosition& position,
                        int& retryAttempt, const char* retryName);

    // Every entry replaced by the SDK's banner test unit, when the ads manager says so.
    void UseTestUnitsIfAsked();

    // The request, create, listen and destroy operations of the shape.
    void Request();
    void Create();
    void Listen();
    void DestroyAndRotate();
    // Shows the view if the device is online and an ad has loaded, first
    // setting the ads manager's _AppOpenBannerControl to `control` if given.
    void ShowIfLoaded(std::optional<bool> control);
    // Hides the view if there is one, first setting _AppOpenBannerControl to `control` if given.
    void HideIfAny(std::optional<bool> control);

    // The size of the views this manager makes.
    virtual ads_sdk::AdSize Size() const = 0;
    // The loaded event's flags and lines.
    virtual void OnLoaded() = 0;
    // The named request that a retry runs.
    virtual void RequestAgain() = 0;

    static bool Online();
    void LogLoadedResponse() const;

    View view_;
    bool loaded_ = false;

  private:
    std::vector<std::string>& unitIDs_;
    int& index_;
    ads_sdk::AdPosition& position_;
    int& retryAttempt_;
    const char* retryName_;
};

}  // namespace velmora
