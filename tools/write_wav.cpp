// Writes a song or a sound effect of the game to a 16-bit stereo WAV file,
// so it can be listened to and measured.
//
//   write_wav                  lists the names
//   write_wav NAME OUT.wav     renders NAME into OUT.wav
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>

#include "game/music/menu_songs.h"
#include "game/music/settings_songs.h"
#include "game/music/screen_songs.h"
#include "game/music/songs.h"
#include "game/sound/sound_effects.h"

namespace {

// Writes the low byte first, as WAV requires, whatever the host's byte order: 0x01020304 goes out
// as 04 03 02 01.
void put32(std::ofstream& f, std::uint32_t v) {
    const char b[4] = {char(v & 0xff), char((v >> 8) & 0xff), char((v >> 16) & 0xff), char((v >> 24) & 0xff)};
    f.write(b, 4);
}
void put16(std::ofstream& f, std::uint16_t v) {
    const char b[2] = {char(v & 0xff), char((v >> 8) & 0xff)};
    f.write(b, 2);
}

// pcm holds interleaved left and right samples, so its size is twice the frame count.
bool write_wav(const std::string& path, int rate, const std::vector<std::int16_t>& pcm) {
    std::ofstream f(path, std::ios::binary);
    if (!f) return false;
    const auto bytes = static_cast<std::uint32_t>(pcm.size() * 2);
    f.write("RIFF", 4);
    // The RIFF size counts what follows its own field: 4 bytes of WAVE, 24 of the format chunk, 8
    // of data header, then the samples. 1000 frames give 4000 sample bytes and 4036 here.
    put32(f, 36 + bytes);
    f.write("WAVEfmt ", 8);
    put32(f, 16);
    put16(f, 1);  // PCM
    put16(f, 2);
    put32(f, static_cast<std::uint32_t>(rate));
    // Bytes a second: each frame is two samples of 2 bytes, so a rate of 44100 gives 176400.
    put32(f, static_cast<std::uint32_t>(rate) * 4);
    put16(f, 4);
    put16(f, 16);
    f.write("data", 4);
    put32(f, bytes);
    for (std::int16_t s : pcm) put16(f, static_cast<std::uint16_t>(s));
    return static_cast<bool>(f);
}

}  // namespace

int main(int argc, char** argv) {
    using namespace qm::game;
    if (argc != 3) {
        std::puts("usage: write_wav NAME OUT.wav\nsongs:");
        for (const auto& n : song_names()) std::printf("  %s\n", n.c_str());
        std::puts("menu music and sounds:");
        for (const auto& n : menu_piece_names()) std::printf("  %s\n", n.c_str());
        std::puts("settings screen music:");
        for (const auto& n : settings_song_names()) std::printf("  %s\n", n.c_str());
        std::puts("music of the achievements room, the extras screen and the beat test:");
        for (const auto& n : screen_piece_names()) std::printf("  %s\n", n.c_str());
        std::puts("sound effects:");
        for (const auto& n : sound_effect_names()) std::printf("  %s\n", n.c_str());
        // Asking for the list succeeds; a wrong argument count exits with 2, while 1 means an
        // unknown name or a failed write.
        return argc == 1 ? 0 : 2;
    }
    const std::string name = argv[1];
    // The lookups are tried in turn, so a name known to two of them gives the earlier one's piece.
    auto seq = song_sequence(name);
    if (!seq) seq = menu_piece_sequence(name);
    if (!seq) seq = settings_song_sequence(name);
    if (!seq) seq = screen_piece_sequence(name);
    if (!seq) seq = sound_effect_sequence(name);
    if (!seq) {
        std::fprintf(stderr, "write_wav: no song or sound effect named \"%s\"\n", name.c_str());
        return 1;
    }
    const std::vector<std::int16_t> pcm = render_all(*seq);
    double peak = 0, sum = 0;
    // Dividing by 32768 maps full scale to 1.0, so a sample of -16384 counts as 0.5 in the peak
    // and 0.25 in the sum.
    for (std::int16_t s : pcm) {
        peak = std::max(peak, std::fabs(s / 32768.0));
        sum += (s / 32768.0) * (s / 32768.0);
    }
    if (!write_wav(argv[2], seq->sample_rate, pcm)) {
        std::fprintf(stderr, "write_wav: cannot write %s\n", argv[2]);
        return 1;
    }
    const double frames = static_cast<double>(seq->length_frames);
    std::printf("%s: %.0f frames, %.4f s, peak %.3f, rms %.3f\n", name.c_str(), frames, frames / seq->sample_rate, peak,
                pcm.empty() ? 0.0 : std::sqrt(sum / pcm.size()));
    return 0;
}
