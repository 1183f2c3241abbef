// The start screen's upgrade of the progress record at every launch.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>

#include "game/shell/save_file.h"
#include "tests/game/screens/screens_fixture.h"

using namespace qm;
using namespace qm::game;
namespace fs = std::filesystem;

namespace {

// What one launch wrote to the two standard streams, kept apart because the upgrade's message goes
// to stdout and the damage report to stderr.
struct Launch {
    std::string out;  // what the launch printed
    std::string err;
};

// A launch until the start screen has run its upgrade, in the driver's folder.
Launch launch_once(test::GameDriver& d) {
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    // Both captures start before the boot, so lines printed during it count too. Fetching the text
    // ends a capture, which lets the next launch in the same test begin a new one.
    d.boot();
    d.step(10);
    return {::testing::internal::GetCapturedStdout(), ::testing::internal::GetCapturedStderr()};
}

int count(const std::string& text, const std::string& what) {
    int n = 0;
    // The search resumes one character after each hit, so overlapping matches count as well: "aa"
    // is found twice in "aaa".
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// The death count of 7 differs from a new record's, so the tests can tell a kept record from a
// fresh one.
nlohmann::json old_record(std::vector<int> deaths, nlohmann::json markers) {
    savefile s;
    s.death_count = 7;
    s.qmk_deaths = std::move(deaths);
    s.metadata = std::move(markers);
    return record_to_json(s);
}

// Taken from the game's own upgrade function, so the "up to date" rows stay current when markers
// are added. It must stand above `kCases`, because globals in one source file are initialised from
// top to bottom.
const nlohmann::json kAllMarkers = [] {
    savefile s;
    add_version_entries(s);
    return s.metadata;
}();

struct Case {
    const char* name;
    std::optional<std::string> file;  // save_1 before the launch; none: a fresh install
    int lines;                        // times "0.4.0 variables added" is printed
    bool written;                     // the launch rewrote save_1
};

// Missing markers or fewer than six death counters are each enough to trigger the upgrade, and the
// message comes once even when both apply. The record that lacks neither must not be written at
// all.
const Case kCases[] = {
    {"fresh", std::nullopt, 1, true},
    {"before_the_update", old_record({3, 1, 4, 1, 5}, nlohmann::json::object()).dump(), 1, true},
    {"some_markers_with_other_values",
     old_record({3, 1, 4, 1, 5, 9}, {{"mirror_mode_timer", "9:99"}, {"wyx_qmk_hm_deaths", {5}}}).dump(), 1, true},
    {"up_to_date", old_record({3, 1, 4, 1, 5, 9}, kAllMarkers).dump(), 0, false},
    {"only_the_deaths_short", old_record({3, 1, 4, 1, 5}, kAllMarkers).dump(), 1, true},
};

class Migration : public ::testing::TestWithParam<Case> {};

// Launches on the prepared record, checks what was added and what was kept, then launches again on
// the same folder and expects the file untouched.
TEST_P(Migration, AddsWhatIsMissingKeepsWhatIsThereAndASecondLaunchWritesNothing) {
    const Case& c = GetParam();
    test::GameDriver first;
    const fs::path file = first.data_dir() / "save_1";
    const auto long_ago = fs::file_time_type::clock::now() - std::chrono::hours(1);
    if (c.file) {
        std::ofstream(file, std::ios::binary) << *c.file;
        fs::last_write_time(file, long_ago);
    }
    const Launch l = launch_once(first);
    EXPECT_EQ(count(l.out, "0.4.0 variables added"), c.lines);
    if (c.file) {
        // A changed file time means that the launch wrote the record. Only rows that start with a
        // file have an earlier time to compare with.
        EXPECT_EQ(fs::last_write_time(file) != long_ago, c.written);
    }

    const savefile s = load_data<savefile>(savefile::kFile);
    EXPECT_EQ(s.metadata.size(), 13u);
    for (const auto& [name, value] : kAllMarkers.items()) EXPECT_TRUE(s.has_meta(name)) << name;
    ASSERT_EQ(s.qmk_deaths.size(), 6u);
    if (c.file) {
        EXPECT_EQ(s.death_count, 7);
        // The dump puts no spaces in arrays, so "5,9" appears when six counters were stored and
        // the sixth must stay 9. Five stored counters must be padded with a 0.
        EXPECT_EQ(s.qmk_deaths, (std::vector<int>{3, 1, 4, 1, 5, c.file->find("5,9") != std::string::npos ? 9 : 0}));
        const nlohmann::json before = nlohmann::json::parse(*c.file)["metadata"];
        for (const auto& [name, value] : before.items()) EXPECT_EQ(s.metadata[name], value) << "kept: " << name;
    }

    const std::string bytes = platform::read_file(file).value_or("");
    // Dated back again, because the first launch may have given the file a new time that a quick
    // second write could hardly be told from.
    fs::last_write_time(file, long_ago);
    {
        test::GameDriver second;
        // Set before `launch_once` boots, so the second game runs on the first one's folder. The
        // block ends that game before the comparison, so a write during its shutdown would be
        // noticed too.
        platform::set_data_dir_override(first.data_dir());
        const Launch again = launch_once(second);
        EXPECT_EQ(count(again.out, "0.4.0 variables added"), 0);
    }
    EXPECT_EQ(platform::read_file(file).value_or(""), bytes);
    EXPECT_EQ(fs::last_write_time(file), long_ago) << "the second launch wrote the record";
}

INSTANTIATE_TEST_SUITE_P(Records, Migration, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MigrationOfADamagedRecord, TheDamagedFileIsSetAsideAndTheUpgradeWaitsForAReadableRecord) {
    test::GameDriver d;
    // The JSON breaks off before the value of `death_count`, so it can't be parsed.
    std::ofstream(d.data_dir() / "save_1", std::ios::binary) << "{\"record\": \"savefile\", \"death_count\": ";
    const Launch l = launch_once(d);
    EXPECT_EQ(count(l.out, "0.4.0 variables added"), 0);
    EXPECT_NE(l.err.find("save_1"), std::string::npos) << l.err;
    bool kept = false;
    // Only the start of the name is compared, so whatever follows "save_1.corrupt" is accepted.
    for (const auto& e : fs::directory_iterator(d.data_dir()))
        kept |= e.path().filename().string().rfind("save_1.corrupt", 0) == 0;
    EXPECT_TRUE(kept) << "the damaged file keeps a copy";
    EXPECT_TRUE(load_data<savefile>(savefile::kFile).metadata.empty()) << "no upgrade written over the damage";
}

}  // namespace
