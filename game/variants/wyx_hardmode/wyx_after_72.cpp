// The WYX timeline after 72 s: its windows are open but hold nothing yet.
#include "game/variants/wyx_hardmode/wyx_windows.h"

namespace qm::game {

void window_72_to_120_steps(WyxTimeline& t) { t.span("72.0 to 120.0 s: steps", win("(72.0, 120.0)")); }
void window_after_120_steps(WyxTimeline& t) { t.span("after 120.0 s: steps", win("above 120.0")); }
void window_79_to_118_spawners(WyxTimeline& t) { t.span("79.0 to 118.0 s: spawners", win("(79.0, 118.0)")); }
void window_after_117(WyxTimeline& t) { t.span("after 117.0 s: spawners and the run", win("above 117.0")); }

}  // namespace qm::game
