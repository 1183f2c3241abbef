/*
 * Stores animations by name and gives them out in two forms: pictures through animation() and
 * frame(), timing alone through def(). Sheets go through add_frame() cell by cell, with all frames
 * sharing one texture. The adding methods create a missing name, while lookups leave the map
 * unchanged.
 */
#include "engine/render/nodes/sprite_frames.h"

namespace qm {

void SpriteFrames::add_animation(const std::string& name, double fps, bool loop) {
    // A name already present keeps its frames and only takes the new speed and looping.
    auto& a = anims_[name];
    a.fps = fps;
    a.loop = loop;
}

void SpriteFrames::add_frame(const std::string& name, std::shared_ptr<Texture> texture, Rect2 region,
                             double duration) {
    anims_[name].frames.push_back({std::move(texture), region, duration});
}

void SpriteFrames::add_sheet(const std::string& name, std::shared_ptr<Texture> sheet, int columns, int rows,
                             int count) {
    if (!sheet || columns <= 0 || rows <= 0) return;
    Vec2 cell{sheet->size().x / columns, sheet->size().y / rows};
    // A negative count takes every cell, and a larger one is cut to the grid: 4 x 2 with count 10
    // gives 8 frames.
    int n = count < 0 ? columns * rows : std::min(count, columns * rows);
    for (int i = 0; i < n; ++i)
        add_frame(name, sheet, {{cell.x * (i % columns), cell.y * (i / columns)}, cell});
}

const SpriteFrames::Animation* SpriteFrames::animation(const std::string& name) const {
    auto it = anims_.find(name);
    return it == anims_.end() ? nullptr : &it->second;
}

const SpriteFrame* SpriteFrames::frame(const std::string& name, int index) const {
    const Animation* a = animation(name);
    if (!a || index < 0 || static_cast<std::size_t>(index) >= a->frames.size()) return nullptr;
    // Points into the frame vector, so it holds only until a frame is added to this animation.
    return &a->frames[index];
}

std::vector<std::string> SpriteFrames::names() const {
    std::vector<std::string> n;
    for (auto& [k, v] : anims_) n.push_back(k);
    return n;
}

AnimationDef SpriteFrames::def(const std::string& name) const {
    AnimationDef d;
    // An unknown name yields a default AnimationDef.
    if (const Animation* a = animation(name)) {
        d.frames = static_cast<int>(a->frames.size());
        d.fps = a->fps;
        d.loop = a->loop;
        for (auto& f : a->frames) d.durations.push_back(f.duration);
    }
    return d;
}

}  // namespace qm
