/*
 * Stores a timeline as named spans of labelled rules, each rule a closure that tests its own
 * conditions when run. The window, step, spawner and chain kinds all end in rule(), which appends
 * to the current span, so a span is opened before its rows are added. Conditions are read from the
 * wave at that moment, so a rule sees state and clocks already changed by those ahead of it.
 */
#include "game/waves/wave_rules.h"

#include <algorithm>

#include "game/waves/main_wave.h"

namespace qm::game {

Span& Timeline::span(std::string name, Window w) {
    // Growing the vector can move the spans, so a returned reference holds only until the next one
    // is added.
    spans_.push_back({std::move(name), w, {}});
    current_ = spans_.size() - 1;
    return spans_.back();
}

void Timeline::rule(std::string row, Effect e) {
    if (spans_.empty()) span("", win("below 1000000"));
    spans_[current_].rules.push_back({std::move(row), std::move(e)});
}

void Timeline::window(std::string row, Window w, Effect e) {
    rule(std::move(row), [w, e = std::move(e)](main_wave& wave) { return w.holds(wave.mus) ? e(wave) : Pause{}; });
}

void Timeline::step(std::string row, Window w, StateIs s, Effect e) {
    rule(std::move(row), [w, s, e = std::move(e)](main_wave& wave) {
        return w.holds(wave.mus) && s.holds(wave.state) ? e(wave) : Pause{};
    });
}

void Timeline::spawner(std::string row, Window w, Clock c, ByMode<double> period, Effect e) {
    rule(std::move(row), [w, c, period, e = std::move(e)](main_wave& wave) {
        double& clock = wave.clock(c);
        // The clock is left alone outside the window, so one already past its period fires on the
        // window's first frame.
        if (!w.holds(wave.mus) || !exceeds(clock, period.pick(wave.kind()))) return Pause{};
        // Overshoot is dropped: 0.95 against a period of 0.9 restarts at 0, not 0.05. Resetting
        // first lets the effect set the clock itself.
        clock = 0;
        return e(wave);
    });
}

void Timeline::chain(std::string row, std::vector<Link> links) {
    rule(std::move(row), [links = std::move(links)](main_wave& wave) {
        // At most one link runs per frame, the first that matches, so order is priority; an empty
        // test counts as true.
        for (const Link& l : links)
            if (l.window.holds(wave.mus) && (!l.test || l.test(wave))) return l.run(wave);
        return Pause{};
    });
}

Link step_link(std::string row, Window w, StateIs s, Effect e) {
    return {std::move(row), w, [s](main_wave& wave) { return s.holds(wave.state); }, std::move(e)};
}

Link spawner_link(std::string row, Window w, Clock c, double period, Effect e) {
    return {std::move(row), w, [c, period](main_wave& wave) { return exceeds(wave.clock(c), period); },
            [c, e = std::move(e)](main_wave& wave) {
                wave.clock(c) = 0;
                return e(wave);
            }};
}

Link window_link(std::string row, Window w, std::function<bool(main_wave&)> test, Effect e) {
    return {std::move(row), w, std::move(test), std::move(e)};
}

Span* Timeline::span_before(const std::string& before, std::string name, Window w) {
    auto it = std::find_if(spans_.begin(), spans_.end(), [&](const Span& s) { return s.name == before; });
    if (it == spans_.end()) return nullptr;
    it = spans_.insert(it, {std::move(name), w, {}});
    // Rows added next land in the inserted span, not in the last one.
    current_ = static_cast<std::size_t>(it - spans_.begin());
    return &*it;
}

std::vector<Rule>* Timeline::rules_of(const std::string& span) {
    for (Span& s : spans_)
        if (s.name == span) return &s.rules;
    return nullptr;
}

const Rule* Timeline::find(const std::string& span, const std::string& row) const {
    for (const Span& s : spans_)
        if (s.name == span)
            for (const Rule& r : s.rules)
                if (r.row == row) return &r;
    return nullptr;
}

// Only the first match is swapped, and the new rule brings its own label, which later edits must
// use.
bool Timeline::replace(const std::string& span, const std::string& row, Rule r) {
    auto* rules = rules_of(span);
    if (!rules) return false;
    auto it = std::find_if(rules->begin(), rules->end(), [&](const Rule& x) { return x.row == row; });
    if (it == rules->end()) return false;
    *it = std::move(r);
    return true;
}

bool Timeline::insert_after(const std::string& span, const std::string& row, Rule r) {
    auto* rules = rules_of(span);
    if (!rules) return false;
    auto it = std::find_if(rules->begin(), rules->end(), [&](const Rule& x) { return x.row == row; });
    if (it == rules->end()) return false;
    rules->insert(it + 1, std::move(r));
    return true;
}

bool Timeline::remove(const std::string& span, const std::string& row) {
    auto* rules = rules_of(span);
    if (!rules) return false;
    // Unlike replace, this takes out every row with the label.
    return std::erase_if(*rules, [&](const Rule& x) { return x.row == row; }) > 0;
}

}  // namespace qm::game
