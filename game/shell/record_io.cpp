/*
 * Converts record fields to and from JSON and looks after the files that hold them in
 * platform::data_dir(). The header's load_data sets the order: old temporaries go first, then the
 * text is read, parse_record checks its kind, Reader fills the fields through the from_json_value
 * overloads, and the repair helpers replace values that parsed but are not acceptable. Problems
 * travel as return values or as entries in a LoadReport, whose repaired flag makes load_data write
 * a parsed file again. set_aside has to run before write_json, since it copies the original from
 * the very name that write_json replaces.
 */
#include "game/shell/record_io.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/platform/platform.h"

namespace qm::game {
namespace record_detail {
using nlohmann::json;

// Writer picks among these by the field's type, so a new kind of field needs an overload here and
// a matching from_json_value.
json to_json_value(bool v) { return v; }
json to_json_value(int v) { return v; }
// A value that is not finite is dumped as null, which the next load refuses as the wrong type.
json to_json_value(double v) { return v; }
json to_json_value(const std::string& v) { return v; }
json to_json_value(const std::vector<int>& v) { return v; }
json to_json_value(const std::vector<double>& v) { return v; }
json to_json_value(const LayoutEntry& v) {
    return json::array({json::array({v.position.x, v.position.y}), json::array({v.scale.x, v.scale.y})});
}

bool from_json_value(const json& j, bool& v) {
    if (!j.is_boolean()) return false;
    v = j.get<bool>();
    return true;
}
bool from_json_value(const json& j, int& v) {
    if (j.is_number_integer()) {
        auto x = j.get<long long>();
        // Checked while still 64 bits wide, because the cast to int would change a larger number
        // such as 3000000000.
        if (x < INT32_MIN || x > INT32_MAX) return false;
        v = static_cast<int>(x);
        return true;
    }
    if (j.is_number_float()) {  // a whole number stored as a real still counts
        double d = j.get<double>();
        // 3.0 is taken as 3, while 3.5 is refused. The size check comes before the cast, which is
        // undefined for a double outside int's range.
        if (!std::isfinite(d) || d != std::floor(d) || std::fabs(d) > INT32_MAX) return false;
        v = static_cast<int>(d);
        return true;
    }
    return false;
}
bool from_json_value(const json& j, double& v) {
    if (!j.is_number()) return false;
    v = j.get<double>();
    return true;
}
bool from_json_value(const json& j, std::string& v) {
    if (!j.is_string()) return false;
    v = j.get<std::string>();
    return true;
}
template <class T>
bool from_json_array(const json& j, std::vector<T>& v) {
    if (!j.is_array()) return false;
    // Elements gather in a local vector so that one bad entry refuses the whole array: [1, "x"]
    // leaves v untouched. A good array replaces v whole, so v may end up shorter than its default.
    std::vector<T> out;
    for (auto& e : j) {
        T x{};
        if (!from_json_value(e, x)) return false;
        out.push_back(x);
    }
    v = std::move(out);
    return true;
}
bool from_json_value(const json& j, std::vector<int>& v) { return from_json_array(j, v); }
bool from_json_value(const json& j, std::vector<double>& v) { return from_json_array(j, v); }
bool from_json_value(const json& j, LayoutEntry& v) {
    auto vec = [](const json& a, Vec2& out) {
        if (!a.is_array() || a.size() != 2 || !a[0].is_number() || !a[1].is_number()) return false;
        out = {a[0].get<double>(), a[1].get<double>()};
        return true;
    };
    if (!j.is_array() || j.size() != 2) return false;
    LayoutEntry e;
    if (!vec(j[0], e.position) || !vec(j[1], e.scale)) return false;
    v = e;
    return true;
}

std::string file_path(const std::string& file_name) { return (platform::data_dir() / file_name).string(); }

std::optional<std::string> platform_read_impl(const std::string& file_name, bool& missing) {
    std::error_code ec;
    auto p = platform::data_dir() / file_name;
    // Tells an absent file, for which load_data just writes the defaults, from one that exists but
    // cannot be read, which it sets aside.
    missing = !std::filesystem::exists(p, ec);
    if (missing) return std::nullopt;
    return platform::read_file(p);
}

// A number too large for a double (1e999, which no build writes) would make
// the parser refuse the whole file and every other field with it: it is read
// as the largest double instead, which the field's own check then refuses.
static std::string with_overflows_capped(const std::string& text) {
    auto in_number = [](char c) { return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == 'e' || c == 'E'; };
    std::string out;
    bool in_string = false, escaped = false, capped = false;
    std::size_t copied = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Quoted text is passed over so that a string holding 1e999 stays as stored; the escaped
        // flag keeps a \" from ending the string early.
        if (in_string) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') in_string = false;
            continue;
        }
        if (c == '"') { in_string = true; continue; }
        if (c != '-' && (c < '0' || c > '9')) continue;
        std::size_t end = i;
        while (end < text.size() && in_number(text[end])) ++end;
        const std::string token = text.substr(i, end - i);
        char* stop = nullptr;
        const double v = std::strtod(token.c_str(), &stop);
        // Only a token that strtod consumes whole is replaced; something like 1e999-2 is left for
        // the parser to refuse.
        if (stop == token.c_str() + token.size() && std::isinf(v)) {
            out.append(text, copied, i - copied);
            out += v < 0 ? "-1.7976931348623157e308" : "1.7976931348623157e308";
            copied = end;
            capped = true;
        }
        i = end - 1;
    }
    if (!capped) return text;
    out.append(text, copied, std::string::npos);
    return out;
}

std::optional<nlohmann::ordered_json> parse_record(const std::string& text, const char* cls, std::string& why) {
    if (text.empty()) { why = "it is empty"; return std::nullopt; }
    // The last argument turns off exceptions, so malformed text comes back as a discarded value,
    // which is tested next.
    auto j = nlohmann::ordered_json::parse(with_overflows_capped(text), nullptr, false);
    if (j.is_discarded()) { why = "it is not a readable record"; return std::nullopt; }
    if (!j.is_object()) { why = "it holds no record"; return std::nullopt; }
    auto it = j.find("record");
    if (it == j.end() || !it->is_string() || it->get<std::string>() != cls) {
        why = std::string("it holds no record of the kind ") + cls;
        return std::nullopt;
    }
    return j;
}

void set_aside(const std::string& file_name, const std::vector<std::string>& problems) {
    namespace fs = std::filesystem;
    auto dir = platform::data_dir();
    auto from = dir / file_name;
    // Every damaged file keeps a copy of its own: the first free number is taken.
    std::string copy;
    std::error_code ec;
    for (int n = 1;; ++n) {
        copy = file_name + ".corrupt-" + std::to_string(n);
        // symlink_status looks at the link itself, so a link whose target is gone still counts as
        // a taken name.
        if (!fs::exists(fs::symlink_status(dir / copy, ec))) break;
    }
    fs::copy_file(from, dir / copy, ec);
    // What cannot be copied (no longer a plain file) is moved aside whole, so the defaults can take its place.
    if (ec) fs::rename(from, dir / copy, ec);
    std::string why = problems.empty() ? "repaired" : problems.front();
    if (problems.size() > 1) why += " and " + std::to_string(problems.size() - 1) + " more";
    std::fprintf(stderr, "quellmark: the record file %s was damaged (%s); a copy is kept as %s\n", file_name.c_str(),
                 why.c_str(), copy.c_str());
}

bool write_json(const std::string& file_name, const nlohmann::ordered_json& j) {
    bool ok = platform::atomic_write(platform::data_dir() / file_name, j.dump(1, '\t') + "\n");
    if (!ok) std::fprintf(stderr, "quellmark: could not write the record file %s\n", file_name.c_str());
    return ok;
}

void remove_leftover_temporaries(const std::string& file_name) {
    namespace fs = std::filesystem;
    const std::string prefix = file_name + ".tmp-";
    // Paths are gathered before anything is removed, since changing a directory during iteration
    // leaves it unspecified what the iterator will still return.
    std::vector<fs::path> found;
    std::error_code ec;
    for (fs::directory_iterator it(platform::data_dir(), ec), end; !ec && it != end; it.increment(ec))
        if (it->path().filename().string().rfind(prefix, 0) == 0 && !it->is_directory(ec)) found.push_back(it->path());
    for (const fs::path& p : found)
        if (fs::remove(p, ec))
            std::fprintf(stderr, "quellmark: removed %s, left by a write that was cut short\n",
                         p.filename().string().c_str());
}

// read_stored passes the written form of a default record as known, so "record" and extra keys
// such as metadata are not mistaken for unknown fields.
nlohmann::ordered_json unknown_entries(const nlohmann::ordered_json& stored, const nlohmann::ordered_json& known) {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (auto& [k, v] : stored.items())
        if (!known.contains(k)) out[k] = v;
    return out;
}

}  // namespace record_detail

void repair_time_text(std::string& text, LoadReport& report, const char* name) {
    // Minutes, a colon, two seconds digits, and maybe the clock's trailing blank.
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    std::size_t colon = text.find(':');
    // "3:25 " has its colon at 1 and, less the blank, ends at 4. The length test comes before the
    // digit tests so that their indexes stay inside the text.
    std::size_t end = text.size() - (!text.empty() && text.back() == ' ' ? 1 : 0);
    bool ok = colon != std::string::npos && colon > 0 && end == colon + 3 && digit(text[colon + 1]) &&
              digit(text[colon + 2]);
    for (std::size_t i = 0; ok && i < colon; ++i) ok = digit(text[i]);
    if (ok) return;
    text = "0:00";
    report.repaired = true;
    report.problems.push_back(std::string("field ") + name + " is not a time");
}

void pad_length(std::vector<int>& v, std::size_t n) {
    if (v.size() < n) v.resize(n, 0);
}

// Missing places take the default of the same index: {5} against {1, 2, 3} becomes {5, 2, 3}. A
// longer v is left as it is.
void pad_length(std::vector<double>& v, const std::vector<double>& defaults) {
    for (std::size_t i = v.size(); i < defaults.size(); ++i) v.push_back(defaults[i]);
}

void repair_range(int& v, int lo, int hi, int def, LoadReport& report, const char* name) {
    if (v >= lo && v <= hi) return;
    v = def;
    report.repaired = true;
    report.problems.push_back(std::string("field ") + name + " is out of range, read as " + std::to_string(def));
}

// An overflowing number such as 1e999 arrives here as the largest double, so it is the hi bound
// that refuses it. The value becomes def rather than the nearest bound.
void repair_finite(double& v, double lo, double hi, double def, LoadReport& report, const char* name) {
    if (std::isfinite(v) && v >= lo && v <= hi) return;
    v = def;
    report.repaired = true;
    char shown[32];
    std::snprintf(shown, sizeof shown, "%g", def);
    report.problems.push_back(std::string("field ") + name + " is out of range, read as " + shown);
}

}  // namespace qm::game
