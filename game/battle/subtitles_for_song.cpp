/*
 * Shows the lyric line that belongs to the current song position and switches the label's font
 * with the singer. The constructor cuts the lyrics into slices, ready prepares the fonts and the
 * clock, and each frame then looks up a timed row. That row picks the slice, the singer and what
 * the clock does; the clock and the rows share who, so each knows the font last set. Past the last
 * rows the label fades out.
 */
#include "game/battle/subtitles_for_song.h"

#include "engine/audio/audio_player.h"
#include "engine/core/resource_table.h"
#include "engine/core/timer.h"
#include "engine/render/nodes/rich_text_label.h"
#include "game/battle/subtitles_lines.h"

namespace qm::game {

subtitles_for_song::subtitles_for_song() : CanvasLayer("subtitles_for_song", 5) {
    std::string all = kSongLyrics;
    std::size_t at = 0;
    for (;;) {
        std::size_t next = all.find('/', at);
        // The lyrics open with a slash, so slice 0 is empty and the index of a slice equals its
        // line number in the rows.
        song.push_back(all.substr(at, next == std::string::npos ? std::string::npos : next - at));
        if (next == std::string::npos) break;
        at = next + 1;
    }
}

RichTextLabel* subtitles_for_song::label() const { return get<RichTextLabel>("label"); }

StyleBoxFlat subtitles_for_song::dark_panel() {
    StyleBoxFlat s;
    // The fill is fully transparent; the darkness comes from the half-opaque black shadow, 11
    // wide.
    s.bg_color = Color(0, 0, 0, 0);
    s.anti_aliasing = false;
    s.shadow_size = 11;
    s.shadow_color = Color::rgb8(0, 0, 0, 128);
    s.set_corner_radius_all(15);
    s.expand_margin_left = 3;
    s.expand_margin_right = 1;
    return s;
}

void subtitles_for_song::ready() {
    auto* ress = get<ResourceTable>("ress");
    auto base = [ress](const char* n) {
        auto f = ress ? ress->get<Font>(n) : nullptr;
        // A missing table or entry falls back to the default font, so the variations below have a
        // base.
        return f ? f : Font::default_font();
    };
    veyra_font = Font::variation(base("veyra"), 1);
    kelvo_font = Font::variation(base("kelvo"), 1);
    tolv_font = Font::variation(base("tolv"), 0, {0.9, 0.9});
    if (auto* l = label()) l->font = veyra_font;
    if (auto* t = get<Timer>("auto_timer")) t->timeout.connect(life(), [this] { _on_auto_timer_timeout(); });
}

void subtitles_for_song::set_singer(int s) {
    RichTextLabel* l = label();
    if (!l) return;
    l->font = s == 1 ? tolv_font : s == 2 ? kelvo_font : veyra_font;
}

void subtitles_for_song::_on_auto_timer_timeout() {
    int s = static_cast<int>(rng.randi_range(0, 2));
    set_singer(s);
    // Recorded so that a later row naming a singer compares with the font really in use and
    // changes it if needed.
    who = s;
}

void subtitles_for_song::to_end() {
    RichTextLabel* l = label();
    if (!l) return;
    // Ends an earlier fade first, so two tweens do not drive the same alpha.
    if (fade) fade->kill();
    fade = create_tween();
    fade->tween_ref(l->modulate.a, 0.0, 1.0)->set_trans(Trans::Cubic)->set_ease(Ease::Out);
    fade->tween_callback([l] { l->hide(); });
}

void subtitles_for_song::process(double) {
    pro = bgm ? bgm->get_playback_position() : 0;
    const SubtitleRow* row = nullptr;
    for (const SubtitleRow& r : subtitle_rows())
        if (pro >= r.from && pro < r.to) { row = &r; break; }
    if (row) {
        const SubtitleRow& r = *row;
        // With no matching row stroka keeps its value, so the last line stays up through a gap.
        stroka = r.line;
        if (r.singer != Singer::Keep && who != static_cast<int>(r.singer)) {
            set_singer(static_cast<int>(r.singer));
            who = static_cast<int>(r.singer);
        }
        auto* t = get<Timer>("auto_timer");
        // Reached on every frame of the row, not only on its first.
        if (t && r.clock == SingerClock::Restart) t->start(kClockPeriod);
        if (t && r.clock == SingerClock::Stop) t->stop();
    } else if (pro >= kSubtitleEndFrom && pro < kSubtitleEndTo && who != -1) {
        // Marks the end as handled, so the following frames in this one-second window do not start
        // the fade again.
        who = -1;
        to_end();
    }
    if (RichTextLabel* l = label())
        l->text = "[center]" + (stroka >= 0 && stroka < static_cast<int>(song.size()) ? song[stroka] : std::string());
}

std::unique_ptr<subtitles_for_song> make_subtitles_for_song() {
    auto layer = std::make_unique<subtitles_for_song>();
    auto label = std::make_unique<RichTextLabel>("label");
    label->size = {600, 60};
    label->font_size = 22;
    label->position = {127, 12};
    layer->add_child(std::move(label));
    auto ress = std::make_unique<ResourceTable>("ress");
    // Every singer's lines are in the game's one pixel font.
    for (const char* singer : {"veyra", "tolv", "kelvo"}) ress->set<Font>(singer, Font::default_font());
    // The child names must match those looked up in ready and process, and the table must be in
    // place before ready reads it.
    layer->add_child(std::move(ress));
    layer->add_child(std::make_unique<Timer>("auto_timer", subtitles_for_song::kClockPeriod));
    return layer;
}

}  // namespace qm::game
