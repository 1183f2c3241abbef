#include "game/music/ostreva_theme.h"

#include "game/music/arrangements.h"
#include "game/music/composer.h"

namespace qm::game {

namespace {

constexpr const char* kVerseMelody =
    "e5.2 b4.2 e5.2 g5.2 b5.3 a5.1 g5.2 e5.2 | e5.2 c5.2 e5.2 g5.2 c6.4 b5.2 g5.2 |"
    "f#5.2 d5.2 f#5.2 a5.2 d6.3 c6.1 a5.2 f#5.2 | d#5.4 f#5.4 b5.6 a5.2";
constexpr const char* kBridgeMelody = "c6.6 b5.2 a5.4 e5.4 | g5.6 f#5.2 e5.8 | e5.4 g5.4 c6.4 e6.4 | d#6.8 b5.8";
constexpr const char* kBuildMelody = "e5.4 f#5.4 g5.4 a5.4 | b5.4 a5.4 g5.4 f#5.4 | g5.4 a5.4 b5.4 c6.4 | d#6.8 f#6.4 d#6.4";
#define QM_OSTREVA_CHORUS_HEAD "e6.4 g6.4 e6.4 c6.4 | d6.6 a5.2 f#5.4 d6.4 | e6.12 b5.2 d6.2 |"
constexpr const char* kChorusMelody = QM_OSTREVA_CHORUS_HEAD
    "e6.4 g6.4 b6.4 g6.4 | a6.4 g6.4 e6.4 c6.4 | d6.4 e6.4 f#6.4 a6.4 | b6.12 f#6.2 a6.2 | g6.4 f#6.4 d#6.4 b5.4";
constexpr const char* kShortChorusMelody = QM_OSTREVA_CHORUS_HEAD "d#6.4 f#6.4 b6.8";
#undef QM_OSTREVA_CHORUS_HEAD
constexpr const char* kInterludeMelody = "a5.8 c6.8 | g5.8 e5.8 | d5.12 g5.4 | f#5.16";
constexpr const char* kDriveMelody =
    "e5.1 e5.1 g5.1 b5.1 e6.2 b5.2 g5.1 b5.1 e6.1 g6.1 f#6.2 e6.2 |"
    "d5.1 d5.1 f#5.1 a5.1 d6.2 a5.2 f#5.1 a5.1 d6.1 f#6.1 e6.2 d6.2 |"
    "c5.1 c5.1 e5.1 g5.1 c6.2 g5.2 e5.1 g5.1 c6.1 e6.1 d6.2 c6.2 |"
    "b4.1 b4.1 d#5.1 f#5.1 b5.2 f#5.2 d#5.1 f#5.1 b5.1 d#6.1 f#6.2 d#6.2";
constexpr const char* kOutroMelody = "g6.4 e6.4 c6.4 e6.4 | d6.4 f#6.4 a6.4 f#6.4 | g6.8 f#6.8 | e6.16";

constexpr const char* kVerseChords = "Em C D B";
constexpr const char* kShortChorusChords = "C D Em B";

// One enemy a stretch of four bars, the trio's chorus from 32.0 s, the
// fireballs' bridge from 51.2 s, the slams' drive from 64.0 s, the skull
// rings' chorus from 70.4 s, the bombs from 76.8 s and the calm outro.
const std::vector<Section> kForm = {
    {Part::Intro, 0, 4, "Em C Am B", nullptr},
    {Part::Verse, 4, 4, kVerseChords, kVerseMelody},
    {Part::Bridge, 8, 4, "Am Em C B", kBridgeMelody},
    {Part::Verse, 12, 4, kVerseChords, kVerseMelody},
    {Part::Build, 16, 4, "C D Em B", kBuildMelody},
    {Part::Chorus, 20, 8, "C D Em Em C D B B", kChorusMelody},
    {Part::Verse, 28, 4, kVerseChords, kVerseMelody},
    {Part::Bridge, 32, 4, "Am Em C B", kBridgeMelody},
    {Part::Interlude, 36, 4, "Am C G B", kInterludeMelody},
    {Part::Drive, 40, 4, "Em D C B", kDriveMelody},
    {Part::Chorus, 44, 4, kShortChorusChords, kShortChorusMelody},
    {Part::Final, 48, 4, kShortChorusChords, kShortChorusMelody},
    {Part::Outro, 52, 4, "C D Em Em", kOutroMelody},
};

const Piece kTheme{
    kOstrevaThemeBpm,
    kOstrevaThemeSeconds,
    kForm,
    55,
    "Em",
    {4},
    {
        // The twelve strokes of the box outline, climbing the chords.
        {0.5, CueKind::Chime, 76},
        {0.9, CueKind::Chime, 79},
        {1.75, CueKind::Chime, 84},
        {1.95, CueKind::Chime, 79},
        {2.35, CueKind::Chime, 84},
        {3.1, CueKind::Chime, 81},
        {3.5, CueKind::Chime, 84},
        {3.9, CueKind::Chime, 88},
        {4.75, CueKind::Chime, 83},
        {5.05, CueKind::Chime, 87},
        {5.45, CueKind::Chime, 90},
        {5.95, CueKind::Chime, 95},
        // The screen's glitches around the swaps of enemies.
        {12.6, CueKind::Stutter, 76, 0.5},
        {18.5, CueKind::Stutter, 79, 0.5},
        {25.4, CueKind::Stutter, 83, 0.5},
        {82.8, CueKind::Stutter, 76, 0.5},
        // The laser fires; the red flash before the slams; the red soul again.
        {30.2, CueKind::Hit},
        {62.7, CueKind::Hit},
        {70.7, CueKind::Hit},
    },
};

Arrangement band() {
    // A thin lead with an echo, a syncopated bass, four on the floor and rolling arpeggios.
    Arrangement a = base_arrangement("bgm_ostreva");
    a.lead = with_vibrato(pulse_voice(0.125f, {0.004f, 0.25f, 0.65f, 0.06f}, 0.19f, 0.15f), 0.2f);
    a.echo = true;
    a.arp = pulse_voice(0.25f, {0.001f, 0.06f, 0.0f, 0.02f}, 0.08f, -0.35f);
    a.drums = DrumStyle::FourOnTheFloor;
    a.bass_style = BassStyle::Syncopated;
    a.arp_style = ArpStyle::UpDown;
    return a;
}

}  // namespace

std::shared_ptr<Sequence> compose_ostreva_theme() {
    static const Arrangement a = band();
    return compose_piece(kTheme, a);
}

}  // namespace qm::game
