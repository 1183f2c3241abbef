/*
 * Fills the hashed grid: reset() sizes the bucket table, then insert() links an id into the bucket
 * of each cell its bounds touch. reset() has to come first, since the table starts out empty.
 */
#include "engine/physics/broadphase_grid.h"

#include <algorithm>

namespace qm {

void BroadphaseGrid::reset(double cell_size, std::size_t expected_entries) {
    inv_cell_ = 1.0 / (cell_size > 0 ? cell_size : 64);
    // A power of two, so that size - 1 works as a bit mask; 100 expected entries give 256 buckets.
    std::size_t size = 64;
    while (size < expected_entries * 2) size *= 2;
    mask_ = size - 1;
    heads_.assign(size, -1);
    nodes_.clear();
    big_.clear();
    count_ = 0;
}

bool BroadphaseGrid::cells_of(const Rect2& r, CellRange& c) const {
    // Far out or not finite: no cell range; the caller treats it as "everywhere".
    constexpr double kFar = 1e12;
    const double v[4] = {r.position.x, r.position.y, r.end().x, r.end().y};
    for (double d : v)
        if (!(std::abs(d) < kFar)) return false;
    // floor, not a plain cast, which would put -0.5 and 0.5 in the same cell.
    c.x0 = static_cast<std::int64_t>(std::floor(v[0] * inv_cell_));
    c.y0 = static_cast<std::int64_t>(std::floor(v[1] * inv_cell_));
    c.x1 = static_cast<std::int64_t>(std::floor(v[2] * inv_cell_));
    c.y1 = static_cast<std::int64_t>(std::floor(v[3] * inv_cell_));
    return (c.x1 - c.x0 + 1) * (c.y1 - c.y0 + 1) <= kMaxCells;
}

void BroadphaseGrid::insert(int id, const Rect2& r) {
    // Ids should be small and not negative: a query without a cell range visits every number below
    // count_.
    count_ = std::max(count_, id + 1);
    CellRange c;
    if (!cells_of(r, c)) {
        big_.push_back(id);
        return;
    }
    for (std::int64_t y = c.y0; y <= c.y1; ++y)
        for (std::int64_t x = c.x0; x <= c.x1; ++x) {
            // The new link points at the old head, and -1 ends the chain.
            int& head = heads_[bucket(x, y)];
            nodes_.push_back({id, head});
            head = static_cast<int>(nodes_.size()) - 1;
        }
}

}  // namespace qm
