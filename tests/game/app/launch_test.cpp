// The real executable, started the ways a player should not have to guess
// about: with an argument it does not take, and with no display.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/platform/platform.h"
#include "tests/support/common/temp_dir.h"

namespace fs = std::filesystem;

namespace {

struct GameRun {
    int status = -1;  // exit status, -1 when it did not end by itself
    std::string err;
};

fs::path game_binary() {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return self.parent_path().parent_path() / "app" / "quellmark";
}

// Runs the game with exactly `env` and `args`, killing it after ten seconds.
GameRun run_game(const std::vector<std::string>& args, const std::vector<std::string>& env) {
    qm::test::TempDir tmp;
    fs::path err_file = tmp.path() / "stderr";
    std::vector<std::string> a = {game_binary().string()};
    a.insert(a.end(), args.begin(), args.end());
    std::vector<char*> argv, envp;
    for (auto& s : a) argv.push_back(s.data());
    argv.push_back(nullptr);
    std::vector<std::string> e = env;
    for (auto& s : e) envp.push_back(s.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 2, err_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    GameRun r;
    if (posix_spawn(&pid, argv[0], &fa, nullptr, argv.data(), envp.data()) != 0) return r;
    posix_spawn_file_actions_destroy(&fa);
    int status = 0;
    bool ended = false;
    for (int i = 0; i < 1000 && !ended; ++i) {
        ended = waitpid(pid, &status, WNOHANG) == pid;
        if (!ended) usleep(10000);
    }
    if (!ended) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
    } else if (WIFEXITED(status)) {
        r.status = WEXITSTATUS(status);
    }
    r.err = qm::platform::read_file(err_file).value_or("");
    return r;
}

class Launch : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists(game_binary())) GTEST_SKIP() << "the game is not built beside the tests";
    }
    std::vector<std::string> plain_env() {
        return {"HOME=" + data.path().string(), "XDG_DATA_HOME=" + data.path().string(), "PATH=/usr/bin:/bin",
                "SDL_AUDIODRIVER=dummy", "ASAN_OPTIONS=detect_leaks=0"};
    }
    qm::test::TempDir data;
};

}  // namespace

TEST_F(Launch, AnUnknownArgumentGetsAOneLineUsageAndAFailingStatus) {
    for (const char* arg : {"--bogus", "-h", "extra"}) {
        GameRun r = run_game({arg}, plain_env());
        EXPECT_NE(r.status, 0) << arg;
        EXPECT_NE(r.status, -1) << arg;
        EXPECT_NE(r.err.find("usage"), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(arg), std::string::npos) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
}

// With no display SDL would fall back to drawing unseen: the game says so and stops.
TEST_F(Launch, WithNoDisplayItSaysSoAndStops) {
    if (fs::exists("/dev/dri")) GTEST_SKIP() << "a console display may answer here";
    GameRun r = run_game({}, plain_env());
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_NE(r.err.find("no display"), std::string::npos) << r.err;
}
