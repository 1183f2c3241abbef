#include "game/sound/sequence.h"

#include <algorithm>
#include <cmath>

#include "game/sound/synth.h"

namespace qm::game {

namespace {
// Loud peaks bend smoothly toward -1 dBFS instead of clipping, leaving the mix
// headroom for the effects played over a song.
constexpr float kCeiling = 0.8912f;  // -1 dBFS
float limit(float x) {
    constexpr float kKnee = 0.8f * kCeiling, kSpan = kCeiling - kKnee;
    float a = std::fabs(x);
    if (a <= kKnee) return x;
    return std::copysign(kKnee + kSpan * std::tanh((a - kKnee) / kSpan), x);
}
}  // namespace

std::int64_t note_span(const Sequence& seq, const NoteEvent& n) {
    float release = n.instrument < seq.instruments.size() ? seq.instruments[n.instrument].env.release : 0.0f;
    return n.length + static_cast<std::int64_t>(std::ceil(release * seq.sample_rate));
}

void Sequence::finish() {
    std::stable_sort(notes.begin(), notes.end(), [](const NoteEvent& a, const NoteEvent& b) { return a.start < b.start; });
    notes.shrink_to_fit();  // a song keeps its notes for as long as it plays: no room to grow
    longest_ = 0;
    for (const auto& n : notes) longest_ = std::max(longest_, note_span(*this, n));
}

void render_notes(const Sequence& seq, std::int64_t from, int frames, float* acc) {
    const std::int64_t to = std::min(from + frames, seq.length_frames);
    if (to <= from) return;
    const std::int64_t earliest = from - seq.longest_note_frames();
    auto it = std::lower_bound(seq.notes.begin(), seq.notes.end(), earliest,
                               [](const NoteEvent& n, std::int64_t f) { return n.start < f; });
    for (; it != seq.notes.end() && it->start < to; ++it) {
        if (it->instrument >= seq.instruments.size()) continue;
        render_note(seq.instruments[it->instrument], *it, seq.sample_rate, from, static_cast<int>(to - from), acc);
    }
}

void render_pcm(const Sequence& seq, std::int64_t from, int frames, std::int16_t* out) {
    // A block at a time on the stack: the render workers then hold no sample
    // buffers of their own between chunks (rendering is a pure function of
    // the frame, so the blocks add up to the same samples).
    constexpr int kBlock = 2048;
    float acc[kBlock * 2];
    for (int done = 0; done < frames; done += kBlock) {
        const int n = std::min(kBlock, frames - done);
        std::fill_n(acc, n * 2, 0.0f);
        render_notes(seq, from + done, n, acc);
        std::int16_t* o = out + static_cast<std::ptrdiff_t>(done) * 2;
        for (int i = 0; i < n * 2; ++i) o[i] = static_cast<std::int16_t>(std::lround(limit(acc[i] * seq.gain) * 32767.0f));
    }
}

std::vector<std::int16_t> render_all(const Sequence& seq) {
    std::vector<std::int16_t> out(static_cast<std::size_t>(seq.length_frames) * 2);
    constexpr int kPiece = 48000;
    for (std::int64_t f = 0; f < seq.length_frames; f += kPiece) {
        int n = static_cast<int>(std::min<std::int64_t>(kPiece, seq.length_frames - f));
        render_pcm(seq, f, n, out.data() + f * 2);
    }
    return out;
}

}  // namespace qm::game
