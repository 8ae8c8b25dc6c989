#pragma once
// A PNG encoder small enough to own: 8-bit RGBA, no filtering, the image data
// in stored (uncompressed) deflate blocks. Files are larger than a compressing
// encoder's but need no compression library, and every viewer reads them.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace velmora::desktop {

// `rgba` holds width * height * 4 bytes, rows from the top of the picture down.
std::vector<uint8_t> EncodePng(int width, int height, const std::vector<uint8_t>& rgba);

// Writes the picture to `path`; on failure returns false and says why in `error`.
bool WritePng(const std::filesystem::path& path, int width, int height, const std::vector<uint8_t>& rgba,
              std::string* error);

uint32_t Crc32(const uint8_t* data, size_t size, uint32_t crc = 0);
uint32_t Adler32(const uint8_t* data, size_t size);

}  // namespace velmora::desktop
