#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/rect2.h"
#include "engine/render/texture.h"
#include "engine/scene/sprite_animation.h"

namespace qm {

struct SpriteFrame {
    std::shared_ptr<Texture> texture;
    Rect2 region;           // texture pixels; empty: the whole texture
    double duration = 1.0;  // in frames at the animation's speed
};

// The pictures of an animated sprite, by animation name.
class SpriteFrames {
public:
    struct Animation {
        std::vector<SpriteFrame> frames;
        double fps = 5.0;
        bool loop = true;
    };

    void add_animation(const std::string& name, double fps = 5.0, bool loop = true);
    // Adds a frame (making the animation when it is new).
    void add_frame(const std::string& name, std::shared_ptr<Texture> texture, Rect2 region = {},
                   double duration = 1.0);
    // Cuts a sheet of columns x rows equal cells into frames, row by row.
    void add_sheet(const std::string& name, std::shared_ptr<Texture> sheet, int columns, int rows, int count = -1);
    bool has(const std::string& name) const { return anims_.count(name) > 0; }
    const Animation* animation(const std::string& name) const;
    const SpriteFrame* frame(const std::string& name, int index) const;
    std::vector<std::string> names() const;
    // The frame logic's view of one animation.
    AnimationDef def(const std::string& name) const;

private:
    std::map<std::string, Animation> anims_;
};

}  // namespace qm
