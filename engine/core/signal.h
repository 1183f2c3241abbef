/*
 * Calls connected listeners in place, one after another, whenever a typed event is emitted. A
 * connection lives in a shared slot that holds the adapted callable, its owner's life token and a
 * dead flag. An emission walks a copy of the slot list and skips dead slots, and pruning waits
 * until no emission is running, so listeners may connect or disconnect while they are being
 * called.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace qm {

namespace detail {
template <class F, class Tuple, std::size_t... I>
constexpr bool invocable_with_prefix(std::index_sequence<I...>) {
    // Tested on F& because the stored listener is called as an lvalue.
    return std::is_invocable_v<F&, std::tuple_element_t<I, Tuple>...>;
}
// The longest prefix of the signal's arguments that the listener accepts.
template <class F, class Tuple, std::size_t N>
constexpr std::size_t accepted_arity() {
    // Tries N arguments first, then fewer: for a signal of (int, float) and a listener taking one
    // int, 2 fails and 1 is returned. If even 0 fails, the result is the largest size_t, which
    // adapt turns into a compile error.
    if constexpr (invocable_with_prefix<F, Tuple>(std::make_index_sequence<N>{})) return N;
    else if constexpr (N == 0) return static_cast<std::size_t>(-1);
    else return accepted_arity<F, Tuple, N - 1>();
}
}  // namespace detail

using ConnectionId = std::uint64_t;

// A typed, synchronous signal. Listeners run in connection order. A listener
// connected with an owner dies with it (the owner's life token expires).
// A listener may accept only the first few arguments, or none.
template <class... Args>
class Signal {
public:
    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    template <class F>
    ConnectionId connect(F&& f) {
        return add(std::weak_ptr<void>{}, false, std::forward<F>(f), false);
    }
    // `life` is an owner's life token (Node::life()).
    template <class F>
    ConnectionId connect(std::weak_ptr<void> life, F&& f, bool one_shot = false) {
        return add(std::move(life), true, std::forward<F>(f), one_shot);
    }
    template <class F>
    ConnectionId connect_once(F&& f) {
        return add(std::weak_ptr<void>{}, false, std::forward<F>(f), true);
    }

    void disconnect(ConnectionId id) {
        for (auto& s : slots_)
            if (s->id == id) s->dead = true;
        prune();
    }
    void disconnect_all() {
        for (auto& s : slots_) s->dead = true;
        slots_.clear();
    }

    void emit(const Args&... args) {
        auto snapshot = slots_;  // listeners may connect or disconnect while we emit
        ++emitting_;
        for (auto& s : snapshot) {
            // The copy shares its slots with slots_, so a listener disconnected earlier in this
            // emission is skipped, while one connected now waits for the next emission.
            if (s->dead) continue;
            if (s->has_owner && s->owner.expired()) { s->dead = true; continue; }
            // Marked before the call, so a listener that emits the same signal again is not called
            // twice.
            if (s->one_shot) s->dead = true;
            s->fn(args...);
        }
        --emitting_;
        prune();
    }

    std::size_t connection_count() const {
        std::size_t n = 0;
        for (auto& s : slots_)
            if (!s->dead && !(s->has_owner && s->owner.expired())) ++n;
        return n;
    }

private:
    using Tuple = std::tuple<const Args&...>;
    struct Slot {
        ConnectionId id;
        std::weak_ptr<void> owner;
        // An empty weak_ptr reads as expired too, so this flag is what keeps ownerless listeners
        // connected.
        bool has_owner;
        bool one_shot;
        bool dead = false;
        std::function<void(const Args&...)> fn;
    };

    template <class F>
    static std::function<void(const Args&...)> adapt(F f) {
        constexpr std::size_t n = detail::accepted_arity<std::decay_t<F>, Tuple, sizeof...(Args)>();
        static_assert(n != static_cast<std::size_t>(-1), "listener does not accept a prefix of the signal's arguments");
        return [f = std::move(f)](const Args&... args) mutable {
            call_prefix(f, std::forward_as_tuple(args...), std::make_index_sequence<n>{});
        };
    }
    template <class F, std::size_t... I>
    static void call_prefix(F& f, const Tuple& t, std::index_sequence<I...>) {
        f(std::get<I>(t)...);
    }

    template <class F>
    ConnectionId add(std::weak_ptr<void> life, bool has_owner, F&& f, bool one_shot) {
        auto s = std::make_shared<Slot>();
        s->id = ++next_id_;
        s->owner = std::move(life);
        s->has_owner = has_owner;
        s->one_shot = one_shot;
        s->fn = adapt(std::forward<F>(f));
        slots_.push_back(std::move(s));
        // The slot pointer was moved into the vector, so the id is read back from there.
        return slots_.back()->id;
    }
    void prune() {
        // Nested emissions raise the count, and dead slots are erased once it is back at zero.
        if (emitting_) return;
        std::erase_if(slots_, [](const std::shared_ptr<Slot>& s) {
            return s->dead || (s->has_owner && s->owner.expired());
        });
    }

    std::vector<std::shared_ptr<Slot>> slots_;
    ConnectionId next_id_ = 0;
    int emitting_ = 0;
};

}  // namespace qm
