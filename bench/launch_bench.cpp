// How long a player waits: the game's launch to its first presented frame,
// and a battle's load from the menu.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/support/drawn_game.h"
#include "bench/support/fresh_process.h"

extern char** environ;

namespace {

using namespace qm;

std::int64_t now_ns() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<std::int64_t>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

// Launches the game binary offscreen with a fresh data folder; the probe
// preloaded into it stamps the first presented frame and ends it there.
// Seconds from the launch to that frame, or a negative number on failure.
double launch_once(double* resident_mb) {
    std::string tmpl = (std::filesystem::temp_directory_path() / "qm-launch-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) return -1;
    int fds[2];
    if (pipe(fds) != 0) return -1;
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        std::string v = *e;
        if (v.rfind("XDG_DATA_HOME=", 0) != 0 && v.rfind("LD_PRELOAD=", 0) != 0) env.push_back(v);
    }
    if (!std::getenv("SDL_VIDEODRIVER")) env.push_back("SDL_VIDEODRIVER=offscreen");
    if (!std::getenv("SDL_AUDIODRIVER")) env.push_back("SDL_AUDIODRIVER=dummy");
    env.push_back("XDG_DATA_HOME=" + tmpl);
    env.push_back(std::string("LD_PRELOAD=") + QM_FIRST_FRAME_PROBE);
    env.push_back("QM_PROBE_FD=" + std::to_string(fds[1]));
    std::vector<char*> envp;
    for (auto& v : env) envp.push_back(v.data());
    envp.push_back(nullptr);
    std::string bin = QM_GAME_BINARY;
    char* argv[] = {bin.data(), nullptr};
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addclose(&fa, fds[0]);
    posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const std::int64_t t0 = now_ns();
    int rc = posix_spawn(&pid, bin.c_str(), &fa, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&fa);
    close(fds[1]);
    char buf[128] = {};
    ssize_t n = rc == 0 ? read(fds[0], buf, sizeof buf - 1) : -1;
    close(fds[0]);
    int status = 0;
    if (rc == 0) waitpid(pid, &status, 0);
    std::error_code ec;
    std::filesystem::remove_all(tmpl, ec);
    long long stamp = 0;
    long rss = 0;
    if (n <= 0 || std::sscanf(buf, "%lld %ld", &stamp, &rss) != 2) return -1;
    *resident_mb = static_cast<double>(rss) / 1e6;
    return static_cast<double>(stamp - t0) / 1e9;
}

void BM_LaunchToFirstFrame(benchmark::State& state) {
    std::vector<double> s;
    double rss = 0;
    for (auto _ : state) {
        double t = launch_once(&rss);
        if (t < 0) return state.SkipWithError("the game did not present a frame");
        s.push_back(t * 1000);
    }
    const auto sp = bench::spread(s);
    bench::report(state, "first_frame_ms_median", sp.median, 150);
    state.counters["first_frame_ms_max"] = sp.max;
    state.counters["resident_mb_at_first_frame"] = rss;
}
BENCHMARK(BM_LaunchToFirstFrame)->Iterations(10)->Unit(benchmark::kMillisecond)->UseRealTime();

// A player's first battle from the menu: the request to the battle's first
// drawn frame, with the loading screen's fixed wait stepped through at once.
void BM_BattleLoad(benchmark::State& state) {
    if (bench::ran_in_fresh_process(state, __func__)) return;
    if (!bench::DrawnGame::gl()) return state.SkipWithError("no OpenGL ES 3 context");
    double load = 0;
    for (auto _ : state) {
        bench::DrawnGame g;
        if (!g.open_menu()) return state.SkipWithError("the menu never came");
        for (int i = 0; i < 60; ++i) g.frame();
        if (!g.start_battle(1, &load)) return state.SkipWithError("the battle never came");
    }
    bench::report(state, "load_ms", load * 1000, 200);
}
BENCHMARK(BM_BattleLoad)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
