#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math/vec2.h"

namespace qm::game {

// One touch-layout entry: [position, scale].
struct LayoutEntry {
    Vec2 position;
    Vec2 scale{1, 1};
    bool operator==(const LayoutEntry&) const = default;
};

// Reads and writes a record's fields as one JSON object: {"record": class,
// field: value, ...}. A record type provides kClass and
// `template <class V> void visit(V& v)` calling v(name, member) per field.
// What a load found wrong with the stored data.
struct LoadReport {
    bool file_missing = false;
    bool unusable = false;       // empty, unreadable, malformed or another class: defaults used
    bool repaired = false;       // some fields were wrong and took repairs or defaults
    std::vector<std::string> problems;
};

namespace record_detail {
nlohmann::json to_json_value(bool v);
nlohmann::json to_json_value(int v);
nlohmann::json to_json_value(double v);
nlohmann::json to_json_value(const std::string& v);
nlohmann::json to_json_value(const std::vector<int>& v);
nlohmann::json to_json_value(const std::vector<double>& v);
nlohmann::json to_json_value(const LayoutEntry& v);
// Each returns false (and leaves the value as it was) when the stored value has the wrong shape.
bool from_json_value(const nlohmann::json& j, bool& v);
bool from_json_value(const nlohmann::json& j, int& v);
bool from_json_value(const nlohmann::json& j, double& v);
bool from_json_value(const nlohmann::json& j, std::string& v);
bool from_json_value(const nlohmann::json& j, std::vector<int>& v);
bool from_json_value(const nlohmann::json& j, std::vector<double>& v);
bool from_json_value(const nlohmann::json& j, LayoutEntry& v);

struct Writer {
    nlohmann::json& out;
    template <class T>
    void operator()(const char* name, const T& v) { out[name] = to_json_value(v); }
};
struct Reader {
    const nlohmann::json& in;
    LoadReport& report;
    template <class T>
    void operator()(const char* name, T& v) {
        auto it = in.find(name);
        if (it == in.end()) return;  // an older file: the field keeps its default
        if (!from_json_value(*it, v)) {
            report.repaired = true;
            report.problems.push_back(std::string("field ") + name + " has the wrong type");
        }
    }
};

std::string file_path(const std::string& file_name);
std::optional<nlohmann::json> parse_record(const std::string& text, const char* cls, std::string& why);
void set_aside(const std::string& file_name, const std::string& why);
bool write_json(const std::string& file_name, const nlohmann::json& j);
}  // namespace record_detail

namespace record_detail {
std::optional<std::string> platform_read_impl(const std::string& file_name, bool& missing);
}
inline std::optional<std::string> platform_read(const std::string& file_name, LoadReport& report) {
    return record_detail::platform_read_impl(file_name, report.file_missing);
}

template <class R>
nlohmann::json record_to_json(const R& r) {
    nlohmann::json j = nlohmann::json::object();
    j["record"] = R::kClass;
    record_detail::Writer w{j};
    const_cast<R&>(r).visit(w);
    r.write_extra(j);
    return j;
}

// Writes the whole record to its file in the data folder, replacing it atomically.
// A failed write is not reported to the player: play goes on with what is in memory.
template <class R>
bool save_record(const R& r, const std::string& file_name) {
    return record_detail::write_json(file_name, record_to_json(r));
}

// The load rule every owner shares: a stored record of the owner's class is
// returned with its fields over the class defaults; a missing file gets the
// defaults written at once. A damaged file or one of another kind is set aside
// as "<name>.corrupt" (a line on stderr) and the defaults are used and written.
template <class R>
R load_data(const std::string& file_name, LoadReport* report_out = nullptr) {
    using namespace record_detail;
    LoadReport report;
    R rec;
    auto text = platform_read(file_name, report);
    if (report.file_missing) {
        save_record(rec, file_name);
    } else {
        std::string why;
        auto parsed = text ? parse_record(*text, R::kClass, why) : std::nullopt;
        if (!text) why = "it could not be read";
        if (!parsed) {
            report.unusable = true;
            report.problems.push_back(why);
            set_aside(file_name, why);
            save_record(rec, file_name);
        } else {
            Reader rd{*parsed, report};
            rec.visit(rd);
            rec.read_extra(*parsed, report);
            rec.repair(report);
            if (report.repaired) {
                set_aside(file_name, report.problems.empty() ? "repaired" : report.problems.front());
                save_record(rec, file_name);
            }
        }
    }
    if (report_out) *report_out = report;
    return rec;
}


// Repairs shared by the records.
void repair_time_text(std::string& text, LoadReport& report, const char* name);
// Pads a short array with zeros (an older file is not damage, so this flags nothing).
void pad_length(std::vector<int>& v, std::size_t n);
void pad_length(std::vector<double>& v, const std::vector<double>& defaults);
void repair_range(int& v, int lo, int hi, int def, LoadReport& report, const char* name);
void repair_finite(double& v, double lo, double hi, double def, LoadReport& report, const char* name);

}  // namespace qm::game
