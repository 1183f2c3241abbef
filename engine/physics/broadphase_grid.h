#pragma once
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/math/rect2.h"

namespace qm {

// A uniform grid over canvas space, rebuilt whole: each entry is listed in
// every cell its bounds touch, so a query visits only what lies near it.
// Entries too large for the grid (or with bounds that are not finite) sit in
// a list that every query visits.
class BroadphaseGrid {
public:
    void reset(double cell_size, std::size_t expected_entries);
    void insert(int id, const Rect2& r);
    // Calls fn(id) for every entry whose cells meet r; an id may come more than once.
    template <class F>
    void query(const Rect2& r, F&& fn) const {
        if (heads_.empty()) return;  // never built
        for (int id : big_) fn(id);
        CellRange c;
        if (!cells_of(r, c)) {
            for (int id = 0; id < count_; ++id) fn(id);
            return;
        }
        for (std::int64_t y = c.y0; y <= c.y1; ++y)
            for (std::int64_t x = c.x0; x <= c.x1; ++x)
                for (int n = heads_[bucket(x, y)]; n >= 0; n = nodes_[n].next) fn(nodes_[n].id);
    }

private:
    static constexpr std::int64_t kMaxCells = 16;
    struct CellRange {
        std::int64_t x0, y0, x1, y1;
    };
    struct Link {
        int id, next;
    };
    bool cells_of(const Rect2& r, CellRange& c) const;
    std::size_t bucket(std::int64_t x, std::int64_t y) const {
        auto h = static_cast<std::uint32_t>(x) * 0x9E3779B1u ^ static_cast<std::uint32_t>(y) * 0x85EBCA77u;
        return (h ^ (h >> 15)) & mask_;
    }

    double inv_cell_ = 1.0 / 64;
    std::size_t mask_ = 0;
    int count_ = 0;
    std::vector<int> heads_;
    std::vector<Link> nodes_;
    std::vector<int> big_;
};

}  // namespace qm
