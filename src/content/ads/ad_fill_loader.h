#pragma once
// Loading the simulated ad network's fill model:
//
//   {"seed": 1, "initLatency": 0.1,
//    "default": {"fillRate": 1, "latency": 0.5, "failureCode": 3, "rewardAmount": 1, "rewardType": "reward"},
//    "units": {"some-unit": {"fillRate": 0.5}}}
//
// A unit's rule starts from the default rule and overrides what it names. A
// fill rate lies in 0..1; latencies are seconds, 0 or more; failure codes are
// the SDK's (0 internal, 1 invalid request, 2 network, 3 no fill).

#include <string>
#include <string_view>

#include "platform/ads_sdk/fill_model.h"

namespace velmora::content {

// Throw LoadError.
ads_sdk::FillModel LoadFillModel(const std::string& file);
ads_sdk::FillModel ParseFillModel(std::string_view text, const std::string& file);

}  // namespace velmora::content
