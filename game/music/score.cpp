/*
 * Turns melody text into a list of timed notes by walking it token by token, with a running
 * position in sixteenths that both notes and rests move forward.
 */
#include "game/music/score.h"

#include <cctype>
#include <cstdio>
#include <string>

namespace qm::game {

namespace {
// Semitones above C; only lowercase letters count, and -1 marks anything else.
int pitch_class(char c) {
    switch (c) {
        case 'c': return 0;
        case 'd': return 2;
        case 'e': return 4;
        case 'f': return 5;
        case 'g': return 7;
        case 'a': return 9;
        case 'b': return 11;
        default: return -1;
    }
}
}  // namespace

std::vector<MelodyNote> parse_melody(std::string_view text, int* total) {
    std::vector<MelodyNote> out;
    int at = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (std::isspace(static_cast<unsigned char>(text[i])) || text[i] == '|')) ++i;
        std::size_t start = i;
        while (i < text.size() && !std::isspace(static_cast<unsigned char>(text[i])) && text[i] != '|') ++i;
        std::string_view tok = text.substr(start, i - start);
        // Only spaces or bar lines were left, so the text ends here.
        if (tok.empty()) continue;
        std::size_t dot = tok.find('.');
        int length = dot == std::string_view::npos ? 0 : std::atoi(std::string(tok.substr(dot + 1)).c_str());
        std::string_view head = tok.substr(0, dot);
        if (length <= 0 || head.empty()) {
            std::fprintf(stderr, "music: bad melody token \"%.*s\"\n", static_cast<int>(tok.size()), tok.data());
            continue;
        }
        if (head == "r") {
            at += length;
            continue;
        }
        int pc = pitch_class(head[0]);
        std::size_t k = 1;
        // Only the character after the letter can be an accidental, so bb4 reads as 11 - 1 = 10.
        if (k < head.size() && head[k] == '#') ++pc, ++k;
        else if (k < head.size() && head[k] == 'b') --pc, ++k;
        if (pitch_class(head[0]) < 0 || k >= head.size() || !std::isdigit(static_cast<unsigned char>(head[k]))) {
            std::fprintf(stderr, "music: bad melody token \"%.*s\"\n", static_cast<int>(tok.size()), tok.data());
            // The length was readable, so time still passes and later notes keep their places.
            at += length;
            continue;
        }
        int octave = std::atoi(std::string(head.substr(k)).c_str());
        // f#5 gives 12 * 6 + 6 = 78; cb4 gives 60 - 1 = 59, rightly crossing into the octave
        // below.
        out.push_back({at, length, 12 * (octave + 1) + pc});
        at += length;
    }
    if (total) *total = at;
    return out;
}

}  // namespace qm::game
