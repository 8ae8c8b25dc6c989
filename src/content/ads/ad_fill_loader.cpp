/*
 * Builds the simulated ad network's fill model from JSON. LoadFillModel reads the file and hands
 * its text to ParseFillModel, which reads the top-level values, then the default rule, then the
 * units, with ReadRule serving both kinds of rule. Faults are recorded along the way and thrown
 * together at the end, so one run can report several.
 */
#include "content/ads/ad_fill_loader.h"

#include "level/json_reader.h"

namespace velmora::content {

namespace {

// Overwrites only the fields the JSON names, so the values already in the rule act as its
// defaults. A value out of range is recorded as a fault and still stored, which does no harm
// because ParseFillModel throws before it returns the model.
void ReadRule(JsonReader& in, const Json& json, const std::string& path, ads_sdk::FillRule& rule) {
    if (std::optional<float> rate = in.Number(json, path, "fillRate", false)) {
        if (*rate < 0 || *rate > 1)
            in.Fault(JsonReader::Join(path, "fillRate"),
                     "a fill rate lies in 0..1, not " + json["fillRate"].dump());
        rule.fillRate = *rate;
    }
    if (std::optional<float> latency = in.Number(json, path, "latency", false)) {
        if (*latency < 0)
            in.Fault(JsonReader::Join(path, "latency"), "latency " + json["latency"].dump() + " is negative");
        rule.latency = *latency;
    }
    if (std::optional<int> code = in.Int(json, path, "failureCode", false)) {
        if (*code < ads_sdk::ErrorCode::kInternal || *code > ads_sdk::ErrorCode::kNoFill)
            in.Fault(JsonReader::Join(path, "failureCode"),
                     "failure code " + std::to_string(*code) + " is not a load error (0..3)");
        rule.failureCode = *code;
    }
    if (std::optional<float> amount = in.Number(json, path, "rewardAmount", false))
        rule.rewardAmount = *amount;
    if (std::optional<std::string> type = in.String(json, path, "rewardType", false))
        rule.rewardType = *type;
}

}  // namespace

ads_sdk::FillModel ParseFillModel(std::string_view text, const std::string& file) {
    JsonReader in(file);
    std::optional<Json> root = in.Parse(text);
    // Everything below dereferences root, so a failed parse must end here.
    if (!root || !in.IsObject(*root, ""))
        in.ThrowIfFaults();
    ads_sdk::FillModel model;
    if (std::optional<int> seed = in.Int(*root, "", "seed", false)) {
        if (*seed < 0)
            in.Fault("seed", "a seed is 0 or more");
        model.seed = static_cast<uint32_t>(*seed);
    }
    if (std::optional<float> latency = in.Number(*root, "", "initLatency", false)) {
        if (*latency < 0)
            in.Fault("initLatency", "latency " + (*root)["initLatency"].dump() + " is negative");
        model.initLatency = *latency;
    }
    if (const Json* defaults = in.Object(*root, "", "default", false))
        ReadRule(in, *defaults, "default", model.defaults);
    if (const Json* units = in.Object(*root, "", "units", false)) {
        for (const auto& [unit, json] : units->items()) {
            const std::string path = JsonReader::Join("units", unit);
            if (!in.IsObject(json, path))
                continue;
            // The default rule must be read before this copy is made. With a default latency of
            // 0.5, a unit that names only fillRate 0.5 keeps that latency.
            ads_sdk::FillRule rule = model.defaults;
            ReadRule(in, json, path, rule);
            model.units[unit] = rule;
        }
    }
    in.ThrowIfFaults();
    return model;
}

ads_sdk::FillModel LoadFillModel(const std::string& file) {
    JsonReader in(file);
    std::optional<std::string> text = in.ReadFile();
    // Throws on a failed read before the text is dereferenced.
    in.ThrowIfFaults();
    return ParseFillModel(*text, file);
}

}  // namespace velmora::content
