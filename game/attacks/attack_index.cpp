#include "game/attacks/attack_index.h"

namespace qm::game {

void register_attack_scenes(ResourceTable&, BattleKind) {}

}  // namespace qm::game
