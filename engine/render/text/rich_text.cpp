/*
 * Parses text with square-bracket tags into runs that each carry one style, or an image.
 * Parser::run cuts the markup into plain stretches, which go to text, and bracketed bodies, which
 * go to tag. An opening tag changes the current style and joins the list of open tags; a closing
 * one leaves the list, and restyle rebuilds the style from the rest. A tag that is unknown or has
 * a bad value is no error: it shows up as literal text.
 */
#include "engine/render/text/rich_text.h"

#include <cctype>
#include <charconv>
#include <map>

#include "engine/render/text/font.h"

namespace qm {

namespace {

struct Tag {
    std::string name;
    std::string value;                         // [name=value]
    std::map<std::string, std::string> args;   // [name key=value ...]
    std::size_t first_run = 0;                 // where an [url] without a target began
};

std::optional<double> number(std::string_view s) {
    if (s.empty()) return std::nullopt;
    double v = 0;
    // strtod needs a terminating null, which a string_view does not promise.
    std::string tmp(s);
    char* end = nullptr;
    v = std::strtod(tmp.c_str(), &end);
    // The whole text has to be a number, so 1.5x is refused.
    if (end == tmp.c_str() || *end != '\0') return std::nullopt;
    return v;
}

std::optional<int> integer(std::string_view s) {
    int v = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    // An overflowing value sets ec, and trailing characters as in 12px leave ptr short of the end;
    // both give no value.
    if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
    return v;
}

// Splits "name=v", "name k=v k2=v2" into a tag; false for an empty name.
bool split_tag(std::string_view body, Tag& t) {
    std::size_t i = 0;
    while (i < body.size() && (std::isalnum(static_cast<unsigned char>(body[i])) || body[i] == '_')) ++i;
    t.name = std::string(body.substr(0, i));
    if (t.name.empty()) return false;
    std::string_view rest = body.substr(i);
    if (rest.empty()) return true;
    // Everything after the equals sign is the value, spaces included.
    if (rest[0] == '=') {
        t.value = std::string(rest.substr(1));
        return true;
    }
    // After the name only an equals sign, a space or the end may follow, so [a-b] stays text.
    if (rest[0] != ' ') return false;
    while (!rest.empty()) {
        while (!rest.empty() && rest[0] == ' ') rest.remove_prefix(1);
        if (rest.empty()) break;
        std::size_t sp = rest.find(' ');
        std::string_view kv = rest.substr(0, sp);
        rest = sp == std::string_view::npos ? std::string_view{} : rest.substr(sp);
        std::size_t eq = kv.find('=');
        if (eq == std::string_view::npos || eq == 0) return false;
        std::string_view val = kv.substr(eq + 1);
        // Quotes come off after the split at spaces, so a quoted value cannot contain a space.
        if (val.size() >= 2 && (val.front() == '"' || val.front() == '\'') && val.back() == val.front())
            val = val.substr(1, val.size() - 2);
        // A repeated key keeps its last value.
        t.args[std::string(kv.substr(0, eq))] = std::string(val);
    }
    return true;
}

// Applies an opening tag to a style; false when the tag is unknown or its value bad.
bool apply(const Tag& t, RichStyle& s) {
    // A missing key succeeds and leaves the default; only a value that is present and not a number
    // fails.
    auto arg = [&](const char* k, double& out) {
        auto it = t.args.find(k);
        if (it == t.args.end()) return true;
        auto v = number(it->second);
        if (!v) return false;
        out = *v;
        return true;
    };
    const std::string& n = t.name;
    bool plain = t.value.empty() && t.args.empty();
    if (n == "color" || n == "outline_color") {
        auto c = parse_color(t.value);
        if (!c) return false;
        (n == "color" ? s.color : s.outline_color) = *c;
        return true;
    }
    if (n == "font_size" || n == "outline_size") {
        auto v = integer(t.value);
        // 0 and 512 pass, 513 does not.
        if (!v || *v < 0 || *v > 512) return false;
        if (n == "font_size") s.font_size = *v;
        else s.outline_size = *v;
        return true;
    }
    if (n == "center" || n == "right" || n == "left") {
        if (!plain) return false;
        s.align = n == "center" ? HAlign::Center : n == "right" ? HAlign::Right : HAlign::Left;
        return true;
    }
    if (n == "u" || n == "b") {
        if (!plain) return false;
        (n == "u" ? s.underline : s.bold) = true;
        return true;
    }
    if (n == "url") {
        // An empty target is accepted here; the closing tag fills it in from the text.
        s.link = t.value;
        return t.args.empty();
    }
    // From here on a tag takes key=value settings only, so [shake=3] is refused.
    if (!t.value.empty()) return false;
    TextEffects& fx = s.fx;
    // The single = is an assignment: it switches the effect on, is true, and lets the settings be
    // read. Keys that are not looked up here are ignored.
    if (n == "shake") return (fx.shake = true) && arg("rate", fx.shake_rate) && arg("level", fx.shake_level);
    if (n == "wave") return (fx.wave = true) && arg("amp", fx.wave_amp) && arg("freq", fx.wave_freq);
    if (n == "tornado") return (fx.tornado = true) && arg("radius", fx.tornado_radius) && arg("freq", fx.tornado_freq);
    if (n == "rainbow")
        return (fx.rainbow = true) && arg("freq", fx.rainbow_freq) && arg("sat", fx.rainbow_sat) &&
               arg("val", fx.rainbow_val);
    if (n == "pulse") {
        fx.pulse = true;
        if (auto it = t.args.find("color"); it != t.args.end()) {
            auto c = parse_color(it->second);
            if (!c) return false;
            fx.pulse_color = *c;
        }
        return arg("freq", fx.pulse_freq) && arg("ease", fx.pulse_ease);
    }
    return false;
}

class Parser {
public:
    explicit Parser(std::string_view m) : m_(m) {}

    std::vector<RichRun> run() {
        std::size_t i = 0;
        while (i < m_.size()) {
            if (m_[i] != '[') {
                std::size_t j = m_.find('[', i);
                j = j == std::string_view::npos ? m_.size() : j;
                text(m_.substr(i, j - i));
                i = j;
                continue;
            }
            std::size_t close = m_.find(']', i + 1);
            std::size_t next_open = m_.find('[', i + 1);
            // Another '[' before the next ']' means this one opens no tag. In a [b[u] the first
            // bracket becomes text and the u tag is still found.
            if (close == std::string_view::npos || (next_open != std::string_view::npos && next_open < close)) {
                text(m_.substr(i, 1));  // a lone '[' is text
                ++i;
                continue;
            }
            std::string_view body = m_.substr(i + 1, close - i - 1);
            std::size_t after = close + 1;
            // A refused tag leaves after just past its own bracket, so the text shown and the
            // place to go on from match.
            if (!tag(body, after)) text(m_.substr(i, close - i + 1));
            i = after;
        }
        // Removes the empty runs that a bare [url] adds. This has to wait until the end, because
        // first_run holds indices into runs_.
        std::erase_if(runs_, [](const RichRun& r) { return r.text.empty() && !r.is_image(); });
        // Moves the result out, so a Parser is good for one run.
        return std::move(runs_);
    }

private:
    void text(std::string_view s) {
        if (s.empty()) return;
        std::u32string u = utf8_to_u32(s);
        // Joins text of equal style, so the pieces of 1 [ 2 end up in one run. Pieces are cut at
        // ASCII brackets, which never splits a UTF-8 sequence.
        if (!runs_.empty() && !runs_.back().is_image() && runs_.back().style == style_) {
            runs_.back().text += u;
        } else {
            RichRun r;
            r.text = std::move(u);
            r.style = style_;
            runs_.push_back(std::move(r));
        }
    }

    // Applies the open tags in the order they were opened, so the later one wins: after
    // [color=red][color=blue]x[/color] the text is red again. The result can be ignored, since a
    // tag enters open_ only after apply accepted it.
    void restyle() {
        style_ = {};
        for (auto& t : open_) apply(t, style_);
    }

    // Handles one tag; `after` moves past an [img] body. False: show it as text.
    bool tag(std::string_view body, std::size_t& after) {
        if (!body.empty() && body[0] == '/') {
            std::string name(body.substr(1));
            // Searches from the innermost tag outwards and closes the first of that name, so tags
            // need not nest: after [b][u]x[/b] the underline stays on.
            for (std::size_t k = open_.size(); k-- > 0;) {
                if (open_[k].name != name) continue;
                if (name == "url" && open_[k].value.empty()) {
                    // [url]target[/url]: the text is the target.
                    std::u32string target;
                    for (std::size_t r = open_[k].first_run; r < runs_.size(); ++r) target += runs_[r].text;
                    // The runs were made with an empty link, so the target is written into them
                    // afterwards.
                    for (std::size_t r = open_[k].first_run; r < runs_.size(); ++r) runs_[r].style.link = u32_to_utf8(target);
                }
                open_.erase(open_.begin() + static_cast<std::ptrdiff_t>(k));
                restyle();
                return true;
            }
            return false;
        }
        Tag t;
        if (!split_tag(body, t)) return false;
        if (t.name == "img") return image(t, after);
        // apply may change some fields before it fails, as in [shake rate=5 level=x], so it works
        // on a copy and style_ stays untouched.
        RichStyle probe = style_;
        if (!apply(t, probe)) return false;
        t.first_run = runs_.size();
        open_.push_back(std::move(t));
        style_ = probe;
        if (open_.back().name == "url" && open_.back().value.empty()) {
            // Start a fresh run so the link covers exactly its own text.
            RichRun r;
            // This style can equal that of the run before, and text would then add the link's
            // words to that run.
            r.style = style_;
            runs_.push_back(std::move(r));
            open_.back().first_run = runs_.size() - 1;
        }
        return true;
    }

    bool image(const Tag& t, std::size_t& after) {
        // The body up to the closing tag is taken as it stands; brackets inside it are not parsed.
        std::size_t end = m_.find("[/img]", after);
        if (end == std::string_view::npos || !t.args.empty()) return false;
        RichRun r;
        r.image = std::string(m_.substr(after, end - after));
        if (r.image.empty()) return false;
        if (!t.value.empty()) {
            std::string_view v = t.value;
            std::size_t x = v.find('x');
            auto w = number(v.substr(0, x));
            // 32x16 gives both sides, 32 alone gives height 0, and 32x is refused because the part
            // after the x is empty.
            auto h = x == std::string_view::npos ? std::optional<double>(0.0) : number(v.substr(x + 1));
            if (!w || !h || *w < 0 || *h < 0) return false;
            r.image_size = {*w, *h};
        }
        r.style = style_;
        runs_.push_back(std::move(r));
        // Steps over the six characters of the closing tag. Doing it last means a refused image
        // leaves after as it was.
        after = end + 6;
        return true;
    }

    std::string_view m_;
    std::vector<RichRun> runs_;
    std::vector<Tag> open_;
    // Kept equal to the result of applying open_ in order to a default style.
    RichStyle style_;
};

// Gives 0 to 15 for a digit in either case and -1 for anything else, which parse_color uses as its
// check.
int hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

std::optional<Color> parse_color(std::string_view s) {
    // std::less<> lets find take the string_view directly, without building a string. Names match
    // in lower case only.
    static const std::map<std::string, Color, std::less<>> names = {
        {"white", {1, 1, 1}},       {"black", {0, 0, 0}},        {"red", {1, 0, 0}},
        {"green", {0, 1, 0}},       {"blue", {0, 0, 1}},         {"yellow", {1, 1, 0}},
        {"cyan", {0, 1, 1}},        {"aqua", {0, 1, 1}},         {"magenta", {1, 0, 1}},
        {"purple", {0.63, 0.13, 0.94}}, {"orange", {1, 0.65, 0}}, {"pink", {1, 0.75, 0.8}},
        {"gray", {0.75, 0.75, 0.75}}, {"grey", {0.75, 0.75, 0.75}}, {"lime", {0.2, 0.8, 0.2}},
        {"transparent", {1, 1, 1, 0}},
    };
    if (auto it = names.find(s); it != names.end()) return it->second;
    if (!s.empty() && s[0] == '#') s.remove_prefix(1);
    if (s.size() != 3 && s.size() != 6 && s.size() != 8) return std::nullopt;
    for (char c : s)
        if (hex(c) < 0) return std::nullopt;
    // Dividing one digit by 15 equals doubling it: 8 / 15 is the same as 0x88 / 255.
    if (s.size() == 3) return Color(hex(s[0]) / 15.0, hex(s[1]) / 15.0, hex(s[2]) / 15.0);
    // Pair i starts at character 2 * i, so the optional fourth pair is the alpha; 80 gives 128 /
    // 255, about 0.5.
    auto byte = [&](int i) { return (hex(s[2 * i]) * 16 + hex(s[2 * i + 1])) / 255.0; };
    return Color(byte(0), byte(1), byte(2), s.size() == 8 ? byte(3) : 1.0);
}

std::vector<RichRun> parse_rich_text(std::string_view markup) { return Parser(markup).run(); }

std::u32string plain_text(const std::vector<RichRun>& runs) {
    std::u32string s;
    // Image runs hold no text, so they add nothing here and positions in the result count text
    // alone.
    for (auto& r : runs) s += r.text;
    return s;
}

}  // namespace qm
