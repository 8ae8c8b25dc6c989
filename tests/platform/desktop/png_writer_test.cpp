// Screenshots: the encoder's output is read back by stb_image, pixel for pixel.

#include <gtest/gtest.h>

#include <stb_image.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/desktop/png_writer.h"

namespace velmora::desktop {
namespace {

// Encodes pixels with EncodePng or WritePng, decodes the result with stb_image and compares the
// bytes, so the encoder is judged by an independent reader. Pattern supplies varied bytes in all
// four channels, and Decode turns a PNG back into the same RGBA layout. Size and error reporting
// are checked alongside.
std::vector<uint8_t> Pattern(int w, int h) {
    std::vector<uint8_t> px(static_cast<size_t>(w * h * 4));
    // i * 7 alone would repeat after 256 bytes once cut to a byte; adding i / 5 breaks up that
    // repetition. Byte 10 is 70 + 2 = 72.
    for (size_t i = 0; i < px.size(); ++i)
        px[i] = static_cast<uint8_t>(i * 7 + i / 5);
    return px;
}

// channels is the count stored in the PNG, while rgba holds four bytes per pixel whatever that
// count is. After a failed decode the sizes are 0 and rgba is empty.
struct Decoded {
    int width = 0, height = 0, channels = 0;
    std::vector<uint8_t> rgba;
};

Decoded Decode(const std::vector<uint8_t>& png) {
    Decoded d;
    stbi_uc* pixels =
        stbi_load_from_memory(png.data(), static_cast<int>(png.size()), &d.width, &d.height, &d.channels, 4);
    if (!pixels) {
        ADD_FAILURE() << "not a PNG stb_image reads: " << stbi_failure_reason();
        return d;
    }
    // Copied out before the free, since the buffer belongs to stb_image.
    d.rgba.assign(pixels, pixels + static_cast<size_t>(d.width * d.height * 4));
    stbi_image_free(pixels);
    return d;
}

TEST(PngWriter, RoundTripsPicturesPixelForPixel) {
    struct Size {
        int w, h;
    };
    // The largest picture has 300 * 300 * 4 = 360000 bytes, far more than the 32 KiB that deflate
    // can look back over.
    for (Size s : {Size{1, 1}, Size{3, 2}, Size{300, 300}}) {
        const std::vector<uint8_t> px = Pattern(s.w, s.h);
        const Decoded d = Decode(EncodePng(s.w, s.h, px));
        EXPECT_EQ(s.w, d.width);
        EXPECT_EQ(s.h, d.height);
        EXPECT_EQ(4, d.channels) << "the alpha channel is kept";
        EXPECT_EQ(px, d.rgba) << s.w << "x" << s.h;
    }
}

TEST(PngWriter, CompressesAFrameOfFlatColour) {
    // A 540 x 960 frame of two flat colours, as a lot's ground and sky are.
    const int w = 540, h = 960;
    std::vector<uint8_t> px(static_cast<size_t>(w * h * 4));
    for (size_t i = 0; i < px.size(); i += 4) {
        // Rows are stored one after another, so the first half of the bytes is the first 480 rows.
        const bool top = i < px.size() / 2;
        px[i] = top ? 90 : 40;
        px[i + 1] = top ? 160 : 120;
        px[i + 2] = top ? 220 : 60;
        px[i + 3] = 255;
    }
    const std::vector<uint8_t> png = EncodePng(w, h, px);
    // The pixels take 540 * 960 * 4 = 2073600 bytes, so the PNG must stay below 41472.
    EXPECT_LT(png.size(), px.size() / 50) << "a stored (uncompressed) PNG would be larger than the pixels";
    EXPECT_EQ(px, Decode(png).rgba);
}

TEST(PngWriter, WritesAFileAndNamesThePathItCannotWrite) {
    // The process id keeps test runs at the same time out of each other's directory.
    auto dir = std::filesystem::temp_directory_path() / ("velmora_png_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::string error;
    ASSERT_TRUE(WritePng(dir / "a.png", 2, 2, Pattern(2, 2), &error)) << error;
    std::ifstream file(dir / "a.png", std::ios::binary);
    // The extra parentheses around the first argument keep this from being parsed as a function
    // declaration.
    const std::vector<uint8_t> written((std::istreambuf_iterator<char>(file)),
                                       std::istreambuf_iterator<char>());
    EXPECT_EQ(Pattern(2, 2), Decode(written).rgba);

    // The parent directory does not exist, and the write has to fail rather than create it.
    EXPECT_FALSE(WritePng(dir / "missing" / "b.png", 2, 2, Pattern(2, 2), &error));
    EXPECT_NE(std::string::npos, error.find("missing/b.png")) << error;
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace velmora::desktop
