#pragma once

namespace qm::game {

// A scene id with its scene file and whether the touch-layout editor may open there.
struct SceneEntry {
    int id;
    const char* file;
    bool can_nastroyki;
};

inline constexpr const char* kStartScreenFile = "scenes/select_language";

inline constexpr SceneEntry kScenes[] = {
    {0, "main_menu", true},
    {1, "battle", false},
    {2, "scenes/battle_ostreva", false},
    {3, "scenes/game_over_menu", true},
    {4, "scenes/old_version/battle_old_version", false},
    {5, "scenes/wyx_hardmode/battle_wyx_hardmode", false},
    {6, "scenes/settings", true},
    {7, "scenes/select_language", true},
    {8, "scenes/komnata_achivok", true},
    {9, "scenes/qmk_phase_2/battle_phase_2", false},
    {10, "scenes/congratulations_screen", true},
    {11, nullptr, true},  // the loading screen keeps its default: the start screen
};

// The entry for an id, or null for ids outside 0-11.
inline const SceneEntry* scene_entry(int id) {
    for (const SceneEntry& e : kScenes)
        if (e.id == id) return &e;
    return nullptr;
}

// The battle scene that plays a mode code: 1 for the main battle (0-3, 11,
// 14), 2 Ostreva (4-6), 4 the old version (7-10), 5 WYX (12, 13), 9 the
// second phase (15-17); -1 for any other code.
inline int battle_scene_for(int difficulty) {
    switch (difficulty) {
        case 0: case 1: case 2: case 3: case 11: case 14: return 1;
        case 4: case 5: case 6: return 2;
        case 7: case 8: case 9: case 10: return 4;
        case 12: case 13: return 5;
        case 15: case 16: case 17: return 9;
        default: return -1;
    }
}

}  // namespace qm::game
