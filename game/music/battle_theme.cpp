/*
 * Holds the battle theme as text, melodies and chord names, and hands it to the composer with the
 * chosen arrangement. kForm ties each section's first bar and length to its chords and melody, and
 * compose_battle_theme() wraps the form in one Piece that all arrangements share. Melody tokens
 * are a pitch or r for a rest, then a length in sixteenths; a bar holds sixteen, which at 150
 * beats per minute lasts 1.6 s.
 */
#include "game/music/battle_theme.h"

#include <vector>

#include "game/music/composer.h"

namespace qm::game {

namespace {

// ---- the piece: chords per bar and the melody, section by section

constexpr const char* kIntroMelody =
    "r.2 a4.4 d5.4 e5.2 f5.4 | e5.4 d5.4 c5.2 d5.6 | r.2 d5.4 f5.4 g5.2 a5.4 | g5.4 f5.4 d5.2 f5.6 |"
    "r.2 g5.4 bb5.4 a5.2 g5.4 | f5.4 g5.4 a5.2 bb5.6 | a5.6 g5.2 f5.4 e5.4 | c#5.8 e5.4 a5.4 |"
    "f5.6 e5.2 d5.4 f5.4 | d6.6 c6.2 bb5.4 a5.4 | g5.6 a5.2 bb5.4 d6.4 | c#6.4 d6.2 e6.2 e6.8";
// The first bar shows the count: 2+1+1+2+2+3+1+2+2 makes 16. The composer reports a section whose
// total is not sixteen times its bars.
constexpr const char* kThemeA =
    "d5.2 d5.1 r.1 a5.2 d5.2 f5.3 e5.1 d5.2 c5.2 | d5.2 d5.1 r.1 bb5.2 d5.2 f5.3 e5.1 d5.2 f5.2 |"
    "g5.3 f5.1 e5.2 c5.2 e5.2 g5.2 c6.2 bb5.2 | a5.4 e5.2 c#5.2 e5.2 a5.2 g5.2 e5.2 |"
    "d5.2 d5.1 r.1 a5.2 d5.2 f5.3 e5.1 d5.2 a4.2 | bb4.2 d5.2 f5.2 bb5.2 a5.3 g5.1 f5.2 d5.2 |"
    "e5.2 g5.2 c6.2 g5.2 e5.2 c5.2 e5.2 g5.2 | a5.6 g5.2 f5.2 e5.2 c#5.2 e5.2";
constexpr const char* kThemeB =
    "g5.6 a5.2 bb5.4 a5.2 g5.2 | f5.6 e5.2 d5.4 e5.2 f5.2 | d5.4 f5.4 bb5.4 a5.2 g5.2 | e5.6 f5.2 g5.4 e5.4 |"
    "g5.6 a5.2 bb5.4 c6.2 d6.2 | a5.6 f5.2 d5.4 f5.2 a5.2 | bb5.4 a5.4 g5.4 f5.2 e5.2 | e5.8 c#5.4 e5.4";
// A macro, because adjacent string literals join at compile time while const char* constants
// cannot. These two bars open all three chorus melodies.
#define QM_CHORUS_HEAD "f5.4 bb5.4 a5.4 f5.4 | g5.6 e5.2 c5.4 g5.4 |"
constexpr const char* kThemeC = QM_CHORUS_HEAD
    "a5.12 f5.2 g5.2 | a5.4 c6.4 d6.4 a5.4 | bb5.4 a5.4 g5.4 f5.4 | e5.4 f5.4 g5.4 c6.4 |"
    "c#6.12 a5.2 c#6.2 | e6.4 c#6.4 a5.4 e5.4";
// The second chorus holds one long note over five bars.
constexpr const char* kThemeC2 = QM_CHORUS_HEAD "d6.4 c6.4 bb5.2 c6.2 a5.68 | r.2 e5.4 f5.4 g5.6";
// The first chorus again, then two more bars to match the ten chords of the Final section.
constexpr const char* kThemeFinal = QM_CHORUS_HEAD
    "a5.12 f5.2 g5.2 | a5.4 c6.4 d6.4 a5.4 | bb5.4 a5.4 g5.4 f5.4 | e5.4 f5.4 g5.4 c6.4 |"
    "c#6.12 a5.2 c#6.2 | e6.4 c#6.4 a5.4 e5.4 | d6.4 c6.4 bb5.4 a5.4 | c#6.8 e6.8";
#undef QM_CHORUS_HEAD
constexpr const char* kBreakMelody =
    "d5.6 f5.2 a5.8 | bb5.6 a5.2 f5.8 | g5.6 bb5.2 d6.8 | c#6.8 a5.8 | d6.6 c6.2 a5.8 | bb5.6 a5.2 g5.8 |"
    "g5.6 f5.2 d5.8 | e5.16";
constexpr const char* kBuildMelody = "f5.4 g5.4 a5.4 bb5.4 | c6.4 bb5.4 a5.4 g5.4 | a5.4 bb5.4 c6.4 d6.4 | e6.8 c#6.4 e6.4";
constexpr const char* kInterludeMelody =
    "a5.8 c6.8 | g5.8 e5.8 | f5.12 a5.4 | d5.16 | c6.8 a5.8 | g5.8 c6.8 | d6.12 c6.4 | bb5.16 | g5.8 bb5.8 |"
    "a5.8 c6.8 | d6.8 c6.8 | c#6.8 e6.8";
// Four bars ending in a bar line, so the phrase can follow itself: twice four plus one closing bar
// fills the nine bars of the Drive section.
#define QM_DRIVE_FOUR                                                              \
    "d5.1 d5.1 f5.1 a5.1 d6.2 a5.2 f5.1 a5.1 d6.1 f6.1 e6.2 d6.2 |"               \
    "c5.1 c5.1 e5.1 g5.1 c6.2 g5.2 e5.1 g5.1 c6.1 e6.1 d6.2 c6.2 |"               \
    "bb4.1 bb4.1 d5.1 f5.1 bb5.2 f5.2 d5.1 f5.1 bb5.1 d6.1 c6.2 bb5.2 |"          \
    "a4.1 a4.1 c#5.1 e5.1 a5.2 e5.2 c#5.1 e5.1 a5.1 c#6.1 e6.2 c#6.2 |"
constexpr const char* kDriveMelody = QM_DRIVE_FOUR QM_DRIVE_FOUR "a5.2 c#6.2 e6.2 a6.2 g6.2 e6.2 c#6.2 a5.2";
#undef QM_DRIVE_FOUR
constexpr const char* kOutroMelody = "d6.4 f6.4 d6.4 bb5.4 | c6.4 e6.4 g6.4 e6.4 | d6.16";

constexpr const char* kVerseChords = "Dm Bb C A Dm Bb C A";
constexpr const char* kChorusChords = "Bb C Dm Dm Bb C A A";

// Rows follow on without gaps: 0+12 is 12, 12+8 is 20, up to 125+3, which is 128. Changing a
// length means moving all later first bars, the crash bars and the final bar too. A null melody
// leaves the Drop without a lead and lets the composer draw one for the Glitch.
const std::vector<Section> kForm = {
    {Part::Intro, 0, 12, "Dm Dm Bb Bb Gm Gm A A Dm Bb Gm A", kIntroMelody},
    {Part::Verse, 12, 8, kVerseChords, kThemeA},
    {Part::Verse, 20, 8, kVerseChords, kThemeA},
    {Part::Bridge, 28, 8, "Gm Dm Bb C Gm Dm Bb A", kThemeB},
    {Part::Chorus, 36, 8, kChorusChords, kThemeC},
    {Part::Verse, 44, 8, kVerseChords, kThemeA},
    {Part::Break, 52, 8, "Dm Bb Gm A Dm Bb Gm A", kBreakMelody},
    {Part::Build, 60, 4, "Bb C Dm A", kBuildMelody},
    {Part::Chorus, 64, 8, kChorusChords, kThemeC2},
    {Part::Interlude, 72, 12, "F C Dm Bb F C Bb Bb Gm Am Bb A", kInterludeMelody},
    {Part::Drive, 84, 9, "Dm C Bb A Dm C Bb A A", kDriveMelody},
    {Part::Verse, 93, 8, kVerseChords, kThemeA},
    {Part::Chorus, 101, 8, kChorusChords, kThemeC},
    {Part::Drop, 109, 2, "Bb A", nullptr},
    {Part::Glitch, 111, 4, "Dm Dm Bb A", nullptr},
    {Part::Final, 115, 10, "Bb C Dm Dm Bb C A A Bb A", kThemeFinal},
    {Part::Outro, 125, 3, "Bb C Dm", kOutroMelody},
};
}  // namespace

std::shared_ptr<Sequence> compose_battle_theme(const Arrangement& a) {
    // The first verse and the last one come in with a crash; a final Dm on bar 128.
    static const Piece theme{kBattleThemeBpm, kBattleThemeSeconds, kForm, 127, "Dm", {12, 93}, {}};
    // Bars count from zero, so final bar 127 is the 128th and starts at 127 x 1.6 = 203.2 s.
    return compose_piece(theme, a);
}

}  // namespace qm::game
