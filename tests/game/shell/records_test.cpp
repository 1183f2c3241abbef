/*
 * Checks how the three saved records, settings, progress and touch layout, travel between memory
 * and disk. Most tests put a text in the data folder, call load_data, and look at the returned
 * record, the LoadReport and the files left behind. A load is more than a read: it writes defaults
 * for a missing file, sets a damaged one aside under a numbered ".corrupt-" name, stores the
 * repaired record and clears leftover temporaries. Many tests therefore load twice, the second
 * time to show that the first left a file needing no repair.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/platform/platform.h"
#include "game/shell/mb_save.h"
#include "game/shell/save_file.h"
#include "game/shell/settings_save.h"
#include "tests/support/common/temp_dir.h"

using namespace qm;
using namespace qm::game;
namespace fs = std::filesystem;

namespace {

// Each test gets its own temporary folder as the data folder. TearDown lifts the override before
// the dir member is destroyed, so the platform layer is not left pointing at a deleted folder.
class Records : public ::testing::Test {
protected:
    void SetUp() override { platform::set_data_dir_override(dir.path()); }
    void TearDown() override { platform::set_data_dir_override(std::nullopt); }
    void put(const std::string& name, const std::string& text) {
        // Binary mode keeps the bytes as given, which the comparisons with the set-aside copies
        // rely on. The stream is a temporary, so the file is closed by the end of this statement
        // and a load may follow at once.
        std::ofstream(dir.path() / name, std::ios::binary) << text;
    }
    // A missing file and an empty one both give "", so a test that cares about the difference has
    // to ask exists() as well.
    std::string get(const std::string& name) { return platform::read_file(dir.path() / name).value_or(""); }
    bool exists(const std::string& name) { return fs::exists(dir.path() / name); }
    test::TempDir dir;
};

}  // namespace

TEST_F(Records, FreshFolderGetsDefaultsAndASecondLoadWritesNothing) {
    auto s = load_data<setting_save>(setting_save::kFile);
    auto p = load_data<savefile>(savefile::kFile);
    auto m = load_data<mb_save>(mb_save::kFile);
    EXPECT_EQ(s.current_bord_line, 3);
    EXPECT_TRUE(s.enable_subtitles);
    EXPECT_EQ(p.qmk_deaths.size(), 6u);
    EXPECT_EQ(p.normal_mode_timer, "0:00");
    EXPECT_EQ(m.alpha_array.back(), 128);
    EXPECT_EQ(m.bt_left.position, Vec2(40, 350));
    for (auto* f : {"s_save", "save_1", "mbsave"}) ASSERT_TRUE(exists(f)) << f;

    auto before = get("save_1");
    // The write time is compared along with the text, since rewriting the same bytes would leave
    // the text equal.
    auto t0 = fs::last_write_time(dir.path() / "save_1");
    LoadReport r;
    load_data<savefile>(savefile::kFile, &r);
    EXPECT_FALSE(r.file_missing || r.unusable || r.repaired);
    EXPECT_EQ(get("save_1"), before);
    EXPECT_EQ(fs::last_write_time(dir.path() / "save_1"), t0);
}

TEST_F(Records, RoundTripKeepsEveryValueExactly) {
    savefile p;
    p.death_count = 7;
    p.n_timer = 205.3;
    p.wyx_qmk_hm_normal_timer = 167.37;
    p.normal_mode_timer = "1:05 ";
    p.mirror_mode_beaten_with_food = true;
    p.old_qmk_deaths = {1, 2, 3, 4};
    p.set_meta("mirror_mode_timer", "0:00");
    p.set_meta("wyx_qmk_hm_deaths", nlohmann::json::array({0, 0}));
    ASSERT_TRUE(save_record(p, savefile::kFile));
    auto q = load_data<savefile>(savefile::kFile);
    // Comparing the JSON forms covers every stored field at once. The timers below are compared
    // with EXPECT_EQ, not a tolerance, because a double has to come back bit for bit.
    EXPECT_EQ(record_to_json(q), record_to_json(p));
    EXPECT_EQ(q.n_timer, 205.3);
    EXPECT_EQ(q.wyx_qmk_hm_normal_timer, 167.37);
    EXPECT_TRUE(q.has_meta("mirror_mode_timer"));
}

TEST_F(Records, AnOlderProgressFileKeepsItsValuesAndGainsTheRest) {
    put("save_1", R"({"record":"savefile","death_count":4,"normal_mode_beaten":true,"n_timer":99.5,
                      "normal_mode_timer":"1:39 ","qmk_deaths":[1,2,3,4,5]})");
    LoadReport r;
    auto p = load_data<savefile>(savefile::kFile, &r);
    EXPECT_FALSE(r.unusable);
    EXPECT_FALSE(exists("save_1.corrupt-1"));
    EXPECT_EQ(p.death_count, 4);
    EXPECT_TRUE(p.normal_mode_beaten);
    EXPECT_EQ(p.n_timer, 99.5);
    EXPECT_EQ(p.normal_mode_timer, "1:39 ");
    EXPECT_EQ(p.qmk_deaths, (std::vector<int>{1, 2, 3, 4, 5}));  // the stored length stays
    // Mode 14 counts its deaths in slot 5, one past the end of this five-entry list. Reading
    // through deaths_of gives 0 there, while death_slot in the next step grows the list to six so
    // that there is an entry to increment.
    EXPECT_EQ(deaths_of(p, *mode_record(14)), 0);
    ++death_slot(p, *mode_record(14));
    EXPECT_EQ(p.qmk_deaths, (std::vector<int>{1, 2, 3, 4, 5, 1}));
    EXPECT_FALSE(p.mirror_mode_beaten);
    EXPECT_EQ(p.mirror_mode_timer, "0:00");

    // The start screen's upgrade: the version entries with the fields' defaults, six deaths entries, once.
    savefile old = load_data<savefile>(savefile::kFile);
    ASSERT_TRUE(add_version_entries(old));
    EXPECT_EQ(old.qmk_deaths, (std::vector<int>{1, 2, 3, 4, 5, 0}));
    EXPECT_EQ(old.metadata.size(), 13u);
    EXPECT_EQ(old.metadata["mirror_mode_timer"], "0:00");
    EXPECT_EQ(old.metadata["wyx_qmk_hm_deaths"], nlohmann::json::array({0, 0}));
    // The return value tells whether anything was added, so a second call on an upgraded record
    // gives false.
    EXPECT_FALSE(add_version_entries(old));
}

TEST_F(Records, DamagedFilesLoadWithDefaultsAndAreKeptAside) {
    static constexpr char kGarbage[] = "\x89\x01\xff\xfe garbage \x00\x13";
    // The flag separates two kinds of damage. Unusable means that no field could be taken from the
    // text, as with a truncated object or the name of another record. Otherwise the text parses
    // and names the right record, and single fields are repaired.
    struct Case { const char* name; std::string text; bool unusable; };
    const Case cases[] = {
        {"empty", "", true},
        {"random bytes", std::string(kGarbage, sizeof kGarbage - 1), true},
        {"truncated", R"({"record":"setting_save","language":1,"qmk_re)", true},
        {"another record", R"({"record":"savefile","death_count":3})", true},
        {"not an object", "[1,2,3]", true},
        {"wrong types", R"({"record":"setting_save","language":"ru","master_volume":[1],"menu_remix":2})", false},
        {"out of range", R"({"record":"setting_save","current_border":99,"current_bord_line":-1,"current_bord_effect":400})", false},
        {"huge volume", R"({"record":"setting_save","master_volume":1e308,"language":1})", false},
        {"loud volume", R"({"record":"setting_save","master_volume":24,"language":1})", false},
    };
    // Counts the copies set aside so far. The folder is shared by all cases, so the first case
    // leaves corrupt-1, the second corrupt-2, and none may overwrite an earlier one.
    int n = 0;
    for (const Case& c : cases) {
        put("s_save", c.text);
        LoadReport r;
        auto s = load_data<setting_save>(setting_save::kFile, &r);
        EXPECT_EQ(r.unusable, c.unusable) << c.name;
        // A repaired file is set aside too, not just an unusable one, because the repair replaces
        // values the player's file held.
        EXPECT_TRUE(r.unusable || r.repaired) << c.name;
        // Each damaged file keeps a numbered copy of its own.
        std::string copy = "s_save.corrupt-" + std::to_string(++n);
        EXPECT_TRUE(exists(copy)) << c.name;
        EXPECT_EQ(get(copy), c.text) << c.name;
        // Out-of-range choices such as 99 or -1 must come back inside the valid ranges, 0 to 19
        // for the border and 0 to 16 for the line, whatever the damage was.
        EXPECT_GE(s.current_border, 0);
        EXPECT_LE(s.current_border, 19);
        EXPECT_GE(s.current_bord_line, 0);
        EXPECT_LE(s.current_bord_line, 16);
        // What is now on disk loads cleanly.
        LoadReport again;
        auto s2 = load_data<setting_save>(setting_save::kFile, &again);
        EXPECT_FALSE(again.unusable || again.repaired) << c.name;
        EXPECT_EQ(record_to_json(s2), record_to_json(s)) << c.name;
    }
    // The empty file is kept aside as well; its copy was shown to exist in the loop, so "" here
    // means empty, not missing.
    EXPECT_EQ(get("s_save.corrupt-1"), "");
    // With nine cases this looks for corrupt-10: the second load in each round must not have set
    // anything aside.
    EXPECT_FALSE(exists("s_save.corrupt-" + std::to_string(n + 1)));
    // Good fields of a partly damaged file survive.
    put("s_save", R"({"record":"setting_save","language":"ru","menu_remix":2})");
    EXPECT_EQ(load_data<setting_save>(setting_save::kFile).menu_remix, 2);
}

// A volume the settings bar cannot hold is not pulled to the bar's end: it
// plays at the default 0 dB.
TEST_F(Records, AVolumeOutsideTheBarIsReadAsZeroDecibels) {
    for (const char* v : {"1e308", "24", "-1e9", "6.5", "1e999", "-1e999"}) {
        // The number is pasted in as text because 1e999 does not fit a double and could not be
        // produced from one.
        put("s_save", std::string(R"({"record":"setting_save","language":1,"master_volume":)") + v + "}");
        LoadReport r;
        const setting_save s = load_data<setting_save>(setting_save::kFile, &r);
        EXPECT_EQ(s.master_volume, 0.0) << v;
        EXPECT_FALSE(r.unusable) << v << ": the other fields are lost with it";
        EXPECT_EQ(s.language, 1) << v;
    }
    // Both ends of the bar belong to the valid range, and a value inside it comes back exactly,
    // without rounding.
    for (double v : {setting_save::kMinVolumeDb, -12.04, setting_save::kMaxVolumeDb}) {
        put("s_save", R"({"record":"setting_save","master_volume":)" + nlohmann::json(v).dump() + "}");
        EXPECT_EQ(load_data<setting_save>(setting_save::kFile).master_volume, v);
    }
}

// A number too large for a double costs only its own field; the same
// letters inside a text are left alone.
TEST_F(Records, ANumberTooLargeForAnyFieldCostsOnlyThatField) {
    // The note also holds an escaped quote. A scan that took it for the end of the string would
    // treat the 2e999 after it as a number and change the text.
    put("save_1", R"({"record":"savefile","death_count":1e999,"normal_mode_beaten":true,"n_timer":-2e400,)"
                  R"("normal_mode_timer":"1:39 ","qmk_deaths":[1,2,3e500,4,5,6],"note":"1e999 \"2e999\""})");
    LoadReport r;
    const savefile p = load_data<savefile>(savefile::kFile, &r);
    EXPECT_FALSE(r.unusable);
    EXPECT_TRUE(r.repaired);
    EXPECT_TRUE(exists("save_1.corrupt-1"));
    EXPECT_EQ(p.death_count, 0);
    EXPECT_TRUE(p.normal_mode_beaten);
    EXPECT_EQ(p.normal_mode_timer, "1:39 ");
    EXPECT_EQ(p.unknown_fields["note"], "1e999 \"2e999\"");
    LoadReport again;
    // The oversized numbers are gone from the rewritten file, so the second load finds nothing to
    // repair and sets nothing aside.
    load_data<savefile>(savefile::kFile, &again);
    EXPECT_FALSE(again.unusable || again.repaired);
}

// A file from a newer build holds fields this one does not know: they are
// written back untouched, and the keys keep one order from write to write.
TEST_F(Records, UnknownFieldsSurviveARewriteInAStableOrder) {
    put("s_save", R"({"zeta":[1,{"b":2}],"record":"setting_save","language":1,"alpha":"x","master_volume":-3})");
    auto s = load_data<setting_save>(setting_save::kFile);
    EXPECT_EQ(s.language, 1);
    s.menu_remix = 2;
    ASSERT_TRUE(save_record(s, setting_save::kFile));
    // ordered_json keeps the order found in the file; plain nlohmann::json sorts its keys and
    // would hide a change of order.
    auto j = nlohmann::ordered_json::parse(get("s_save"));
    std::vector<std::string> keys;
    for (auto& [k, v] : j.items()) keys.push_back(k);
    // The record name and 16 known fields come first, indexes 0 to 16, followed by the two unknown
    // ones. Those keep the order they were read in, so zeta stands before alpha.
    ASSERT_EQ(keys.size(), 19u);
    EXPECT_EQ(keys.front(), "record");
    EXPECT_EQ(keys[1], "is_lang_chosen");
    EXPECT_EQ(keys[16], "game_over_type");
    EXPECT_EQ(keys[17], "zeta");
    EXPECT_EQ(keys[18], "alpha");
    EXPECT_EQ(j["zeta"], nlohmann::ordered_json::parse(R"([1,{"b":2}])"));
    EXPECT_EQ(j["menu_remix"], 2);
    const std::string first = get("s_save");
    // Loading and saving with no change in between must give the same bytes, so repeated saves
    // cannot shuffle or drop fields.
    ASSERT_TRUE(save_record(load_data<setting_save>(setting_save::kFile), setting_save::kFile));
    EXPECT_EQ(get("s_save"), first);

    // The progress record keeps them beside its version entries.
    put("save_1", R"({"record":"savefile","metadata":{"mirror_mode_timer":"0:00"},"new_battle_beaten":true})");
    auto p = load_data<savefile>(savefile::kFile);
    ++p.death_count;
    ASSERT_TRUE(save_record(p, savefile::kFile));
    auto pj = nlohmann::json::parse(get("save_1"));
    EXPECT_EQ(pj["new_battle_beaten"], true);
    EXPECT_EQ(pj["metadata"]["mirror_mode_timer"], "0:00");
    EXPECT_EQ(pj["death_count"], 1);
}

// A write killed midway leaves its temporary file; the next load of that
// record removes it and nothing else.
TEST_F(Records, TemporariesOfKilledWritesAreRemovedAtTheNextLoad) {
    put("s_save.tmp-a1B2c3", R"({"record":"setting_save","lang)");
    put("s_save.tmp-Zz9yY8", "");
    // This leftover belongs to the progress record, so loading the settings must not touch it: it
    // goes only when save_1 itself is loaded.
    put("save_1.tmp-q1w2e3", "x");
    put("s_save.corrupt-1", "kept");
    load_data<setting_save>(setting_save::kFile);
    EXPECT_FALSE(exists("s_save.tmp-a1B2c3"));
    EXPECT_FALSE(exists("s_save.tmp-Zz9yY8"));
    EXPECT_TRUE(exists("save_1.tmp-q1w2e3"));
    EXPECT_TRUE(exists("s_save.corrupt-1"));
    load_data<savefile>(savefile::kFile);
    EXPECT_FALSE(exists("save_1.tmp-q1w2e3"));
}

TEST_F(Records, BadTimeTextsAndUnusableTouchLayoutsAreRepaired) {
    put("save_1", R"({"record":"savefile","normal_mode_timer":"abc","n_timer":-5,"qmk_deaths":[]})");
    auto p = load_data<savefile>(savefile::kFile);
    EXPECT_EQ(p.normal_mode_timer, "0:00");
    EXPECT_EQ(p.n_timer, 0.0);
    // An empty list is valid and stays empty; deaths_of covers the lack of a slot by giving 0.
    EXPECT_TRUE(p.qmk_deaths.empty());
    EXPECT_EQ(deaths_of(p, *mode_record(1)), 0);

    put("mbsave", R"({"record":"mb_save","bt_left":[[1e300,5],[0,0]],"alpha_array":[10,20],"current_mode":9})");
    auto m = load_data<mb_save>(mb_save::kFile);
    // One impossible coordinate costs the whole bt_left entry: the position and the value beside
    // it both return to the default.
    EXPECT_EQ(m.bt_left, mb_save{}.bt_left);
    // The two stored opacities stay and the missing places are filled from the defaults at the
    // same index, which makes eight, ending in 128 for the last.
    EXPECT_EQ(m.alpha_array, (std::vector<double>{10, 20, 140, 140, 140, 140, 140, 128}));
    EXPECT_EQ(m.current_mode, 9);  // kept: the layer shows nothing for it
}

TEST_F(Records, AFailedWriteKeepsTheOldFileAndLosesNothingOnceWritable) {
    savefile p;
    p.death_count = 1;
    ASSERT_TRUE(save_record(p, savefile::kFile));
    // The folder cannot be made: a plain file stands where it would be.
    put("blocker", "x");
    // A folder cannot be created beneath a plain file, so this makes the write fail without
    // relying on permissions.
    platform::set_data_dir_override(dir.path() / "blocker" / "data");
    p.death_count = 2;
    EXPECT_FALSE(save_record(p, savefile::kFile));
    EXPECT_EQ(p.death_count, 2);  // play goes on with what is in memory
    platform::set_data_dir_override(dir.path());
    // The failed save left the file in the first folder alone, so it still says 1. Saving again
    // from memory then brings the 2 to disk.
    EXPECT_EQ(load_data<savefile>(savefile::kFile).death_count, 1);
    EXPECT_TRUE(save_record(p, savefile::kFile));
    EXPECT_EQ(load_data<savefile>(savefile::kFile).death_count, 2);
}

TEST(ProgressRecord, ResetAndDeveloperFill) {
    savefile p;
    p.death_count = 9;
    p.qmk_deaths = {1, 1, 1, 1, 1, 1};
    p.normal_mode_timer = "2:00 ";
    developer_fill(p);
    EXPECT_TRUE(p.ach_via_cheat);
    EXPECT_TRUE(p.wyx_qmk_hm_noob_mode_beaten && p.wyx_qmk_hm_noob_mode_beaten_with_food);
    EXPECT_EQ(p.normal_mode_timer, "3:25");
    EXPECT_EQ(p.ovd_h_timer, 90.0);
    EXPECT_EQ(p.old_qmk_ex_timer, 110.3);
    EXPECT_EQ(p.wyx_qmk_hm_normal_timer, 167.37);
    reset_progress(p);
    // Equal to a fresh record in JSON form, so a reset also clears the cheat mark and whatever
    // else developer_fill set.
    EXPECT_EQ(record_to_json(p), record_to_json(savefile{}));
    // A number without a mode gives a null pointer, so a caller has to check the result unless it
    // knows that the mode exists. The highest one, 14, uses slot 5, the last of the six default
    // deaths entries.
    EXPECT_EQ(mode_record(15), nullptr);
    EXPECT_EQ(mode_record(14)->deaths_slot, 5);
}

// Something that is no plain file where a record belongs is moved aside whole,
// so the defaults are written in its place and later changes are kept.
TEST(RecordSetAside, ARecordPathHoldingAFolderIsMovedAsideAndTheDefaultsWritten) {
    namespace fs = std::filesystem;
    test::TempDir dir;
    platform::set_data_dir_override(dir.path());
    // The inner folder makes save_1 non-empty, so a plain remove would fail on it and it has to be
    // renamed as a whole.
    fs::create_directories(dir.path() / "save_1" / "inner");
    savefile s = load_data<savefile>(savefile::kFile);
    EXPECT_EQ(s.death_count, 0);
    EXPECT_TRUE(fs::is_directory(dir.path() / "save_1.corrupt-1"));
    // Saving a change and loading it back below then shows that the path works as an ordinary
    // record file again.
    ASSERT_TRUE(fs::is_regular_file(dir.path() / "save_1"));
    s.death_count = 4;
    EXPECT_TRUE(save_record(s, savefile::kFile));
    EXPECT_EQ(load_data<savefile>(savefile::kFile).death_count, 4);
    platform::set_data_dir_override(std::nullopt);
}
