#pragma once
// The typed settings store: a fixed set of settings named by Key, each with one
// declared type and a default from a settings description. All of them are read
// into memory when the store is created; a set changes the memory value and
// writes it through to the preference store under "settings_" + the key's name
// (CurrentLevelID is kept under "settings_CurrentLevelID").
//
// A get or set of a type other than the key's declared type throws
// std::logic_error("Incorrect settings type") after logging the same text.
//
// In the preference store, bool is an int 0 or 1, int and float are themselves,
// long and double are decimal strings (they do not fit the store's 32-bit
// types), and a date-time is the decimal count of milliseconds since the Unix
// epoch, as a string. A stored value of the wrong kind, or one that does not
// parse, reads as the default (logged).
//
// Game code reaches the settings of the running game through Instance().

#include <chrono>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace velmora {

class PreferenceStore;

class PrefsSettings {
  public:
    enum class Key {
        Vibration = 0,
        Volume = 1,
        CurrentLevelID = 2,
        ActualLevelID = 3,
        CarSkinID = 4,
        EnvironmentSkinID = 5,
        CoinsCountID = 6,
        KeysCountID = 7,
        LastKeyPickedLevelID = 8,
    };
    static constexpr int kKeyCount = 9;

    using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;
    // The declared type of a setting; the order is that of Value's alternatives.
    enum class Type { Bool, Int, Long, Float, Double, String, DateTime };
    using Value = std::variant<bool, int, int64_t, float, double, std::string, DateTime>;

    struct Description {
        Key key;
        Value defaultValue;  // its alternative is the declared type
    };
    // The game's settings: Vibration on, Volume 1, every other key an int 0.
    static std::vector<Description> DefaultDescription();

    static std::string_view KeyName(Key key);
    // The preference-store key of a setting: "settings_" + KeyName(key).
    static std::string StoredKey(Key key);

    // `description` must describe every key once (a contract, checked).
    explicit PrefsSettings(PreferenceStore& store,
                           std::vector<Description> description = DefaultDescription());
    ~PrefsSettings();
    PrefsSettings(const PrefsSettings&) = delete;
    PrefsSettings& operator=(const PrefsSettings&) = delete;

    Type TypeOf(Key key) const;

    bool GetBool(Key key) const { return Get<bool>(key); }
    int GetInt(Key key) const { return Get<int>(key); }
    int64_t GetLong(Key key) const { return Get<int64_t>(key); }
    float GetFloat(Key key) const { return Get<float>(key); }
    double GetDouble(Key key) const { return Get<double>(key); }
    std::string GetString(Key key) const { return Get<std::string>(key); }
    DateTime GetDateTime(Key key) const { return Get<DateTime>(key); }

    void SetBool(Key key, bool value) { Set<bool>(key, value); }
    void SetInt(Key key, int value) { Set<int>(key, value); }
    void SetLong(Key key, int64_t value) { Set<int64_t>(key, value); }
    void SetFloat(Key key, float value) { Set<float>(key, value); }
    void SetDouble(Key key, double value) { Set<double>(key, value); }
    void SetString(Key key, std::string value) { Set<std::string>(key, std::move(value)); }
    void SetDateTime(Key key, DateTime value) { Set<DateTime>(key, value); }

    // The settings of the running game. A settings store uninstalls itself when destroyed.
    static PrefsSettings& Instance();
    static bool HasInstance();
    static void SetInstance(PrefsSettings* settings);

  private:
    [[noreturn]] static void IncorrectType();
    // Reads the stored value into `value` when it fits value's type.
    bool Load(const std::string& stored, Value& value) const;
    void WriteThrough(Key key);

    template <class T>
    T Get(Key key) const {
        const Value& v = values_[Index(key)];
        if (!std::holds_alternative<T>(v))
            IncorrectType();
        return std::get<T>(v);
    }
    template <class T>
    void Set(Key key, T value) {
        Value& v = values_[Index(key)];
        if (!std::holds_alternative<T>(v))
            IncorrectType();
        v = std::move(value);
        WriteThrough(key);
    }
    static size_t Index(Key key);

    PreferenceStore& store_;
    std::vector<Value> values_;  // by key index
};

}  // namespace velmora
