#include "level/json_reader.h"

#include <fstream>
#include <limits>
#include <sstream>

namespace velmora {
namespace {

// "a string", "an array", "1.5": what was found where something else was expected.
std::string Found(const Json& value) {
    switch (value.type()) {
        case Json::value_t::object:
            return "an object";
        case Json::value_t::array: {
            // Short arrays are shown, so that a pair of the wrong shape is plain to see.
            std::string text = value.dump();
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

}  // namespace

std::optional<Json> JsonReader::Parse(std::string_view text) {
    try {
        return Json::parse(text);
    } catch (const Json::parse_error& e) {
        // The library's text carries the line and column of the fault.
        Fault("", std::string("not valid JSON: ") + e.what());
        return std::nullopt;
    }
}

std::optional<std::string> JsonReader::ReadFile() {
    std::ifstream in(file_, std::ios::binary);
    if (!in) {
        Fault("", "cannot open the file");
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        Fault("", "cannot read the file");
        return std::nullopt;
    }
    return text.str();
}

void JsonReader::Fault(std::string path, std::string message) {
    faults_.push_back({file_, std::move(path), std::move(message)});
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

bool JsonReader::IsObject(const Json& value, const std::string& path) {
    if (value.is_object())
        return true;
    Fault(path, "expected an object, found " + Found(value));
    return false;
}

bool JsonReader::IsArray(const Json& value, const std::string& path) {
    if (value.is_array())
        return true;
    Fault(path, "expected an array, found " + Found(value));
    return false;
}

std::optional<int> JsonReader::AsInt(const Json& value, const std::string& path) {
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

std::optional<float> JsonReader::AsNumber(const Json& value, const std::string& path) {
    if (!value.is_number()) {
        Fault(path, "expected a number, found " + Found(value));
        return std::nullopt;
    }
    return value.get<float>();
}

std::optional<std::string> JsonReader::AsString(const Json& value, const std::string& path) {
    if (!value.is_string()) {
        Fault(path, "expected a string, found " + Found(value));
        return std::nullopt;
    }
    return value.get<std::string>();
}

std::optional<Vec2i> JsonReader::AsIntPair(const Json& value, const std::string& path) {
    if (!value.is_array() || value.size() != 2 || !value[0].is_number_integer() ||
        !value[1].is_number_integer()) {
        Fault(path, "expected a pair of integers [x, y], found " + Found(value));
        return std::nullopt;
    }
    auto x = AsInt(value[0], Index(path, 0));
    auto y = AsInt(value[1], Index(path, 1));
    if (!x || !y)
        return std::nullopt;
    return Vec2i(*x, *y);
}

const Json* JsonReader::Member(const Json& object, const std::string& path, std::string_view key,
                               bool required) {
    auto it = object.find(key);
    if (it == object.end()) {
        if (required)
            Fault(Join(path, key), "missing field");
        return nullptr;
    }
    return &*it;
}

const Json* JsonReader::Object(const Json& object, const std::string& path, std::string_view key,
                               bool required) {
    const Json* member = Member(object, path, key, required);
    return member && IsObject(*member, Join(path, key)) ? member : nullptr;
}

const Json* JsonReader::Array(const Json& object, const std::string& path, std::string_view key,
                              bool required) {
    const Json* member = Member(object, path, key, required);
    return member && IsArray(*member, Join(path, key)) ? member : nullptr;
}

std::optional<int> JsonReader::Int(const Json& object, const std::string& path, std::string_view key,
                                   bool required) {
    const Json* member = Member(object, path, key, required);
    return member ? AsInt(*member, Join(path, key)) : std::nullopt;
}

std::optional<float> JsonReader::Number(const Json& object, const std::string& path, std::string_view key,
                                        bool required) {
    const Json* member = Member(object, path, key, required);
    return member ? AsNumber(*member, Join(path, key)) : std::nullopt;
}

std::optional<std::string> JsonReader::String(const Json& object, const std::string& path,
                                              std::string_view key, bool required) {
    const Json* member = Member(object, path, key, required);
    return member ? AsString(*member, Join(path, key)) : std::nullopt;
}

std::optional<Vec2i> JsonReader::IntPair(const Json& object, const std::string& path, std::string_view key,
                                         bool required) {
    const Json* member = Member(object, path, key, required);
    return member ? AsIntPair(*member, Join(path, key)) : std::nullopt;
}

}  // namespace velmora
