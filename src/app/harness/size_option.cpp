/*
 * Reads a size such as "1080x1920" into two ints and offers the same test as a CLI11 validator, so
 * an option accepts exactly what ParseSize can read.
 */
#include "app/harness/size_option.h"

#include <CLI/CLI.hpp>

#include <charconv>

namespace velmora::harness {

namespace {

// A positive whole number spelled with digits only (no sign, no spaces).
std::optional<int> ParsePositive(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars accepts a minus sign, so "-5" is refused by the value test, "10a" by stop, and an
    // overflowing number by error.
    if (text.empty() || error != std::errc() || stop != end || value < 1)
        return std::nullopt;
    return value;
}

}  // namespace

std::optional<glm::ivec2> ParseSize(std::string_view text) {
    // Splits at the first 'x'; in "10x20x30" the height part "20x30" is then refused.
    const size_t x = text.find('x');
    if (x == std::string_view::npos)
        return std::nullopt;
    const std::optional<int> width = ParsePositive(text.substr(0, x));
    const std::optional<int> height = ParsePositive(text.substr(x + 1));
    if (!width || !height)
        return std::nullopt;
    return glm::ivec2(*width, *height);
}

std::string SizeFault(std::string_view text, std::string_view example) {
    return "takes WxH, two positive whole numbers such as " + std::string(example) + ", not '" +
           std::string(text) + "'";
}

CLI::Validator SizeValidator(std::string example) {
    // An empty string tells CLI11 that the value is accepted.
    return CLI::Validator(
        [example](std::string& text) { return ParseSize(text) ? std::string() : SizeFault(text, example); },
        "WxH");
}

}  // namespace velmora::harness
