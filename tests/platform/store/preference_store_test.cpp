/*
 * Checks the preference store from typed keys in memory to the JSON file and back. Setters change
 * memory and mark the store dirty. The file is written by an explicit Save, by SaveIfChanged, by
 * Tick about a second after the first unsaved change, or by the destructor. Tick hands a snapshot
 * to a background save, so the tests call WaitForSave before looking at its result. Loading
 * happens in the constructor, which is why bad files are put in place first and why a second store
 * on the same directory shows what really reached the disk.
 */
#include "platform/store/preference_store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <limits>

#include "platform/device/app_lifecycle.h"
#include "platform/store/atomic_file.h"
#include "platform/store/preference_autosave.h"
#include "support/runtime_fixture.h"
#include "test_support.h"

namespace velmora {
namespace {

using testing::FilesStartingWith;
using testing::LogRecorder;
using testing::ReadFile;
using testing::ScratchDir;
using testing::WriteFile;

// Gives each test an empty directory and a record of the log. Stores are locals of the test body,
// so their destructors, which may still save, run while the directory exists.
class PreferenceStoreTest : public ::testing::Test {
  protected:
    ScratchDir dir;
    LogRecorder log;
};

TEST_F(PreferenceStoreTest, AbsentKeysReadTheCallersDefaultOrZero) {
    PreferenceStore store(dir.path());
    EXPECT_FALSE(store.HasKey("totalcash"));
    EXPECT_EQ(store.GetInt("totalcash"), 0);
    EXPECT_EQ(store.GetInt("totalcash", 7), 7);
    EXPECT_EQ(store.GetFloat("SoundVolume"), 0.0f);
    EXPECT_EQ(store.GetFloat("SoundVolume", 0.5f), 0.5f);
    EXPECT_EQ(store.GetString("name"), "");
    EXPECT_EQ(store.GetString("name", "x"), "x");
    // Reading with a default does not store that default.
    EXPECT_FALSE(store.dirty());
}

TEST_F(PreferenceStoreTest, AKeyHoldsOneTypeAndOtherTypesReadAsTheDefault) {
    PreferenceStore store(dir.path());
    store.SetInt("k", 3);
    EXPECT_TRUE(store.HasKey("k"));
    EXPECT_EQ(store.GetInt("k"), 3);
    // A value of another type is not converted: the int 3 does not read as 3.0.
    EXPECT_EQ(store.GetFloat("k", -1.0f), -1.0f);
    EXPECT_EQ(store.GetString("k", "d"), "d");

    store.SetFloat("k", 2.5f);  // replaces the int
    EXPECT_EQ(store.GetInt("k", -1), -1);
    EXPECT_EQ(store.GetFloat("k"), 2.5f);

    store.SetString("k", "text");
    EXPECT_EQ(store.GetFloat("k", -1.0f), -1.0f);
    EXPECT_EQ(store.GetString("k"), "text");
}

TEST_F(PreferenceStoreTest, DeleteKeyAndDeleteAll) {
    PreferenceStore store(dir.path());
    store.SetInt("a", 1);
    store.SetInt("b", 2);
    store.DeleteKey("a");
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_TRUE(store.HasKey("b"));
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("b"));
    ASSERT_TRUE(store.Save());
    // The temporary store reads the file, so this shows that the deletion was saved and not just
    // made in memory.
    EXPECT_FALSE(PreferenceStore(dir.path()).HasKey("b"));
}

TEST_F(PreferenceStoreTest, SavedValuesComeBackExactly) {
    // The smallest positive float, which is lost if writing or parsing rounds it to zero.
    const float tiny = std::numeric_limits<float>::denorm_min();
    {
        PreferenceStore store(dir.path());
        store.SetInt("max", std::numeric_limits<int32_t>::max());
        store.SetInt("min", std::numeric_limits<int32_t>::min());
        store.SetFloat("third", 1.0f / 3.0f);
        store.SetFloat("whole", 1.0f);
        store.SetFloat("tiny", tiny);
        // JSON has no number for NaN or the infinities, so these three need a form of their own in
        // the file.
        store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        store.SetFloat("inf", std::numeric_limits<float>::infinity());
        store.SetFloat("-inf", -std::numeric_limits<float>::infinity());
        // A line break and quotes, which JSON must escape, and two-byte UTF-8 characters.
        store.SetString("text", "line\n\"quoted\" \xc3\xa9t\xc3\xa9");
        store.SetString("empty", "");
        ASSERT_TRUE(store.Save());
        // With nothing pending, the destructor has nothing to add, so the values read below come
        // from the explicit save.
        EXPECT_FALSE(store.dirty());
    }
    PreferenceStore store(dir.path());
    EXPECT_EQ(store.GetInt("max"), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(store.GetInt("min"), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(store.GetFloat("third"), 1.0f / 3.0f);
    EXPECT_EQ(store.GetFloat("whole"), 1.0f);
    EXPECT_EQ(store.GetInt("whole", -1), -1) << "a whole float stays a float";
    EXPECT_EQ(store.GetFloat("tiny"), tiny);
    // NaN is unequal to itself, so EXPECT_EQ could not check it.
    EXPECT_TRUE(std::isnan(store.GetFloat("nan")));
    EXPECT_EQ(store.GetFloat("inf"), std::numeric_limits<float>::infinity());
    EXPECT_EQ(store.GetFloat("-inf"), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(store.GetString("text"), "line\n\"quoted\" \xc3\xa9t\xc3\xa9");
    // HasKey is asked because GetString returns "" for an absent key as well.
    EXPECT_TRUE(store.HasKey("empty"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// Returns the permission bits without the file type. lstat looks at a link itself, not at its
// target; if it fails, the test is marked failed and the result is 0.
int ModeOf(const std::filesystem::path& path) {
    struct stat st {};
    EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
    return static_cast<int>(st.st_mode & 07777);
}

TEST_F(PreferenceStoreTest, CreatesAMissingDataDirectoryAndTheFileForTheOwnerOnly) {
    // Neither a nor b exists yet, so the save has to create two levels, each with the owner's
    // rights alone.
    PreferenceStore store(dir / "a/b");
    store.SetInt("x", 1);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(PreferenceStore(dir / "a/b").GetInt("x"), 1);
    EXPECT_EQ(ModeOf(dir / "a"), 0700);
    EXPECT_EQ(ModeOf(dir / "a/b"), 0700);
    EXPECT_EQ(ModeOf(dir / "a/b/prefs.json"), 0600);
    EXPECT_EQ(ModeOf(dir.path()), 0700) << "mkdtemp's directory keeps its mode";
}

TEST_F(PreferenceStoreTest, ALinkPlantedWhereTheTemporaryFileGoesIsNeverFollowed) {
    WriteFile(dir / "victim", "untouched");
    PreferenceStore store(dir.path());
    // A save that opened one of these names and followed the link would write its text into
    // victim. The links are made after the store is constructed, because construction clears old
    // temporary files.
    for (const char* name : {"prefs.json.tmp", "prefs.json.tmp-"})
        std::filesystem::create_symlink(dir / "victim", dir / name);
    store.SetInt("x", 1);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(ReadFile(dir / "victim"), "untouched");
    EXPECT_FALSE(std::filesystem::is_symlink(store.filePath()));
    EXPECT_EQ(PreferenceStore(dir.path()).GetInt("x"), 1);
}

TEST_F(PreferenceStoreTest, PendingChangesAreSavedOnPauseAndOnDestruction) {
    {
        PreferenceStore store(dir.path());
        // True here means that nothing is left unsaved, not that a file was written.
        EXPECT_TRUE(store.SaveIfChanged());
        EXPECT_EQ(store.savesWritten(), 0) << "nothing changed, nothing written";
        store.SetInt("paused", 1);
        EXPECT_TRUE(store.SaveIfChanged());
        EXPECT_EQ(store.savesWritten(), 1);
        // Left pending on purpose: the destructor at the closing brace has to save it.
        store.SetInt("exit", 2);
    }
    PreferenceStore store(dir.path());
    EXPECT_EQ(store.GetInt("paused"), 1);
    EXPECT_EQ(store.GetInt("exit"), 2);
}

// A run that ends on a fault of its data: what was saved stays as it was.
TEST_F(PreferenceStoreTest, AfterStopSavingNothingReachesTheFile) {
    {
        PreferenceStore store(dir.path());
        store.SetInt("kept", 1);
        ASSERT_TRUE(store.Save());
        // This change is pending when saving stops, and it is dropped like the later one: the file
        // keeps 1.
        store.SetInt("kept", 2);
        store.StopSaving();
        store.SetInt("dropped", 3);
        // Five seconds are well past the one-second delay, so a delayed save would have started
        // here. Save, SaveIfChanged and the destructor at the end of the block cover the other
        // ways to the file.
        store.Tick(0);
        store.Tick(5);
        // The two calls answer differently once saving has stopped: Save reports that it wrote
        // nothing, while SaveIfChanged does not count the dropped changes as a failure.
        EXPECT_FALSE(store.Save());
        EXPECT_TRUE(store.SaveIfChanged());
        EXPECT_EQ(store.GetInt("dropped"), 3) << "the values in memory stay";
    }
    PreferenceStore store(dir.path());
    EXPECT_EQ(store.GetInt("kept"), 1);
    EXPECT_FALSE(store.HasKey("dropped"));
}

// ---------------------------------------------------------------------------
// Delayed save.
// ---------------------------------------------------------------------------
TEST_F(PreferenceStoreTest, ABurstOfChangesIsOneWriteAboutASecondAfterTheFirst) {
    PreferenceStore store(dir.path());
    store.Tick(10.0);
    store.SetInt("a", 1);
    // The delay runs from the first change at 10.0. The changes at 10.5 do not push it back, so
    // the save is due at 11.0 and not at 11.5.
    store.Tick(10.5);
    store.SetInt("a", 2);
    store.SetFloat("b", 0.5f);
    store.Tick(10.99);
    EXPECT_FALSE(std::filesystem::exists(store.filePath()));
    store.Tick(11.0);
    // Tick just starts the save; the count and the file can be relied on once it has finished.
    store.WaitForSave();
    EXPECT_EQ(store.savesWritten(), 1);
    EXPECT_FALSE(store.dirty());
    EXPECT_EQ(PreferenceStore(dir.path()).GetInt("a"), 2);

    // Quiet ticks write nothing; the next change opens a new second.
    store.Tick(30.0);
    EXPECT_EQ(store.savesWritten(), 1);
    // A change is dated by the latest tick, here 30.0, which makes the save due at 31.0.
    store.SetInt("a", 3);
    store.Tick(30.99);
    EXPECT_EQ(store.savesWritten(), 1);
    store.Tick(31.0);
    store.WaitForSave();
    EXPECT_EQ(store.savesWritten(), 2);
}

TEST_F(PreferenceStoreTest, AChangeBeforeTheFirstTickCountsFromThatTick) {
    PreferenceStore store(dir.path());
    store.SetInt("a", 1);
    // The store knows no time before its first tick, so the delay starts at 5.0 and ends at 6.0.
    // Counting from zero would save at once.
    store.Tick(5.0);
    store.Tick(5.9);
    EXPECT_EQ(store.savesWritten(), 0);
    store.Tick(6.0);
    store.WaitForSave();
    EXPECT_EQ(store.savesWritten(), 1);
}

TEST_F(PreferenceStoreTest, OnlyAChangeMarksTheStoreDirty) {
    PreferenceStore store(dir.path());
    store.SetInt("i", 1);
    store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    store.SetFloat("zero", 0.0f);
    store.SetString("s", "x");
    ASSERT_TRUE(store.Save());
    struct Case {
        const char* what;
        std::function<void()> act;
        bool changes;
    };
    // The float cases need more than ==, which calls two NaNs different and 0.0 and -0.0 equal;
    // the store must answer the other way round in both.
    const Case cases[] = {
        {"the same int", [&] { store.SetInt("i", 1); }, false},
        {"the same NaN", [&] { store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN()); }, false},
        {"the same text", [&] { store.SetString("s", "x"); }, false},
        {"deleting an absent key", [&] { store.DeleteKey("absent"); }, false},
        {"the same number as another type", [&] { store.SetFloat("i", 1.0f); }, true},
        {"minus zero", [&] { store.SetFloat("zero", -0.0f); }, true},
        {"another text", [&] { store.SetString("s", "y"); }, true},
    };
    for (const Case& c : cases) {
        c.act();
        EXPECT_EQ(store.dirty(), c.changes) << c.what;
        // Saves what the case changed, so that the next one starts from a store that is not dirty.
        ASSERT_TRUE(store.SaveIfChanged());
    }
    store.DeleteAll();
    ASSERT_TRUE(store.Save());
    store.DeleteAll();
    EXPECT_FALSE(store.dirty()) << "clearing an empty store";
}

TEST_F(PreferenceStoreTest, AChangeDuringTheBackgroundSaveIsSavedByTheNext) {
    PreferenceStore store(dir.path());
    store.Tick(0);
    store.SetInt("a", 1);
    store.Tick(1.0);  // the snapshot holds a = 1
    // Comes after the snapshot was taken, so the running save cannot contain it. When that save
    // finishes it must not clear the dirty mark, or the 2 would never be written.
    store.SetInt("a", 2);
    store.WaitForSave();
    EXPECT_EQ(store.savesWritten(), 1);
    EXPECT_EQ(PreferenceStore(dir.path()).GetInt("a"), 1);
    EXPECT_TRUE(store.dirty());
    // The second change was made at time 1.0, so its own delay ends here.
    store.Tick(2.0);
    store.WaitForSave();
    EXPECT_EQ(PreferenceStore(dir.path()).GetInt("a"), 2);
    EXPECT_FALSE(store.dirty());
}

// The touch lock sets a flag and clears it again on every move.
TEST_F(PreferenceStoreTest, AChangeUndoneBeforeTheSaveWritesNothing) {
    PreferenceStore store(dir.path());
    store.SetInt("lock", 0);
    store.SetInt("coins", 5);
    ASSERT_TRUE(store.Save());
    store.Tick(0);
    store.SetInt("lock", 1);
    store.SetInt("lock", 0);
    // Setting a value back does not clear the mark. The values are compared with the last save
    // when the next one is due, and that clears it without a write.
    EXPECT_TRUE(store.dirty());
    store.Tick(1.0);
    store.WaitForSave();
    EXPECT_EQ(store.savesWritten(), 1) << "the automatic save";
    EXPECT_FALSE(store.dirty());

    // Undone while a save of the changed value is on its way: the file holds
    // the change, so the undo is written.
    store.SetInt("lock", 1);
    store.Tick(2.0);
    store.SetInt("lock", 0);
    store.WaitForSave();
    // The second write carries lock = 1. The undo differs from what is now in the file, so
    // comparing with the save before it would wrongly find nothing to do.
    EXPECT_EQ(store.savesWritten(), 2);
    EXPECT_TRUE(store.SaveIfChanged());
    EXPECT_EQ(store.savesWritten(), 3);
    // The default of 7 tells a stored 0 from a missing key.
    EXPECT_EQ(PreferenceStore(dir.path()).GetInt("lock", 7), 0);

    store.SetInt("coins", 6);
    store.SetInt("coins", 5);
    EXPECT_TRUE(store.SaveIfChanged());
    EXPECT_EQ(store.savesWritten(), 3) << "the save on exit";
    EXPECT_TRUE(store.Save()) << "an explicit save writes whatever the values";
    EXPECT_EQ(store.savesWritten(), 4);
}

// Adds a scratch directory to the runtime fixture, so that the frames of a running game drive the
// store.
class PreferenceAutosaveTest : public velmora::testing::RuntimeFixture {
  protected:
    ScratchDir dir;
};

TEST_F(PreferenceAutosaveTest, SavesOnTheUnscaledClockEvenWhilePaused) {
    PreferenceStore store(dir.path());
    // The autosave is not handed a store; it works on the current one.
    PreferenceStore::SetCurrent(&store);
    runtime->Get<PreferenceAutosave>();
    runtime->time().SetTimeScale(0);
    // One frame before the change gives the store a time to count from. The two advances then land
    // at 0.95 s and 1.05 s, either side of the delay, although game time stands still.
    Frames(1);
    store.SetInt("a", 1);
    Advance(0.95);
    EXPECT_EQ(store.savesWritten(), 0);
    Advance(0.1);
    store.WaitForSave();
    EXPECT_EQ(store.savesWritten(), 1);
}

TEST_F(PreferenceAutosaveTest, SavesAtOnceWhenTheAppPausesAndNotAgainOnResume) {
    PreferenceStore store(dir.path());
    PreferenceStore::SetCurrent(&store);
    runtime->Get<PreferenceAutosave>();
    store.SetInt("a", 1);
    AppLifecycle::SetCovered(true);  // a full-screen ad: no frames from here
    // Checked without WaitForSave: the save on pause has to be finished when the call returns,
    // since no later frame may come to complete it.
    EXPECT_EQ(store.savesWritten(), 1);
    EXPECT_EQ(PreferenceStore(dir.path()).GetInt("a"), 1);
    // The app goes to the background before the cover lifts, so the two reasons to pause overlap.
    // Neither the second reason nor the resume adds a write.
    AppLifecycle::SetInBackground(true);
    AppLifecycle::SetCovered(false);
    AppLifecycle::SetInBackground(false);
    EXPECT_EQ(store.savesWritten(), 1);
    PreferenceStore::SetCurrent(nullptr);
}

// ---------------------------------------------------------------------------
// Files that cannot be read.
// ---------------------------------------------------------------------------
struct BadFile {
    const char* what;
    const char* content;
    const char* fault;  // a fragment of the logged fault
};

// WithParamInterface adds the parameter alone. The fixture already derives from Test, and
// TestWithParam would bring in a second Test base.
class UnreadableFileTest : public PreferenceStoreTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(UnreadableFileTest, IsSetAsideReportedAndNeverOverwritten) {
    const BadFile& bad = GetParam();
    const auto file = dir / "prefs.json";
    // Written before the store is made, because the constructor reads it.
    WriteFile(file, bad.content);

    PreferenceStore store(dir.path());
    EXPECT_FALSE(store.HasKey("coins"));
    EXPECT_FALSE(std::filesystem::exists(file));
    // The rest of the name is chosen by the store, so the file is found by its prefix. Exactly one
    // may exist.
    auto aside = FilesStartingWith(dir.path(), "prefs.json.corrupt-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadFile(aside[0]), bad.content);
    // A single log line must name the file, the place it was moved to and the fault, so that the
    // player's data can be found again.
    EXPECT_NE(log.Find(LogLevel::Error, {file.string(), aside[0].string(), bad.fault}), "")
        << (log.lines.empty() ? "no log" : log.lines.back().second);

    // The store works on, and its saves leave the set-aside file alone.
    store.SetInt("coins", 5);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(ReadFile(aside[0]), bad.content);
    EXPECT_EQ(PreferenceStore(dir.path()).GetInt("coins"), 5);
}

// The cases go from text that does not parse, through a wrong top level, to a wrong version or
// section. A missing version is a fault and is not taken as 1, and a newer one is set aside, not
// read in part. For the nested version the message names the type instead of quoting the value.
INSTANTIATE_TEST_SUITE_P(
    Faults, UnreadableFileTest,
    ::testing::Values(
        BadFile{"Garbage", "not json at all", "parse error"}, BadFile{"Empty", "", "parse error"},
        BadFile{"Truncated", "{\"version\": 1, \"int\": {\"coins\": 1", "parse error"},
        BadFile{"NotAnObject", "[1, 2]", "at /: expected an object"},
        BadFile{"NoVersion", "{\"int\": {}}", "at /version"},
        BadFile{"FutureVersion", "{\"version\": 2}", "at /version: expected 1, found 2"},
        BadFile{"SectionIsList", "{\"version\": 1, \"string\": []}", "at /string: expected an object"},
        BadFile{"DeepVersion", "{\"version\": [[[[[[]]]]]]}", "at /version: expected 1, found an array"}),
    [](const auto& param) { return std::string(param.param.what); });

// A value its key cannot hold spoils that key alone.
struct BadKey {
    const char* what;
    const char* section;
    std::string value;
    const char* fault;
};

class BadKeyTest : public PreferenceStoreTest, public ::testing::WithParamInterface<BadKey> {};

TEST_P(BadKeyTest, ReadsAsTheDefaultIsLoggedAndTheRestLoads) {
    const BadKey& bad = GetParam();
    const auto file = dir / "prefs.json";
    // Writes one section with its good key and adds the bad key if the case names this section.
    // For IntIsText the int section becomes {"coins": 5, "bad": "5"}, while float and string hold
    // their good key alone.
    auto section = [&](const std::string& name, const std::string& good) {
        return "\"" + name + "\": {" + good + (bad.section == name ? ", \"bad\": " + bad.value : "") + "}";
    };
    const std::string content = "{\"version\": 1, " + section("int", "\"coins\": 5") + ", " +
                                section("float", "\"v\": 0.5") + ", " +
                                section("string", "\"name\": \"ann\"") + "}";
    WriteFile(file, content);

    PreferenceStore store(dir.path());
    EXPECT_EQ(store.GetInt("coins"), 5);
    EXPECT_EQ(store.GetString("name"), "ann");
    EXPECT_FALSE(store.HasKey("bad"));
    // The default of 7 shows that the bad value was not turned into 0 or cut to fit.
    EXPECT_EQ(store.GetInt("bad", 7), 7);
    const std::string at = std::string("at /") + bad.section + "/bad: ";
    EXPECT_NE(log.Find(LogLevel::Error, {file.string(), at + bad.fault, "default"}), "")
        << (log.lines.empty() ? "no log" : log.lines.back().second);
    // Unlike a file that cannot be read at all, this one stays in place and a copy is set aside,
    // because the next save will drop the bad value.
    EXPECT_EQ(ReadFile(file), content) << "the file itself stays until the next save";
    auto copies = FilesStartingWith(dir.path(), "prefs.json.corrupt-");
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(ReadFile(copies[0]), content);
}

// The numbers sit just outside what a type holds: 4294967296 is 2^32, whose low 32 bits are 0,
// -2147483649 is one below the smallest int, and 1e39 is above the largest float, about 3.4e38. A
// fraction is refused, not rounded.
INSTANTIATE_TEST_SUITE_P(
    Faults, BadKeyTest,
    ::testing::Values(BadKey{"IntIsText", "int", "\"5\"", "expected a 32-bit integer, found \"5\""},
                      BadKey{"IntTooBig", "int", "4294967296", "expected a 32-bit integer, found 4294967296"},
                      BadKey{"IntTooSmall", "int", "-2147483649", "expected a 32-bit integer"},
                      BadKey{"IntIsFraction", "int", "1.5", "expected a 32-bit integer"},
                      BadKey{"FloatIsBool", "float", "true", "expected a 32-bit float, found true"},
                      BadKey{"FloatBeyondRange", "float", "1e39", "expected a 32-bit float"},
                      BadKey{"StringIsNumber", "string", "3", "expected a string, found 3"},
                      // Quoting this value in full would recurse 100,000 deep.
                      BadKey{"NestedDeep", "int", std::string(100000, '[') + std::string(100000, ']'),
                             "expected a 32-bit integer, found an array"}),
    [](const auto& param) { return std::string(param.param.what); });

TEST_F(PreferenceStoreTest, AKeyStoredWithTwoTypesKeepsTheFirst) {
    WriteFile(dir / "prefs.json", "{\"version\": 1, \"int\": {\"k\": 1}, \"float\": {\"k\": 2.0}}");
    PreferenceStore store(dir.path());
    // The int stays, and the float is the one reported as the duplicate.
    EXPECT_EQ(store.GetInt("k"), 1);
    EXPECT_NE(log.Find(LogLevel::Error, {"at /float/k: the key is also stored with another type"}), "");
}

TEST_F(PreferenceStoreTest, ALeftoverTemporaryFileIsIgnored) {
    {
        PreferenceStore store(dir.path());
        store.SetInt("coins", 1);
        ASSERT_TRUE(store.Save());
    }
    // Both files have the prefix of a real temporary file and the same half-written text, so age
    // is the one thing that tells them apart.
    const auto fresh = dir / (TemporaryPrefixFor(dir / "prefs.json") + "fresh1");
    const auto stale = dir / (TemporaryPrefixFor(dir / "prefs.json") + "stale1");
    WriteFile(fresh, "{half a fi");
    WriteFile(stale, "{half a fi");
    std::filesystem::last_write_time(stale,
                                     std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    // Loading ignores both files, and constructing the store also removes the one that is an hour
    // old.
    PreferenceStore store(dir.path());
    EXPECT_EQ(store.GetInt("coins"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_TRUE(std::filesystem::exists(fresh)) << "it may belong to a save under way";
    EXPECT_FALSE(std::filesystem::exists(stale)) << "a killed writer's leftover is cleared";
}

// ---------------------------------------------------------------------------
// Failed saves.
// ---------------------------------------------------------------------------
TEST_F(PreferenceStoreTest, AFullDiskFailsTheSaveKeepsTheDataAndTheOldFile) {
    PreferenceStore store(dir.path());
    store.SetInt("coins", 1);
    ASSERT_TRUE(store.Save());
    const std::string before = ReadFile(store.filePath());

    // With 16 bytes left the write breaks off partway, which leaves a partial temporary file to
    // remove.
    SimulateFreeSpace(16);
    store.SetInt("coins", 2);
    EXPECT_FALSE(store.Save());
    // The failed save must leave the change pending; otherwise this call would find nothing to do
    // and return true.
    EXPECT_FALSE(store.SaveIfChanged());
    // Lifts the limit, which would otherwise make the later save fail too.
    SimulateFreeSpace(std::nullopt);
    EXPECT_TRUE(store.dirty());
    EXPECT_EQ(store.GetInt("coins"), 2);
    EXPECT_EQ(ReadFile(store.filePath()), before);
    EXPECT_NE(log.Find(LogLevel::Error, {"not saved", "prefs.json.tmp-", "No space left on device"}), "");
    EXPECT_TRUE(FilesStartingWith(dir.path(), "prefs.json.tmp").empty()) << "the partial file is removed";

    ASSERT_TRUE(store.Save()) << "room again";
    EXPECT_EQ(PreferenceStore(dir.path()).GetInt("coins"), 2);
}

TEST_F(PreferenceStoreTest, AnUnwritableDirectoryFailsTheSave) {
    WriteFile(dir / "file", "");
    // A directory cannot be made below a regular file whoever runs the test, whereas permission
    // bits would not stop root.
    PreferenceStore store(dir / "file/data");  // a path below a regular file
    store.SetString("s", "kept");
    EXPECT_FALSE(store.Save());
    EXPECT_FALSE(store.SaveIfChanged());
    EXPECT_EQ(store.GetString("s"), "kept");
    EXPECT_EQ(store.savesWritten(), 0);
    EXPECT_NE(log.Find(LogLevel::Error, {"not saved", (dir / "file/data").string()}), "");
}

TEST_F(PreferenceStoreTest, TheAutomaticSaveRetriesAndLogsOncePerFailingSpell) {
    WriteFile(dir / "blocker", "");
    PreferenceStore store(dir / "blocker/data");
    store.Tick(0);
    store.SetInt("a", 1);
    store.Tick(1.0);
    store.WaitForSave();
    // Lies between two attempts: the first failure was at 1.0 and the next try is due at 2.0, so
    // this tick adds no error.
    store.Tick(1.5);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    store.Tick(2.0);  // the second attempt, one delay after the first
    store.WaitForSave();
    store.Tick(3.0);
    store.WaitForSave();
    // Three attempts have failed by now, at 1.0, 2.0 and 3.0, with one error between them. Logging
    // each would fill the log for as long as the fault lasts.
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(store.dirty());

    // With the regular file gone, the attempt at 4.0 can create blocker as a directory. No new
    // change is needed, as the old one is still pending.
    std::filesystem::remove(dir / "blocker");
    store.Tick(4.0);
    store.WaitForSave();
    EXPECT_FALSE(store.dirty());
    EXPECT_EQ(PreferenceStore(dir / "blocker/data").GetInt("a"), 1);
    // The end of a failing spell is logged as well, at Info, so the log shows that the data did
    // get saved.
    EXPECT_NE(log.Find(LogLevel::Info, {"saved", "again"}), "");
}

TEST_F(PreferenceStoreTest, CurrentIsClearedWhenTheStoreGoes) {
    {
        PreferenceStore store(dir.path());
        PreferenceStore::SetCurrent(&store);
        EXPECT_EQ(&PreferenceStore::Current(), &store);
    }
    // The destructor withdraws the store, so Current() is not left pointing at a dead object.
    EXPECT_FALSE(PreferenceStore::HasCurrent());
}

}  // namespace
}  // namespace velmora
