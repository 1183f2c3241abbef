// Practice runs the normal timeline itself, not a copy: each of its changes
// sits in the row it changes as a by_mode(normal, practice) value, so the
// later timelines add their own values at the same spots (or edit rows of a
// copy of the timeline). Practice's changes, in song order:
//   below 59    13a  the aimed skull every 1.0 s instead of 0.9 s
//   47 to 80    2b   the knife from below shows its warning
//               5    the skull pair every 1.2 s instead of 1.15 s
//               9a, 9b  the side knives and the knife wall are plain, not red
//   79 to 101   1, 10  the knives about the soul and from the compass points are plain
//               20   the turned spray is not reddened
//               31 to 33  the three straight knives are plain
//               36   the knife ring is white and opaque from its first frame
//   99 to 150   1b   fl_speed2 1.3 and the three knives plain
//               1c   both fall factors back to 1.3
//               3a   the knives along the walls are plain
//               10   the song's pitch is left alone
//               13   the aimed knife shows its warning
//   above 148   85   the soul is slammed up at once
#include "game/waves/main_wave.h"
#include "game/waves/normal_mode.h"

namespace qm::game {

std::unique_ptr<Node> make_practice_mode() {
    return std::make_unique<main_wave>("practice_mode", TimelineKind::practice, main_timeline());
}

}  // namespace qm::game
