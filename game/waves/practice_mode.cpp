// Practice runs the normal timeline itself, not a copy: each of its changes
// sits in the rule it changes as a per-mode value, beside the hard and extreme
// values of the same spot. Practice's changes, in song order:
//   39.5 to 45.5 s   the aimed skull every 1.0 s instead of 0.9 s
//   48 to 59 s       the knife from below shows its warning
//   61 to 71 s       the skull pair every 1.2 s instead of 1.15 s
//   73.5 and 74 s    the side knives and the knife wall are plain, not red
//   79.4 and 84.6 s  the knives about the soul and from the compass points are plain
//   93 s             the turned spray is not reddened
//   96.1 to 96.3 s   the three straight knives are plain
//   97.7 s           the knife ring is white and opaque from its first frame
//   101.7 s          fl_speed2 1.3 and the three knives plain
//   102.6 s          both fall factors back to 1.3
//   103.5 s          the knives along the walls are plain
//   133.4 s          the song's pitch is left alone
//   140.5 to 144 s   the aimed knife shows its warning
//   166.6 s          the soul is slammed up at once
#include "game/waves/main_wave.h"
#include "game/waves/normal_mode.h"

namespace qm::game {

std::unique_ptr<Node> make_practice_mode() {
    return std::make_unique<main_wave>("practice_mode", TimelineKind::practice, main_timeline());
}

}  // namespace qm::game
