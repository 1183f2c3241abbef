// Preloaded into the game by the launch benchmark: at the first presented
// frame it writes the steady clock's time (ns) and the resident set to the
// file descriptor in QM_PROBE_FD, then ends the process at once.
#include <SDL2/SDL.h>
#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
    using Swap = void (*)(SDL_Window*);
    static Swap real = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    if (real) real(window);
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    const char* fd = std::getenv("QM_PROBE_FD");
    char line[96];
    int n = std::snprintf(line, sizeof line, "%lld %ld\n", static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec,
                          resident * sysconf(_SC_PAGESIZE));
    if (fd && n > 0 && write(std::atoi(fd), line, static_cast<std::size_t>(n)) < 0) std::_Exit(2);
    std::_Exit(0);
}
