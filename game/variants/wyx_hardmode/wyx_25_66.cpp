#include "game/variants/wyx_hardmode/wyx_windows.h"

namespace qm::game {

void window_25_to_66_5(WyxTimeline& t) { t.span("25.0 to 66.5 s: sweeps, the ring, platforms, crosses", win("[25.0, 66.5)")); }

}  // namespace qm::game
