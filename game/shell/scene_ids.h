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

}  // namespace qm::game
