#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/scene_tree.h"
#include "engine/input/input.h"

namespace qm::test {

// A node that records the events it gets and runs a hook on each.
class Listener : public Node {
public:
    explicit Listener(std::string name = "Listener") : Node(std::move(name)) { set_process_input(true); }
    std::vector<InputEvent> events;
    std::function<void(const InputEvent&)> on_event;
    std::function<void()> on_process;

protected:
    void input(const InputEvent& ev) override {
        events.push_back(ev);
        if (on_event) on_event(ev);
    }
    void process(double) override {
        if (on_process) on_process();
    }
};

// A tree with an Input server and nothing else.
struct InputWorld {
    Input input;
    SceneTree tree;
    InputWorld() {
        tree.add_server(&input);
        tree.set_service<Input>(&input);
    }
    ~InputWorld() { tree.remove_server(&input); }
    template <class T = Listener>
    T* add(std::string name = "Listener") {
        return tree.root()->make_child<T>(std::move(name));
    }
};

}  // namespace qm::test
