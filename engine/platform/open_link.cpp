// Opening a web address in the system browser. On a Linux desktop the
// opener program is started with a fixed argument vector (never a shell),
// and a missing opener or one that fails is said on stderr; elsewhere SDL
// opens it.
#include <SDL.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <thread>

#include "engine/platform/platform.h"

#if defined(__linux__) && !defined(__ANDROID__)
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
extern char** environ;
#define QM_SPAWN_OPENER 1
#endif

namespace qm::platform {
namespace {

std::function<void(const std::string&)> g_link_recorder;

void could_not_open(const std::string& why) {
    std::fprintf(stderr, "quellmark: the link could not be opened: %s\n", why.c_str());
}

#ifdef QM_SPAWN_OPENER
constexpr const char* kOpener = "xdg-open";

// The opener's full path from PATH, or empty when there is none.
std::string find_on_path(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "";
    std::size_t from = 0;
    while (from <= dirs.size()) {
        std::size_t to = dirs.find(':', from);
        if (to == std::string::npos) to = dirs.size();
        std::string dir = dirs.substr(from, to - from);
        if (!dir.empty()) {
            std::string candidate = dir + "/" + program;
            if (::access(candidate.c_str(), X_OK) == 0) return candidate;
        }
        from = to + 1;
    }
    return {};
}

bool spawn_opener(const std::string& url) {
    std::string opener = find_on_path(kOpener);
    if (opener.empty()) {
        could_not_open(std::string("this system has no program to open links (") + kOpener + " was not found)");
        return false;
    }
    std::string arg0 = kOpener, arg1 = url;
    char* argv[] = {arg0.data(), arg1.data(), nullptr};
    pid_t pid = 0;
    if (int err = ::posix_spawn(&pid, opener.c_str(), nullptr, nullptr, argv, environ); err != 0) {
        could_not_open(std::string("the opener did not start (") + std::strerror(err) + ")");
        return false;
    }
    // Some openers stay until the browser closes: their end is awaited aside.
    std::thread([pid] {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            could_not_open(std::string(kOpener) + " reported a failure (status " +
                           std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1) + ")");
    }).detach();
    return true;
}
#endif

}  // namespace

bool is_web_address(const std::string& url) {
    auto starts = [&](const char* p) { return url.rfind(p, 0) == 0; };
    std::size_t host = starts("https://") ? 8 : starts("http://") ? 7 : 0;
    if (host == 0 || host >= url.size() || url[host] == '/') return false;  // no host
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f || c == '"' || c == '\'' || c == '\\' || c == '`') return false;
    return true;
}

void set_link_recorder(std::function<void(const std::string&)> recorder) { g_link_recorder = std::move(recorder); }

bool open_link(const std::string& url) {
    if (!is_web_address(url)) {
        std::fprintf(stderr, "quellmark: refused to open a link that is not a web address\n");
        return false;
    }
    if (g_link_recorder) { g_link_recorder(url); return true; }
#ifdef QM_SPAWN_OPENER
    return spawn_opener(url);
#else
    if (SDL_OpenURL(url.c_str()) != 0) {
        could_not_open(SDL_GetError());
        return false;
    }
    return true;
#endif
}

}  // namespace qm::platform
