#pragma once
// The main battle's timeline: the runtime's types for main_wave, and the
// values where its modes differ at one spot.
#include "game/waves/wave_rules.h"

namespace qm::game {

class main_wave;

// Which main-battle timeline a wave runs.
enum class TimelineKind { normal, practice, hard, extreme };

// A value where the timelines differ at one spot: the normal timeline's value,
// then each mode that changes it, normally(0.55).hard(0.4). "harder" is an edit
// the hard and the extreme modes share.
template <class T>
class ByMode {
public:
    constexpr explicit ByMode(T normal) : v_{normal, normal, normal, normal} {}
    constexpr ByMode practice(T v) const { return with(TimelineKind::practice, v); }
    constexpr ByMode hard(T v) const { return with(TimelineKind::hard, v); }
    constexpr ByMode extreme(T v) const { return with(TimelineKind::extreme, v); }
    constexpr ByMode harder(T v) const { return hard(v).extreme(v); }
    constexpr T pick(TimelineKind k) const { return v_[static_cast<int>(k)]; }

private:
    constexpr ByMode with(TimelineKind k, T v) const {
        ByMode m = *this;
        m.v_[static_cast<int>(k)] = v;
        return m;
    }
    T v_[4];
};
template <class T>
constexpr ByMode<T> normally(T normal) { return ByMode<T>(normal); }
template <class T>
constexpr ByMode<T> by_mode(T normal, T practice) { return normally(normal).practice(practice); }

// The same, picked for one wave where the rule reads it: w.normal(21.0).hard(26.0).
template <class T>
class ModeValue {
public:
    constexpr ModeValue(TimelineKind k, T normal) : kind_(k), m_(normal) {}
    constexpr ModeValue practice(T v) const { return {kind_, m_.practice(v)}; }
    constexpr ModeValue hard(T v) const { return {kind_, m_.hard(v)}; }
    constexpr ModeValue extreme(T v) const { return {kind_, m_.extreme(v)}; }
    constexpr ModeValue harder(T v) const { return {kind_, m_.harder(v)}; }
    constexpr T get() const { return m_.pick(kind_); }
    constexpr operator T() const { return get(); }

private:
    constexpr ModeValue(TimelineKind k, ByMode<T> m) : kind_(k), m_(m) {}
    TimelineKind kind_;
    ByMode<T> m_;
};

using Timeline = BasicTimeline<main_wave>;
using Effect = BasicEffect<main_wave>;
using Rule = BasicRule<main_wave>;
using Span = BasicSpan<main_wave>;
using Link = BasicLink<main_wave>;

}  // namespace qm::game
