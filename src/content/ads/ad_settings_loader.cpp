/*
 * Turns JSON text into an AdSettings, gathering faults in one JsonReader instead of stopping at
 * the first. LoadAdSettings reads the file and passes its text to ParseAdSettings, which reads
 * each section through Format or Banner. These helpers record a fault and carry on with a fallback
 * value, so a result counts only once ThrowIfFaults has passed.
 */
#include "content/ads/ad_settings_loader.h"

#include "level/json_reader.h"

namespace velmora::content {

namespace {

// A missing value gives 0. A negative one is recorded as a fault but still returned: -5 comes back
// as -5, and the caller's later ThrowIfFaults keeps it from getting out.
int Megabytes(JsonReader& in, const Json& object, const std::string& path, std::string_view key) {
    const std::optional<int> value = in.Int(object, path, key);
    if (value && *value < 0)
        in.Fault(JsonReader::Join(path, key),
                 "a memory size of " + std::to_string(*value) + " MB is negative");
    return value.value_or(0);
}

// `floorUnit` may be null for formats without one. If the section can't be read, the defaults are
// returned and `*floorUnit` is left untouched.
AdFormatSettings Format(JsonReader& in, const Json& root, std::string_view key, std::string* floorUnit) {
    AdFormatSettings settings;
    const Json* format = in.Object(root, "", key);
    if (!format)
        return settings;
    const std::string path(key);
    if (const Json* units = in.Array(*format, path, "units")) {
        if (units->empty())
            in.Fault(JsonReader::Join(path, "units"), "the list needs at least one unit");
        for (size_t i = 0; i < units->size(); ++i) {
            const std::string at = JsonReader::Index(JsonReader::Join(path, "units"), i);
            std::optional<std::string> unit = in.AsString((*units)[i], at);
            if (unit && unit->empty())
                in.Fault(at, "a unit identifier is empty");
            // An unreadable entry still takes a place, so positions in `units` match those in the
            // file.
            settings.units.push_back(unit.value_or(""));
        }
    }
    if (floorUnit)
        *floorUnit = in.String(*format, path, "floorUnit").value_or("");
    settings.RAM_CHECK = Megabytes(in, *format, path, "RAM_CHECK");
    return settings;
}

// A banner's format settings and where it sits.
AdFormatSettings Banner(JsonReader& in, const Json& root, std::string_view key,
                        ads_sdk::AdPosition& position) {
    AdFormatSettings settings = Format(in, root, key, nullptr);
    // Format returns only the settings, so the section is looked up again here. Without a position
    // in it, `position` keeps the value the caller passed in.
    const auto found = root.find(std::string(key));
    if (found == root.end() || !found->is_object())
        return settings;
    const Json* format = &*found;
    const std::string path(key);
    if (std::optional<std::string> name = in.String(*format, path, "position")) {
        bool known = false;
        // Relies on the enumerators running from 0 without gaps and on Center being the last. The
        // name must match exactly, including case.
        for (int i = 0; i <= static_cast<int>(ads_sdk::AdPosition::Center); ++i) {
            const auto candidate = static_cast<ads_sdk::AdPosition>(i);
            if (*name == ads_sdk::AdPositionName(candidate)) {
                position = candidate;
                known = true;
            }
        }
        if (!known)
            in.Fault(
                JsonReader::Join(path, "position"),
                "\"" + *name +
                    "\" is no position (Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center)");
    }
    return settings;
}

}  // namespace

AdSettings ParseAdSettings(std::string_view text, const std::string& file) {
    JsonReader in(file);
    std::optional<Json> root = in.Parse(text);
    // `root` is dereferenced below, so a failed Parse or IsObject must have recorded a fault for
    // this to throw.
    if (!root || !in.IsObject(*root, ""))
        in.ThrowIfFaults();
    AdSettings settings;
    settings.Init_RAM = Megabytes(in, *root, "", "Init_RAM");
    settings.interstitial = Format(in, *root, "interstitial", &settings.interstitialFloorUnit);
    settings.rewarded = Format(in, *root, "rewarded", nullptr);
    settings.rewardedInterstitial = Format(in, *root, "rewardedInterstitial", nullptr);
    settings.appOpen = Format(in, *root, "appOpen", nullptr);
    settings.banner = Banner(in, *root, "banner", settings.bannerPosition);
    settings.adaptiveBanner = Banner(in, *root, "adaptiveBanner", settings.adaptiveBannerPosition);
    settings.rectBanner = Banner(in, *root, "rectBanner", settings.rectBannerPosition);
    in.ThrowIfFaults();
    return settings;
}

AdSettings LoadAdSettings(const std::string& file) {
    JsonReader in(file);
    std::optional<std::string> text = in.ReadFile();
    in.ThrowIfFaults();
    // The throw above must come first, as `text` is empty when reading failed. Parsing starts a
    // reader of its own under the same file name.
    return ParseAdSettings(*text, file);
}

}  // namespace velmora::content
