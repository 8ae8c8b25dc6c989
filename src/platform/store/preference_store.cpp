/*
 * Keeps typed values in memory and moves them to and from one JSON file. Setters and deletions
 * change entries_ and mark the store dirty; Tick later hands a snapshot to a thread, while Save
 * and SaveIfChanged write on the caller's thread. Both ways go through WriteSnapshot and then
 * Settle, which records the outcome on the calling side. The thread touches only its
 * BackgroundSave, so the members need no lock, but the store itself has to be used from one thread
 * at a time. FinishBackgroundSave has to run before dirty_ is trusted, since a failed save sets it
 * again.
 */
#include "platform/store/preference_store.h"

#include <bit>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <ctime>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "platform/core/check.h"
#include "platform/core/log.h"
#include "platform/store/atomic_file.h"

namespace velmora {

namespace {

using Json = nlohmann::json;

// Not owned: SetCurrent only keeps the address, and the store's destructor clears it if it still
// points to that store.
PreferenceStore* gCurrent = nullptr;

// File layout: {"version": 1, "int": {...}, "float": {...}, "string": {...}}.
// One section per type keeps a float that happens to be whole (1.0) a float.
constexpr int kFormatVersion = 1;
constexpr const char* kIntSection = "int";
constexpr const char* kFloatSection = "float";
constexpr const char* kStringSection = "string";

// JSON has no NaN or infinities; they are written as these strings.
constexpr const char* kNaN = "NaN";
constexpr const char* kInfinity = "Infinity";
constexpr const char* kMinusInfinity = "-Infinity";

// Thrown and caught within Load, for text that is valid JSON but has the wrong shape; it faults
// the whole file, unlike a KeyFault.
struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

Json FloatToJson(float f) {
    if (std::isnan(f))
        return kNaN;
    if (std::isinf(f))
        return f > 0 ? kInfinity : kMinusInfinity;
    // Widening to double is exact, so the value read back narrows to the same float: 0.1f is
    // written as 0.10000000149011612 and returns as 0.1f.
    return static_cast<double>(f);
}

// A value as a fault quotes it: a scalar in full (long texts cut), a structure
// by its kind only, since printing a deeply nested one would itself overflow.
std::string Describe(const Json& value) {
    if (value.is_structured())
        return std::string("an ") + value.type_name();
    std::string text = value.dump(-1, ' ', false, Json::error_handler_t::replace);
    constexpr size_t kMaxQuoted = 60;
    if (text.size() > kMaxQuoted)
        text = text.substr(0, kMaxQuoted) + "...";
    return text;
}

// A stored value that its key cannot hold: the key reads as its default.
struct KeyFault {
    std::string where, reason;
};

std::optional<float> FloatFromJson(const Json& value) {
    if (value.is_number()) {
        const double d = value.get<double>();
        // The range is tested as a double, before the cast: 1e39 is a valid double but too large
        // for a float, so it becomes a fault of its key. Whole numbers are accepted too, so 1
        // reads as 1.0f.
        if (std::fabs(d) > std::numeric_limits<float>::max())
            return std::nullopt;
        return static_cast<float>(d);
    }
    if (value.is_string()) {
        const auto& s = value.get_ref<const std::string&>();
        if (s == kNaN)
            return std::numeric_limits<float>::quiet_NaN();
        if (s == kInfinity)
            return std::numeric_limits<float>::infinity();
        if (s == kMinusInfinity)
            return -std::numeric_limits<float>::infinity();
    }
    return std::nullopt;
}

std::optional<int32_t> IntFromJson(const Json& value) {
    // Unsigned values must be tested first, since is_number_integer is true for them as well:
    // 18446744073709551615 read as int64_t would turn into -1 and pass the range check. A number
    // written as 1.0 is a float to the parser and is refused.
    if (value.is_number_unsigned()) {
        auto u = value.get<uint64_t>();
        if (u <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max()))
            return static_cast<int32_t>(u);
    } else if (value.is_number_integer()) {
        auto v = value.get<int64_t>();
        if (v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max())
            return static_cast<int32_t>(v);
    }
    return std::nullopt;
}

// The stamp is only as fine as one second, which is why AsidePath adds a number when a name is
// taken.
std::string UtcStamp() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

}  // namespace

// file_ is built from dir_, so dir_ has to stay declared first in the class. Load comes last, when
// all members have their initial values.
PreferenceStore::PreferenceStore(std::filesystem::path dataDirectory)
    : dir_(std::move(dataDirectory)), file_(dir_ / kFileName) {
    Load();
}

// Destroying a std::thread that is still joinable ends the program, so a background save must be
// joined before the members go.
PreferenceStore::~PreferenceStore() {
    SaveIfChanged();
    FinishBackgroundSave();
    if (gCurrent == this)
        gCurrent = nullptr;
}

// ---------------------------------------------------------------------------
// Values.
// ---------------------------------------------------------------------------
const PreferenceStore::Entry* PreferenceStore::Find(std::string_view key, Type type) const {
    // The pointer leads into entries_ and is good only until its key is deleted, so the callers
    // copy the value out at once. A key of another type counts as not found.
    auto it = entries_.find(key);
    return it != entries_.end() && it->second.type == type ? &it->second : nullptr;
}

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    const Entry* e = Find(key, Type::Int);
    return e ? e->i : defaultValue;
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    const Entry* e = Find(key, Type::Float);
    return e ? e->f : defaultValue;
}

std::string PreferenceStore::GetString(std::string_view key, const std::string& defaultValue) const {
    const Entry* e = Find(key, Type::String);
    return e ? e->s : defaultValue;
}

void PreferenceStore::SetInt(std::string_view key, int value) {
    Set(key, Entry{Type::Int, value, 0, {}});
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
    Set(key, Entry{Type::Float, 0, value, {}});
}

void PreferenceStore::SetString(std::string_view key, const std::string& value) {
    Set(key, Entry{Type::String, 0, 0, value});
}

bool PreferenceStore::Entry::operator==(const Entry& other) const {
    // All fields can be compared whatever the type, because the setters and Load leave the fields
    // of the other types at zero or empty.
    return type == other.type && i == other.i &&
           std::bit_cast<uint32_t>(f) == std::bit_cast<uint32_t>(other.f) && s == other.s;
}

// An equal value returns before MarkDirty, so code that sets the same value every frame causes no
// write. Only a new key makes a string.
void PreferenceStore::Set(std::string_view key, Entry entry) {
    auto it = entries_.find(key);
    if (it != entries_.end()) {
        if (it->second == entry)
            return;
        it->second = std::move(entry);
    } else {
        entries_.emplace(std::string(key), std::move(entry));
    }
    MarkDirty();
}

std::optional<int> PreferenceStore::FindInt(std::string_view key) const {
    const Entry* e = Find(key, Type::Int);
    return e ? std::optional<int>(e->i) : std::nullopt;
}

std::optional<float> PreferenceStore::FindFloat(std::string_view key) const {
    const Entry* e = Find(key, Type::Float);
    return e ? std::optional<float>(e->f) : std::nullopt;
}

std::optional<std::string> PreferenceStore::FindString(std::string_view key) const {
    const Entry* e = Find(key, Type::String);
    return e ? std::optional<std::string>(e->s) : std::nullopt;
}

bool PreferenceStore::HasKey(std::string_view key) const {
    return entries_.find(key) != entries_.end();
}

void PreferenceStore::DeleteKey(std::string_view key) {
    auto it = entries_.find(key);
    if (it == entries_.end())
        return;
    entries_.erase(it);
    MarkDirty();
}

void PreferenceStore::DeleteAll() {
    if (entries_.empty())
        return;
    entries_.clear();
    MarkDirty();
}

void PreferenceStore::MarkDirty() {
    // After StopSaving, values still change in memory but the store never becomes dirty, which
    // keeps Tick and SaveIfChanged from writing.
    if (stopped_)
        return;
    // Only the first unsaved change sets the start, so a steady stream of changes cannot put the
    // save off. With ticks at 10.0 and 10.5 and a change between them, the start is 10.0 and the
    // first tick from 11.0 on saves. Before the first tick lastTick_ is empty, and Tick fills the
    // start in.
    if (!dirty_)
        dirtySince_ = lastTick_;
    dirty_ = true;
}

// ---------------------------------------------------------------------------
// Saving.
// ---------------------------------------------------------------------------
bool PreferenceStore::Save() {
    // Unlike SaveIfChanged, this writes even when nothing is dirty.
    return !stopped_ && Write(false);
}

bool PreferenceStore::SaveIfChanged() {
    // Has to come before dirty_ is read: if the background save failed, this marks the store dirty
    // again and the values are written here. A stopped store is never dirty, so the answer is then
    // true without a write.
    FinishBackgroundSave();
    return !dirty_ || SettledWithoutWrite() || Write(false);
}

bool PreferenceStore::SettledWithoutWrite() {
    // saved_ is empty until this store's first successful write, as Load does not fill it; until
    // then even a change that was undone gets written. Later, a flag saved as 0, set to 1 and back
    // to 0 compares equal and needs no write.
    if (!saved_ || *saved_ != entries_)
        return false;
    dirty_ = false;
    dirtySince_.reset();
    return true;
}

void PreferenceStore::WaitForSave() {
    FinishBackgroundSave();
}

void PreferenceStore::StopSaving() {
    // Waits first, because a failed background save would otherwise set dirty_ again after it is
    // cleared below.
    FinishBackgroundSave();
    stopped_ = true;
    dirty_ = false;
    dirtySince_.reset();
}

void PreferenceStore::Tick(double nowSeconds) {
    // A change made between two ticks counts from the earlier one, so the write
    // comes at most kSaveDelay after the change itself.
    if (dirty_ && !dirtySince_)
        dirtySince_ = lastTick_.value_or(nowSeconds);
    lastTick_ = nowSeconds;
    // At most one background save exists at a time. While it runs, Tick returns without waiting;
    // lastTick_ is already updated, so changes made meanwhile count from the right tick.
    if (background_) {
        if (!background_->done.load(std::memory_order_acquire))
            return;
        FinishBackgroundSave();
    }
    // dirtySince_ has a value whenever dirty_ is true here: it was filled above or by
    // FinishBackgroundSave. The comparison of all values comes last, so it runs only once the
    // delay is over.
    if (!dirty_ || nowSeconds - *dirtySince_ < kSaveDelay || SettledWithoutWrite())
        return;
    StartBackgroundSave(nowSeconds);
}

void PreferenceStore::StartBackgroundSave(double now) {
    // From here the snapshot is what will be saved; a change made meanwhile
    // marks the store dirty again.
    auto save = std::make_unique<BackgroundSave>();
    save->startedAt = now;
    // The copy is made on the caller's thread, so the new thread never reads entries_ while the
    // game changes it.
    save->snapshot = std::make_shared<const Entries>(entries_);
    BackgroundSave* s = save.get();
    // The thread gets its own copies of the paths and the flag, and the plain pointer s. Moving
    // the unique_ptr into background_ leaves the object where it is, and it is destroyed only
    // after the join.
    s->thread = std::thread([s, dir = dir_, file = file_, refused = savingRefused_] {
        s->result = WriteSnapshot(dir, file, refused, *s->snapshot);
        // Must stay the last step: the release store pairs with the acquire load in Tick, which
        // takes true to mean that result is complete.
        s->done.store(true, std::memory_order_release);
    });
    background_ = std::move(save);
    dirty_ = false;
    dirtySince_.reset();
}

void PreferenceStore::FinishBackgroundSave() {
    if (!background_)
        return;
    background_->thread.join();
    // background_ is empty from here on, so a new save can start. On success saved_ takes the
    // snapshot, not entries_, and dirty_ is left alone, because values may have changed since the
    // save began.
    const std::unique_ptr<BackgroundSave> save = std::move(background_);
    if (Settle(save->result, true)) {
        saved_ = save->snapshot;
    } else {
        dirty_ = true;
        // Try again one delay after the failed attempt, unless a later change
        // already counts from an earlier tick.
        if (!dirtySince_ || *dirtySince_ > save->startedAt)
            dirtySince_ = save->startedAt;
    }
}

// Static, and given all it needs, because it runs on either thread; logging and counting are left
// to Settle. When saving is refused or the directory cannot be made, ok stays false and error
// holds the reason.
FileWriteResult PreferenceStore::WriteSnapshot(const std::filesystem::path& dir,
                                               const std::filesystem::path& file, bool refused,
                                               const Entries& snapshot) {
    FileWriteResult result;
    if (refused)
        result.error = file.string() + " could not be moved aside and is kept as it is";
    else if (CreatePrivateDirectories(dir, result.error))
        result = WriteFileAtomically(file, Serialize(snapshot));
    return result;
}

bool PreferenceStore::Write(bool automatic) {
    // An older snapshot still being written could otherwise be renamed over the newer file written
    // here.
    FinishBackgroundSave();
    if (!Settle(WriteSnapshot(dir_, file_, savingRefused_, entries_), automatic))
        return false;
    saved_ = std::make_shared<const Entries>(entries_);
    dirty_ = false;
    dirtySince_.reset();
    return true;
}

bool PreferenceStore::Settle(const FileWriteResult& result, bool automatic) {
    if (!result.ok) {
        // The automatic save retries every second; one line per failing spell is enough.
        if (!automatic || !lastAutomaticFailed_)
            Log::Error("Preferences not saved, kept in memory: " + result.error);
        // Only an automatic failure sets the flag, and any successful write clears it. Three
        // failed automatic saves in a row log one error, and the next success logs that saving
        // works again; a failed explicit save is logged each time.
        lastAutomaticFailed_ = lastAutomaticFailed_ || automatic;
        return false;
    }
    if (lastAutomaticFailed_)
        Log::Info("Preferences saved to " + file_.string() + " again");
    lastAutomaticFailed_ = false;
    ++savesWritten_;
    return true;
}

// The JSON objects sort their keys, so equal values give the same text whatever the order of the
// hash map. A type without keys still gets its empty section.
std::string PreferenceStore::Serialize(const Entries& entries) {
    Json ints = Json::object(), floats = Json::object(), strings = Json::object();
    for (const auto& [key, e] : entries) {
        switch (e.type) {
            case Type::Int:
                ints[key] = e.i;
                break;
            case Type::Float:
                floats[key] = FloatToJson(e.f);
                break;
            case Type::String:
                strings[key] = e.s;
                break;
        }
    }
    Json root = {{"version", kFormatVersion},
                 {kIntSection, std::move(ints)},
                 {kFloatSection, std::move(floats)},
                 {kStringSection, std::move(strings)}};
    // Invalid UTF-8 in a string is replaced rather than failing the whole save.
    return root.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

// ---------------------------------------------------------------------------
// Loading.
// ---------------------------------------------------------------------------
void PreferenceStore::Load() {
    // Left by a writer that was killed; a minute is far beyond any live save.
    RemoveStaleTemporaries(file_, 60);
    std::error_code ec;
    auto status = std::filesystem::status(file_, ec);
    // No file, or a data directory path that does not lead to a directory: a fresh install.
    if (ec == std::errc::no_such_file_or_directory || ec == std::errc::not_a_directory)
        return;
    if (ec) {
        SetAside("cannot be read: " + ec.message());
        return;
    }
    if (!std::filesystem::exists(status))
        return;  // a fresh install

    if (!std::filesystem::is_regular_file(status)) {
        SetAside("cannot be read: not a regular file");
        return;
    }
    std::ifstream in(file_, std::ios::binary);
    if (!in.is_open()) {
        SetAside(std::string("cannot be read: ") + std::strerror(errno));
        return;
    }
    std::stringstream text;
    // An empty file gives empty text, which the parser rejects, so it is set aside like any other
    // unparsable file.
    text << in.rdbuf();
    if (in.bad()) {
        SetAside("cannot be read: input error");
        return;
    }

    // Values are gathered apart from entries_, so a fault found halfway, say in the string section
    // after the ints were read, leaves the store empty rather than partly filled.
    Entries loaded;
    std::vector<KeyFault> keyFaults;
    try {
        Json root = Json::parse(text.str());
        if (!root.is_object())
            throw FormatError("at /: expected an object, found " + std::string(root.type_name()));
        // contains is asked first because [] on a non-const object would add the missing key as
        // null.
        if (!root.contains("version") || root["version"] != kFormatVersion)
            throw FormatError("at /version: expected " + std::to_string(kFormatVersion) + ", found " +
                              (root.contains("version") ? Describe(root["version"]) : "nothing"));
        auto section = [&](const char* name, Type type) {
            if (!root.contains(name))
                return;
            const Json& values = root[name];
            std::string where = std::string("/") + name;
            if (!values.is_object())
                throw FormatError("at " + where + ": expected an object, found " + values.type_name());
            for (const auto& [key, value] : values.items()) {
                std::string at = where + "/" + key;
                // The sections are read as int, float, string, and the first good value wins: a
                // key under both int and float keeps the int. If its int was faulty it is not in
                // loaded, and the float is taken.
                if (loaded.count(key)) {
                    keyFaults.push_back({at, "the key is also stored with another type"});
                    continue;
                }
                Entry e{type};
                // Set only when the value does not fit, so it serves as the fault flag too; the
                // zero put into e in that case is never stored.
                std::optional<std::string> expected;
                if (type == Type::Int) {
                    auto i = IntFromJson(value);
                    e.i = i.value_or(0);
                    expected = i ? std::nullopt : std::optional<std::string>("a 32-bit integer");
                } else if (type == Type::Float) {
                    auto f = FloatFromJson(value);
                    e.f = f.value_or(0);
                    expected = f ? std::nullopt : std::optional<std::string>("a 32-bit float");
                } else if (value.is_string()) {
                    e.s = value.get<std::string>();
                } else {
                    expected = "a string";
                }
                if (expected) {
                    keyFaults.push_back({at, "expected " + *expected + ", found " + Describe(value)});
                    continue;
                }
                loaded.emplace(key, std::move(e));
            }
        };
        section(kIntSection, Type::Int);
        section(kFloatSection, Type::Float);
        section(kStringSection, Type::String);
    } catch (const Json::exception& e) {
        SetAside(std::string("cannot be parsed: ") + e.what());
        return;
    } catch (const FormatError& e) {
        SetAside(std::string("cannot be parsed: ") + e.what());
        return;
    }
    if (!keyFaults.empty()) {
        // The next save drops the faulty values; a copy keeps what the file held.
        std::filesystem::path copy = AsidePath();
        const bool kept = WriteFileAtomically(copy, text.str()).ok;
        for (const KeyFault& fault : keyFaults)
            Log::Error("Preference file " + file_.string() + " at " + fault.where + ": " + fault.reason +
                       "; the key reads as its default" +
                       (kept ? " (the file is copied to " + copy.string() + ")" : ""));
    }
    // Assigned directly rather than through Set, so loading leaves the store clean and causes no
    // write by itself.
    entries_ = std::move(loaded);
}

std::filesystem::path PreferenceStore::AsidePath() const {
    std::filesystem::path aside = file_;
    // += extends the file name, where / would start a new path level. If the name is taken, the
    // next ones tried end in -2, -3 and so on, so an earlier kept file is not replaced.
    aside += ".corrupt-" + UtcStamp();
    for (int n = 2; std::filesystem::exists(aside); ++n) {
        aside = file_;
        aside += ".corrupt-" + UtcStamp() + "-" + std::to_string(n);
    }
    return aside;
}

void PreferenceStore::SetAside(const std::string& fault) {
    const std::filesystem::path aside = AsidePath();
    std::error_code ec;
    std::filesystem::rename(file_, aside, ec);
    if (ec) {
        // Nothing clears this flag, so every later write of this store fails in WriteSnapshot
        // before it touches the disk. The values still work in memory.
        savingRefused_ = true;
        Log::Error("Preference file " + file_.string() + " " + fault + "; it cannot be moved aside (" +
                   ec.message() + "), so preferences start empty and will not be saved over it");
        return;
    }
    Log::Error("Preference file " + file_.string() + " " + fault + "; moved aside to " + aside.string() +
               "; preferences start empty");
}

// ---------------------------------------------------------------------------
// The store of the running game.
// ---------------------------------------------------------------------------
PreferenceStore& PreferenceStore::Current() {
    // Callers that may run without a store, such as PreferenceAutosave, ask HasCurrent first.
    VELMORA_CHECK(gCurrent != nullptr, "no preference store is installed");
    return *gCurrent;
}

bool PreferenceStore::HasCurrent() {
    return gCurrent != nullptr;
}

void PreferenceStore::SetCurrent(PreferenceStore* store) {
    // The store installed before is neither saved nor destroyed here; null uninstalls it.
    gCurrent = store;
}

}  // namespace velmora
