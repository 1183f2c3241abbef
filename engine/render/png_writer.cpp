/*
 * Turns an Image into PNG bytes in memory and can save them to disk. encode_png lays down the
 * signature and then three chunks, each framed by chunk with its length, type and checksum, while
 * the pixel rows first pass through zlib_stored. write_png turns away an empty image, then writes
 * the whole byte string in one call.
 */
#include "engine/render/png_writer.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>

namespace qm {

namespace {

const std::array<std::uint32_t, 256>& crc_table() {
    // Built on the first call and kept; initialisation of a local static also holds when several
    // threads get here at once.
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    return table;
}

std::uint32_t crc32(const std::string& bytes, std::size_t from) {
    std::uint32_t c = 0xffffffffu;
    for (std::size_t i = from; i < bytes.size(); ++i)
        c = crc_table()[(c ^ static_cast<std::uint8_t>(bytes[i])) & 0xff] ^ (c >> 8);
    return c ^ 0xffffffffu;
}

void put32(std::string& out, std::uint32_t v) {
    out.push_back(char(v >> 24));
    out.push_back(char(v >> 16));
    out.push_back(char(v >> 8));
    out.push_back(char(v));
}

void chunk(std::string& out, const char* type, const std::string& data) {
    put32(out, static_cast<std::uint32_t>(data.size()));
    // Taken after the length is written, so the checksum covers the type and the data but not the
    // length.
    std::size_t start = out.size();
    out.append(type, 4);
    out += data;
    put32(out, crc32(out, start));
}

// zlib stream of stored (uncompressed) deflate blocks.
std::string zlib_stored(const std::string& raw) {
    std::string z;
    z.push_back(char(0x78));
    z.push_back(char(0x01));
    std::size_t pos = 0;
    // The body runs once even for empty input, so the stream still gets its final block. 70000
    // bytes become a block of 65535 with flag 0 and one of 4465 with flag 1.
    do {
        std::size_t n = std::min<std::size_t>(65535, raw.size() - pos);
        bool last = pos + n == raw.size();
        z.push_back(char(last ? 1 : 0));
        z.push_back(char(n & 0xff));
        z.push_back(char(n >> 8));
        // The length is repeated with its bits inverted, as the stored block format demands.
        z.push_back(char(~n & 0xff));
        z.push_back(char((~n >> 8) & 0xff));
        z.append(raw, pos, n);
        pos += n;
    } while (pos < raw.size());
    // Adler-32 of the raw bytes, without the block headers. The modulo at each step keeps both
    // sums below 65521, so each fits its 16-bit half.
    std::uint32_t a = 1, b = 0;
    for (unsigned char ch : raw) {
        a = (a + ch) % 65521;
        b = (b + a) % 65521;
    }
    put32(z, (b << 16) | a);
    return z;
}

}  // namespace

std::string encode_png(const Image& image) {
    std::string out = "\x89PNG\r\n\x1a\n";
    std::string ihdr;
    put32(ihdr, static_cast<std::uint32_t>(image.width));
    put32(ihdr, static_cast<std::uint32_t>(image.height));
    // The explicit length keeps the zero bytes, at which a plain C string would end.
    ihdr += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, no filter, no interlace
    chunk(out, "IHDR", ihdr);

    std::string raw;
    raw.reserve(static_cast<std::size_t>(image.height) * (image.width * 4 + 1));
    for (int y = 0; y < image.height; ++y) {
        raw.push_back(0);  // filter type: none
        raw.append(reinterpret_cast<const char*>(image.at(0, y)), static_cast<std::size_t>(image.width) * 4);
    }
    chunk(out, "IDAT", zlib_stored(raw));
    chunk(out, "IEND", {});
    return out;
}

bool write_png(const std::filesystem::path& path, const Image& image) {
    if (image.empty()) {
        std::fprintf(stderr, "quellmark: no picture to write to %s\n", path.string().c_str());
        return false;
    }
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    std::string bytes = encode_png(image);
    if (f) f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!f) {
        std::fprintf(stderr, "quellmark: could not write the picture %s\n", path.string().c_str());
        return false;
    }
    return true;
}

}  // namespace qm
