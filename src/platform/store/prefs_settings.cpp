/*
 * Keeps one variant per setting in a vector indexed by Key, and the alternative a slot holds
 * doubles as the setting's declared type. The constructor fills the slots from the description,
 * then lets Load replace each default for which the preference store has a usable value. After
 * that, gets are served from memory, while a set assigns the slot and WriteThrough encodes it for
 * the store. Load and WriteThrough must agree on the encoding of each type, or saved values stop
 * reading back.
 */
#include "platform/store/prefs_settings.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "platform/core/check.h"
#include "platform/core/log.h"
#include "platform/store/preference_store.h"

namespace velmora {

namespace {

PrefsSettings* gInstance = nullptr;

constexpr const char* kIncorrectType = "Incorrect settings type";

// Indexed by the Key's number, so the order must follow the enum. The names are also part of the
// stored keys: changing one leaves values saved under the old name unread.
constexpr std::string_view kKeyNames[PrefsSettings::kKeyCount] = {
    "Vibration",         "Volume",       "CurrentLevelID", "ActualLevelID",        "CarSkinID",
    "EnvironmentSkinID", "CoinsCountID", "KeysCountID",    "LastKeyPickedLevelID",
};

template <class T>
std::optional<T> ParseInteger(const std::string& text) {
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be one number that fits T: "12x", " 12" and an out-of-range count are
    // all refused rather than read in part.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

std::optional<double> ParseDouble(const std::string& text) {
    if (text.empty())
        return std::nullopt;
    char* end = nullptr;
    double value = std::strtod(text.c_str(), &end);
    // strtod stops at the first character it can't use, so "1.5abc" leaves end short of the text's
    // end and is refused.
    if (end != text.c_str() + text.size())
        return std::nullopt;
    return value;
}

std::string DoubleToText(double value) {
    char buf[40];
    // 17 significant digits bring back the same double when parsed: 0.1 is written as
    // "0.10000000000000001". The longest output, such as "-1.7976931348623157e+308", fits the
    // buffer with room to spare.
    std::snprintf(buf, sizeof buf, "%.17g", value);
    return buf;
}

}  // namespace

std::vector<PrefsSettings::Description> PrefsSettings::DefaultDescription() {
    std::vector<Description> out;
    out.reserve(kKeyCount);
    // in_place_type names the alternative outright, because the alternative chosen here fixes the
    // setting's type for good.
    out.push_back({Key::Vibration, Value(std::in_place_type<bool>, true)});
    out.push_back({Key::Volume, Value(std::in_place_type<float>, 1.0f)});
    // Relies on CurrentLevelID and every key after it being ints; a later key of another type
    // needs its own entry.
    for (int i = static_cast<int>(Key::CurrentLevelID); i < kKeyCount; ++i)
        out.push_back({static_cast<Key>(i), Value(std::in_place_type<int>, 0)});
    return out;
}

std::string_view PrefsSettings::KeyName(Key key) {
    return kKeyNames[Index(key)];
}

std::string PrefsSettings::StoredKey(Key key) {
    return "settings_" + std::string(KeyName(key));
}

size_t PrefsSettings::Index(Key key) {
    auto i = static_cast<size_t>(key);
    // A negative Key turns into a huge size_t, so this one comparison covers both ends of the
    // range.
    VELMORA_CHECK(i < kKeyCount, "not a settings key");
    return i;
}

PrefsSettings::PrefsSettings(PreferenceStore& store, std::vector<Description> description)
    : store_(store), values_(kKeyCount) {
    std::vector<bool> described(kKeyCount, false);
    for (auto& d : description) {
        size_t i = Index(d.key);
        VELMORA_CHECK(!described[i], "a settings key is described twice");
        described[i] = true;
        values_[i] = std::move(d.defaultValue);
    }
    // With duplicates ruled out above, this leaves exactly one default for each slot, so no slot
    // keeps the variant's initial bool by accident.
    for (bool d : described)
        VELMORA_CHECK(d, "every settings key needs a description");

    // Load every key; the description's value stays where nothing usable is stored.
    for (size_t i = 0; i < kKeyCount; ++i) {
        const Key key = static_cast<Key>(i);
        const std::string stored = StoredKey(key);
        // A key never saved is normal and passes without a warning. Its default stays in memory
        // only and isn't written to the store here.
        if (!store_.HasKey(stored))
            continue;
        if (!Load(stored, values_[i]))
            Log::Warning("Setting " + stored + " holds a value of the wrong kind; using its default");
    }
}

// Picks the decoding by the alternative already in `value` and assigns that same alternative, so
// the declared type survives loading. On failure `value` is untouched.
bool PrefsSettings::Load(const std::string& stored, Value& value) const {
    std::optional<std::string> text = store_.FindString(stored);
    switch (static_cast<Type>(value.index())) {
        case Type::Bool:
            if (auto n = store_.FindInt(stored)) {
                // Any non-zero int counts as true, not just the 1 that WriteThrough writes.
                value = *n != 0;
                return true;
            }
            break;
        case Type::Int:
            if (auto n = store_.FindInt(stored)) {
                value = *n;
                return true;
            }
            break;
        case Type::Float:
            if (auto f = store_.FindFloat(stored)) {
                value = *f;
                return true;
            }
            break;
        case Type::Long:
            if (auto n = text ? ParseInteger<int64_t>(*text) : std::nullopt) {
                value = *n;
                return true;
            }
            break;
        case Type::Double:
            if (auto d = text ? ParseDouble(*text) : std::nullopt) {
                value = *d;
                return true;
            }
            break;
        case Type::String:
            if (text) {
                value = *text;
                return true;
            }
            break;
        case Type::DateTime:
            if (auto ms = text ? ParseInteger<int64_t>(*text) : std::nullopt) {
                value = DateTime(std::chrono::milliseconds(*ms));
                return true;
            }
            break;
    }
    return false;
}

PrefsSettings::~PrefsSettings() {
    // Destroying a store that has already been replaced by another must not uninstall the newer
    // one.
    if (gInstance == this)
        gInstance = nullptr;
}

PrefsSettings::Type PrefsSettings::TypeOf(Key key) const {
    return static_cast<Type>(values_[Index(key)].index());
}

void PrefsSettings::IncorrectType() {
    Log::Error(kIncorrectType);
    throw std::logic_error(kIncorrectType);
}

// Encodes what the slot holds now, so Set must assign the slot before calling this.
void PrefsSettings::WriteThrough(Key key) {
    const std::string stored = StoredKey(key);
    std::visit(
        [&](const auto& value) {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, bool>)
                store_.SetInt(stored, value ? 1 : 0);
            else if constexpr (std::is_same_v<T, int>)
                store_.SetInt(stored, value);
            else if constexpr (std::is_same_v<T, int64_t>)
                store_.SetString(stored, std::to_string(value));
            else if constexpr (std::is_same_v<T, float>)
                store_.SetFloat(stored, value);
            else if constexpr (std::is_same_v<T, double>)
                store_.SetString(stored, DoubleToText(value));
            else if constexpr (std::is_same_v<T, std::string>)
                store_.SetString(stored, value);
            else
                store_.SetString(stored, std::to_string(value.time_since_epoch().count()));
        },
        values_[Index(key)]);
}

PrefsSettings& PrefsSettings::Instance() {
    VELMORA_CHECK(gInstance != nullptr, "no settings store is installed");
    return *gInstance;
}

bool PrefsSettings::HasInstance() {
    return gInstance != nullptr;
}

// Keeps only the pointer and takes no ownership; null uninstalls the current store.
void PrefsSettings::SetInstance(PrefsSettings* settings) {
    gInstance = settings;
}

}  // namespace velmora
