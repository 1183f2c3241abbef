/*
 * Runs a single benchmark again in a newly spawned copy of the running program and brings its
 * counters back through a temporary JSON file. An environment variable tells the copy that it is
 * the copy, so the same benchmark code serves both sides. The memory readers take their figures
 * from Linux's /proc, and the remaining helpers condense samples and publish them as counters.
 */
#include "bench/support/fresh_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

extern char** environ;

namespace qm::bench {

namespace {
constexpr const char* kChildFlag = "QM_BENCH_FRESH_PROCESS";
}

bool ran_in_fresh_process(benchmark::State& state, const std::string& name) {
    // Only the variable's presence counts, not its value. Without this test each copy would spawn
    // another.
    if (std::getenv(kChildFlag)) return false;
    // The process id keeps two programs running at once from sharing a result file.
    const auto out = std::filesystem::temp_directory_path() / ("qm-bench-" + std::to_string(getpid()) + ".json");
    std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    // The name as a whole-word pattern; the copy prints nothing of its own.
    const std::string pattern = "^" + name + "(/.*)?$";
    // With the name Load, the filter accepts Load and Load/8 but not LoadAll.
    std::vector<std::string> args = {self, "--benchmark_filter=" + pattern, "--benchmark_out=" + out.string(),
                                     "--benchmark_out_format=json", "--benchmark_format=csv"};
    // These pointers lead into the strings of args, which must not change or go away before the
    // spawn.
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> env_store = {std::string(kChildFlag) + "=1"};
    std::vector<char*> envp;
    for (char** e = environ; *e; ++e) envp.push_back(*e);
    envp.push_back(env_store[0].data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int rc = posix_spawn(&pid, self.c_str(), &fa, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&fa);
    int status = 0;
    // waitpid runs only if the spawn succeeded. A copy ended by a signal counts as failed, just
    // like a nonzero exit code.
    if (rc != 0 || waitpid(pid, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        state.SkipWithError("the fresh copy of the benchmark program failed");
        for (auto _ : state) {
        }
        return true;
    }
    nlohmann::json j;
    // A missing or broken file makes the parser throw. The error is dropped here because j is then
    // no object, which the check below reports.
    try {
        std::ifstream(out) >> j;
    } catch (...) {
    }
    std::filesystem::remove(out);
    // Nothing is timed here, but Google Benchmark expects the state loop to be run; the real
    // figures arrive as counters.
    for (auto _ : state) {
    }
    if (!j.is_object() || !j.contains("benchmarks")) {
        state.SkipWithError("the fresh copy of the benchmark program wrote no figures");
        return true;
    }
    for (const auto& b : j["benchmarks"]) {
        const std::string run = b.value("name", "");
        if (run != name && run.rfind(name + "/", 0) != 0) continue;
        if (b.contains("error_occurred") && b["error_occurred"].get<bool>()) {
            state.SkipWithError(b.value("error_message", "failed").c_str());
            return true;
        }
        // Google Benchmark writes user counters beside its own fields in the same object, so a
        // counter is recognised as a number whose key is not listed here.
        static const std::vector<std::string> kNotCounters = {
            "name", "family_index", "per_family_instance_index", "run_name", "run_type", "repetitions",
            "repetition_index", "threads", "iterations", "real_time", "cpu_time", "time_unit", "aggregate_name",
            "aggregate_unit", "label", "error_occurred", "error_message"};
        for (auto it = b.begin(); it != b.end(); ++it)
            if (it.value().is_number() && std::find(kNotCounters.begin(), kNotCounters.end(), it.key()) == kNotCounters.end())
                state.counters[it.key()] = it.value().get<double>();
    }
    return true;
}

double resident_mb() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

// VmHWM is given in units of 1024 bytes, so 204800 becomes 209.7152 MB.
double peak_resident_mb() {
    std::ifstream f("/proc/self/status");
    std::string line;
    while (std::getline(f, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::atof(line.c_str() + 6) * 1024 / 1e6;
    return 0;
}

// Ten values give the median v[5], the upper of the middle two, and p99 at index ceil(9.9) - 1 =
// 9, the largest. Empty input gives zeros.
Spread spread(std::vector<double>& v) {
    Spread s;
    if (v.empty()) return s;
    std::sort(v.begin(), v.end());
    s.median = v[v.size() / 2];
    s.p99 = v[std::min(v.size() - 1, static_cast<std::size_t>(std::ceil(0.99 * static_cast<double>(v.size()))) - 1)];
    s.max = v.back();
    return s;
}

void report(benchmark::State& state, const std::string& name, double value, double target) {
    state.counters[name] = value;
    state.counters[name + "_target"] = target;
}

}  // namespace qm::bench
