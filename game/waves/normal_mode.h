#pragma once
#include <memory>

#include "engine/core/node.h"
#include "game/waves/main_rules.h"

namespace qm::game {

// The main timeline, one builder per song span, each adding its rules in frame
// order. The window (79.0, 101.0) is written in two halves.
void add_intro_to_59(Timeline& t);     // below 59.0
void add_47_to_80(Timeline& t);        // (47.0, 80.0)
void add_79_to_93(Timeline& t);        // (79.0, 101.0), 79.4 s to 93.0 s
void add_93_to_101(Timeline& t);       // (79.0, 101.0), 93.0 s to 100.0 s
void add_99_to_150(Timeline& t);       // (99.0, 150.0)
void add_148_to_end(Timeline& t);      // above 148.0

// The whole timeline, built once; the normal, twenty-HP, mirror and practice
// waves all run it, practice picking its values with by_mode.
std::shared_ptr<const Timeline> main_timeline();

std::unique_ptr<Node> make_normal_mode();
std::unique_ptr<Node> make_practice_mode();

}  // namespace qm::game
