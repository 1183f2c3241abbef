#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/shell/record_io.h"

namespace qm::game {

// The progress record `savefile`, file "save_1".
struct savefile : RecordBase {
    static constexpr const char* kClass = "savefile";
    static constexpr const char* kFile = "save_1";

    int death_count = 0;
    bool ach_via_cheat = false;
    // Main battle: practice, normal, extreme, hardmode, twenty HP, mirror.
    bool practice_mode_beaten = false, normal_mode_beaten = false, extreme_mode_beaten = false,
         hardmode_beaten = false, hp_20_beaten = false, mirror_mode_beaten = false;
    std::string practice_mode_timer = "0:00", normal_mode_timer = "0:00", extreme_mode_timer = "0:00",
                hardmode_timer = "0:00", hp_20_timer = "0:00", mirror_mode_timer = "0:00";
    bool practice_mode_beaten_with_food = false, normal_mode_beaten_with_food = false,
         extreme_mode_beaten_with_food = false, hardmode_beaten_with_food = false, hp_20_beaten_with_food = false,
         mirror_mode_beaten_with_food = false;
    double p_timer = 0.0, n_timer = 0.0, e_timer = 0.0, h_timer = 0.0, h20_timer = 0.0, mirrormode_timer = 0.0;
    std::vector<int> qmk_deaths{0, 0, 0, 0, 0, 0};
    // Ostreva battle: easy, normal, hard.
    bool ovd_easy_mode_beaten = false, ovd_normal_mode_beaten = false, ovd_hard_mode_beaten = false;
    std::string ovd_easy_mode_timer = "0:00", ovd_normal_mode_timer = "0:00", ovd_hard_mode_timer = "0:00";
    bool ovd_easy_mode_beaten_with_food = false, ovd_normal_mode_beaten_with_food = false,
         ovd_hard_mode_beaten_with_food = false;
    double ovd_e_timer = 0.0, ovd_n_timer = 0.0, ovd_h_timer = 0.0;
    std::vector<int> ovd_deaths{0, 0, 0};
    // Old-version battle: easy, normal, hard, extreme.
    bool old_qmk_easy_mode_beaten = false, old_qmk_normal_mode_beaten = false, old_qmk_hard_mode_beaten = false,
         old_qmk_extreme_mode_beaten = false;
    std::string old_qmk_easy_mode_timer = "0:00", old_qmk_normal_mode_timer = "0:00",
                old_qmk_hard_mode_timer = "0:00", old_qmk_extreme_mode_timer = "0:00";
    bool old_qmk_easy_mode_beaten_with_food = false, old_qmk_normal_mode_beaten_with_food = false,
         old_qmk_hard_mode_beaten_with_food = false, old_qmk_extreme_mode_beaten_with_food = false;
    double old_qmk_ea_timer = 0.0, old_qmk_n_timer = 0.0, old_qmk_h_timer = 0.0, old_qmk_ex_timer = 0.0;
    std::vector<int> old_qmk_deaths{0, 0, 0, 0};
    // WYX battle: noob, normal.
    bool wyx_qmk_hm_noob_mode_beaten = false, wyx_qmk_hm_normal_mode_beaten = false;
    std::string wyx_qmk_hm_noob_mode_timer = "0:00", wyx_qmk_hm_normal_mode_timer = "0:00";
    bool wyx_qmk_hm_noob_mode_beaten_with_food = false, wyx_qmk_hm_normal_mode_beaten_with_food = false;
    double wyx_qmk_hm_noob_timer = 0.0, wyx_qmk_hm_normal_timer = 0.0;
    std::vector<int> wyx_qmk_hm_deaths{0, 0};

    // Named extra entries (the start screen's version markers), kept with the record.
    nlohmann::json metadata = nlohmann::json::object();
    bool has_meta(const std::string& name) const { return metadata.contains(name); }
    void set_meta(const std::string& name, nlohmann::json value) { metadata[name] = std::move(value); }

    template <class V>
    void visit(V& v) {
        v("death_count", death_count);
        v("ach_via_cheat", ach_via_cheat);
        v("practice_mode_beaten", practice_mode_beaten);
        v("normal_mode_beaten", normal_mode_beaten);
        v("extreme_mode_beaten", extreme_mode_beaten);
        v("hardmode_beaten", hardmode_beaten);
        v("hp_20_beaten", hp_20_beaten);
        v("mirror_mode_beaten", mirror_mode_beaten);
        v("practice_mode_timer", practice_mode_timer);
        v("normal_mode_timer", normal_mode_timer);
        v("extreme_mode_timer", extreme_mode_timer);
        v("hardmode_timer", hardmode_timer);
        v("hp_20_timer", hp_20_timer);
        v("mirror_mode_timer", mirror_mode_timer);
        v("practice_mode_beaten_with_food", practice_mode_beaten_with_food);
        v("normal_mode_beaten_with_food", normal_mode_beaten_with_food);
        v("extreme_mode_beaten_with_food", extreme_mode_beaten_with_food);
        v("hardmode_beaten_with_food", hardmode_beaten_with_food);
        v("hp_20_beaten_with_food", hp_20_beaten_with_food);
        v("mirror_mode_beaten_with_food", mirror_mode_beaten_with_food);
        v("p_timer", p_timer);
        v("n_timer", n_timer);
        v("e_timer", e_timer);
        v("h_timer", h_timer);
        v("h20_timer", h20_timer);
        v("mirrormode_timer", mirrormode_timer);
        v("qmk_deaths", qmk_deaths);
        v("ovd_easy_mode_beaten", ovd_easy_mode_beaten);
        v("ovd_normal_mode_beaten", ovd_normal_mode_beaten);
        v("ovd_hard_mode_beaten", ovd_hard_mode_beaten);
        v("ovd_easy_mode_timer", ovd_easy_mode_timer);
        v("ovd_normal_mode_timer", ovd_normal_mode_timer);
        v("ovd_hard_mode_timer", ovd_hard_mode_timer);
        v("ovd_easy_mode_beaten_with_food", ovd_easy_mode_beaten_with_food);
        v("ovd_normal_mode_beaten_with_food", ovd_normal_mode_beaten_with_food);
        v("ovd_hard_mode_beaten_with_food", ovd_hard_mode_beaten_with_food);
        v("ovd_e_timer", ovd_e_timer);
        v("ovd_n_timer", ovd_n_timer);
        v("ovd_h_timer", ovd_h_timer);
        v("ovd_deaths", ovd_deaths);
        v("old_qmk_easy_mode_beaten", old_qmk_easy_mode_beaten);
        v("old_qmk_normal_mode_beaten", old_qmk_normal_mode_beaten);
        v("old_qmk_hard_mode_beaten", old_qmk_hard_mode_beaten);
        v("old_qmk_extreme_mode_beaten", old_qmk_extreme_mode_beaten);
        v("old_qmk_easy_mode_timer", old_qmk_easy_mode_timer);
        v("old_qmk_normal_mode_timer", old_qmk_normal_mode_timer);
        v("old_qmk_hard_mode_timer", old_qmk_hard_mode_timer);
        v("old_qmk_extreme_mode_timer", old_qmk_extreme_mode_timer);
        v("old_qmk_easy_mode_beaten_with_food", old_qmk_easy_mode_beaten_with_food);
        v("old_qmk_normal_mode_beaten_with_food", old_qmk_normal_mode_beaten_with_food);
        v("old_qmk_hard_mode_beaten_with_food", old_qmk_hard_mode_beaten_with_food);
        v("old_qmk_extreme_mode_beaten_with_food", old_qmk_extreme_mode_beaten_with_food);
        v("old_qmk_ea_timer", old_qmk_ea_timer);
        v("old_qmk_n_timer", old_qmk_n_timer);
        v("old_qmk_h_timer", old_qmk_h_timer);
        v("old_qmk_ex_timer", old_qmk_ex_timer);
        v("old_qmk_deaths", old_qmk_deaths);
        v("wyx_qmk_hm_noob_mode_beaten", wyx_qmk_hm_noob_mode_beaten);
        v("wyx_qmk_hm_normal_mode_beaten", wyx_qmk_hm_normal_mode_beaten);
        v("wyx_qmk_hm_noob_mode_timer", wyx_qmk_hm_noob_mode_timer);
        v("wyx_qmk_hm_normal_mode_timer", wyx_qmk_hm_normal_mode_timer);
        v("wyx_qmk_hm_noob_mode_beaten_with_food", wyx_qmk_hm_noob_mode_beaten_with_food);
        v("wyx_qmk_hm_normal_mode_beaten_with_food", wyx_qmk_hm_normal_mode_beaten_with_food);
        v("wyx_qmk_hm_noob_timer", wyx_qmk_hm_noob_timer);
        v("wyx_qmk_hm_normal_timer", wyx_qmk_hm_normal_timer);
        v("wyx_qmk_hm_deaths", wyx_qmk_hm_deaths);
    }
    void write_extra(nlohmann::json& j) const { j["metadata"] = metadata; }
    void read_extra(const nlohmann::json& j, LoadReport& report);
    void repair(LoadReport& report);
};

// Where a mode's progress lives in the record.
struct ModeRecord {
    int code;
    bool savefile::*beaten;
    std::string savefile::*timer_text;
    bool savefile::*beaten_with_food;
    double savefile::*timer;
    std::vector<int> savefile::*deaths;
    int deaths_slot;
    const char* win_text;  // the battle's full time, written on a win
    double win_time;
};

// The row for a mode code, or null for codes without fields (15-17 and unknown codes).
const ModeRecord* mode_record(int code);
// Every mode with fields, in the order of the record.
const std::vector<ModeRecord>& mode_records();

// A mode's deaths entry. A file from before a mode existed holds a shorter
// array and keeps its stored length until someone writes that entry.
int& death_slot(savefile& s, const ModeRecord& m);
int deaths_of(const savefile& s, const ModeRecord& m);

// The start screen's upgrade of an older progress file: adds each missing
// version entry named after a WYX or mirror-mode field (holding that field's
// default) and lengthens qmk_deaths to six. True when it changed anything.
bool add_version_entries(savefile& s);

// The progress reset: every per-mode field to its default, the death count 0, the cheat marker off.
void reset_progress(savefile& s);
// The hidden developer fill: every mode beaten with and without food, win times as records, cheat marker on.
void developer_fill(savefile& s);

}  // namespace qm::game
