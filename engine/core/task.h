#pragma once
#include <coroutine>
#include <exception>
#include <type_traits>

#include "engine/core/node.h"
#include "engine/core/scene_tree.h"

namespace qm {

// A coroutine owned by a node. Write it as a member function of a Node (or
// pass the owning node as a parameter): while it is suspended the node holds
// it, and freeing the node destroys it, so nothing ever resumes into a freed
// node.
//
//   Task Menu::leave() { co_await wait(0.1); request(); }
struct Task {
    struct promise_type {
        Node* owner = nullptr;

        promise_type() = default;
        template <class... A>
        explicit promise_type(A&... args) { (pick(args), ...); }

        Task get_return_object() noexcept { return {}; }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_never final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { std::terminate(); }

    private:
        template <class T>
        void pick(T& v) {
            if (owner) return;
            using U = std::remove_cvref_t<T>;
            if constexpr (std::is_base_of_v<Node, U>) owner = &v;
            else if constexpr (std::is_pointer_v<U> && std::is_base_of_v<Node, std::remove_pointer_t<U>>) owner = v;
        }
    };
};

using TaskHandle = std::coroutine_handle<Task::promise_type>;

namespace detail {
inline Node* task_owner(TaskHandle h, Node* fallback) {
    Node* o = h.promise().owner;
    return o ? o : fallback;
}
}  // namespace detail

// co_await wait(node, seconds): resumes after that much frame time of the owner
// (it does not advance while the owner is paused).
struct WaitAwaiter {
    Node* node;
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(TaskHandle h) {
        Node* owner = detail::task_owner(h, node);
        const auto id = owner->adopt_task(h);
        // Outside a tree no time passes: the task sleeps until its owner goes.
        if (SceneTree* t = owner->tree()) t->add_wait(owner, seconds, id);
    }
    void await_resume() const noexcept {}
};
inline WaitAwaiter wait(Node& n, double seconds) { return {&n, seconds}; }

struct NextFrameAwaiter {
    Node* node;
    bool await_ready() const noexcept { return false; }
    void await_suspend(TaskHandle h) {
        Node* owner = detail::task_owner(h, node);
        const auto id = owner->adopt_task(h);
        if (SceneTree* t = owner->tree()) t->add_next_frame(owner, id);
    }
    void await_resume() const noexcept {}
};
inline NextFrameAwaiter next_frame(Node& n) { return {&n}; }

// co_await until(node, signal): resumes at the signal's next emission.
template <class... Args>
struct SignalAwaiter {
    Node* node;
    Signal<Args...>* signal;
    bool await_ready() const noexcept { return false; }
    void await_suspend(TaskHandle h) {
        Node* owner = detail::task_owner(h, node);
        auto id = owner->adopt_task(h);
        signal->connect(owner->life(), [owner, id] { owner->resume_task(id); }, true);
    }
    void await_resume() const noexcept {}
};
template <class... Args>
SignalAwaiter<Args...> until(Node& n, Signal<Args...>& s) { return {&n, &s}; }

}  // namespace qm
