#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/scene_tree.h"
#include "engine/physics/broadphase_grid.h"
#include "engine/physics/shape2d.h"

namespace qm {

class Area2D;
class CollisionObject2D;
class CollisionShapeNode;
class PhysicsBody2D;

// A shape of an object placed in canvas space for one test.
struct PlacedShape {
    const CollisionShapeNode* node;
    Transform2D xf;  // the shape node's global transform
    WorldShape shape;
};

// The physics of one tree. Installed by the game as a frame server and a
// service of the tree before the scenes are made; areas and bodies join it as
// their shapes enter the tree.
//
// Areas are indexed once per frame, before its fixed steps (attack objects
// move in the per-frame update, so the fixed-rate hit tests see them exactly
// where they are). A query looks up its candidates there (an area may have
// moved up to kIndexSlack pixels since, or have joined since) and tests them
// at their current place; an area moved farther than that after the index
// was made is found from the next frame. The index keeps where each
// rectangle or circle stood and a box sure to hold it; its exact bounds of
// that moment (turned shapes cost trigonometry) are worked out only for the
// few a query comes near. The first few queries of a frame
// scan the indexed bounds in one pass; a frame that asks more builds a
// uniform grid over the same bounds, so the candidates are the same either way.
// Bodies are few and always tested whole. The entered and exited notices are
// worked out after every fixed step, for the areas that had listeners when
// the frame began or joined with them.
// Everything runs in creation order, so two runs of the same input agree.
class PhysicsWorld : public FrameServer {
public:
    static constexpr double kIndexSlack = 32.0;
    // Queries a frame answers by scanning before it builds the grid.
    static constexpr int kScansBeforeGrid = 8;

    PhysicsWorld() = default;
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    double cell_size = 64.0;

    void begin_frame(SceneTree& tree, double dt) override;
    void after_physics_step(SceneTree& tree, double step) override;

    void overlapping_areas(const Area2D& a, std::vector<Area2D*>& out);
    void overlapping_bodies(const Area2D& a, std::vector<PhysicsBody2D*>& out);

    // Every body in creation order.
    const std::vector<PhysicsBody2D*>& bodies() const { return bodies_; }
    const std::vector<Area2D*>& areas() const { return areas_; }

    // Appends the enabled shapes of an object where they are now.
    static void place_shapes(const CollisionObject2D& o, std::vector<Vec2>& pool, std::vector<PlacedShape>& out,
                             bool polygons_only);

    // Registration, called by the objects.
    void add(CollisionObject2D* o);
    void remove(CollisionObject2D* o);
    void shapes_changed(CollisionObject2D* o);

private:
    static constexpr std::uint32_t kPlaced = ~0u;
    struct Entry {
        Area2D* area;  // null once the area left or changed its shapes
        const CollisionShapeNode* shape;
        std::uint32_t later;  // kPlaced (its box is its exact bounds), else into later_
    };
    struct Box {
        double x0, y0, x1, y1;
    };
    // A rectangle or circle of a turned area, to be placed as it stood when
    // the index was made: the area's place, the shape node's (only moved,
    // not turned or scaled) and the shape's size then.
    struct Later {
        Vec2 position, scale;
        double rotation_degrees, skew_degrees;
        std::uint32_t parent;  // into parent_xf_
        Shape2D::Kind kind;
        Vec2 shape_position;
        Vec2 extents;
        double radius;
    };
    struct Notice {
        std::uint64_t area, other;
        int kind;  // 0 area exited, 1 body exited, 2 area entered, 3 body entered
    };

    void rebuild_index();
    Rect2 exact_bounds(std::size_t entry);
    void drop_from_index(CollisionObject2D* o);
    void find_notices();
    void deliver_notices();
    Area2D* area_by_serial(std::uint64_t s) const;
    PhysicsBody2D* body_by_serial(std::uint64_t s) const;
    // Tests the query shapes (qshapes_) against one area at its current place.
    bool touches_now(const Area2D& other, const CollisionShapeNode* only_shape);
    // Places a monitoring area's shapes as the query shapes; false when it has none here.
    bool place_query(const Area2D& a);

    std::vector<Area2D*> areas_;          // by serial
    std::vector<PhysicsBody2D*> bodies_;  // by serial
    std::vector<Area2D*> unindexed_;      // joined or reshaped since the last index
    std::vector<Area2D*> listened_;       // by serial: areas with listeners for their notices

    std::vector<Entry> entries_;
    std::vector<Later> later_;
    std::vector<Transform2D> parent_xf_;
    std::vector<Box> boxes_;  // the entries' bounds (or boxes holding them), packed for the scan
    bool grid_built_ = false;
    int scans_ = 0;
    std::vector<Vec2> pool_;
    std::vector<Area2D*> slots_;       // the indexed areas, by slot
    std::vector<std::size_t> first_;   // slot i owns entries first_[i] to first_[i + 1]
    BroadphaseGrid grid_;
    std::vector<std::uint32_t> entry_mark_, slot_mark_;
    std::uint32_t mark_ = 0;

    std::vector<Notice> notices_;
    std::vector<Area2D*> found_areas_;
    std::vector<PhysicsBody2D*> found_bodies_;
    // Scratch space reused between queries.
    std::vector<Vec2> qpool_, cpool_;
    std::vector<PlacedShape> qshapes_, cshapes_;
};

}  // namespace qm
