/*
 * Builds the one song timeline on first request and makes the normal-mode wave over it.
 */
#include "game/waves/normal_mode.h"

#include "game/waves/main_wave.h"

namespace qm::game {

std::shared_ptr<const Timeline> main_timeline() {
    static const std::shared_ptr<const Timeline> timeline = [] {
        auto t = std::make_shared<Timeline>();
        // Spans run in the order they were added, so the order of these calls matters.
        add_intro_to_59(*t);
        add_47_to_80(*t);
        add_79_to_93(*t);
        add_93_to_101(*t);
        add_99_to_150(*t);
        add_148_to_end(*t);
        return t;
    }();
    return timeline;
}

std::unique_ptr<Node> make_normal_mode() {
    return std::make_unique<main_wave>("normal_mode", TimelineKind::normal, main_timeline());
}

}  // namespace qm::game
