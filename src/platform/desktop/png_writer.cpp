/*
 * Encodes pixels to PNG bytes in memory, then writes them out in one go. An empty result tells
 * WritePng that encoding failed, so an existing file is truncated only once there is a whole
 * picture to replace it.
 */
#include "platform/desktop/png_writer.h"

#include <stb_image_write.h>

#include <cerrno>
#include <cstring>
#include <fstream>

#include "platform/core/check.h"

namespace velmora::desktop {

std::vector<uint8_t> EncodePng(int width, int height, const std::vector<uint8_t>& rgba) {
    VELMORA_CHECK(width > 0 && height > 0, "a PNG needs at least one pixel");
    // A picture 10 wide and 2 high has rows of 40 bytes and needs exactly 80.
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    VELMORA_CHECK(rgba.size() == rowBytes * static_cast<size_t>(height), "PNG pixels do not match the size");

    std::vector<uint8_t> png;
    // A lambda without captures converts to the plain function pointer the library takes, so the
    // vector travels through the context pointer.
    auto append = [](void* context, void* data, int size) {
        auto* out = static_cast<std::vector<uint8_t>*>(context);
        const auto* bytes = static_cast<const uint8_t*>(data);
        out->insert(out->end(), bytes, bytes + size);
    };
    if (!stbi_write_png_to_func(append, &png, width, height, 4, rgba.data(), static_cast<int>(rowBytes)))
        png.clear();
    return png;
}

bool WritePng(const std::filesystem::path& path, int width, int height, const std::vector<uint8_t>& rgba,
              std::string* error) {
    const std::vector<uint8_t> png = EncodePng(width, height, rgba);
    if (png.empty()) {
        if (error)
            *error = path.string() + ": cannot encode the picture: out of memory";
        return false;
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (file)
        file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // Closing flushes what is still buffered, so a full disk may show only here; the check below
    // catches it.
    if (file)
        file.close();
    if (!file) {
        if (error)
            *error = path.string() + ": cannot write the picture: " + std::strerror(errno);
        return false;
    }
    return true;
}

}  // namespace velmora::desktop
