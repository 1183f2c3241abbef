/*
 * Turns away any command-line argument with status 2 and tells whether SDL settled on an unseen
 * driver; acting on either answer is left to the caller.
 */
#include "app/command_line.h"

#include <SDL2/SDL.h>

#include <cstring>

namespace qm::app {

int check_command_line(int argc, char** argv, std::FILE* err) {
    if (argc <= 1) return 0;
    const char* self = argv[0] && *argv[0] ? argv[0] : "quellmark";
    std::fprintf(err, "quellmark: unknown argument '%s'; usage: %s (no arguments: the settings screen sets everything)\n",
                 argv[1], self);
    return 2;
}

const char* unrequested_headless_driver() {
    const char* current = SDL_GetCurrentVideoDriver();
    if (!current) return nullptr;
    if (std::strcmp(current, "offscreen") != 0 && std::strcmp(current, "dummy") != 0) return nullptr;
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);  // also reads SDL_VIDEODRIVER
    // A substring match, so a list such as "x11,offscreen" also counts as asking for offscreen.
    if (asked && std::strstr(asked, current)) return nullptr;
    return current;
}

}  // namespace qm::app
