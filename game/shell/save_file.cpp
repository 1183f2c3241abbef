/*
 * Handles the progress record through one table: mode_records() ties each mode code to the
 * savefile members that hold its results, and the repair, reset and developer fill loop over it. A
 * row holds pointers to members, not progress, so it has to be applied to a savefile, as
 * death_slot and deaths_of do. Nothing here writes a file, so changes stay in memory until the
 * record is saved.
 */
#include "game/shell/save_file.h"

namespace qm::game {

void savefile::read_extra(const nlohmann::json& j, LoadReport& report) {
    auto it = j.find("metadata");
    if (it == j.end()) return;
    if (!it->is_object()) {
        report.repaired = true;
        report.problems.push_back("the metadata is not a map");
        return;
    }
    // Only an object is taken, because set_meta indexes metadata by name and would throw on an
    // array or a number.
    metadata = *it;
}

// Runs after the fields are read. A mode's time text and its seconds are checked separately, so
// one can fall back to zero while the other keeps its stored value.
void savefile::repair(LoadReport& report) {
    for (const ModeRecord& m : mode_records()) {
        repair_time_text(this->*m.timer_text, report, "a best time");
        repair_finite(this->*m.timer, 0.0, 1e6, 0.0, report, "a best time in seconds");
    }
    if (death_count < 0) { death_count = 0; report.repaired = true; report.problems.push_back("death_count is negative"); }
}

const std::vector<ModeRecord>& mode_records() {
    using S = savefile;
    // Codes are not row positions: 11 and 14 come fifth and sixth, so a row must be found by its
    // code. Modes of one battle share a deaths array and differ in deaths_slot. The vector is
    // built once and handed out as const, so pointers to its rows stay valid. The win text is
    // win_time cut to whole seconds: 205.3 is 3 * 60 + 25.3, hence "3:25".
    static const std::vector<ModeRecord> rows = {
        {0, &S::practice_mode_beaten, &S::practice_mode_timer, &S::practice_mode_beaten_with_food, &S::p_timer, &S::qmk_deaths, 0, "3:25", 205.3},
        {1, &S::normal_mode_beaten, &S::normal_mode_timer, &S::normal_mode_beaten_with_food, &S::n_timer, &S::qmk_deaths, 1, "3:25", 205.3},
        {2, &S::extreme_mode_beaten, &S::extreme_mode_timer, &S::extreme_mode_beaten_with_food, &S::e_timer, &S::qmk_deaths, 2, "3:25", 205.3},
        {3, &S::hardmode_beaten, &S::hardmode_timer, &S::hardmode_beaten_with_food, &S::h_timer, &S::qmk_deaths, 3, "3:25", 205.3},
        {11, &S::hp_20_beaten, &S::hp_20_timer, &S::hp_20_beaten_with_food, &S::h20_timer, &S::qmk_deaths, 4, "3:25", 205.3},
        {14, &S::mirror_mode_beaten, &S::mirror_mode_timer, &S::mirror_mode_beaten_with_food, &S::mirrormode_timer, &S::qmk_deaths, 5, "3:25", 205.3},
        {4, &S::ovd_easy_mode_beaten, &S::ovd_easy_mode_timer, &S::ovd_easy_mode_beaten_with_food, &S::ovd_e_timer, &S::ovd_deaths, 0, "1:30", 90.0},
        {5, &S::ovd_normal_mode_beaten, &S::ovd_normal_mode_timer, &S::ovd_normal_mode_beaten_with_food, &S::ovd_n_timer, &S::ovd_deaths, 1, "1:30", 90.0},
        {6, &S::ovd_hard_mode_beaten, &S::ovd_hard_mode_timer, &S::ovd_hard_mode_beaten_with_food, &S::ovd_h_timer, &S::ovd_deaths, 2, "1:30", 90.0},
        {7, &S::old_qmk_easy_mode_beaten, &S::old_qmk_easy_mode_timer, &S::old_qmk_easy_mode_beaten_with_food, &S::old_qmk_ea_timer, &S::old_qmk_deaths, 0, "1:50", 110.3},
        {8, &S::old_qmk_normal_mode_beaten, &S::old_qmk_normal_mode_timer, &S::old_qmk_normal_mode_beaten_with_food, &S::old_qmk_n_timer, &S::old_qmk_deaths, 1, "1:50", 110.3},
        {9, &S::old_qmk_hard_mode_beaten, &S::old_qmk_hard_mode_timer, &S::old_qmk_hard_mode_beaten_with_food, &S::old_qmk_h_timer, &S::old_qmk_deaths, 2, "1:50", 110.3},
        {10, &S::old_qmk_extreme_mode_beaten, &S::old_qmk_extreme_mode_timer, &S::old_qmk_extreme_mode_beaten_with_food, &S::old_qmk_ex_timer, &S::old_qmk_deaths, 3, "1:50", 110.3},
        {12, &S::wyx_qmk_hm_noob_mode_beaten, &S::wyx_qmk_hm_noob_mode_timer, &S::wyx_qmk_hm_noob_mode_beaten_with_food, &S::wyx_qmk_hm_noob_timer, &S::wyx_qmk_hm_deaths, 0, "2:47", 167.37},
        {13, &S::wyx_qmk_hm_normal_mode_beaten, &S::wyx_qmk_hm_normal_mode_timer, &S::wyx_qmk_hm_normal_mode_beaten_with_food, &S::wyx_qmk_hm_normal_timer, &S::wyx_qmk_hm_deaths, 1, "2:47", 167.37},
    };
    return rows;
}

const ModeRecord* mode_record(int code) {
    for (const ModeRecord& m : mode_records())
        if (m.code == code) return &m;
    return nullptr;
}

int& death_slot(savefile& s, const ModeRecord& m) {
    auto& deaths = s.*m.deaths;
    // Slot 5 of a four-entry array first grows it to six, the new entries being 0. The returned
    // reference holds only until the array is resized again.
    if (deaths.size() <= static_cast<std::size_t>(m.deaths_slot)) deaths.resize(m.deaths_slot + 1, 0);
    return deaths[m.deaths_slot];
}

int deaths_of(const savefile& s, const ModeRecord& m) {
    const auto& deaths = s.*m.deaths;
    // A slot past the end reads as 0, and the array keeps its length.
    return static_cast<std::size_t>(m.deaths_slot) < deaths.size() ? deaths[m.deaths_slot] : 0;
}

bool add_version_entries(savefile& s) {
    static constexpr const char* kNames[] = {
        "wyx_qmk_hm_noob_mode_beaten", "wyx_qmk_hm_normal_mode_beaten", "wyx_qmk_hm_noob_mode_timer",
        "wyx_qmk_hm_normal_mode_timer", "wyx_qmk_hm_noob_mode_beaten_with_food",
        "wyx_qmk_hm_normal_mode_beaten_with_food", "wyx_qmk_hm_noob_timer", "wyx_qmk_hm_normal_timer",
        "wyx_qmk_hm_deaths", "mirror_mode_beaten", "mirror_mode_timer", "mirror_mode_beaten_with_food",
        "mirrormode_timer",
    };
    const nlohmann::json defaults = record_to_json(savefile{});
    bool changed = false;
    for (const char* name : kNames)
        if (!s.has_meta(name)) {
            // at() throws for a key the record does not write, so each name in kNames must match
            // one given in visit().
            s.set_meta(name, defaults.at(name));
            changed = true;
        }
    if (s.qmk_deaths.size() < 6) {
        s.qmk_deaths.resize(6, 0);
        changed = true;
    }
    return changed;
}

void reset_progress(savefile& s) {
    const savefile d;
    for (const ModeRecord& m : mode_records()) {
        s.*m.beaten = false;
        s.*m.beaten_with_food = false;
        s.*m.timer_text = "0:00";
        s.*m.timer = 0.0;
        auto& deaths = s.*m.deaths;
        // A stored array of four against a default of six becomes six zeros, while one longer than
        // the default keeps its length.
        deaths.assign(std::max(deaths.size(), (d.*m.deaths).size()), 0);
    }
    s.death_count = 0;
    s.ach_via_cheat = false;
}

// Unlike reset_progress, this leaves the death counts as they were.
void developer_fill(savefile& s) {
    for (const ModeRecord& m : mode_records()) {
        s.*m.beaten = true;
        s.*m.beaten_with_food = true;
        s.*m.timer_text = m.win_text;
        s.*m.timer = m.win_time;
    }
    s.ach_via_cheat = true;
}

}  // namespace qm::game
