#pragma once
// The main battle's timeline: the runtime's types for main_wave, and the
// values where its modes differ at one spot.
#include "game/waves/wave_rules.h"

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

using Timeline = BasicTimeline<main_wave>;
using Effect = BasicEffect<main_wave>;
using Rule = BasicRule<main_wave>;
using Span = BasicSpan<main_wave>;
using Link = BasicLink<main_wave>;

}  // namespace qm::game
