// The window loop: a resizable window showing the game picture letterboxed,
// the game stepped at the real frame time (the scene tree runs its fixed
// 1/60 s physics steps inside), at most as often as the game's frame-rate
// limit allows, until the window closes or the game quits.
#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "engine/input/input.h"
#include "engine/input/sdl_input.h"
#include "engine/render/gles3/gles3_renderer.h"
#include "engine/scene/viewport.h"
#include "game/boot/game.h"
#include "game/shell/services.h"

namespace {

constexpr double kSleepSlack = 0.002;  // SDL_Delay wakes late by about this much

int fail(const std::string& why, const char* what = "this system gave it no OpenGL ES 3.0 drawing context") {
    std::string msg = std::string("Quellmark cannot start: ") + what + ".\n\n" + why;
    std::fprintf(stderr, "quellmark: %s\n", msg.c_str());
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Quellmark", msg.c_str(), nullptr);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (int rc = qm::app::check_command_line(argc, argv, stderr)) return rc;
    qm::set_sdl_input_hints();  // before SDL starts
    if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) return fail(SDL_GetError());

    qm::WindowOptions window;
    window.title = "Quellmark";
    window.width = 854;
    window.height = 480;
    std::string why;
    std::shared_ptr<qm::Renderer> gl = qm::Gles3Renderer::create(window, &why);
    if (!gl) {
        int rc = fail(why);
        SDL_Quit();
        return rc;
    }
    // With no display SDL falls back to drawing offscreen: a window nobody
    // sees. That is only right when it was asked for (SDL_VIDEODRIVER=offscreen).
    if (const char* driver = qm::app::unrequested_headless_driver()) {
        gl.reset();
        int rc = fail(std::string("SDL found no display and fell back to its ") + driver +
                          " driver; set DISPLAY or WAYLAND_DISPLAY, or SDL_VIDEODRIVER=offscreen to run unseen.",
                      "no display was found");
        SDL_Quit();
        return rc;
    }
    SDL_Window* sdl_window = static_cast<qm::Gles3Renderer*>(gl.get())->window();

    int rc = 0;
    {
        qm::game::GameOptions options;
        options.headless = false;
        options.renderer = gl;
        // The audio device (SDL's sound card, or the null device with a note on
        // stderr) is opened by Game for a game that is not headless.
        qm::game::Game game(options);
        qm::game::LaunchSeed seed{(std::uint64_t{std::random_device{}()} << 32) ^ std::random_device{}()};
        game.tree().set_service<qm::game::LaunchSeed>(&seed);
        game.boot();

        // SDL events go to the input layer, with pointer positions mapped into
        // the letterboxed content picture.
        qm::Input* input = game.tree().service<qm::Input>();
        qm::SdlInputTranslator translator;
        if (input && qm::sdl_has_touchscreen()) input->emulate_touch_from_mouse = false;
        std::vector<qm::InputEvent> events;

        const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
        Uint64 last = SDL_GetPerformanceCounter();
        bool running = true;
        while (running && !game.tree().quit_requested()) {
            int ww = 0, wh = 0;
            SDL_GetWindowSize(sdl_window, &ww, &wh);
            translator.view.window_size = {double(ww), double(wh)};
            translator.view.content_size = qm::Viewport::of(game.tree()).size;
            SDL_Event e;
            while (SDL_PollEvent(&e)) {
                if (e.type == SDL_QUIT) running = false;
                events.clear();
                translator.translate(e, events);
                if (input)
                    for (auto& ev : events) input->parse_input_event(std::move(ev));
            }
            if (!running) break;
            Uint64 now = SDL_GetPerformanceCounter();
            // A stall (a dragged window, a breakpoint) counts as a quarter second at most.
            double dt = std::clamp(static_cast<double>(now - last) / freq, 0.0, 0.25);
            last = now;
            game.frame(dt);  // draws and presents at its end (vsync paces the loop)
            // The frame-rate limit: the loop waits out the rest of the frame the
            // limit allows, also where vsync does not hold it (refused by the
            // driver, an offscreen display). No limit: vsync alone paces it.
            const auto* limit = game.tree().service<qm::game::FrameRateLimit>();
            const double frame_time = limit && limit->max_fps > 0 ? 1.0 / limit->max_fps : 0.0;
            const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / freq;
            if (spent < frame_time - kSleepSlack) SDL_Delay(static_cast<Uint32>((frame_time - spent) * 1000.0));
        }
    }
    gl.reset();
    SDL_Quit();
    return rc;
}
