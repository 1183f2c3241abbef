/*
 * Prepares canvas shader source and holds the parameter values of materials. set_code sends the
 * source through strip_uniform_defaults, which builds a body without initialisers and records the
 * uniforms whose types it knows, and then derives the SCREEN_TEXTURE flags from that body.
 * ShaderMaterial answers lookups from its own map first and from the shader's recorded defaults
 * second. The parsing is a text scan, not a GLSL parser.
 */
#include "engine/render/shader.h"

#include <atomic>
#include <cctype>
#include <cstdlib>

namespace qm {

namespace {

// Atomic, so shaders made on different threads still get distinct ids.
std::atomic<std::uint64_t> g_next_shader{1};

// The cast matters: a negative char passed to isalnum is undefined behaviour.
bool ident_char(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

std::string trim(std::string_view s) {
    std::size_t a = 0, b = s.size();
    while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
    while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
    return std::string(s.substr(a, b - a));
}

std::vector<std::string> split_words(std::string_view s) {
    std::vector<std::string> w;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
        std::size_t j = i;
        while (j < s.size() && !std::isspace(static_cast<unsigned char>(s[j]))) ++j;
        if (j > i) w.emplace_back(s.substr(i, j - i));
        i = j;
    }
    return w;
}

// Numbers inside "vec2(1.0, 2)" or a plain "0.5".
std::vector<double> numbers_in(const std::string& s) {
    std::vector<double> v;
    const char* p = s.c_str();
    while (*p) {
        // Without this the 2 in vec2 would count as a value.
        if (ident_char(*p) && !std::isdigit(static_cast<unsigned char>(*p))) {  // skip names such as vec2
            while (*p && ident_char(*p)) ++p;
            continue;
        }
        if (std::isdigit(static_cast<unsigned char>(*p)) || *p == '-' || *p == '+' || *p == '.') {
            char* end = nullptr;
            double d = std::strtod(p, &end);
            // A lone sign or dot converts nothing and leaves end at p; control then falls to the
            // ++p below, so the loop still advances.
            if (end != p) {
                v.push_back(d);
                p = end;
                continue;
            }
        }
        ++p;
    }
    return v;
}

ShaderValue parse_default(UniformType t, const std::string& text) {
    // No initialiser leaves the default as monostate.
    if (text.empty()) return {};
    auto n = numbers_in(text);
    // A missing component repeats the last number, so vec3(0.5) becomes 0.5, 0.5, 0.5.
    auto at = [&](std::size_t i) { return i < n.size() ? n[i] : (n.empty() ? 0.0 : n.back()); };
    switch (t) {
        case UniformType::Bool: return text == "true";
        case UniformType::Int: return n.empty() ? ShaderValue{} : ShaderValue{int(at(0))};
        case UniformType::Float: return n.empty() ? ShaderValue{} : ShaderValue{at(0)};
        case UniformType::Vec2: return n.empty() ? ShaderValue{} : ShaderValue{Vec2{at(0), at(1)}};
        case UniformType::Vec3: return n.empty() ? ShaderValue{} : ShaderValue{Vec3{at(0), at(1), at(2)}};
        case UniformType::Vec4: return n.empty() ? ShaderValue{} : ShaderValue{Vec4{at(0), at(1), at(2), at(3)}};
        case UniformType::Sampler2D: return {};
    }
    return {};
}

// Leaves t untouched when the word is no known type, which lets the caller step over qualifiers.
bool type_of(const std::string& word, UniformType& t) {
    static const std::map<std::string, UniformType, std::less<>> types = {
        {"bool", UniformType::Bool}, {"int", UniformType::Int},   {"float", UniformType::Float},
        {"vec2", UniformType::Vec2}, {"vec3", UniformType::Vec3}, {"vec4", UniformType::Vec4},
        {"sampler2D", UniformType::Sampler2D},
    };
    auto it = types.find(word);
    if (it == types.end()) return false;
    t = it->second;
    return true;
}

}  // namespace

std::string strip_uniform_defaults(const std::string& code, std::vector<UniformDecl>& out) {
    std::string res;
    res.reserve(code.size());
    std::size_t i = 0;
    const std::string_view kw = "uniform";
    while (i < code.size()) {
        // Comments pass through untouched.
        if (code.compare(i, 2, "//") == 0) {
            // Stops in front of the newline, which the main loop then copies like other text.
            std::size_t e = code.find('\n', i);
            e = e == std::string::npos ? code.size() : e;
            res.append(code, i, e - i);
            i = e;
            continue;
        }
        if (code.compare(i, 2, "/*") == 0) {
            std::size_t e = code.find("*/", i + 2);
            // An unclosed comment runs to the end of the code.
            e = e == std::string::npos ? code.size() : e + 2;
            res.append(code, i, e - i);
            i = e;
            continue;
        }
        // Only the whole word counts: neither my_uniform nor uniforms may match.
        bool word_start = i == 0 || !ident_char(code[i - 1]);
        if (word_start && code.compare(i, kw.size(), kw) == 0 && i + kw.size() < code.size() &&
            !ident_char(code[i + kw.size()])) {
            std::size_t semi = code.find(';', i);
            if (semi == std::string::npos) {  // broken code: leave it for the compiler to report
                res.append(code, i, std::string::npos);
                break;
            }
            std::string decl = code.substr(i + kw.size(), semi - i - kw.size());
            std::string init;
            if (auto eq = decl.find('='); eq != std::string::npos) {
                init = trim(std::string_view(decl).substr(eq + 1));
                decl = decl.substr(0, eq);
            }
            auto words = split_words(decl);
            UniformDecl u;
            bool ok = false;
            // The first known type with a word after it gives the declaration, so "highp vec2
            // offset" skips highp and records offset.
            for (std::size_t k = 0; k + 1 < words.size(); ++k) {
                if (type_of(words[k], u.type)) {
                    u.name = words[k + 1];
                    ok = true;
                    break;
                }
            }
            // A type outside the table, such as mat3, is not recorded, but its declaration is
            // still written out below.
            if (ok) {
                u.default_value = parse_default(u.type, init);
                out.push_back(u);
            }
            res += "uniform";
            // decl keeps the space after the keyword, so "uniform float power = 0.01;" comes out
            // as "uniform float power ;".
            res += decl;
            res += ';';
            i = semi + 1;
            continue;
        }
        res.push_back(code[i++]);
    }
    return res;
}

namespace {

// Each SCREEN_TEXTURE in `body` is the first argument of a
// textureLod(SCREEN_TEXTURE, ..., 0.0) call (and there is at least one).
bool screen_reads_at_base_level(const std::string& body) {
    static const std::string kName = "SCREEN_TEXTURE", kCall = "textureLod(";
    int uses = 0, base = 0;
    for (std::size_t at = body.find(kName); at != std::string::npos; at = body.find(kName, at + kName.size())) {
        ++uses;
        std::size_t call = at;
        while (call > 0 && std::isspace(static_cast<unsigned char>(body[call - 1]))) --call;
        // This use is already counted in uses but not in base, so a single read of another form
        // makes the result false.
        if (call < kCall.size() || body.compare(call - kCall.size(), kCall.size(), kCall) != 0) continue;
        // The last argument, up to the call's closing bracket.
        int depth = 0;
        std::size_t last = at, end = at;
        // Only commas outside inner brackets separate arguments. In textureLod(SCREEN_TEXTURE,
        // clamp(uv, 0.0, 1.0), 0.0) those of clamp are passed over, and last ends up just after
        // the comma before the final 0.0. The bracket met at depth 0 closes the call.
        for (; end < body.size(); ++end) {
            const char c = body[end];
            if (c == '(') ++depth;
            else if (c == ')' && depth-- == 0) break;
            else if (c == ',' && depth == 0) last = end + 1;
        }
        if (end == body.size()) continue;
        std::string lod = body.substr(last, end - last);
        std::erase_if(lod, [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
        // Compared as text: a named constant, or even 0.00, does not count as level zero.
        if (lod == "0.0" || lod == "0." || lod == "0") ++base;
    }
    return uses > 0 && base == uses;
}

}  // namespace

Shader::Shader(std::string code, std::string name) : name_(std::move(name)), id_(g_next_shader++) {
    set_code(std::move(code));
}

void Shader::set_code(std::string code) {
    code_ = std::move(code);
    // Emptied first because strip_uniform_defaults appends to the list it is given.
    uniforms_.clear();
    body_ = strip_uniform_defaults(code_, uniforms_);
    reads_screen_ = body_.find("SCREEN_TEXTURE") != std::string::npos;
    reads_screen_base_only_ = screen_reads_at_base_level(body_);
    // The id stays while the version rises, so the pair tells one state of the code from the next.
    // The constructor also comes through here, so a new shader has version 1.
    ++version_;
}

// The pointer leads into uniforms_ and is no longer valid after set_code.
const UniformDecl* Shader::uniform(std::string_view name) const {
    for (auto& u : uniforms_)
        if (u.name == name) return &u;
    return nullptr;
}

void ShaderMaterial::set_shader_parameter(const std::string& name, ShaderValue value) {
    // Names are not checked against the shader, so values can be set before there is one.
    params_[name] = std::move(value);
}

ShaderValue ShaderMaterial::get_shader_parameter(const std::string& name) const {
    // A stored entry wins even if it holds monostate, which then hides the shader's default.
    if (auto it = params_.find(name); it != params_.end()) return it->second;
    if (shader_)
        if (auto* u = shader_->uniform(name)) return u->default_value;
    return {};
}

double ShaderMaterial::get_number(const std::string& name, double fallback) const {
    // Goes through the lookup with defaults: with nothing set, "uniform float power = 0.01;" gives
    // 0.01 and not the fallback.
    ShaderValue v = get_shader_parameter(name);
    if (auto* d = std::get_if<double>(&v)) return *d;
    if (auto* i = std::get_if<int>(&v)) return *i;
    if (auto* b = std::get_if<bool>(&v)) return *b ? 1.0 : 0.0;
    return fallback;
}

}  // namespace qm
