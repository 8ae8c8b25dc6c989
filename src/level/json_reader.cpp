#include "level/json_reader.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>

namespace velmora {
namespace {

// "a string", "an array", "1.5": what was found where something else was expected.
std::string Found(const Json& value) {
    switch (value.type()) {
        case Json::value_t::object:
            return "an object";
        case Json::value_t::array: {
            // Short arrays of plain values are shown, so that a pair of the wrong
            // shape is plain to see.
            if (value.size() > 4)
                return "an array";
            for (const Json& item : value)
                if (item.is_structured())
                    return "an array";
            std::string text = value.dump(-1, ' ', false, Json::error_handler_t::replace);
            return text.size() <= 24 ? text : "an array";
        }
        case Json::value_t::string:
            return "a string";
        case Json::value_t::boolean:
            return "a boolean";
        case Json::value_t::null:
            return "null";
        default:
            return value.dump();
    }
}

// Builds the document as nlohmann's own DOM builder does, and on the way keeps
// where it is (each open container, with the key or index being read), so that
// a number too large for a double, a key given twice in one object, or a
// nesting too deep to walk safely is a fault with its place. The place is
// spelled out only for a fault: a large file costs no path strings.
class CheckedBuilder {
  public:
    using Dom = nlohmann::detail::json_sax_dom_parser<Json>;

    CheckedBuilder(Json& root, JsonReader& in, std::string_view text, const JsonReader::ArrayStream* stream)
        : root_(root), dom_(root, false), in_(in), text_(text), stream_(stream) {}

    bool null() { return Value() && dom_.null() && Done(); }
    bool boolean(bool v) { return Value() && dom_.boolean(v) && Done(); }
    bool number_integer(Json::number_integer_t v) { return Value() && dom_.number_integer(v) && Done(); }
    bool number_unsigned(Json::number_unsigned_t v) { return Value() && dom_.number_unsigned(v) && Done(); }
    bool number_float(Json::number_float_t v, const std::string& s) {
        return Value() && dom_.number_float(v, s) && Done();
    }
    bool string(std::string& v) { return Value() && dom_.string(v) && Done(); }
    bool binary(Json::binary_t& v) { return Value() && dom_.binary(v) && Done(); }

    bool start_object(std::size_t n) { return Open(false) && dom_.start_object(n) && Opened(); }
    bool key(std::string& k) {
        Frame& frame = frames_.back();
        frame.key = k;
        // The object being built already holds every key read so far.
        if (frame.container->contains(k))
            in_.Fault(JsonReader::Join(PathTo(frames_.size() - 1), k),
                      "the key \"" + k + "\" is given twice in one object");
        return dom_.key(k);
    }
    bool end_object() {
        frames_.pop_back();
        return dom_.end_object() && Done();
    }
    bool start_array(std::size_t n) {
        if (!Open(true) || !dom_.start_array(n) || !Opened())
            return false;
        // The streamed array: a member of the root object, by key.
        if (stream_ && frames_.size() == 2 && !frames_[0].array && frames_[0].key == stream_->key &&
            stream_->begin(root_))
            frames_.back().streamed = true;
        return true;
    }
    bool end_array() {
        frames_.pop_back();
        return dom_.end_array() && Done();
    }

    bool parse_error(std::size_t position, const std::string& token, const nlohmann::detail::exception& e) {
        // 406: a number beyond the range of a double; the fault is the value's.
        if (e.id == 406)
            in_.Fault(ValuePath(),
                      "number " + token + " is out of range (" + Where(text_.rfind(token, position)) + ")");
        else
            in_.Fault("", std::string("not valid JSON: ") + e.what());
        return false;
    }

  private:
    struct Frame {
        bool array = false;
        std::size_t index = 0;  // of the next element, in an array
        std::string key;        // being read, in an object
        Json* container = nullptr;
        bool streamed = false;  // its elements go to the stream
    };

    // Far deeper than any of our files; shallow enough that walking the
    // document (and the library's own recursive printing) never runs out of stack.
    static constexpr std::size_t kMaxDepth = 64;

    // The path through the first `depth` frames: in each, to the value read
    // last (an array's index already counts it).
    std::string PathTo(std::size_t depth) const {
        std::string path;
        for (std::size_t i = 0; i < depth; ++i) {
            const Frame& frame = frames_[i];
            if (frame.array)
                path = JsonReader::Index(path, frame.index - 1);
            else
                path = JsonReader::Join(path, frame.key);
        }
        return path;
    }

    // The path of a value that has begun but not been built.
    std::string ValuePath() {
        Value();
        return PathTo(frames_.size());
    }

    bool Value() {
        if (!frames_.empty() && frames_.back().array)
            ++frames_.back().index;
        return true;
    }

    bool Open(bool array) {
        if (frames_.size() >= kMaxDepth) {
            in_.Fault(ValuePath(), "nested deeper than " + std::to_string(kMaxDepth) + " levels");
            return false;
        }
        Value();
        Frame frame;
        frame.array = array;
        frames_.push_back(std::move(frame));
        return true;
    }

    // A value has been built: in the streamed array, it goes to the stream
    // and out of the document.
    bool Done() {
        if (frames_.empty() || !frames_.back().streamed)
            return true;
        Frame& list = frames_.back();
        auto& elements = list.container->get_ref<Json::array_t&>();
        stream_->element(elements.back(), list.index - 1);
        elements.pop_back();
        return true;
    }

    // The container just opened: the root, the last element of the array
    // around it, or the member of the object around it. Open containers stay
    // where they are: elements are only ever added to the innermost one.
    bool Opened() {
        Frame& frame = frames_.back();
        if (frames_.size() == 1) {
            frame.container = &root_;
            return true;
        }
        Frame& parent = frames_[frames_.size() - 2];
        frame.container = parent.array ? &parent.container->back() : &(*parent.container)[parent.key];
        return true;
    }

    // "line L, column C" of the byte at `offset`, both counted from 1.
    std::string Where(std::size_t offset) const {
        const std::string_view before = text_.substr(0, std::min(offset, text_.size()));
        const std::size_t line = 1 + static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
        const std::size_t lastBreak = before.rfind('\n');
        const std::size_t column =
            before.size() - (lastBreak == std::string_view::npos ? 0 : lastBreak + 1) + 1;
        return "line " + std::to_string(line) + ", column " + std::to_string(column);
    }

    Json& root_;
    Dom dom_;
    JsonReader& in_;
    std::string_view text_;
    const JsonReader::ArrayStream* stream_;
    std::vector<Frame> frames_;
};

}  // namespace

std::optional<Json> JsonReader::Parse(std::string_view text, const ArrayStream* stream) {
    const std::size_t faultsBefore = faults_.size();
    JsonReader document(file_);
    Json root;
    CheckedBuilder builder(root, document, text, stream);
    const bool complete = Json::sax_parse(text, &builder);
    if (complete && !document.HasFaults())
        return root;
    faults_.resize(faultsBefore);
    faults_.insert(faults_.end(), document.faults_.begin(), document.faults_.end());
    return std::nullopt;
}

std::optional<std::string> JsonReader::ReadFile() {
    const int fd = ::open(file_.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        Fault("", std::string("cannot open the file: ") + std::strerror(errno));
        return std::nullopt;
    }
    // Read at most one byte past the limit: a device such as /dev/zero never ends.
    std::string text;
    char buffer[1 << 16];
    while (text.size() <= kMaxFileBytes) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            Fault("", std::string("cannot read the file: ") + std::strerror(errno));
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0)
            break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    if (text.size() > kMaxFileBytes) {
        Fault("", "the file is larger than " + std::to_string(kMaxFileBytes >> 20) + " MB");
        return std::nullopt;
    }
    return text;
}

std::string JsonPath::str() const {
    std::string out;
    Append(out);
    return out;
}

void JsonPath::Append(std::string& out) const {
    if (!parent_) {
        out.append(text_);
        return;
    }
    parent_->Append(out);
    if (isIndex_) {
        out += '[';
        out += std::to_string(index_);
        out += ']';
        return;
    }
    if (!out.empty())
        out += '.';
    out.append(text_);
}

void JsonReader::Fault(const JsonPath& path, std::string message) {
    faults_.push_back({file_, path.str(), std::move(message)});
}

void JsonReader::ThrowIfFaults() const {
    if (!faults_.empty())
        throw LoadError(faults_);
}

std::string JsonReader::Join(const std::string& path, std::string_view key) {
    if (path.empty())
        return std::string(key);
    return path + "." + std::string(key);
}

std::string JsonReader::Index(const std::string& path, size_t index) {
    return path + "[" + std::to_string(index) + "]";
}

bool JsonReader::IsObject(const Json& value, const JsonPath& path) {
    if (value.is_object())
        return true;
    Fault(path, "expected an object, found " + Found(value));
    return false;
}

bool JsonReader::IsArray(const Json& value, const JsonPath& path) {
    if (value.is_array())
        return true;
    Fault(path, "expected an array, found " + Found(value));
    return false;
}

std::optional<int> JsonReader::AsInt(const Json& value, const JsonPath& path) {
    if (!value.is_number_integer()) {
        Fault(path, "expected an integer, found " + Found(value));
        return std::nullopt;
    }
    if (value.is_number_unsigned()) {
        auto v = value.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
            Fault(path, "integer " + value.dump() + " is out of range");
            return std::nullopt;
        }
        return static_cast<int>(v);
    }
    auto v = value.get<std::int64_t>();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
        Fault(path, "integer " + value.dump() + " is out of range");
        return std::nullopt;
    }
    return static_cast<int>(v);
}

std::optional<float> JsonReader::AsNumber(const Json& value, const JsonPath& path) {
    if (!value.is_number()) {
        Fault(path, "expected a number, found " + Found(value));
        return std::nullopt;
    }
    const double d = value.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) {
        Fault(path, "number " + value.dump() + " is out of range");
        return std::nullopt;
    }
    return static_cast<float>(d);
}

std::optional<std::string> JsonReader::AsString(const Json& value, const JsonPath& path) {
    if (!value.is_string()) {
        Fault(path, "expected a string, found " + Found(value));
        return std::nullopt;
    }
    return value.get<std::string>();
}

std::optional<Vec2i> JsonReader::AsIntPair(const Json& value, const JsonPath& path) {
    if (!value.is_array() || value.size() != 2 || !value[0].is_number_integer() ||
        !value[1].is_number_integer()) {
        Fault(path, "expected a pair of integers [x, y], found " + Found(value));
        return std::nullopt;
    }
    auto x = AsInt(value[0], path.At(0));
    auto y = AsInt(value[1], path.At(1));
    if (!x || !y)
        return std::nullopt;
    return Vec2i(*x, *y);
}

const Json* JsonReader::Member(const Json& object, const JsonPath& path, std::string_view key,
                               bool required) {
    auto it = object.find(key);
    if (it == object.end()) {
        if (required)
            Fault(path.Key(key), "missing field");
        return nullptr;
    }
    return &*it;
}

const Json* JsonReader::Object(const Json& object, const JsonPath& path, std::string_view key,
                               bool required) {
    const Json* member = Member(object, path, key, required);
    return member && IsObject(*member, path.Key(key)) ? member : nullptr;
}

const Json* JsonReader::Array(const Json& object, const JsonPath& path, std::string_view key, bool required) {
    const Json* member = Member(object, path, key, required);
    return member && IsArray(*member, path.Key(key)) ? member : nullptr;
}

std::optional<int> JsonReader::Int(const Json& object, const JsonPath& path, std::string_view key,
                                   bool required) {
    const Json* member = Member(object, path, key, required);
    return member ? AsInt(*member, path.Key(key)) : std::nullopt;
}

std::optional<float> JsonReader::Number(const Json& object, const JsonPath& path, std::string_view key,
                                        bool required) {
    const Json* member = Member(object, path, key, required);
    return member ? AsNumber(*member, path.Key(key)) : std::nullopt;
}

std::optional<std::string> JsonReader::String(const Json& object, const JsonPath& path, std::string_view key,
                                              bool required) {
    const Json* member = Member(object, path, key, required);
    return member ? AsString(*member, path.Key(key)) : std::nullopt;
}

std::optional<Vec2i> JsonReader::IntPair(const Json& object, const JsonPath& path, std::string_view key,
                                         bool required) {
    const Json* member = Member(object, path, key, required);
    return member ? AsIntPair(*member, path.Key(key)) : std::nullopt;
}

}  // namespace velmora
