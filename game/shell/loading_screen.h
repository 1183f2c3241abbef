#pragma once
#include <string>
#include <vector>

#include "engine/core/node2d.h"

namespace qm::game {

// The black screen shown while the next scene loads. It asks the scene
// registry for its scene file and hands the id back to MainScene once the
// scene can be made.
class loading_screen : public Node2D {
public:
    enum class Status { InProgress, Loaded, Failed, Invalid };

    loading_screen();

    std::string target_scene_path = "scenes/select_language";
    int scn_id = 7;
    Status loading_status = Status::InProgress;
    std::vector<double> progress{0.0};
    Node2D* progress_bar = nullptr;
    double progress_value = 0;  // 0-100, what the bar shows

protected:
    void ready() override;
    void process(double dt) override;

private:
    bool handed_over_ = false;
    bool reported_failure_ = false;
    int polls_ = 0;
};

}  // namespace qm::game
