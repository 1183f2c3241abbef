#include "engine/platform/platform.h"

#include <SDL.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <sstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qm::platform {
namespace fs = std::filesystem;
namespace {
std::optional<fs::path> g_data_override;
std::optional<std::string> g_os_override;
}  // namespace

void set_data_dir_override(std::optional<fs::path> dir) { g_data_override = std::move(dir); }

fs::path data_dir() {
    fs::path dir;
    if (g_data_override) {
        dir = *g_data_override;
    } else {
        const char* xdg = std::getenv("XDG_DATA_HOME");
        const char* home = std::getenv("HOME");
        // A relative XDG_DATA_HOME is not valid and is ignored: the saves
        // would follow the working folder.
        if (xdg && *xdg && fs::path(xdg).is_absolute()) dir = fs::path(xdg) / "quellmark";
        else if (home && *home) dir = fs::path(home) / ".local" / "share" / "quellmark";
        else dir = fs::current_path() / "quellmark-data";
    }
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) {
        static bool told = false;  // once: every save would say it again
        if (!told) std::fprintf(stderr, "quellmark: cannot create the data folder %s: %s\n", dir.c_str(), ec.message().c_str());
        told = true;
    }
    return dir;
}

std::optional<std::string> read_file(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return ss.str();
}

bool atomic_write(const fs::path& p, const std::string& bytes) {
    // A name of its own for every write, so two writers (or a folder left
    // where a temporary file once was) never share one temporary file.
    std::string tmp = (p.string() + ".tmp-XXXXXX");
    int fd = ::mkstemp(tmp.data());
    if (fd < 0) return false;
    ::fchmod(fd, 0644);
    auto fail = [&] { ::unlink(tmp.c_str()); return false; };
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, data, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) { ::close(fd); return fail(); }
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    bool synced = ::fsync(fd) == 0;
    if (::close(fd) != 0 || !synced) return fail();
    if (std::rename(tmp.c_str(), p.c_str()) != 0) return fail();
    // The rename itself reaches the disk only with its folder.
    fs::path folder = p.has_parent_path() ? p.parent_path() : fs::path(".");
    int dfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (dfd >= 0) { ::fsync(dfd); ::close(dfd); }
    return true;
}

void set_os_name_override(std::optional<std::string> name) { g_os_override = std::move(name); }

std::string os_name() {
    if (g_os_override) return *g_os_override;
#if defined(__ANDROID__)
    return "Android";
#elif defined(_WIN32)
    return "Windows";
#elif defined(__APPLE__)
    return "macOS";
#else
    return "Linux";
#endif
}

bool is_desktop() {
    auto n = os_name();
    return n != "Android" && n != "iOS";
}

}  // namespace qm::platform
