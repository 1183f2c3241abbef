// Practice runs the normal timeline; its fifteen changes sit in the rows they
// change, as by_mode(normal, practice) values.
#include "game/waves/main_wave.h"
#include "game/waves/normal_mode.h"

namespace qm::game {

std::unique_ptr<Node> make_practice_mode() {
    return std::make_unique<main_wave>("practice_mode", TimelineKind::practice, main_timeline());
}

}  // namespace qm::game
