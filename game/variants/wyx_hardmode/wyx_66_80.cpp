#include "game/variants/wyx_hardmode/wyx_windows.h"

namespace qm::game {

void window_66_5_to_80(WyxTimeline& t) { t.span("66.5 to 80.0 s: strips, the knife cross, crystals", win("(66.5, 80.0)")); }

}  // namespace qm::game
