#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/resource_table.h"
#include "engine/physics/area_2d.h"
#include "game/attacks/attack_index.h"
#include "game/shell/global_script.h"
#include "tests/support/driver/game_driver.h"

namespace qm::test {

// A headless stage for attack objects: the run state, physics, a battle's
// resource table, and the two attack layers. There is no camera, so the
// screen is the canvas rectangle (0, 0) to (854, 480).
class AttackTest : public ::testing::Test {
public:
    explicit AttackTest(game::BattleKind battle = game::BattleKind::Main);

    // Makes a scene from the table, lets `setup` set its members, adds it.
    template <class T>
    T* spawn(const std::string& name, const std::function<void(T&)>& setup = {}, Node* layer = nullptr) {
        auto obj = table->instantiate_as<T>(name);
        EXPECT_TRUE(obj) << name;
        if (!obj) return nullptr;
        if (setup) setup(*obj);
        return (layer ? layer : nib)->add(std::move(obj));
    }

    // Steps until `done` holds, at most `max` frames; the frames stepped.
    int step_until(const std::function<bool()>& done, int max = 2000);
    // Whether a node obtained earlier still exists.
    bool alive(const std::weak_ptr<void>& life) const { return !life.expired(); }

    // The hit areas the soul would see at a point (monitorable, shape on).
    std::vector<Area2D*> areas_at(Vec2 p);

    GameDriver d;
    game::GlobalScript* g = nullptr;
    ResourceTable* table = nullptr;
    Node2D* stage = nullptr;
    Node2D* AL = nullptr;   // AttacksLayer
    Node2D* nib = nullptr;  // not_in_box
    std::vector<Vec2> shakes;
};

// The stage with one battle's resource table.
template <game::BattleKind Battle>
class BattleAttackTest : public AttackTest {
protected:
    BattleAttackTest() : AttackTest(Battle) {}
};
using WyxTest = BattleAttackTest<game::BattleKind::Wyx>;
using OldVersionTest = BattleAttackTest<game::BattleKind::OldVersion>;
using OstrevaTest = BattleAttackTest<game::BattleKind::Ostreva>;

}  // namespace qm::test
