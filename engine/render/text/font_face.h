#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include "engine/math/rect2.h"

struct _TTF_Font;

namespace qm {

// Where one glyph's picture is and how it sits on the line.
struct Glyph {
    int page = -1;   // atlas page; -1 when there is nothing to draw (a space)
    Rect2 src;       // in the atlas page
    Vec2 offset;     // top-left of the picture from the pen on the baseline
    double advance = 0;
};

struct FontMetrics {
    double ascent = 0, descent = 0;  // above and below the baseline, both positive
    double height() const { return ascent + descent; }
};

// One font file, opened at any pixel size through SDL_ttf; glyphs are
// rendered once per size, boldness and outline and kept in the glyph atlas.
class FontFace {
public:
    // Null (with a message on stderr) when the file cannot be read as a font.
    static std::shared_ptr<FontFace> open(const std::filesystem::path& file);
    // The game's fonts from the Debian package fonts-dejavu-core, found under
    // the system font folder; null when missing (said once on stderr).
    static std::shared_ptr<FontFace> sans();
    static std::shared_ptr<FontFace> sans_mono();

    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    const std::string& name() const { return name_; }
    FontMetrics metrics(int size);
    double advance(char32_t cp, int size, bool bold = false);
    const Glyph& glyph(char32_t cp, int size, bool bold = false, int outline = 0);

private:
    FontFace() = default;
    _TTF_Font* ttf(int size, bool bold, int outline);

    std::string name_;
    std::string bytes_;
    std::map<int, _TTF_Font*> fonts_;
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    std::unordered_map<std::uint64_t, double> advances_;
    std::mutex mu_;
};

// The path of a font file by its file name under the system font folder (empty when absent).
std::filesystem::path find_system_font(const std::string& file_name);

}  // namespace qm
