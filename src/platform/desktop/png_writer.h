#pragma once
// Pictures of the frame as compressed PNG files, 8-bit RGBA, through stb_image_write.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace velmora::desktop {

// `rgba` holds width * height * 4 bytes, rows from the top of the picture down.
// Empty when the encoder runs out of memory.
std::vector<uint8_t> EncodePng(int width, int height, const std::vector<uint8_t>& rgba);

// Writes the picture to `path`; on failure returns false and says why in `error`.
bool WritePng(const std::filesystem::path& path, int width, int height, const std::vector<uint8_t>& rgba,
              std::string* error);

}  // namespace velmora::desktop
