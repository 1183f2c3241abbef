#include "game/music/wyx_theme.h"

#include "game/music/arrangements.h"
#include "game/music/composer.h"

namespace qm::game {

namespace {

// The first four bars of the intro are chords alone: the melody enters with the bass.
constexpr const char* kIntroMelody =
    "r.64 | r.2 c5.4 f5.4 ab5.2 g5.4 | f5.4 eb5.4 c5.2 f5.6 | r.2 d5.4 g5.4 b5.2 d6.4 | c6.4 b5.4 g5.2 d5.6 |"
    "eb5.6 d5.2 c5.4 eb5.4 | c6.6 bb5.2 ab5.4 g5.4 | f5.6 g5.2 ab5.4 c6.4 | b5.4 c6.2 d6.2 d6.8";
constexpr const char* kVerseMelody =
    "g5.2 g5.2 eb5.2 g5.2 c6.3 bb5.1 g5.2 eb5.2 | f5.2 f5.2 eb5.2 f5.2 ab5.4 g5.2 f5.2 |"
    "d5.2 f5.2 bb5.2 d6.2 c6.2 bb5.2 ab5.2 f5.2 | g5.6 b5.2 d6.4 b5.4 |"
    "g5.2 g5.2 eb5.2 g5.2 c6.3 bb5.1 g5.2 c6.2 | eb6.3 d6.1 c6.2 ab5.2 c6.4 eb6.4 |"
    "d6.2 c6.2 bb5.2 f5.2 bb5.2 c6.2 d6.2 f6.2 | d6.8 b5.4 g5.4";
constexpr const char* kChorusMelody =
    "c6.4 eb6.4 c6.4 ab5.4 | bb5.6 f5.2 d5.4 bb5.4 | c6.12 g5.2 bb5.2 | c6.4 eb6.4 g6.4 eb6.4 |"
    "f6.4 eb6.4 c6.4 ab5.4 | bb5.4 c6.4 d6.4 f6.4 | g6.12 d6.2 f6.2 | eb6.4 d6.4 b5.4 g5.4";
constexpr const char* kBridgeMelody =
    "ab5.6 bb5.2 c6.4 bb5.2 ab5.2 | g5.6 f5.2 eb5.4 f5.2 g5.2 | eb5.4 ab5.4 c6.4 bb5.2 ab5.2 | f5.6 g5.2 ab5.4 f5.4 |"
    "ab5.6 bb5.2 c6.4 eb6.2 f6.2 | eb6.6 c6.2 g5.4 c6.2 eb6.2 | f6.4 eb6.4 c6.4 ab5.2 g5.2 | g5.8 b5.4 d6.4";
constexpr const char* kBreakMelody =
    "c5.6 eb5.2 g5.8 | ab5.6 g5.2 eb5.8 | f5.6 ab5.2 c6.8 | b5.8 g5.8 | c6.6 bb5.2 g5.8 | ab5.6 g5.2 f5.8 |"
    "f5.6 eb5.2 c5.8 | d5.16";
constexpr const char* kBuildMelody = "eb5.4 f5.4 g5.4 ab5.4 | bb5.4 ab5.4 g5.4 f5.4 | g5.4 ab5.4 bb5.4 c6.4 | d6.8 b5.4 d6.4";
constexpr const char* kInterludeMelody =
    "g5.8 bb5.8 | f5.8 d5.8 | eb5.12 g5.4 | c5.16 | bb5.8 g5.8 | f5.8 bb5.8 | c6.12 bb5.4 | ab5.16 | f5.8 ab5.8 |"
    "g5.8 bb5.8 | c6.8 bb5.8 | b5.8 d6.8";
// Arpeggios running up the chords, two rounds of four bars and a last run.
#define QM_WYX_DRIVE_FOUR                                                        \
    "c5.1 c5.1 eb5.1 g5.1 c6.2 g5.2 eb5.1 g5.1 c6.1 eb6.1 d6.2 c6.2 |"          \
    "bb4.1 bb4.1 d5.1 f5.1 bb5.2 f5.2 d5.1 f5.1 bb5.1 d6.1 c6.2 bb5.2 |"        \
    "ab4.1 ab4.1 c5.1 eb5.1 ab5.2 eb5.2 c5.1 eb5.1 ab5.1 c6.1 bb5.2 ab5.2 |"    \
    "g4.1 g4.1 b4.1 d5.1 g5.2 d5.2 b4.1 d5.1 g5.1 b5.1 d6.2 b5.2 |"
constexpr const char* kDriveMelody = QM_WYX_DRIVE_FOUR QM_WYX_DRIVE_FOUR "g5.2 b5.2 d6.2 g6.2 f6.2 d6.2 b5.2 g5.2";
#undef QM_WYX_DRIVE_FOUR
constexpr const char* kOutroMelody = "c6.4 eb6.4 c6.4 ab5.4 | bb5.4 d6.4 f6.4 d6.4 | c6.16";

constexpr const char* kVerseChords = "Cm Ab Bb G Cm Ab Bb G";
constexpr const char* kChorusChords = "Ab Bb Cm Cm Ab Bb G G";

// Bars of 1.5 s: the section starts fall on the battle's turns (18 s the
// fight, 30 s the knife ring, 42 s the platforms, 54 s the crosses, 66 s the
// knives, 117 s the last stretch, 160.5 s the slams).
const std::vector<Section> kForm = {
    {Part::Intro, 0, 12, "Cm Cm Ab Ab Fm Fm G G Cm Ab Fm G", kIntroMelody},
    {Part::Verse, 12, 8, kVerseChords, kVerseMelody},
    {Part::Chorus, 20, 8, kChorusChords, kChorusMelody},
    {Part::Verse, 28, 8, kVerseChords, kVerseMelody},
    {Part::Bridge, 36, 8, "Fm Cm Ab Bb Fm Cm Ab G", kBridgeMelody},
    {Part::Break, 44, 8, "Cm Ab Fm G Cm Ab Fm G", kBreakMelody},
    {Part::Build, 52, 4, "Ab Bb Cm G", kBuildMelody},
    {Part::Chorus, 56, 8, kChorusChords, kChorusMelody},
    {Part::Interlude, 64, 12, "Eb Bb Cm Ab Eb Bb Ab Ab Fm Gm Ab G", kInterludeMelody},
    {Part::Drop, 76, 2, "Ab G", nullptr},
    {Part::Glitch, 78, 4, "Cm Cm Ab G", nullptr},
    {Part::Verse, 82, 8, kVerseChords, kVerseMelody},
    {Part::Drive, 90, 9, "Cm Bb Ab G Cm Bb Ab G G", kDriveMelody},
    {Part::Chorus, 99, 8, kChorusChords, kChorusMelody},
    {Part::Final, 107, 8, kChorusChords, kChorusMelody},
    {Part::Outro, 115, 3, "Ab Bb Cm", kOutroMelody},
};

const Piece kTheme{
    kWyxThemeBpm,
    kWyxThemeSeconds,
    kForm,
    117,
    "Cm",
    {12, 82},
    {
        // Bells as the intro's pieces fade in: the HUD, the box, the walk, the last figure, the buttons.
        {4.5, CueKind::Chime, 72},
        {5.5, CueKind::Chime, 75},
        {7.0, CueKind::Chime, 79},
        {11.5, CueKind::Chime, 84},
        {16.0, CueKind::Chime, 87},
        {31.0, CueKind::Hit},
        {43.35, CueKind::Hit},
        {56.0, CueKind::Hit},
        // The first blackout between attacks.
        {79.5, CueKind::Stutter, 72, 0.5},
        {167.0, CueKind::Hit},
    },
};

std::vector<Arrangement> make_all() {
    std::vector<Arrangement> v;
    // Harder than the main battle's band: a lead doubled an octave up, a
    // galloping bass and four on the floor.
    {
        Arrangement a = base_arrangement("bgm_wyx_qmk1");
        a.lead = with_vibrato(pulse_voice(0.25f, {0.004f, 0.2f, 0.6f, 0.05f}, 0.16f, 0.1f), 0.2f);
        a.lead_double = 12.0f;
        a.bass = pulse_voice(0.25f, {0.002f, 0.12f, 0.55f, 0.02f}, 0.18f);
        a.drums = DrumStyle::FourOnTheFloor;
        a.bass_style = BassStyle::Gallop;
        a.arp_style = ArpStyle::Up;
        v.push_back(a);
    }
    // The remix: detuned saws with an echo over a breakbeat, a syncopated
    // triangle bass and chord stabs.
    {
        Arrangement a = base_arrangement("wyx_qmk_quarn_remix");
        a.lead = with_vibrato(voice(Wave::Saw, {0.005f, 0.3f, 0.6f, 0.08f}, 0.12f, 0.25f), 0.25f);
        a.lead_double = 0.15f;
        a.echo = true;
        a.harmony = voice(Wave::Saw, {0.005f, 0.3f, 0.6f, 0.08f}, 0.07f, -0.2f);
        a.pad = voice(Wave::Saw, {0.3f, 0.5f, 0.7f, 0.35f}, 0.035f);
        a.arp = pulse_voice(0.125f, {0.001f, 0.08f, 0.0f, 0.03f}, 0.07f, -0.3f);
        a.drums = DrumStyle::Breakbeat;
        a.bass_style = BassStyle::Syncopated;
        a.arp_style = ArpStyle::Stabs;
        v.push_back(a);
    }
    return v;
}

}  // namespace

const std::vector<Arrangement>& wyx_arrangements() {
    static const std::vector<Arrangement> all = make_all();
    return all;
}

const Arrangement* wyx_arrangement(std::string_view name) {
    for (const auto& a : wyx_arrangements())
        if (a.name == name) return &a;
    return nullptr;
}

std::shared_ptr<Sequence> compose_wyx_theme(const Arrangement& a) { return compose_piece(kTheme, a); }

}  // namespace qm::game
