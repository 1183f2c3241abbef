// Screenshots as PNG files: a plain encoder with stored deflate blocks.
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/render/png_writer.h"
#include "engine/render/render_server.h"
#include "tests/engine/render/render_fixture.h"
#include "tests/support/common/temp_dir.h"

namespace qm::test {
namespace {

// PNG stores numbers with the highest byte first. Each char goes through uint8_t before widening,
// or a byte of 0x80 and above could turn negative and spill into the higher bits.
std::uint32_t be32(const std::string& s, std::size_t at) {
    return (std::uint32_t(std::uint8_t(s[at])) << 24) | (std::uint32_t(std::uint8_t(s[at + 1])) << 16) |
           (std::uint32_t(std::uint8_t(s[at + 2])) << 8) | std::uint8_t(s[at + 3]);
}

// Reads back the pixels of a PNG written with stored blocks.
Image decode_stored(const std::string& png) {
    // Width and height follow the 8-byte signature and the first chunk's 4-byte length and 4-byte
    // type, hence offsets 16 and 20.
    Image img(int(be32(png, 16)), int(be32(png, 20)));
    std::string z;
    for (std::size_t at = 8; at + 8 <= png.size();) {
        std::uint32_t len = be32(png, at);
        std::string type = png.substr(at + 4, 4);
        if (type == "IDAT") z += png.substr(at + 8, len);
        // A chunk is its data plus 12 bytes: length, type and checksum.
        at += 12 + len;
    }
    std::string raw;
    // Starts past the 2-byte zlib header. Each stored block has a flag byte, a low-byte-first
    // length and that length's complement, 5 bytes before its data.
    for (std::size_t at = 2; at + 5 <= z.size();) {
        bool last = z[at] & 1;
        std::size_t n = std::uint8_t(z[at + 1]) | (std::size_t(std::uint8_t(z[at + 2])) << 8);
        raw += z.substr(at + 5, n);
        at += 5 + n;
        if (last) break;
    }
    // Every row is led by one filter byte, which the copy skips. At width 200 a row is 801 bytes,
    // and 120 rows exceed the 65,535 a stored block can hold.
    std::size_t row = std::size_t(img.width) * 4 + 1;
    for (int y = 0; y < img.height && (y + 1) * row <= raw.size(); ++y)
        std::copy(raw.begin() + y * row + 1, raw.begin() + (y + 1) * row, img.rgba.begin() + y * (row - 1));
    return img;
}

TEST(Png, EncodesPixelsAcrossSeveralStoredBlocks) {
    Image img(200, 120);  // 96,120 bytes of rows: two stored blocks
    // All four channels vary, alpha included, so swapped channels or shifted rows show up.
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) img.set_pixel(x, y, Color::rgb8(x, y, (x * y) & 255, 255 - x));
    std::string png = encode_png(img);
    ASSERT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    EXPECT_EQ(png.substr(12, 4), "IHDR");
    EXPECT_EQ(png.substr(png.size() - 8, 4), "IEND");
    EXPECT_EQ(be32(png, png.size() - 4), 0xae426082u);  // the one CRC every PNG shares
    EXPECT_EQ(decode_stored(png).rgba, img.rgba);
}

TEST(Png, ScreenshotIsWrittenAndAnUnwritablePathIsReported) {
    TempDir dir;
    Image img(4, 3, Color(1, 0, 0));
    EXPECT_TRUE(write_png(dir.path() / "shot.png", img));
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "shot.png"));
    testing::internal::CaptureStderr();
    EXPECT_FALSE(write_png(dir.path() / "no" / "such" / "folder" / "shot.png", img));
    // An image without pixels is refused even though the folder exists.
    EXPECT_FALSE(write_png(dir.path() / "empty.png", Image()));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("could not write"), std::string::npos);
}

}  // namespace
}  // namespace qm::test
