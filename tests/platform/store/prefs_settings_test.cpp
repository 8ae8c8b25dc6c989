/*
 * Checks that typed settings are read from and written through to a PreferenceStore, and that
 * wrong types, unsuitable stored values and incomplete descriptions are handled. The fixture gives
 * each test its own directory, log recorder and store; a test builds PrefsSettings over that store
 * and compares what the settings return with what the store holds. A second settings object, or a
 * second store on the same directory, shows that values outlive the object that wrote them.
 * Refused calls are checked through the exception, the recorded log and the untouched store.
 */
#include "platform/store/prefs_settings.h"

#include <gtest/gtest.h>

#include <iterator>
#include <stdexcept>

#include "platform/store/preference_store.h"
#include "test_support.h"

namespace velmora {
namespace {

using Key = PrefsSettings::Key;
using testing::LogRecorder;
using testing::ScratchDir;

class PrefsSettingsTest : public ::testing::Test {
  protected:
    // Declared before the store, whose initialiser reads dir.path(). Members are destroyed in
    // reverse order, so the directory is removed only after the store is gone.
    ScratchDir dir;
    LogRecorder log;
    PreferenceStore store{dir.path()};
};

// The stored names are what save files hold: a renamed key would lose a player's progress.
TEST_F(PrefsSettingsTest, EveryKeyKeepsItsStoredName) {
    const std::pair<Key, const char*> keys[] = {
        {Key::Vibration, "settings_Vibration"},
        {Key::Volume, "settings_Volume"},
        {Key::CurrentLevelID, "settings_CurrentLevelID"},
        {Key::ActualLevelID, "settings_ActualLevelID"},
        {Key::CarSkinID, "settings_CarSkinID"},
        {Key::EnvironmentSkinID, "settings_EnvironmentSkinID"},
        {Key::CoinsCountID, "settings_CoinsCountID"},
        {Key::KeysCountID, "settings_KeysCountID"},
        {Key::LastKeyPickedLevelID, "settings_LastKeyPickedLevelID"},
    };
    // Comparing with kKeyCount makes a new key fail here until it gets a row above.
    ASSERT_EQ(std::size(keys), static_cast<size_t>(PrefsSettings::kKeyCount)) << "a key is missing here";
    for (const auto& [key, stored] : keys)
        EXPECT_EQ(PrefsSettings::StoredKey(key), stored);
}

TEST_F(PrefsSettingsTest, AFreshInstallReadsTheDefaults) {
    PrefsSettings settings(store);
    EXPECT_TRUE(settings.GetBool(Key::Vibration));
    EXPECT_EQ(settings.GetFloat(Key::Volume), 1.0f);
    for (Key k : {Key::CurrentLevelID, Key::ActualLevelID, Key::CarSkinID, Key::EnvironmentSkinID,
                  Key::CoinsCountID, Key::KeysCountID, Key::LastKeyPickedLevelID})
        EXPECT_EQ(settings.GetInt(k), 0) << PrefsSettings::KeyName(k);
    EXPECT_FALSE(store.dirty()) << "reading the defaults writes nothing";
}

TEST_F(PrefsSettingsTest, ASetWritesThroughUnderTheSettingsKey) {
    PrefsSettings settings(store);
    settings.SetInt(Key::CurrentLevelID, 12);
    settings.SetBool(Key::Vibration, false);
    settings.SetFloat(Key::Volume, 0.25f);
    EXPECT_EQ(settings.GetInt(Key::CurrentLevelID), 12);
    EXPECT_EQ(store.GetInt("settings_CurrentLevelID"), 12);
    // The fallback of -1 tells a stored false, held as the integer 0, from a key that was never
    // written.
    EXPECT_EQ(store.GetInt("settings_Vibration", -1), 0);
    EXPECT_EQ(store.GetFloat("settings_Volume"), 0.25f);
    // The store below is opened while this one is still alive, so the values must be on disk by
    // now and cannot wait for a destructor.
    ASSERT_TRUE(store.Save());

    PreferenceStore reopened(dir.path());
    PrefsSettings again(reopened);
    EXPECT_EQ(again.GetInt(Key::CurrentLevelID), 12);
    EXPECT_FALSE(again.GetBool(Key::Vibration));
    EXPECT_EQ(again.GetFloat(Key::Volume), 0.25f);
}

TEST_F(PrefsSettingsTest, EveryDeclaredTypeRoundTripsThroughTheStore) {
    using namespace std::chrono;
    // The trailing 123 ms would be lost if the time were kept in whole seconds.
    const PrefsSettings::DateTime when(milliseconds(1718000000123));
    // The type of a default value declares the type of its key, so the literals must be exact: a
    // plain 0 would leave CurrentLevelID an int and SetLong would be refused. Entries are picked
    // by position, which ties these indices to the order of the default description.
    auto description = PrefsSettings::DefaultDescription();
    description[2].defaultValue = int64_t{0};  // CurrentLevelID as a long
    description[3].defaultValue = 0.0;         // ActualLevelID as a double
    description[4].defaultValue = std::string("none");
    description[5].defaultValue = PrefsSettings::DateTime{};
    {
        PrefsSettings settings(store, description);
        EXPECT_EQ(settings.GetString(Key::CarSkinID), "none");
        settings.SetLong(Key::CurrentLevelID, int64_t{1} << 40);
        settings.SetDouble(Key::ActualLevelID, 0.1);
        settings.SetString(Key::CarSkinID, "red");
        settings.SetDateTime(Key::EnvironmentSkinID, when);
    }
    // The object that did the writing is gone, so these values can only come from the store.
    PrefsSettings settings(store, description);
    EXPECT_EQ(settings.GetLong(Key::CurrentLevelID), int64_t{1} << 40);
    // Exact comparison is intended: 0.1 passed through a float would come back as a different
    // double.
    EXPECT_EQ(settings.GetDouble(Key::ActualLevelID), 0.1);
    EXPECT_EQ(settings.GetString(Key::CarSkinID), "red");
    EXPECT_EQ(settings.GetDateTime(Key::EnvironmentSkinID), when);
    // 2^40 does not fit in 32 bits; the store holds a long as decimal text.
    EXPECT_EQ(store.GetString("settings_CurrentLevelID"), "1099511627776");
}

TEST_F(PrefsSettingsTest, TheWrongTypeFailsWithIncorrectSettingsType) {
    PrefsSettings settings(store);
    settings.SetInt(Key::CoinsCountID, 5);
    // Passes only if the call throws a logic_error with exactly this text. A call that returns
    // normally reaches ADD_FAILURE, and an exception of another type escapes and fails the test.
    auto expectIncorrect = [&](auto&& call) {
        try {
            call();
            ADD_FAILURE() << "no error";
        } catch (const std::logic_error& e) {
            EXPECT_STREQ(e.what(), "Incorrect settings type");
        }
    };
    expectIncorrect([&] { settings.GetFloat(Key::CoinsCountID); });
    expectIncorrect([&] { settings.GetBool(Key::CoinsCountID); });
    // There is no widening either: an int is refused for a float key even though 1 would convert
    // exactly.
    expectIncorrect([&] { settings.SetInt(Key::Volume, 1); });
    expectIncorrect([&] { settings.SetString(Key::Vibration, "on"); });
    EXPECT_EQ(settings.GetInt(Key::CoinsCountID), 5);
    EXPECT_EQ(settings.GetFloat(Key::Volume), 1.0f);
    EXPECT_FALSE(store.HasKey("settings_Volume")) << "a failed set writes nothing";
    // Two refused reads and two refused writes leave one error line each.
    EXPECT_EQ(log.Count(LogLevel::Error), 4);
    EXPECT_EQ(log.Find(LogLevel::Error, {}), "Incorrect settings type");
}

TEST_F(PrefsSettingsTest, AStoredValueOfTheWrongKindReadsAsTheDefault) {
    // Writing to the store directly bypasses the type check of the setters, as an odd save file
    // would. Such a value gives a warning and the default, not an exception.
    store.SetString("settings_CurrentLevelID", "seven");
    store.SetInt("settings_Volume", 1);
    PrefsSettings settings(store);
    EXPECT_EQ(settings.GetInt(Key::CurrentLevelID), 0);
    EXPECT_EQ(settings.GetFloat(Key::Volume), 1.0f);
    EXPECT_NE(log.Find(LogLevel::Warning, {"settings_CurrentLevelID"}), "");
    // The stored 1 and the default 1.0f look alike, so this warning is what shows that the stored
    // value was turned down.
    EXPECT_NE(log.Find(LogLevel::Warning, {"settings_Volume"}), "");
}

TEST_F(PrefsSettingsTest, InstanceIsClearedWhenTheSettingsGo) {
    {
        PrefsSettings settings(store);
        PrefsSettings::SetInstance(&settings);
        PrefsSettings::Instance().SetInt(Key::ActualLevelID, 3);
        EXPECT_EQ(store.GetInt("settings_ActualLevelID"), 3);
    }
    // Nothing resets the instance explicitly; the end of the block destroys the settings, which
    // must not leave a dangling pointer behind.
    EXPECT_FALSE(PrefsSettings::HasInstance());
}

TEST_F(PrefsSettingsTest, ADescriptionMustCoverEveryKeyOnce) {
    auto missing = PrefsSettings::DefaultDescription();
    missing.pop_back();
    EXPECT_DEATH(PrefsSettings(store, missing), "every settings key needs a description");
    auto twice = PrefsSettings::DefaultDescription();
    // With a copy of the first entry added, each key is still covered, so only the check for
    // duplicates can fire.
    twice.push_back(twice[0]);
    EXPECT_DEATH(PrefsSettings(store, twice), "described twice");
}

}  // namespace
}  // namespace velmora
