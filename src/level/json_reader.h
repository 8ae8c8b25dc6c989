#pragma once
// Checked reading of one JSON data file: every read names the JSON path it looks
// at, and a missing field or a value of the wrong type becomes a fault of the
// file instead of an exception, so that one pass finds every fault.

#include <cstddef>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "level/cell.h"
#include "level/load_error.h"

namespace velmora {

using Json = nlohmann::json;

// A place in a document ("levels[3].movableObjects[2]"), spelled out only when
// a fault names it, so that reading a large file builds no path strings. A
// child refers to its parent, and a whole path to the text it was made from:
// both must outlive it (a path made in a call's arguments lives for the call).
class JsonPath {
  public:
    JsonPath(std::string_view whole) : text_(whole) {}
    JsonPath(const std::string& whole) : text_(whole) {}
    JsonPath(const char* whole) : text_(whole) {}

    JsonPath Key(std::string_view key) const { return JsonPath(this, key, 0, false); }
    JsonPath At(std::size_t index) const { return JsonPath(this, {}, index, true); }

    std::string str() const;

  private:
    JsonPath(const JsonPath* parent, std::string_view key, std::size_t index, bool isIndex)
        : parent_(parent), text_(key), index_(index), isIndex_(isIndex) {}
    void Append(std::string& out) const;

    // Without a parent, text_ is the whole path; with one, the key, unless
    // this is the parent's element index_.
    const JsonPath* parent_ = nullptr;
    std::string_view text_;
    std::size_t index_ = 0;
    bool isIndex_ = false;
};

class JsonReader {
  public:
    // Data files are small; anything larger is not one of ours (or a device
    // such as /dev/zero that never ends).
    static constexpr std::size_t kMaxFileBytes = 64u << 20;

    explicit JsonReader(std::string file) : file_(std::move(file)) {}

    const std::string& file() const { return file_; }

    // An array member of the root object read element by element: once
    // `begin` (given the members before it) agrees, each element goes to
    // `element` with its index as soon as it is complete, and is then dropped,
    // so that the document never holds the whole array (it keeps it empty).
    struct ArrayStream {
        std::string_view key;
        std::function<bool(const Json& root)> begin;
        std::function<void(const Json& element, std::size_t index)> element;
    };

    // The file's text as JSON, or nothing (with a fault) when it does not parse,
    // holds a number beyond a double, a key twice in one object, or is nested
    // more than 64 deep. Such faults of the text come alone: any fault found
    // by the stream's reading is then dropped.
    std::optional<Json> Parse(std::string_view text, const ArrayStream* stream = nullptr);
    // The text of the file at `file()`, or nothing (with a fault) when it cannot be read.
    std::optional<std::string> ReadFile();

    void Fault(const JsonPath& path, std::string message);
    bool HasFaults() const { return !faults_.empty(); }
    // Refuses the file with every fault found so far.
    void ThrowIfFaults() const;

    static std::string Join(const std::string& path, std::string_view key);
    static std::string Index(const std::string& path, size_t index);

    // `value` at `path` must be of that kind; otherwise a fault and nothing.
    bool IsObject(const Json& value, const JsonPath& path);
    bool IsArray(const Json& value, const JsonPath& path);
    std::optional<int> AsInt(const Json& value, const JsonPath& path);
    std::optional<float> AsNumber(const Json& value, const JsonPath& path);
    std::optional<std::string> AsString(const Json& value, const JsonPath& path);
    std::optional<Vec2i> AsIntPair(const Json& value, const JsonPath& path);

    // The member `key` of `object` (at `path`), or nullptr; a missing required
    // member is a fault. `object` must already be known to be an object.
    const Json* Member(const Json& object, const JsonPath& path, std::string_view key, bool required = true);

    // Member and kind check in one: nothing when absent (a fault unless optional)
    // or of the wrong kind.
    const Json* Object(const Json& object, const JsonPath& path, std::string_view key, bool required = true);
    const Json* Array(const Json& object, const JsonPath& path, std::string_view key, bool required = true);
    std::optional<int> Int(const Json& object, const JsonPath& path, std::string_view key,
                           bool required = true);
    std::optional<float> Number(const Json& object, const JsonPath& path, std::string_view key,
                                bool required = true);
    std::optional<std::string> String(const Json& object, const JsonPath& path, std::string_view key,
                                      bool required = true);
    std::optional<Vec2i> IntPair(const Json& object, const JsonPath& path, std::string_view key,
                                 bool required = true);

  private:
    std::string file_;
    std::vector<LoadFault> faults_;
};

}  // namespace velmora
