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
// field: value, ...}. A record type derives from RecordBase and provides
// kClass and `template <class V> void visit(V& v)` calling v(name, member)
// per field.

// Fields a file holds that this build does not know (a file from a newer
// version): kept in the file's order and written back after the known ones.
struct RecordBase {
    nlohmann::ordered_json unknown_fields = nlohmann::ordered_json::object();
};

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
    nlohmann::ordered_json& out;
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
std::optional<nlohmann::ordered_json> parse_record(const std::string& text, const char* cls, std::string& why);
// Copies a damaged file aside under the next free "<name>.corrupt-N" and says so on stderr.
void set_aside(const std::string& file_name, const std::vector<std::string>& problems);
bool write_json(const std::string& file_name, const nlohmann::ordered_json& j);
// Removes the temporary files "<name>.tmp-*" that a write killed midway left beside the record.
void remove_leftover_temporaries(const std::string& file_name);
// The stored entries that none of `known`'s keys name, in the stored order.
nlohmann::ordered_json unknown_entries(const nlohmann::ordered_json& stored, const nlohmann::ordered_json& known);
}  // namespace record_detail

namespace record_detail {
std::optional<std::string> platform_read_impl(const std::string& file_name, bool& missing);
}
inline std::optional<std::string> platform_read(const std::string& file_name, LoadReport& report) {
    return record_detail::platform_read_impl(file_name, report.file_missing);
}

// The record as it is written: the class, the fields in the record's order,
// the record's extra entries, then the fields this build does not know.
template <class R>
nlohmann::ordered_json record_to_ordered_json(const R& r) {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    j["record"] = R::kClass;
    record_detail::Writer w{j};
    const_cast<R&>(r).visit(w);
    nlohmann::json extra = nlohmann::json::object();
    r.write_extra(extra);
    for (auto& [k, v] : extra.items()) j[k] = v;
    for (auto& [k, v] : r.unknown_fields.items())
        if (!j.contains(k)) j[k] = v;
    return j;
}

template <class R>
nlohmann::json record_to_json(const R& r) {
    return nlohmann::json(record_to_ordered_json(r));
}

// Writes the whole record to its file in the data folder, replacing it atomically.
// A failed write is not reported to the player: play goes on with what is in memory.
template <class R>
bool save_record(const R& r, const std::string& file_name) {
    return record_detail::write_json(file_name, record_to_ordered_json(r));
}

namespace record_detail {
// A stored record's fields over the class defaults, repaired where they need
// it, with the fields this build does not know kept aside.
template <class R>
R read_stored(const nlohmann::ordered_json& parsed, LoadReport& report) {
    R rec;
    const nlohmann::json stored(parsed);
    Reader rd{stored, report};
    rec.visit(rd);
    rec.read_extra(stored, report);
    rec.repair(report);
    rec.unknown_fields = unknown_entries(parsed, record_to_ordered_json(R{}));
    return rec;
}
}  // namespace record_detail

// The load rule every owner shares: a stored record of the owner's class is
// returned with its fields over the class defaults; a missing file gets the
// defaults written at once. A damaged file or one of another kind is copied
// aside as "<name>.corrupt-N" (a line on stderr) and the defaults, or the
// repaired values, are used and written. Fields the build does not know are
// kept and written back.
template <class R>
R load_data(const std::string& file_name, LoadReport* report_out = nullptr) {
    using namespace record_detail;
    LoadReport report;
    R rec;
    remove_leftover_temporaries(file_name);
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
            set_aside(file_name, report.problems);
            save_record(rec, file_name);
        } else {
            rec = read_stored<R>(*parsed, report);
            if (report.repaired) {
                set_aside(file_name, report.problems);
                save_record(rec, file_name);
            }
        }
    }
    if (report_out) *report_out = report;
    return rec;
}

// The same reading for a screen that only shows a record: nothing is ever
// written or set aside. The stored record (repaired in memory where it needs
// it), or none when the file is missing, unreadable or of another kind.
template <class R>
std::optional<R> peek_data(const std::string& file_name, LoadReport* report_out = nullptr) {
    using namespace record_detail;
    LoadReport report;
    std::optional<R> out;
    auto text = platform_read(file_name, report);
    if (!report.file_missing) {
        std::string why = "it could not be read";
        auto parsed = text ? parse_record(*text, R::kClass, why) : std::nullopt;
        if (parsed) {
            out = read_stored<R>(*parsed, report);
        } else {
            report.unusable = true;
            report.problems.push_back(why);
        }
    }
    if (report_out) *report_out = report;
    return out;
}

// Repairs shared by the records.
void repair_time_text(std::string& text, LoadReport& report, const char* name);
// Pads a short array with zeros (an older file is not damage, so this flags nothing).
void pad_length(std::vector<int>& v, std::size_t n);
void pad_length(std::vector<double>& v, const std::vector<double>& defaults);
// A value outside [lo, hi] (or not a number) is not trusted: it takes its default.
void repair_range(int& v, int lo, int hi, int def, LoadReport& report, const char* name);
void repair_finite(double& v, double lo, double hi, double def, LoadReport& report, const char* name);

}  // namespace qm::game
