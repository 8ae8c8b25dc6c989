#pragma once
// The persistent preference store: a flat map from text keys to 32-bit ints,
// 32-bit floats and strings, kept in one JSON file, DIR/prefs.json, of the data
// directory.
//
// Values are typed: a key holds one type at a time, a set of another type
// replaces it, and a get of another type answers the caller's default (a key
// stored as an int reads as the default through GetFloat). HasKey is true
// whatever the type.
//
// When it reaches the disk:
//   - Save(): at once.
//   - SaveIfChanged(): the app calls it when the platform pauses or exits; the
//     destructor calls it too.
//   - Tick(now): a change marks the store dirty and the first Tick at least
//     kSaveDelay seconds (unscaled) after it writes, so a burst of changes is one
//     write and a killed process loses at most the last second. PreferenceAutosave
//     is the frame-loop service that ticks the current store.
// Only a change marks the store dirty: setting a key to the value and type it
// already holds writes nothing, and neither does a save of values that equal
// those of the last write (a change made and undone in between).
// A save replaces the file atomically (atomic_file.h). The automatic save makes
// a snapshot of the values and leaves serialising and writing it to a thread of
// its own, so a frame never waits on the disk; a later Tick takes its outcome,
// and Save, SaveIfChanged and the destructor first wait for it. A save that
// fails (full disk, unwritable directory) is logged, returns false and keeps the
// data in memory and dirty; the automatic save tries again kSaveDelay after the
// failed attempt.
//
// A stored value that its key cannot hold (a text under "int", an int beyond 32
// bits) is a fault of that key alone: it is logged, the key reads as absent, the
// other keys load, and a copy of the file is kept as "prefs.json.corrupt-<UTC time>".
//
// A file that cannot be read or parsed is moved aside to
// "prefs.json.corrupt-<UTC time>", the log names both files and the fault, and
// the store starts empty. If it cannot even be moved aside the store refuses to
// save, so that the old file is never overwritten.
//
// Game code reaches the store of the running game through Current().

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>

#include "platform/store/atomic_file.h"

namespace velmora {

class PreferenceStore {
  public:
    static constexpr double kSaveDelay = 1.0;
    static constexpr const char* kFileName = "prefs.json";

    // Loads DIR/prefs.json if it is there. The directory is created (owner only) on the first save.
    explicit PreferenceStore(std::filesystem::path dataDirectory);
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, const std::string& defaultValue = "") const;
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, const std::string& value);
    bool HasKey(std::string_view key) const;
    // The value when the key holds that type, else nothing.
    std::optional<int> FindInt(std::string_view key) const;
    std::optional<float> FindFloat(std::string_view key) const;
    std::optional<std::string> FindString(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the file now. False when the write failed (logged) or saving is refused.
    bool Save();
    // Writes the file when something changed since the last successful save.
    bool SaveIfChanged();
    // Drives the delayed save; `nowSeconds` is a monotonic clock (unscaled game time).
    void Tick(double nowSeconds);
    // Waits for an automatic save in progress and takes its outcome.
    void WaitForSave();
    // From now on writes nothing: what is not on disk yet stays off it (a run
    // that ends on a fault of its data leaves the saved file as it was).
    void StopSaving();

    bool dirty() const { return dirty_; }
    const std::filesystem::path& filePath() const { return file_; }
    // Successful writes of the file since construction.
    int savesWritten() const { return savesWritten_; }

    // The store of the running game. A store uninstalls itself when destroyed.
    static PreferenceStore& Current();
    static bool HasCurrent();
    static void SetCurrent(PreferenceStore* store);

  private:
    enum class Type { Int, Float, String };
    struct Entry {
        Type type;
        int32_t i = 0;
        float f = 0;
        std::string s;
        // Floats compare by their bits: the same NaN is no change, -0 is one.
        bool operator==(const Entry& other) const;
    };
    // Game code reads a few keys every frame: a hashed lookup by the caller's
    // text, with no string made for it. The file's order comes from the JSON
    // writer, not from here.
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    using Entries = std::unordered_map<std::string, Entry, KeyHash, std::equal_to<>>;
    // An automatic save on its own thread; `result` is the thread's until `done`.
    struct BackgroundSave {
        std::shared_ptr<const Entries> snapshot;
        std::thread thread;
        std::atomic<bool> done{false};
        FileWriteResult result;
        double startedAt = 0;
    };

    void Load();
    void SetAside(const std::string& fault);
    std::filesystem::path AsidePath() const;
    static std::string Serialize(const Entries& entries);
    static FileWriteResult WriteSnapshot(const std::filesystem::path& dir, const std::filesystem::path& file,
                                         bool refused, const Entries& snapshot);
    void Set(std::string_view key, Entry entry);
    void MarkDirty();
    // A change undone before the save (a flag set and cleared again) leaves
    // the values as the file has them: true, and the store clean, when so.
    bool SettledWithoutWrite();
    bool Write(bool automatic);
    void StartBackgroundSave(double now);
    void FinishBackgroundSave();
    // Logs and counts the outcome of a write; true when it reached the disk.
    bool Settle(const FileWriteResult& result, bool automatic);
    const Entry* Find(std::string_view key, Type type) const;

    std::filesystem::path dir_;
    std::filesystem::path file_;
    Entries entries_;
    // The values of the last write that reached the disk, if any.
    std::shared_ptr<const Entries> saved_;
    std::unique_ptr<BackgroundSave> background_;
    bool dirty_ = false;
    bool stopped_ = false;
    // Tick time at or before the first unsaved change.
    std::optional<double> dirtySince_;
    std::optional<double> lastTick_;
    bool savingRefused_ = false;
    bool lastAutomaticFailed_ = false;
    int savesWritten_ = 0;
};

}  // namespace velmora
