/*
 * Runs the platform calls against real process state: environment variables, folders on disk, a
 * file size limit and a small script in the place of the system's link opener. That state is
 * shared by the tests in one process, so each change to an override, a variable or a limit is
 * undone before its test ends. The link tests come in two kinds, one with a recorder that collects
 * the addresses and one that goes through a program found on PATH.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <functional>

#include <unistd.h>

#include <sys/resource.h>

#include "engine/platform/platform.h"
#include "tests/support/common/temp_dir.h"

using namespace qm;
namespace fs = std::filesystem;

namespace {

// Gives bare file names in whatever order the system lists them, so a caller can compare the list
// directly only when it expects a single entry.
std::vector<fs::path> entries(const fs::path& dir) {
    std::vector<fs::path> out;
    for (auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename());
    return out;
}

// The stream is a temporary that closes at the end of the statement, so the contents are written
// out before the function returns.
void write_plain(const fs::path& p, const std::string& s) { std::ofstream(p, std::ios::binary) << s; }

}  // namespace

TEST(DataDir, IsCreatedWhenMissing) {
    test::TempDir tmp;
    auto dir = tmp.path() / "a" / "b";
    platform::set_data_dir_override(dir);
    EXPECT_EQ(platform::data_dir(), dir);
    EXPECT_TRUE(fs::is_directory(dir));
    platform::set_data_dir_override(std::nullopt);

    // Without an override: the XDG data folder, then the home folder.
    const char* old_xdg = std::getenv("XDG_DATA_HOME");
    // Copied now because a later setenv may make the pointer from getenv stale. Afterwards the
    // pointer serves only to tell a variable that was unset from one that was empty.
    std::string saved = old_xdg ? old_xdg : "";
    ::setenv("XDG_DATA_HOME", (tmp.path() / "xdg").c_str(), 1);
    // An override is used exactly as given, while a folder from the environment gets the game's
    // own folder added to it.
    EXPECT_EQ(platform::data_dir(), tmp.path() / "xdg" / "quellmark");
    EXPECT_TRUE(fs::is_directory(tmp.path() / "xdg" / "quellmark"));
    ::setenv("XDG_DATA_HOME", "", 1);
    // An empty variable counts as unset. Only the last part is compared, as the rest depends on
    // the home folder of whoever runs the test.
    EXPECT_EQ(platform::data_dir().filename(), "quellmark");
    const char* old_home = std::getenv("HOME");
    std::string saved_home = old_home ? old_home : "";
    ::setenv("HOME", (tmp.path() / "home").c_str(), 1);
    ::setenv("XDG_DATA_HOME", "relative/xdg", 1);  // not valid: the home folder's default
    EXPECT_EQ(platform::data_dir(), tmp.path() / "home" / ".local" / "share" / "quellmark");
    if (old_home) ::setenv("HOME", saved_home.c_str(), 1);
    else ::unsetenv("HOME");
    if (old_xdg) ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else ::unsetenv("XDG_DATA_HOME");
}

TEST(AtomicWrite, ReplacesTheFileAndLeavesNothingElse) {
    test::TempDir tmp;
    auto file = tmp.path() / "save_1";
    ASSERT_TRUE(platform::atomic_write(file, "first"));
    // The length is given because a string built from the literal alone would end at the zero
    // byte: 6 + 1 + 11 = 18.
    ASSERT_TRUE(platform::atomic_write(file, std::string("second\0with a zero", 18)));
    EXPECT_EQ(platform::read_file(file), std::string("second\0with a zero", 18));
    ASSERT_TRUE(platform::atomic_write(file, ""));
    // An empty file reads as an empty string, which is not the same as the missing value that a
    // file that does not exist gives below.
    EXPECT_EQ(platform::read_file(file), "");
    EXPECT_EQ(entries(tmp.path()), std::vector<fs::path>{"save_1"});
    EXPECT_FALSE(platform::read_file(tmp.path() / "missing"));
}

TEST(AtomicWrite, FailureKeepsTheOldContents) {
    test::TempDir tmp;
    // The target is a folder: the rename fails and the temporary file goes.
    auto dir = tmp.path() / "s_save";
    fs::create_directory(dir);
    EXPECT_FALSE(platform::atomic_write(dir, "new"));
    EXPECT_TRUE(fs::is_directory(dir));
    // No folder to write into.
    EXPECT_FALSE(platform::atomic_write(tmp.path() / "gone" / "save_1", "new"));
    EXPECT_EQ(entries(tmp.path()), std::vector<fs::path>{"s_save"});

    // A disk that fills up halfway through the write (a file size limit works as root too).
    auto file = tmp.path() / "save_1";
    write_plain(file, "old progress");
    // By default this signal ends the process when a write passes the size limit. Ignored, it lets
    // the write fail with an error that atomic_write can report.
    auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit old_limit{};
    ::getrlimit(RLIMIT_FSIZE, &old_limit);
    rlimit small = old_limit;
    // Only the soft limit is lowered, so it can be raised again without special rights. The 4096
    // bytes below cannot fit in 64.
    small.rlim_cur = 64;
    ::setrlimit(RLIMIT_FSIZE, &small);
    // The result is kept and checked after the limit is lifted, since the limit holds for every
    // file the process writes. The limit also goes back before the signal handler does, or a long
    // write in between could end the process.
    bool wrote = platform::atomic_write(file, std::string(4096, 'x'));
    ::setrlimit(RLIMIT_FSIZE, &old_limit);
    std::signal(SIGXFSZ, old_handler);
    EXPECT_FALSE(wrote);
    EXPECT_EQ(platform::read_file(file), "old progress");
    EXPECT_EQ(entries(tmp.path()).size(), 2u);  // s_save and save_1, no temporary file left
}

TEST(OsName, OverrideDecidesDesktopOrPhone) {
    EXPECT_EQ(platform::os_name(), "Linux");
    EXPECT_TRUE(platform::is_desktop());
    platform::set_os_name_override("Android");
    EXPECT_FALSE(platform::is_desktop());
    platform::set_os_name_override("iOS");
    EXPECT_FALSE(platform::is_desktop());
    platform::set_os_name_override("Windows");
    EXPECT_EQ(platform::os_name(), "Windows");
    EXPECT_TRUE(platform::is_desktop());
    // Without an override the real name counts again, which the last check confirms.
    platform::set_os_name_override(std::nullopt);
    EXPECT_EQ(platform::os_name(), "Linux");
}

TEST(OpenLink, OnlyWebAddressesAreOpenedAndTestsRecordThem) {
    std::vector<std::string> opened;
    platform::set_link_recorder([&](const std::string& url) { opened.push_back(url); });
    // What passes needs a lower-case http or https scheme and a host, with no spaces, control
    // characters or quotes. The capital HTTPS and the address with three slashes are refused too.
    const char* refused[] = {
        "file:///etc/passwd",
        "javascript:alert(1)",
        "https://example.org/a page",
        "https://example.org/\"; rm -rf ~",
        "https://example.org/'x'",
        "https://example.org/\tx",
        "https://example.org/\nx",
        "ftp://example.org",
        "HTTPS://example.org",
        "https://",
        "https:///etc/passwd",
        "example.org",
        "",
    };
    for (const char* url : refused) EXPECT_FALSE(platform::open_link(url)) << url;
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(platform::open_link("https://example.org/game?id=1&x=%20"));
    EXPECT_TRUE(platform::open_link("http://example.org"));
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/game?id=1&x=%20", "http://example.org"}));
    // The recorder holds a reference to the local vector, so it must be cleared before the vector
    // goes. The tests below also need the real path to the opener.
    platform::set_link_recorder(nullptr);
}

namespace {

// Puts PATH on one folder for a test and restores it after.
class PathOverride {
public:
    // With a single folder on PATH, an opener installed on the machine cannot be found by name.
    explicit PathOverride(const fs::path& dir) {
        const char* old = std::getenv("PATH");
        saved_ = old ? old : "";
        ::setenv("PATH", dir.c_str(), 1);
    }
    ~PathOverride() { ::setenv("PATH", saved_.c_str(), 1); }

private:
    std::string saved_;
};

// A stand-in opener that writes its arguments, one per line, and exits with `status`.
void fake_opener(const fs::path& dir, const fs::path& out, int status) {
    // The arguments go to a .part file that is then renamed, so a test that sees the final name
    // finds it complete. mv needs its full path because PATH holds only the test's folder.
    write_plain(dir / "xdg-open", "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + out.string() +
                                      ".part'\n/bin/mv '" + out.string() + ".part' '" + out.string() + "'\nexit " +
                                      std::to_string(status) + "\n");
    fs::permissions(dir / "xdg-open", fs::perms::owner_all);
}

// Polls every 10 ms for about 3 seconds. The condition is asked once more at the end, even after
// it has held, so it must be repeatable without side effects.
bool wait_for(const std::function<bool()>& done) {
    for (int i = 0; i < 300 && !done(); ++i) ::usleep(10000);
    return done();
}

}  // namespace

TEST(OpenLink, ASystemWithoutAnOpenerSaysTheLinkCouldNotBeOpened) {
    test::TempDir tmp;
    PathOverride path(tmp.path());
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(platform::open_link("https://example.org/game"));
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("could not be opened"), std::string::npos) << err;
}

// The address reaches the opener as one argument, untouched: no shell reads it.
TEST(OpenLink, TheOpenerGetsTheAddressAsOneArgumentAndItsFailureIsSaid) {
    test::TempDir tmp;
    const std::string url = "https://example.org/a;b&c=$(id)|d>e";
    fake_opener(tmp.path(), tmp.path() / "args", 0);
    {
        PathOverride path(tmp.path());
        EXPECT_TRUE(platform::open_link(url));
    }
    ASSERT_TRUE(wait_for([&] { return fs::exists(tmp.path() / "args"); }));
    // The script prints one line for each argument, so exactly one line shows that the address was
    // neither split nor changed.
    EXPECT_EQ(platform::read_file(tmp.path() / "args").value_or(""), url + "\n");

    // A new output name, since the file from the first run would satisfy the wait at once.
    fake_opener(tmp.path(), tmp.path() / "args2", 3);
    ::testing::internal::CaptureStderr();
    {
        PathOverride path(tmp.path());
        // True means only that the opener was started; its exit status of 3 shows up later, as a
        // message on stderr.
        EXPECT_TRUE(platform::open_link(url));
    }
    // The file appears just before the script exits, so seeing it does not yet mean that the
    // failure has been noticed.
    ASSERT_TRUE(wait_for([&] { return fs::exists(tmp.path() / "args2"); }));
    ::usleep(500000);  // the opener's end is awaited on a thread of its own
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("could not be opened"), std::string::npos) << err;
}
