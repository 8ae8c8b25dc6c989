#pragma once
// How the simulated ad network answers: for each unit, how often a load fills,
// how long it takes, which error an unfilled load reports and what a rewarded
// ad pays. Units without a rule of their own take the default rule.

#include <cstdint>
#include <map>
#include <string>

#include "platform/ads_sdk/ad_types.h"

namespace velmora::ads_sdk {

struct FillRule {
    double fillRate = 1.0;  // 0..1
    double latency = 0.5;   // seconds of real time from request to completion
    int failureCode = ErrorCode::kNoFill;
    double rewardAmount = 1;
    std::string rewardType = "reward";
};

struct FillModel {
    FillRule defaults;
    std::map<std::string, FillRule> units;
    // Seconds the SDK's start-up takes.
    double initLatency = 0.1;
    // The generator that decides partial fill rates starts from it.
    uint32_t seed = 1;

    const FillRule& RuleFor(const std::string& unit) const;
    // Sets the rate, or the latency, of the default rule and of every unit's.
    void SetFillRateEverywhere(double rate);
    void SetLatencyEverywhere(double seconds);
};

}  // namespace velmora::ads_sdk
