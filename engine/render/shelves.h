#pragma once

namespace qm {

// Packs rectangles left to right on rows (shelves) of a fixed width, top to
// bottom: one that does not fit the rest of its row starts the next row. The
// glyph atlas and the texture sheet place their pictures this way.
class Shelves {
public:
    explicit Shelves(int width) : width_(width) {}

    struct Spot {
        int x, y;
    };
    // The top-left corner of a w x h rectangle, taken; w is at most the width.
    Spot place(int w, int h) {
        if (x_ + w > width_) {
            y_ += row_height_;
            row_height_ = 0;
            x_ = 0;
        }
        const Spot s{x_, y_};
        x_ += w;
        if (h > row_height_) row_height_ = h;
        return s;
    }

    // Rows a picture of `have` rows grows to, doubling, to hold `need`.
    static int grown_rows(int have, int need) {
        int rows = have > 0 ? have : 1;
        while (rows < need) rows *= 2;
        return rows;
    }

private:
    int width_;
    int x_ = 0, y_ = 0, row_height_ = 0;
};

}  // namespace qm
