/*
 * Finds the rule that answers for a unit and changes rates or latencies across all rules at once.
 */
#include "platform/ads_sdk/fill_model.h"

namespace velmora::ads_sdk {

// An unknown unit gets the defaults without being added to the map.
const FillRule& FillModel::RuleFor(const std::string& unit) const {
    auto it = units.find(unit);
    return it == units.end() ? defaults : it->second;
}

void FillModel::SetFillRateEverywhere(double rate) {
    defaults.fillRate = rate;
    for (auto& [unit, rule] : units)
        rule.fillRate = rate;
}

void FillModel::SetLatencyEverywhere(double seconds) {
    defaults.latency = seconds;
    for (auto& [unit, rule] : units)
        rule.latency = seconds;
}

}  // namespace velmora::ads_sdk
