/*
 * Opens font files through SDL_ttf and turns code points into cropped coverage pictures in the
 * shared glyph atlas. FontFace::open starts the library, loads the file's bytes and returns a face
 * only if a trial size opens. After that a TtfFace works on demand: ttf keeps one TTF_Font per
 * size, boldness and outline, and advance and glyph cache their results on top of it. The face's
 * mutex guards these caches and is still held when glyph inserts into the atlas, so the lock order
 * is face first, then atlas.
 */
#include "engine/render/text/font_face.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <mutex>
#include <unordered_map>
#include <sstream>
#include <string_view>
#include <vector>

#include "engine/render/text/font.h"
#include "engine/render/text/glyph_atlas.h"

namespace qm {

namespace {

constexpr int kMaxSize = 512;

bool ensure_ttf() {
    // The static runs its initialiser once, so a failed start is reported a single time and not
    // tried again.
    static const bool ok = [] {
        if (TTF_WasInit() || TTF_Init() == 0) return true;
        std::fprintf(stderr, "quellmark: the font library did not start (%s); no text is drawn\n", TTF_GetError());
        return false;
    }();
    return ok;
}

int clamp_size(int size) { return std::clamp(size, 1, kMaxSize); }

// Packs the code point into the top 32 bits, the size from bit 12, boldness in bit 11 and the
// outline below. U+0041 at size 16, bold, outline 2 gives a low half of 0x10802. Sizes up to
// kMaxSize fit the ten bits they get.
std::uint64_t glyph_key(char32_t cp, int size, bool bold, int outline) {
    return (std::uint64_t(cp) << 32) | (std::uint64_t(size & 0x3ff) << 12) | (std::uint64_t(bold) << 11) |
           std::uint64_t(outline & 0x7ff);
}

std::shared_ptr<FontFace> system_face(const char* file, const char* what) {
    std::filesystem::path p = find_system_font(file);
    if (p.empty()) {
        std::fprintf(stderr,
                     "quellmark: the font %s (%s, Debian package fonts-dejavu-core) was not found under "
                     "/usr/share/fonts; text is not drawn\n",
                     what, file);
        return nullptr;
    }
    return FontFace::open(p);
}

// A font file's bytes, mapped read-only where the system can: its pages are
// read in as the fonts need them (a fallback face rarely needs many) and are
// shared with every other program reading the file. Else read whole.
class FontBytes {
public:
    explicit FontBytes(const std::filesystem::path& file) {
#if defined(__unix__) || defined(__APPLE__)
        const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        struct stat st {};
        // A mapping of length zero is refused by mmap, so an empty file takes the stream path
        // below and ends with an empty view.
        if (fd >= 0 && fstat(fd, &st) == 0 && st.st_size > 0) {
            void* p = mmap(nullptr, static_cast<std::size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
            if (p != MAP_FAILED) map_ = {static_cast<const char*>(p), static_cast<std::size_t>(st.st_size)};
        }
        // The mapping stays valid after its descriptor is closed.
        if (fd >= 0) ::close(fd);
        if (!map_.empty()) return;
#endif
        std::ifstream in(file, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        owned_ = ss.str();
    }
    ~FontBytes() {
#if defined(__unix__) || defined(__APPLE__)
        // An empty map_ means the bytes live in owned_, and there is nothing to unmap.
        if (!map_.empty()) munmap(const_cast<char*>(map_.data()), map_.size());
#endif
    }
    // A copy would unmap the same pages a second time.
    FontBytes(const FontBytes&) = delete;
    FontBytes& operator=(const FontBytes&) = delete;
    std::string_view view() const { return map_.empty() ? std::string_view(owned_) : map_; }

private:
    std::string_view map_;
    std::string owned_;
};

// One font file, opened at any pixel size through SDL_ttf.
class TtfFace final : public FontFace {
public:
    TtfFace(std::string name, std::unique_ptr<FontBytes> bytes) : FontFace(std::move(name)), bytes_(std::move(bytes)) {}
    ~TtfFace() override;
    // Calls ttf without the lock, which holds only because open does this before anyone else has
    // the face.
    bool opens() { return ttf(16, false, 0) != nullptr; }
    FontMetrics metrics(int size) override;
    double advance(char32_t cp, int size, bool bold = false) override;
    const Glyph& glyph(char32_t cp, int size, bool bold = false, int outline = 0) override;

private:
    // Touches fonts_, so metrics, advance and glyph call it with mu_ held.
    TTF_Font* ttf(int size, bool bold, int outline);

    // SDL_ttf reads from these bytes for as long as a font is open, so they must outlive the
    // entries of fonts_. The destructor closes the fonts in its body, before the members go.
    std::unique_ptr<FontBytes> bytes_;
    std::map<int, TTF_Font*> fonts_;
    // glyph hands out references to these entries. An unordered_map keeps them valid while it
    // grows, but erasing an entry would leave callers with a dangling one.
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    std::unordered_map<std::uint64_t, double> advances_;
    std::mutex mu_;
};

std::shared_ptr<FontFace>& default_slot() {
    static std::shared_ptr<FontFace> face;
    return face;
}

}  // namespace

// Walks the tree and returns the first match in directory order, which is unspecified. Errors go
// to ec instead of being thrown, and one during the walk ends the search.
std::filesystem::path find_system_font(const std::string& file_name) {
    std::error_code ec;
    const std::filesystem::path root = "/usr/share/fonts";
    if (!std::filesystem::is_directory(root, ec)) return {};
    for (auto it = std::filesystem::recursive_directory_iterator(
             root, std::filesystem::directory_options::skip_permission_denied, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (it->path().filename() == file_name && it->is_regular_file(ec)) return it->path();
    }
    return {};
}

std::shared_ptr<FontFace> FontFace::open(const std::filesystem::path& file) {
    if (!ensure_ttf()) return nullptr;
    auto bytes = std::make_unique<FontBytes>(file);
    // Must be read before the bytes are moved into the face.
    const bool empty = bytes->view().empty();
    auto f = std::make_shared<TtfFace>(file.stem().string(), std::move(bytes));
    if (empty || !f->opens()) {
        std::fprintf(stderr, "quellmark: could not open the font %s; its text is not drawn\n", file.string().c_str());
        return nullptr;
    }
    return f;
}

std::shared_ptr<FontFace> FontFace::sans() {
    static const std::shared_ptr<FontFace> face = system_face("DejaVuSans.ttf", "DejaVu Sans");
    return face;
}

std::shared_ptr<FontFace> FontFace::sans_mono() {
    static const std::shared_ptr<FontFace> face = system_face("DejaVuSansMono.ttf", "DejaVu Sans Mono");
    return face;
}

std::shared_ptr<FontFace> FontFace::default_face() {
    std::shared_ptr<FontFace>& slot = default_slot();
    // Asks for sans() only while no face has been set, so a program with its own default does not
    // trigger the search for the system font.
    return slot ? slot : sans();
}

void FontFace::set_default(std::shared_ptr<FontFace> face) {
    // The slot comes first, because default_font may build the shared font during the next line
    // and asks default_face for its face. Setting null goes back to sans().
    default_slot() = std::move(face);
    Font::default_font()->face = default_face();
}

TtfFace::~TtfFace() {
    for (auto& [k, f] : fonts_) TTF_CloseFont(f);
}

TTF_Font* TtfFace::ttf(int size, bool bold, int outline) {
    int key = (clamp_size(size) << 12) | (int(bold) << 11) | (outline & 0x7ff);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    const std::string_view bytes = bytes_->view();
    // Wraps the bytes without copying them.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 hands rw over to SDL_ttf, which closes it along with the font, or at once when opening
    // fails.
    TTF_Font* f = rw ? TTF_OpenFontRW(rw, 1, clamp_size(size)) : nullptr;
    if (f) {
        if (bold) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
        if (outline > 0) TTF_SetFontOutline(f, outline);
        TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    }
    // A null result is stored too, so a size that failed is not opened again.
    fonts_[key] = f;
    return f;
}

FontMetrics TtfFace::metrics(int size) {
    std::lock_guard lock(mu_);
    TTF_Font* f = ttf(size, false, 0);
    if (!f) return {};
    // SDL_ttf gives the descent as a negative number, while FontMetrics wants it positive: -4
    // becomes 4.
    return {double(TTF_FontAscent(f)), double(-TTF_FontDescent(f))};
}

double TtfFace::advance(char32_t cp, int size, bool bold) {
    std::lock_guard lock(mu_);
    std::uint64_t key = glyph_key(cp, clamp_size(size), bold, 0);
    if (auto it = advances_.find(key); it != advances_.end()) return it->second;
    TTF_Font* f = ttf(size, bold, 0);
    int minx = 0, maxx = 0, miny = 0, maxy = 0, adv = 0;
    // A glyph that cannot be measured gets advance 0, and that answer is cached as well.
    if (!f || TTF_GlyphMetrics32(f, cp, &minx, &maxx, &miny, &maxy, &adv) != 0) adv = 0;
    advances_[key] = adv;
    return adv;
}

const Glyph& TtfFace::glyph(char32_t cp, int size, bool bold, int outline) {
    size = clamp_size(size);
    outline = std::clamp(outline, 0, 64);
    // advance locks mu_ itself, and a std::mutex must not be locked twice by one thread, so this
    // call has to come before the lock below.
    double adv = advance(cp, size, bold);
    std::lock_guard lock(mu_);
    std::uint64_t key = glyph_key(cp, size, bold, outline);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    // The entry exists before any drawing. Each early return below therefore leaves a cached glyph
    // with its advance and page -1, and the work is not repeated.
    Glyph& g = glyphs_[key];
    g.advance = adv;
    // The font without outline supplies the bearing and ascent from which the pen position is
    // worked out; f draws the picture.
    TTF_Font* plain = ttf(size, bold, 0);
    TTF_Font* f = ttf(size, bold, outline);
    if (!plain || !f || cp == U' ' || cp == U'\t') return g;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, a = 0;
    if (TTF_GlyphMetrics32(plain, cp, &minx, &maxx, &miny, &maxy, &a) != 0) return g;
    SDL_Surface* s = TTF_RenderGlyph32_Blended(f, cp, SDL_Color{255, 255, 255, 255});
    if (!s) return g;
    // RGBA32 means the bytes lie in the order R, G, B, A on any machine, which the + 3 in alpha_at
    // relies on.
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    if (!c) return g;
    // Crop to the ink, so the atlas holds no empty line height.
    int x0 = c->w, x1 = -1, y0 = c->h, y1 = -1;
    auto alpha_at = [&](int x, int y) { return static_cast<const std::uint8_t*>(c->pixels)[y * c->pitch + x * 4 + 3]; };
    for (int y = 0; y < c->h; ++y)
        for (int x = 0; x < c->w; ++x)
            if (alpha_at(x, y)) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    // A picture without ink leaves x1 and y1 at -1 and skips the atlas.
    if (x1 >= x0 && y1 >= y0) {
        int w = x1 - x0 + 1, h = y1 - y0 + 1;
        std::vector<std::uint8_t> alpha(static_cast<std::size_t>(w) * h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) alpha[static_cast<std::size_t>(y) * w + x] = alpha_at(x0 + x, y0 + y);
        // In SDL_ttf's glyph picture the pen sits at x = outline + the left
        // overhang and the baseline at y = ascent + outline.
        double pen_x = outline + std::max(0, -minx);
        double base_y = TTF_FontAscent(plain) + outline;
        // With outline 1, minx -2 and ink from column 0, pen_x is 3 and the offset is -3. With
        // ascent 15 and ink from row 4, base_y is 16 and the offset is -12, above the baseline.
        if (GlyphAtlas::get().insert(alpha, w, h, g.page, g.src)) g.offset = {x0 - pen_x, y0 - base_y};
    }
    SDL_FreeSurface(c);
    return g;
}

}  // namespace qm
