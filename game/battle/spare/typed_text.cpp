/*
 * Reveals label text letter by letter for speech bubbles and box texts. Both run one shared
 * stepper each frame; the bubble then waits for confirm, while the box text sounds the letters
 * just shown.
 */
#include "game/battle/spare/typed_text.h"

#include "engine/audio/audio_player.h"
#include "engine/input/input.h"
#include "engine/render/text/font.h"

namespace qm::game::spare {

int Typing::letters(const RichTextLabel& label) {
    return static_cast<int>(utf8_to_u32(label.get_parsed_text()).size());
}

int Typing::step(RichTextLabel& label, double dt, bool cancel_pressed) {
    clock += dt * speed;
    int total = letters(label);
    int before = std::min(vchar, total);
    if (vchar < total) {
        if (cancel_pressed && skipable) {
            vchar = total;
        } else if (clock > 0.1) {
            // The clock restarts here, so a frame adds one letter at most; at speed 3.0 each takes
            // just over 0.033 s.
            ++vchar;
            clock = 0;
        }
    }
    label.visible_characters = vchar;
    // vchar can start beyond the text, as with 99, so both ends are capped at the total.
    return std::max(0, std::min(vchar, total) - before);
}

void DialogBubble::process(double dt) {
    auto* text = get<RichTextLabel>("text");
    auto* in = tree()->service<Input>();
    if (!text) return;
    // Taken before the step, so a confirm in the frame that reveals the last letter does not close
    // the bubble.
    bool complete = typing.vchar >= Typing::letters(*text);
    typing.step(*text, dt, in && in->is_action_just_pressed("cancel"));
    if (complete && confirmable && in && in->is_action_just_pressed("confirm")) {
        next.emit();
        queue_free();
    }
}

void BoxText::process(double dt) {
    auto* in = tree()->service<Input>();
    int before = typing.vchar;
    int shown = typing.step(*this, dt, in && in->is_action_just_pressed("cancel"));
    std::u32string plain = utf8_to_u32(get_parsed_text());
    for (int i = before; i < before + shown && i < static_cast<int>(plain.size()); ++i)
        if (plain[i] != U' ')
            if (auto* s = get<AudioPlayer>("Sfx")) s->play();
}

}  // namespace qm::game::spare
