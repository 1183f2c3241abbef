#pragma once
// The rule kinds a timeline is written in: song windows, steps on `state`,
// window rules, spawners on shared clocks, chains where only one row acts,
// and waits that suspend the rest of a frame.
#include <functional>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "game/battle/battle_clock.h"

namespace qm::game {

class main_wave;

// Which main-battle timeline a wave runs.
enum class TimelineKind { normal, practice, hard, extreme };

// A value where the timelines differ at one spot. The later timelines take
// the normal value unless they name their own.
template <class T>
struct ByMode {
    T normal, practice, hard, extreme;
    T pick(TimelineKind k) const {
        switch (k) {
            case TimelineKind::practice: return practice;
            case TimelineKind::hard: return hard;
            case TimelineKind::extreme: return extreme;
            default: return normal;
        }
    }
};
template <class T>
ByMode<T> by_mode(T normal, T practice) { return {normal, practice, normal, normal}; }
template <class T>
ByMode<T> by_mode(T normal, T practice, T hard, T extreme) { return {normal, practice, hard, extreme}; }

// A song window on `mus`, written as the tables write it and parsed at compile
// time: "(19.5, 20.0]", "[73.25, 74.0]", "above 19.5", "from 79.4", "below 59.0".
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

using Effect = std::function<Pause(main_wave&)>;

// Effects may be written returning nothing.
template <class F>
Effect effect(F f) {
    if constexpr (std::is_same_v<std::invoke_result_t<F&, main_wave&>, Pause>) return Effect(std::move(f));
    else return [f = std::move(f)](main_wave& w) mutable { f(w); return Pause{}; };
}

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

// Which spawn clock a spawner reads.
enum class Clock { spawntimer, spawntimer2 };

// One row of a chain: it acts when its window and its test hold.
struct Link {
    std::string row;
    Window window;
    std::function<bool(main_wave&)> test;
    Effect run;
};

// One row of the timeline as the frame runs it.
struct Rule {
    std::string row;
    std::function<Pause(main_wave&)> run;
};

// A top-level window with its rules in frame order.
struct Span {
    std::string name;
    Window window;
    std::vector<Rule> rules;
};

// A whole timeline: the top-level windows in their order. Later timelines are
// built as this one plus edits by row label (replace, insert, remove).
class Timeline {
public:
    Span& span(std::string name, Window w);
    const std::vector<Span>& spans() const { return spans_; }

    // The rule kinds; each adds one row to the span made last.
    void window(std::string row, Window w, Effect e);
    template <class F>
    void window(std::string row, Window w, F f) { window(std::move(row), w, effect(std::move(f))); }
    void step(std::string row, Window w, StateIs s, Effect e);
    template <class F>
    void step(std::string row, Window w, StateIs s, F f) { step(std::move(row), w, s, effect(std::move(f))); }
    void spawner(std::string row, Window w, Clock c, ByMode<double> period, Effect e);
    template <class F>
    void spawner(std::string row, Window w, Clock c, double period, F f) {
        spawner(std::move(row), w, c, by_mode(period, period), effect(std::move(f)));
    }
    template <class F>
    void spawner(std::string row, Window w, Clock c, ByMode<double> period, F f) {
        spawner(std::move(row), w, c, period, effect(std::move(f)));
    }
    void chain(std::string row, std::vector<Link> links);
    // A row that tests its own conditions.
    void rule(std::string row, Effect e);

    // Edits for the timelines made from this one. A span put before another
    // runs ahead of it in every frame (rules over the whole song, say).
    Span* span_before(const std::string& before, std::string name, Window w);
    bool replace(const std::string& span, const std::string& row, Rule r);
    bool insert_after(const std::string& span, const std::string& row, Rule r);
    bool remove(const std::string& span, const std::string& row);
    const Rule* find(const std::string& span, const std::string& row) const;

private:
    std::vector<Rule>* rules_of(const std::string& span);
    std::vector<Span> spans_;
    std::size_t current_ = 0;  // the span the rule kinds add to
};

// Chain rows of each kind.
Link step_link(std::string row, Window w, StateIs s, Effect e);
template <class F>
Link step_link(std::string row, Window w, StateIs s, F f) { return step_link(std::move(row), w, s, effect(std::move(f))); }
Link spawner_link(std::string row, Window w, Clock c, double period, Effect e);
template <class F>
Link spawner_link(std::string row, Window w, Clock c, double period, F f) {
    return spawner_link(std::move(row), w, c, period, effect(std::move(f)));
}
Link window_link(std::string row, Window w, std::function<bool(main_wave&)> test, Effect e);
template <class F>
Link window_link(std::string row, Window w, std::function<bool(main_wave&)> test, F f) {
    return window_link(std::move(row), w, std::move(test), effect(std::move(f)));
}

}  // namespace qm::game
