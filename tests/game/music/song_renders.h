#pragma once
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/pcm_stream.h"
#include "game/music/songs.h"
#include "game/sound/sequence_stream.h"

namespace qm::game {

// The named songs, rendered side by side on the worker threads.
inline std::map<std::string, std::shared_ptr<PcmStream>> render_songs(const std::vector<std::string>& names) {
    std::vector<std::shared_ptr<SequenceStream>> streams;
    for (const auto& name : names) {
        streams.push_back(std::make_shared<SequenceStream>(song_sequence(name), false));
        streams.back()->acquire();
    }
    std::map<std::string, std::shared_ptr<PcmStream>> out;
    for (std::size_t i = 0; i < streams.size(); ++i) {
        streams[i]->wait_ready();
        out[names[i]] = streams[i]->samples();
    }
    return out;
}

// The loudness of a stretch of a song, in seconds, 1.0 being full scale.
inline double rms(const PcmStream& s, double from, double to) {
    const auto a = static_cast<std::size_t>(from * 48000), b = static_cast<std::size_t>(to * 48000);
    double sum = 0;
    for (std::size_t i = a * 2; i < b * 2; ++i) sum += double(s.samples()[i]) * s.samples()[i];
    return std::sqrt(sum / double((b - a) * 2)) / 32768.0;
}

}  // namespace qm::game
