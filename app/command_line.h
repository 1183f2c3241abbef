#pragma once
#include <cstdio>

namespace qm::app {

// The game is configured by its settings record alone and takes no
// arguments. Anything given is answered with a one-line usage on `err`;
// the result is then the exit status (non-zero), else 0 to go on.
int check_command_line(int argc, char** argv, std::FILE* err);

// The video driver SDL fell back to when no display answered (its offscreen
// or dummy driver), unless the player asked for that driver by name; null
// when a real display is in use.
const char* unrequested_headless_driver();

}  // namespace qm::app
