/*
 * Builds the table of instrument settings and playing styles that the composer turns into versions
 * of the battle theme. The small voice helpers fill in an Instrument, base_arrangement() assembles
 * a full band from them, and make_all() copies that band six times, overriding the parts that
 * differ before appending each copy. battle_arrangements() builds the list on first use and keeps
 * it, and battle_arrangement() searches it by name. Whatever a variant leaves alone comes from the
 * base, so a change to the base band reaches several songs at once.
 */
#include "game/music/arrangements.h"

namespace qm::game {

// Sets four fields and leaves the rest as a new Instrument has them, so extras such as vibrato,
// glide or pulse width movement must be added afterwards.
Instrument voice(Wave w, Envelope e, float volume, float pan) {
    Instrument in;
    in.wave = w;
    in.env = e;
    in.volume = volume;
    in.pan = pan;
    return in;
}

Instrument pulse_voice(float duty, Envelope e, float volume, float pan) {
    Instrument in = voice(Wave::Pulse, e, volume, pan);
    in.duty = duty;
    return in;
}

// Works on a copy, so calls can be nested around a fresh voice. When rate and delay are omitted,
// the header's 5.5 and 0.2 apply.
Instrument with_vibrato(Instrument in, float depth, float rate, float delay) {
    in.vibrato_depth = depth;
    in.vibrato_rate = rate;
    in.vibrato_delay = delay;
    return in;
}

Arrangement base_arrangement(const char* name) {
    Arrangement a;
    a.name = name;
    a.lead = with_vibrato(pulse_voice(0.25f, {0.004f, 0.25f, 0.65f, 0.06f}, 0.2f, 0.1f), 0.25f);
    a.harmony = pulse_voice(0.125f, {0.004f, 0.25f, 0.6f, 0.06f}, 0.1f, -0.25f);
    a.bass = voice(Wave::Triangle, {0.002f, 0.25f, 0.8f, 0.03f}, 0.42f);
    a.bass.crush_levels = 16;
    a.arp = pulse_voice(0.5f, {0.001f, 0.05f, 0.0f, 0.02f}, 0.075f, -0.35f);
    a.pad = pulse_voice(0.5f, {0.25f, 0.5f, 0.7f, 0.35f}, 0.055f);
    a.pad.pwm_depth = 0.2f;
    a.pad.pwm_rate = 0.4f;
    a.bell = voice(Wave::Triangle, {0.002f, 0.4f, 0.25f, 0.2f}, 0.2f, 0.15f);

    // The drums get no pitch here: the composer plays them at the pitches in its drum_pitch_
    // table, which for the noise voices shape the colour as much as these settings do.
    a.kick = voice(Wave::Sine, {0.001f, 0.12f, 0.0f, 0.02f}, 0.62f);
    a.kick.pitch_drop = 24;
    a.kick.pitch_drop_time = 0.025f;
    a.snare = voice(Wave::Triangle, {0.001f, 0.09f, 0.0f, 0.03f}, 0.42f);
    a.snare.noise_mix = 0.65f;
    a.snare.noise_hz = 9000;
    a.snare.pitch_drop = 7;
    a.snare.pitch_drop_time = 0.02f;
    a.hat = voice(Wave::Noise, {0.0005f, 0.025f, 0.0f, 0.01f}, 0.16f, 0.2f);
    a.open_hat = voice(Wave::Noise, {0.0005f, 0.12f, 0.0f, 0.04f}, 0.12f, 0.2f);
    a.crash = voice(Wave::Noise, {0.001f, 0.5f, 0.0f, 0.3f}, 0.16f, -0.1f);
    a.riser = voice(Wave::Noise, {1.2f, 0.0f, 1.0f, 0.05f}, 0.12f);
    a.riser.glide = 1.6f;
    return a;
}

namespace {

std::vector<Arrangement> make_all() {
    std::vector<Arrangement> v;

    // The first: square lead, chip bass in octaves, a rock beat.
    v.push_back(base_arrangement("qmk_original"));

    // Heavier: two detuned saws, a square bass on eighths, four on the floor.
    {
        Arrangement a = base_arrangement("qmk_remix_2");
        a.lead = with_vibrato(voice(Wave::Saw, {0.005f, 0.3f, 0.6f, 0.08f}, 0.13f, 0.3f), 0.2f);
        // Added to the pitch in semitones, so 0.12 is a slight detune while 12 or -12 gives an
        // octave. Zero means no second lead.
        a.lead_double = 0.12f;
        a.harmony = voice(Wave::Saw, {0.005f, 0.3f, 0.6f, 0.08f}, 0.07f, -0.2f);
        // Replacing a whole voice drops what the base had set on it: this bass does not inherit
        // crush_levels, nor does the saw pad below inherit the pulse width movement.
        a.bass = pulse_voice(0.5f, {0.002f, 0.12f, 0.55f, 0.02f}, 0.2f);
        a.arp = pulse_voice(0.25f, {0.001f, 0.08f, 0.0f, 0.03f}, 0.06f, -0.3f);
        a.pad = voice(Wave::Saw, {0.3f, 0.5f, 0.7f, 0.35f}, 0.035f);
        a.drums = DrumStyle::FourOnTheFloor;
        a.bass_style = BassStyle::Eighths;
        a.arp_style = ArpStyle::Stabs;
        v.push_back(a);
    }

    // Half time: a square lead doubled an octave down, rolling arpeggios, a syncopated bass.
    {
        Arrangement a = base_arrangement("qmk_remix_3");
        a.lead = with_vibrato(pulse_voice(0.5f, {0.004f, 0.2f, 0.6f, 0.06f}, 0.16f, 0.15f), 0.2f);
        a.lead_double = -12.0f;
        a.arp = pulse_voice(0.125f, {0.001f, 0.06f, 0.0f, 0.02f}, 0.09f, -0.4f);
        a.drums = DrumStyle::HalfTime;
        a.bass_style = BassStyle::Syncopated;
        a.arp_style = ArpStyle::UpDown;
        v.push_back(a);
    }

    // Sung: a voice carries the melody from the first line to the last.
    {
        Arrangement a = base_arrangement("singing_qmk_rus_1");
        Instrument singer = with_vibrato(pulse_voice(0.4f, {0.03f, 0.3f, 0.8f, 0.09f}, 0.2f), 0.35f, 5.2f, 0.18f);
        singer.pwm_depth = 0.15f;
        singer.pwm_rate = 0.7f;
        singer.glide = 0.06f;
        a.lead = singer;
        // Played an octave under the singer. Envelope, vibrato and glide match the singer's so
        // that the two move as one voice; change them together.
        a.voice_body = with_vibrato(voice(Wave::Triangle, {0.03f, 0.3f, 0.8f, 0.09f}, 0.12f), 0.35f, 5.2f, 0.18f);
        a.voice_body.glide = 0.06f;
        // Sends the melody through the composer's sung_line() instead of its plain lead, so the
        // echo, the double and the harmony do not apply.
        a.sung = true;
        a.harmony_in_chorus = false;
        // Changes the volume alone, so the base arpeggio keeps its duty and envelope.
        a.arp.volume = 0.05f;
        a.pad.volume = 0.05f;
        a.arp_style = ArpStyle::Broken;
        v.push_back(a);
    }

    // Breakbeat: a thin lead with an echo, a walking bass.
    {
        Arrangement a = base_arrangement("qmk_vesk_remix_1");
        a.lead = with_vibrato(pulse_voice(0.125f, {0.004f, 0.25f, 0.65f, 0.06f}, 0.2f, 0.2f), 0.2f);
        a.echo = true;
        a.arp = pulse_voice(0.25f, {0.001f, 0.05f, 0.0f, 0.02f}, 0.07f, -0.35f);
        a.drums = DrumStyle::Breakbeat;
        a.bass_style = BassStyle::Walking;
        a.arp_style = ArpStyle::Up;
        v.push_back(a);
    }

    // Fast: the driving beat all through, a galloping bass, a lead doubled an octave up.
    {
        Arrangement a = base_arrangement("qmk_vesk_remix_3");
        a.lead = with_vibrato(pulse_voice(0.5f, {0.004f, 0.2f, 0.6f, 0.05f}, 0.15f, 0.1f), 0.15f);
        a.lead_double = 12.0f;
        a.echo = true;
        a.drums = DrumStyle::Drive;
        a.bass_style = BassStyle::Gallop;
        a.arp_style = ArpStyle::UpDown;
        v.push_back(a);
    }
    return v;
}

}  // namespace

const std::vector<Arrangement>& battle_arrangements() {
    // Built once, on the first call, and not modified afterwards, so references and pointers into
    // it stay valid while the program runs.
    static const std::vector<Arrangement> all = make_all();
    return all;
}

// Needs an exact match and returns null for an unknown name, which the caller has to check. The
// pointer refers to the shared list, so it must not be freed.
const Arrangement* battle_arrangement(std::string_view name) {
    for (const auto& a : battle_arrangements())
        if (a.name == name) return &a;
    return nullptr;
}

}  // namespace qm::game
