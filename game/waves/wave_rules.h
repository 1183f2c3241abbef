#pragma once
// One timeline runtime for every battle's wave.
//
// A battle's wave class W carries what the rules read and write: `mus` (this
// frame's song position), `state` (the step counter), `dt` (the frame time the
// rules see) and `clock(Clock)` (its two spawn clocks); deriving from
// TimelineClocks gives all of them. Where a spawner's period differs by mode,
// W also has `kind()`, which the period's `pick` takes. The battle builds one
// BasicTimeline<W> of spans and rules whose effects take `W&` (the rule kinds
// tell W from the effect's parameter). Every frame the wave sets `mus`, grows
// its clocks by the frame time and calls run_timeline(wave, timeline, dt): a
// task the wave owns, so a step that waits suspends the rest of that frame and
// is destroyed with the wave. Each timeline says how its steps at a song time
// compare (Passed::above: song > T; Passed::at_or_above: song >= T); later
// timelines are a copy of one with edits by row label.
#include <algorithm>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/task.h"
#include "game/battle/battle_clock.h"

namespace qm::game {

// A song window on `mus`, written as the tables write it and parsed at compile
// time: "(19.5, 20.0]", "[73.25, 74.0]", "above 19.5", "from 79.4", "below 59.0",
// "at most 31.0".
struct Window {
    double lo = -std::numeric_limits<double>::infinity();
    double hi = std::numeric_limits<double>::infinity();
    bool lo_closed = false;
    bool hi_closed = false;

    constexpr bool holds(double m) const {
        return (lo_closed ? m >= lo : m > lo) && (hi_closed ? m <= hi : m < hi);
    }
};

namespace detail {
consteval bool is_digit(char c) { return c >= '0' && c <= '9'; }
consteval const char* skip_blanks(const char* s) {
    while (*s == ' ') ++s;
    return s;
}
// A decimal number; digits / 10^k is a correctly rounded division of two exact
// values, so it equals the literal the table shows.
consteval double number(const char*& s) {
    s = skip_blanks(s);
    bool neg = false;
    if (*s == '-') { neg = true; ++s; }
    if (!is_digit(*s)) throw "a song window needs a number";
    double digits = 0, scale = 1;
    while (is_digit(*s)) digits = digits * 10 + (*s++ - '0');
    if (*s == '.') {
        ++s;
        while (is_digit(*s)) { digits = digits * 10 + (*s++ - '0'); scale *= 10; }
    }
    return (neg ? -digits : digits) / scale;
}
consteval bool starts(const char* s, const char* word) {
    while (*word)
        if (*s++ != *word++) return false;
    return true;
}
}  // namespace detail

consteval Window win(const char* text) {
    const char* s = detail::skip_blanks(text);
    Window w;
    if (detail::starts(s, "above ")) { s += 6; w.lo = detail::number(s); }
    else if (detail::starts(s, "from ")) { s += 5; w.lo = detail::number(s); w.lo_closed = true; }
    else if (detail::starts(s, "below ")) { s += 6; w.hi = detail::number(s); }
    else if (detail::starts(s, "at most ")) { s += 8; w.hi = detail::number(s); w.hi_closed = true; }
    else {
        if (*s != '(' && *s != '[') throw "a song window opens with ( or [";
        w.lo_closed = *s++ == '[';
        w.lo = detail::number(s);
        s = detail::skip_blanks(s);
        if (*s++ != ',') throw "a song window needs a comma";
        w.hi = detail::number(s);
        s = detail::skip_blanks(s);
        if (*s != ')' && *s != ']') throw "a song window closes with ) or ]";
        w.hi_closed = *s++ == ']';
    }
    if (*detail::skip_blanks(s) != '\0') throw "trailing text after a song window";
    return w;
}

// What a step's effect hands back: nothing (go on with the frame), or a wait
// after which `then` runs and the rest of that frame's rules follow.
struct Pause {
    double seconds = -1;
    std::function<Pause()> then;
    explicit operator bool() const { return seconds >= 0; }
};
template <class F>
Pause pause_then(double seconds, F then) {
    if constexpr (std::is_same_v<std::invoke_result_t<F&>, Pause>) return {seconds, std::move(then)};
    else return {seconds, [f = std::move(then)]() mutable { f(); return Pause{}; }};
}

template <class W>
using BasicEffect = std::function<Pause(W&)>;

namespace detail {
template <class M>
struct wave_of_call;
template <class R, class C, class A>
struct wave_of_call<R (C::*)(A) const> { using type = std::remove_cvref_t<A>; };
template <class R, class C, class A>
struct wave_of_call<R (C::*)(A)> { using type = std::remove_cvref_t<A>; };
}  // namespace detail

// The wave an effect is written for: the type of its one parameter.
template <class F>
using wave_arg = typename detail::wave_of_call<decltype(&F::operator())>::type;

// Effects may be written returning nothing.
template <class W, class F>
BasicEffect<W> effect_for(F f) {
    if constexpr (std::is_same_v<std::invoke_result_t<F&, W&>, Pause>) return BasicEffect<W>(std::move(f));
    else return [f = std::move(f)](W& w) mutable { f(w); return Pause{}; };
}
template <class F>
BasicEffect<wave_arg<F>> effect(F f) { return effect_for<wave_arg<F>>(std::move(f)); }

// The `state` a step requires.
struct StateIs {
    int value;
    bool at_most = false;
    bool holds(int state) const { return at_most ? state <= value : state == value; }
};
inline StateIs state_is(int v) { return {v, false}; }
inline StateIs state_at_most(int v) { return {v, true}; }

// "clock exceeds period" and "clock at least period", on clocks summed from frames.
inline bool exceeds(double clock, double period) { return clock > period + kClockEps; }
inline bool at_least(double clock, double period) { return clock >= period - kClockEps; }

// Which spawn clock a spawner reads. The last two are for waves with four
// clocks, which give their own clock() for all of them.
enum class Clock { spawntimer, spawntimer2, spawntimer3, spawntimer4 };

// How a step's song time compares with the song position.
enum class Passed { above, at_or_above };
// A step's song time, compared as its timeline compares.
struct After {
    double t;
};
constexpr After after(double t) { return {t}; }
constexpr Window passed(After a, Passed how) {
    Window w;
    w.lo = a.t;
    w.lo_closed = how == Passed::at_or_above;
    return w;
}

// The members the runtime reads, for a wave to derive from.
struct TimelineClocks {
    double spawntimer = 0;
    double spawntimer2 = 0;
    double mus = 0;
    int state = 0;
    double dt = 0;  // the frame time the rules see
    double& clock(Clock c) { return c == Clock::spawntimer ? spawntimer : spawntimer2; }
};

// A spawner's period: a number, a per-mode value picked by the wave's kind(),
// or a function of the wave.
template <class W, class P>
double period_of(const P& p, W& w) {
    if constexpr (std::is_arithmetic_v<P>) return static_cast<double>(p);
    else if constexpr (std::is_invocable_v<const P&, W&>) return p(w);
    else return p.pick(w.kind());
}

// One row of a chain: it acts when its window and its test hold. A row made
// with a song time takes its window from the timeline's comparison.
template <class W>
struct BasicLink {
    std::string row;
    Window window;
    std::function<bool(W&)> test;
    BasicEffect<W> run;
    std::optional<After> at = {};
};

// One row of the timeline as the frame runs it.
template <class W>
struct BasicRule {
    std::string row;
    std::function<Pause(W&)> run;
};

// A top-level window with its rules in frame order.
template <class W>
struct BasicSpan {
    std::string name;
    Window window;
    std::vector<BasicRule<W>> rules;
};

// A whole timeline: the top-level windows in their order. Later timelines are
// built as this one plus edits by row label (replace, insert, remove).
template <class W>
class BasicTimeline {
public:
    using Wave = W;
    using Effect = BasicEffect<W>;
    using Rule = BasicRule<W>;
    using Span = BasicSpan<W>;
    using Link = BasicLink<W>;

    explicit BasicTimeline(Passed steps = Passed::above) : passed_(steps) {}
    Passed steps_fire() const { return passed_; }

    Span& span(std::string name, Window w) {
        spans_.push_back({std::move(name), w, {}});
        current_ = spans_.size() - 1;
        return spans_.back();
    }
    const std::vector<Span>& spans() const { return spans_; }

    // The rule kinds; each adds one row to the span made last.
    // A row that tests its own conditions.
    template <class F>
    void rule(std::string row, F f) {
        if (spans_.empty()) span("", win("below 1000000"));
        spans_[current_].rules.push_back({std::move(row), effect_for<W>(std::move(f))});
    }
    template <class F>
    void window(std::string row, Window w, F f) {
        rule(std::move(row),
             [w, e = effect_for<W>(std::move(f))](W& wave) { return w.holds(wave.mus) ? e(wave) : Pause{}; });
    }
    template <class F>
    void step(std::string row, Window w, StateIs s, F f) {
        rule(std::move(row), [w, s, e = effect_for<W>(std::move(f))](W& wave) {
            return w.holds(wave.mus) && s.holds(wave.state) ? e(wave) : Pause{};
        });
    }
    template <class F>
    void step(std::string row, After at, StateIs s, F f) { step(std::move(row), passed(at, passed_), s, std::move(f)); }
    template <class P, class F>
    void spawner(std::string row, Window w, Clock c, P period, F f) {
        rule(std::move(row), [w, c, period, e = effect_for<W>(std::move(f))](W& wave) {
            double& clock = wave.clock(c);
            if (!w.holds(wave.mus) || !exceeds(clock, period_of(period, wave))) return Pause{};
            clock = 0;
            return e(wave);
        });
    }
    void chain(std::string row, std::vector<Link> links) {
        for (Link& l : links)
            if (l.at) l.window = passed(*l.at, passed_);
        rule(std::move(row), [links = std::move(links)](W& wave) {
            for (const Link& l : links)
                if (l.window.holds(wave.mus) && (!l.test || l.test(wave))) return l.run(wave);
            return Pause{};
        });
    }

    // Edits for the timelines made from this one. A span put before another
    // runs ahead of it in every frame (rules over the whole song, say).
    Span* span_before(const std::string& before, std::string name, Window w) {
        auto it = std::find_if(spans_.begin(), spans_.end(), [&](const Span& s) { return s.name == before; });
        if (it == spans_.end()) return nullptr;
        it = spans_.insert(it, {std::move(name), w, {}});
        current_ = static_cast<std::size_t>(it - spans_.begin());
        return &*it;
    }
    bool replace(const std::string& span, const std::string& row, Rule r) {
        auto it = find_in(span, row);
        if (!it) return false;
        **it = std::move(r);
        return true;
    }
    bool insert_after(const std::string& span, const std::string& row, Rule r) {
        auto it = find_in(span, row);
        if (!it) return false;
        auto* rules = rules_of(span);
        rules->insert(*it + 1, std::move(r));
        return true;
    }
    bool remove(const std::string& span, const std::string& row) {
        auto* rules = rules_of(span);
        if (!rules) return false;
        return std::erase_if(*rules, [&](const Rule& x) { return x.row == row; }) > 0;
    }
    const Rule* find(const std::string& span, const std::string& row) const {
        for (const Span& s : spans_)
            if (s.name == span)
                for (const Rule& r : s.rules)
                    if (r.row == row) return &r;
        return nullptr;
    }

private:
    using RuleIt = typename std::vector<Rule>::iterator;
    std::vector<Rule>* rules_of(const std::string& span) {
        for (Span& s : spans_)
            if (s.name == span) return &s.rules;
        return nullptr;
    }
    std::optional<RuleIt> find_in(const std::string& span, const std::string& row) {
        auto* rules = rules_of(span);
        if (!rules) return std::nullopt;
        auto it = std::find_if(rules->begin(), rules->end(), [&](const Rule& x) { return x.row == row; });
        if (it == rules->end()) return std::nullopt;
        return it;
    }

    std::vector<Span> spans_;
    std::size_t current_ = 0;  // the span the rule kinds add to
    Passed passed_;
};

// Chain rows of each kind; the wave is the effect's parameter.
template <class F>
BasicLink<wave_arg<F>> step_link(std::string row, Window w, StateIs s, F f) {
    using W = wave_arg<F>;
    return {std::move(row), w, [s](W& wave) { return s.holds(wave.state); }, effect_for<W>(std::move(f))};
}
template <class F>
BasicLink<wave_arg<F>> step_link(std::string row, After at, StateIs s, F f) {
    auto l = step_link(std::move(row), Window{}, s, std::move(f));
    l.at = at;
    return l;
}
template <class F>
BasicLink<wave_arg<F>> spawner_link(std::string row, Window w, Clock c, double period, F f) {
    using W = wave_arg<F>;
    return {std::move(row), w, [c, period](W& wave) { return exceeds(wave.clock(c), period); },
            [c, e = effect_for<W>(std::move(f))](W& wave) {
                wave.clock(c) = 0;
                return e(wave);
            }};
}
template <class F>
BasicLink<wave_arg<F>> window_link(std::string row, Window w, std::function<bool(wave_arg<F>&)> test, F f) {
    return {std::move(row), w, std::move(test), effect_for<wave_arg<F>>(std::move(f))};
}

// One frame of a timeline, after the wave has set `mus` and grown its clocks.
// A step's wait suspends the rest of the frame in this task, which the wave owns.
template <class W>
Task run_timeline(W& wave, const BasicTimeline<W>& timeline, double frame_dt) {
    wave.dt = frame_dt;
    for (const auto& span : timeline.spans()) {
        if (!span.window.holds(wave.mus)) continue;
        for (const auto& rule : span.rules) {
            Pause p = rule.run(wave);
            while (p) {
                co_await wait(wave, p.seconds);
                wave.dt = frame_dt;  // the rest of the frame keeps its own frame time
                p = p.then ? p.then() : Pause{};
            }
        }
    }
}

}  // namespace qm::game
