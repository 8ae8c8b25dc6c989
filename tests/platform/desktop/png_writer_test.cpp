// The PNG encoder's output is read back by a minimal reader of what it writes:
// chunks with their CRCs, a zlib stream of stored blocks with its Adler-32.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/desktop/png_writer.h"

namespace velmora::desktop {
namespace {

uint32_t Big32(const uint8_t* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

struct Decoded {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    int storedBlocks = 0;
};

// Fails the test on any fault in the file's structure.
Decoded Decode(const std::vector<uint8_t>& png) {
    Decoded d;
    const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    EXPECT_EQ(0, std::memcmp(png.data(), signature, 8));
    std::vector<uint8_t> idat;
    size_t at = 8;
    std::string last;
    while (at + 12 <= png.size()) {
        uint32_t len = Big32(&png[at]);
        std::string type(reinterpret_cast<const char*>(&png[at + 4]), 4);
        const uint8_t* data = &png[at + 8];
        EXPECT_EQ(Crc32(&png[at + 4], len + 4), Big32(data + len)) << "CRC of " << type;
        if (type == "IHDR") {
            d.width = static_cast<int>(Big32(data));
            d.height = static_cast<int>(Big32(data + 4));
            EXPECT_EQ(8, data[8]);  // bit depth
            EXPECT_EQ(6, data[9]);  // RGBA
        } else if (type == "IDAT") {
            idat.insert(idat.end(), data, data + len);
        }
        last = type;
        at += 12 + len;
    }
    EXPECT_EQ("IEND", last);
    EXPECT_EQ(png.size(), at);

    // zlib: header, stored blocks, Adler-32 of the raw scan lines.
    EXPECT_EQ(0, (idat[0] * 256 + idat[1]) % 31);
    std::vector<uint8_t> raw;
    size_t p = 2;
    for (bool final = false; !final;) {
        final = idat[p] & 1;
        EXPECT_EQ(0, idat[p] >> 1) << "a stored block";
        uint16_t len = static_cast<uint16_t>(idat[p + 1] | (idat[p + 2] << 8));
        uint16_t nlen = static_cast<uint16_t>(idat[p + 3] | (idat[p + 4] << 8));
        EXPECT_EQ(static_cast<uint16_t>(~len), nlen);
        raw.insert(raw.end(), idat.begin() + static_cast<long>(p + 5),
                   idat.begin() + static_cast<long>(p + 5 + len));
        p += 5 + len;
        ++d.storedBlocks;
    }
    EXPECT_EQ(Adler32(raw.data(), raw.size()), Big32(&idat[p]));
    EXPECT_EQ(idat.size(), p + 4);

    size_t row = static_cast<size_t>(d.width) * 4;
    for (int y = 0; y < d.height; ++y) {
        EXPECT_EQ(0, raw[y * (row + 1)]) << "filter type of row " << y;
        d.rgba.insert(d.rgba.end(), raw.begin() + static_cast<long>(y * (row + 1) + 1),
                      raw.begin() + static_cast<long>((y + 1) * (row + 1)));
    }
    return d;
}

std::vector<uint8_t> Pattern(int w, int h) {
    std::vector<uint8_t> px(static_cast<size_t>(w * h * 4));
    for (size_t i = 0; i < px.size(); ++i)
        px[i] = static_cast<uint8_t>(i * 7 + i / 5);
    return px;
}

TEST(PngWriter, ChecksumsMatchTheirPublishedValues) {
    const char* digits = "123456789";
    EXPECT_EQ(0xCBF43926u, Crc32(reinterpret_cast<const uint8_t*>(digits), 9));
    const char* word = "Wikipedia";
    EXPECT_EQ(0x11E60398u, Adler32(reinterpret_cast<const uint8_t*>(word), 9));
    // Long runs of 0xFF are where a careless Adler-32 overflows before its modulo.
    std::vector<uint8_t> ones(100000, 0xFF);
    uint32_t a = 1, b = 0;
    for (uint8_t v : ones) {
        a = (a + v) % 65521;
        b = (b + a) % 65521;
    }
    EXPECT_EQ((b << 16) | a, Adler32(ones.data(), ones.size()));
}

TEST(PngWriter, RoundTripsSmallAndMultiBlockPictures) {
    struct Case {
        int w, h, blocks;
    };
    // 300 x 300 RGBA is 360 300 bytes of scan lines: six stored blocks.
    for (Case c : {Case{1, 1, 1}, Case{3, 2, 1}, Case{300, 300, 6}}) {
        std::vector<uint8_t> px = Pattern(c.w, c.h);
        Decoded d = Decode(EncodePng(c.w, c.h, px));
        EXPECT_EQ(c.w, d.width);
        EXPECT_EQ(c.h, d.height);
        EXPECT_EQ(c.blocks, d.storedBlocks);
        EXPECT_EQ(px, d.rgba) << c.w << "x" << c.h;
    }
}

TEST(PngWriter, WritesAFileAndNamesThePathItCannotWrite) {
    auto dir = std::filesystem::temp_directory_path() / ("velmora_png_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::string error;
    ASSERT_TRUE(WritePng(dir / "a.png", 2, 2, Pattern(2, 2), &error)) << error;
    EXPECT_EQ(EncodePng(2, 2, Pattern(2, 2)).size(), std::filesystem::file_size(dir / "a.png"));

    EXPECT_FALSE(WritePng(dir / "missing" / "b.png", 2, 2, Pattern(2, 2), &error));
    EXPECT_NE(std::string::npos, error.find("missing/b.png")) << error;
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace velmora::desktop
