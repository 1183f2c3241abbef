#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/tween.h"
#include "engine/render/nodes/canvas_layer.h"
#include "engine/render/style_box_flat.h"
#include "engine/render/text/font.h"

namespace qm { class AudioPlayer; class RichTextLabel; }

namespace qm::game {

// The sung song's lyrics, one line at a time, in the font of the figure
// who sings it; follows the song's playback position only.
class subtitles_for_song : public CanvasLayer {
public:
    subtitles_for_song();

    AudioPlayer* bgm = nullptr;
    double pro = 0;
    int stroka = 0;
    int who = 0;  // 0 veyra, 1 tolv, 2 kelvo, -1 finished
    std::shared_ptr<Font> veyra_font, tolv_font, kelvo_font;
    std::vector<std::string> song;  // the slices of the lyrics
    Random rng{0x5b71};
    std::shared_ptr<Tween> fade;

    RichTextLabel* label() const;
    void to_end();
    void _on_auto_timer_timeout();

    static constexpr double kLowOffset = 370;
    static constexpr double kClockPeriod = 0.15;
    // The dark style a battle gives the label when asked for it.
    static StyleBoxFlat dark_panel();

protected:
    void ready() override;
    void process(double dt) override;

private:
    void set_singer(int s);
};

// The layer scene with its label, base fonts and singer clock.
std::unique_ptr<subtitles_for_song> make_subtitles_for_song();

}  // namespace qm::game
