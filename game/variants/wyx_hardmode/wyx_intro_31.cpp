#include "game/variants/wyx_hardmode/wyx_windows.h"

namespace qm::game {

void window_intro_to_31(WyxTimeline& t) { t.span("up to 31.0 s: the intro and the first attacks", win("at most 31.0")); }

}  // namespace qm::game
