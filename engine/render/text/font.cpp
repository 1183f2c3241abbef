/*
 * Applies a font's own spacing and scale to what its face measures, and converts text between
 * UTF-8 and code points. string_width decodes its text first and then adds up advance for the code
 * points, so a malformed byte is measured as U+FFFD. A font without a face answers zero before the
 * face is touched.
 */
#include "engine/render/text/font.h"

namespace qm {

std::shared_ptr<Font> Font::default_font() {
    static const std::shared_ptr<Font> f = std::make_shared<Font>();
    return f;
}

// Shares the base's face and builds on its settings: spacing 2 varied by 1 gives 3. A null base
// means the default face with plain settings.
std::shared_ptr<Font> Font::variation(const std::shared_ptr<const Font>& base, double spacing_glyph, Vec2 scale) {
    auto f = std::make_shared<Font>(base ? base->face : FontFace::default_face());
    f->spacing_glyph = (base ? base->spacing_glyph : 0) + spacing_glyph;
    f->scale = base ? base->scale * scale : scale;
    return f;
}

FontMetrics Font::metrics(int size) const {
    if (!face) return {};
    FontMetrics m = face->metrics(size);
    return {m.ascent * scale.y, m.descent * scale.y};
}

double Font::advance(char32_t cp, int size, bool bold) const {
    if (!face) return 0;
    // Spacing is added after scaling, so it stays in final pixels: an advance of 10 at scale 2
    // with spacing 3 gives 23.
    return face->advance(cp, size, bold) * scale.x + spacing_glyph;
}

double Font::string_width(std::string_view utf8, int size) const {
    double w = 0;
    for (char32_t c : utf8_to_u32(utf8)) w += advance(c, size);
    return w;
}

std::u32string utf8_to_u32(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        auto c = static_cast<unsigned char>(s[i]);
        // The leading byte tells the length; 0 marks a byte that cannot start a sequence, such as
        // a stray continuation byte.
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (len == 0 || i + len > s.size()) {
            out.push_back(0xfffd);
            // Skips one byte only, so a valid character right after the bad byte is still found.
            ++i;
            continue;
        }
        // Keeps the payload bits of the leading byte: for C3 A9 the mask is 0x1f, leaving 3, and
        // the loop makes (3 << 6) | 0x29 = 0xE9.
        char32_t cp = len == 1 ? c : c & (0x7f >> len);
        bool ok = true;
        for (int k = 1; k < len; ++k) {
            auto cc = static_cast<unsigned char>(s[i + k]);
            if ((cc >> 6) != 2) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (cc & 0x3f);
        }
        if (!ok) {
            out.push_back(0xfffd);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += len;
    }
    return out;
}

std::string u32_to_utf8(std::u32string_view s) {
    std::string out;
    for (char32_t c : s) {
        if (c < 0x80) {
            out.push_back(char(c));
        } else if (c < 0x800) {
            out.push_back(char(0xc0 | (c >> 6)));
            out.push_back(char(0x80 | (c & 0x3f)));
        } else if (c < 0x10000) {
            // For example U+20AC becomes E2 82 AC.
            out.push_back(char(0xe0 | (c >> 12)));
            out.push_back(char(0x80 | ((c >> 6) & 0x3f)));
            out.push_back(char(0x80 | (c & 0x3f)));
        } else {
            out.push_back(char(0xf0 | (c >> 18)));
            out.push_back(char(0x80 | ((c >> 12) & 0x3f)));
            out.push_back(char(0x80 | ((c >> 6) & 0x3f)));
            out.push_back(char(0x80 | (c & 0x3f)));
        }
    }
    return out;
}

}  // namespace qm
