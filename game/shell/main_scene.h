#pragma once
#include <string>

#include "engine/core/node2d.h"
#include "engine/core/task.h"

namespace qm {
class SubViewport;
class TextureRect;
}  // namespace qm

namespace qm::game {

// What MainScene needs of the touch layer.
class EditorGate {
public:
    virtual ~EditorGate() = default;
    virtual void set_can_nastroyki(bool v) = 0;
};

// The root scene: owns the one picture every game scene is drawn into, and
// switches scenes on GlobalScript.change_scene through the loading screen.
class MainScene : public Node2D {
public:
    MainScene();

    // The node that holds the running scene (or the loading screen).
    Node* render_target() const;
    Node* current_scene() const;

    void scn(int a);
    Task the_scn(int a, std::string s);

    // Every game scene is drawn at this size; the border shows around it.
    static constexpr Vec2 kPictureSize{854, 480};
    // Where the picture's top-left corner stands in the view: in the middle,
    // so at 960x540 the border shows around it.
    static Vec2 picture_origin(SceneTree& tree);
    static constexpr double kLaunchWait = 0.01;
    static constexpr double kEmptyWait = 0.1;

protected:
    void ready() override;
    void process(double dt) override;

private:
    Task launch();
    void place_picture();
    TextureRect* container_ = nullptr;  // shows the picture at the game's place
    SubViewport* target_ = nullptr;
    int switch_serial_ = 0;  // a newer request drops an older hand-over still waiting
};

}  // namespace qm::game
