#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include "engine/math/rect2.h"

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

// A typeface: line metrics, advances and glyph pictures at any pixel size.
// Glyph pictures are made once per size, boldness and outline and kept in
// the glyph atlas. Faces are opened from font files (SDL_ttf) or made from
// pixel grids (PixelFace).
class FontFace {
public:
    // Null (with a message on stderr) when the file cannot be read as a font.
    static std::shared_ptr<FontFace> open(const std::filesystem::path& file);
    // The fonts from the Debian package fonts-dejavu-core, found under the
    // system font folder; null when missing (said once on stderr).
    static std::shared_ptr<FontFace> sans();
    static std::shared_ptr<FontFace> sans_mono();
    // The face every label uses unless told otherwise: sans() until a
    // program hands its own with set_default (before it makes its labels;
    // the shared default Font follows the change).
    static std::shared_ptr<FontFace> default_face();
    static void set_default(std::shared_ptr<FontFace> face);

    virtual ~FontFace() = default;
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    const std::string& name() const { return name_; }
    virtual FontMetrics metrics(int size) = 0;
    virtual double advance(char32_t cp, int size, bool bold = false) = 0;
    virtual const Glyph& glyph(char32_t cp, int size, bool bold = false, int outline = 0) = 0;

protected:
    explicit FontFace(std::string name) : name_(std::move(name)) {}
    std::string name_;
};

// The path of a font file by its file name under the system font folder (empty when absent).
std::filesystem::path find_system_font(const std::string& file_name);

}  // namespace qm
