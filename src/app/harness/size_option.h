#pragma once
// A size on the command line, "WxH": two positive whole numbers, such as the
// harness's --screen 1080x1920 and the window's --window 540x960.

#include <optional>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

namespace CLI {
class Validator;
}

namespace velmora::harness {

// The size "WxH" stands for, or nothing when it is not two positive whole numbers
// joined by an 'x'.
std::optional<glm::ivec2> ParseSize(std::string_view text);

// What to say about a text that is not a size, e.g. "takes WxH, two positive
// whole numbers such as 1080x1920, not '1080by1920'".
std::string SizeFault(std::string_view text, std::string_view example);

// Refuses an option value that ParseSize does not read, saying SizeFault.
CLI::Validator SizeValidator(std::string example);

}  // namespace velmora::harness
