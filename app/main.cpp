#include <cstdio>

#include "game/boot/game.h"

int main(int, char**) {
    qm::game::Game game;
    game.boot();
    for (int i = 0; i < 60 && !game.tree().quit_requested(); ++i) game.step();
    std::puts("quellmark: boot scene ran");
    return 0;
}
