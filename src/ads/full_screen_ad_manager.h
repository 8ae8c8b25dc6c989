#pragma once
// The shape the four full-screen ad managers share: one ad in a slot, loaded
// from a list of unit identifiers, its events handled, reloaded after it has
// been shown and closed, retried with a growing delay after it fails to show.
// Each manager gives its own log texts and the steps in which it differs.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads_sdk/ad_types.h"
#include "platform/ads_sdk/full_screen_ad.h"
#include "platform/core/behaviour.h"

namespace velmora {

class FullScreenAdManager : public Behaviour {
  public:
    using Ad = std::shared_ptr<ads_sdk::FullScreenAd>;

    // Seconds before the next load after `attempts` show failures: 2, 4, 8, 16, 32, then 64.
    static float RetryDelay(int attempts);

    // Loads only on devices with more memory than this, in megabytes.
    int RAM_CHECK = 0;

    // The manager's log lines.
    struct Texts {
        const char* requesting;
        const char* destroying;
        bool destroyingAlways;
        const char* loading;
        const char* loadError;
        const char* nullAdNullError;
        const char* loaded;
        const char* paid;  // "... paid {0} {1}."
        const char* impression;
        const char* clicked;
        const char* opened;
        const char* closed;
        const char* failedToShow;
        const char* notReady;
    };

  protected:
    FullScreenAdManager(ads_sdk::AdFormat format, Texts texts);

    // Every entry replaced by the SDK's test unit of the format, when the ads
    // manager says so.
    void UseTestUnitsIfAsked(std::vector<std::string>& unitIDs);

    // The request operation of the shape, for the unit `unit`.
    void RequestAndLoad(const std::string& unit);
    void DestroyAd();
    void RegisterEventHandlers(const Ad& ad);
    // Runs `request` after RetryDelay(attempts), as the engine's named delayed call `name`.
    void ScheduleRetry(const std::string& name, int attempts, std::function<void()> request);

    // The rows in which the managers differ.
    virtual void OnLoadSucceeded(const Ad& ad) = 0;
    virtual void OnShownMoment() = 0;  // impression, click and opened
    virtual void OnClosed() = 0;
    virtual void OnFailedToShow(const ads_sdk::AdError& error) = 0;

    static bool Online();
    void Write(const char* text) const;
    void Write(const std::string& text) const;

    ads_sdk::AdFormat format_;
    Texts texts_;
    Ad slot_;

  private:
    void HandleLoad(const Ad& ad, const std::optional<ads_sdk::AdError>& error);
};

}  // namespace velmora
