/*
 * Checks the step from SDL events to the engine's own input events. The helpers fill in raw
 * SDL_Event structures and pass them through a translator, which appends zero or more engine
 * events to a list. The translator keeps state between calls, namely the window size and the
 * numbers given to fingers, so within a test the order of events matters. Window points are mapped
 * into a fixed content area with bars around it.
 */
#include <gtest/gtest.h>

#include "engine/input/sdl_input.h"

using namespace qm;

namespace {

SDL_Event key(Uint32 type, SDL_Keycode sym, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat;
    return e;
}

SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y, float dx = 0, float dy = 0) {
    SDL_Event e{};
    e.type = type;
    // Any device id will do as long as it is not SDL_MOUSE_TOUCHID, which the translator treats
    // differently.
    e.tfinger.touchId = 7;
    e.tfinger.fingerId = id;
    // SDL gives finger positions and movements as fractions of the window, not as pixels.
    e.tfinger.x = x;
    e.tfinger.y = y;
    e.tfinger.dx = dx;
    e.tfinger.dy = dy;
    e.tfinger.pressure = 0.8f;
    return e;
}

// The list is new for each call, but the translator is passed by reference, so finger numbers and
// window size carry over to the next call.
std::vector<InputEvent> translate(SdlInputTranslator& t, const SDL_Event& e) {
    std::vector<InputEvent> out;
    t.translate(e, out);
    return out;
}

}  // namespace

TEST(SdlInput, LetterboxMapsWindowPointsToContent) {
    struct Case {
        Vec2 window, point, content;
    };
    // The spare width or height is split evenly. A 1054 wide window leaves 200 beside the 854 of
    // content, so x = 100 is the left edge; an 880 high one has bars of 200, so y = 680 maps to
    // 480.
    const Case cases[] = {
        {{854, 480}, {100, 50}, {100, 50}},
        {{1708, 960}, {854, 480}, {427, 240}},  // twice the size
        {{1054, 480}, {100, 0}, {0, 0}},         // bars left and right
        {{854, 880}, {854, 680}, {854, 480}},   // bars above and below
        {{0, 0}, {5, 5}, {5, 5}},               // a minimised window divides by nothing
    };
    for (const auto& c : cases) {
        ContentView v{c.window, {854, 480}};
        EXPECT_EQ(v.to_content(c.point), c.content) << c.window.x << "x" << c.window.y;
    }
}

TEST(SdlInput, KeysRepeatsAndTheBackButton) {
    SdlInputTranslator t;
    struct Case {
        SDL_Keycode sym;
        Key key;
    };
    // A key without a counterpart, here caps lock, becomes Unknown.
    for (auto c : {Case{SDLK_z, Key::Z}, Case{SDLK_RETURN, Key::Enter}, Case{SDLK_F11, Key::F11}, Case{SDLK_RSHIFT, Key::RightShift},
                   Case{SDLK_LCTRL, Key::LeftCtrl}, Case{SDLK_LEFT, Key::Left}, Case{SDLK_5, Key::Num5}, Case{SDLK_CAPSLOCK, Key::Unknown}})
        EXPECT_EQ(key_from_sdl(c.sym), c.key) << c.sym;

    auto held = translate(t, key(SDL_KEYDOWN, SDLK_x, true));
    ASSERT_EQ(held.size(), 1u);
    // A repeat is still a press and is told apart only by its echo flag.
    EXPECT_TRUE(held[0].pressed && held[0].echo);
    auto up = translate(t, key(SDL_KEYUP, SDLK_x));
    ASSERT_EQ(up.size(), 1u);
    EXPECT_FALSE(up[0].pressed || up[0].echo);

    auto back = translate(t, key(SDL_KEYDOWN, SDLK_AC_BACK));
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].type, InputEventType::Back);
    // The back button gives one request per press: neither its repeats nor its release produce an
    // event.
    EXPECT_TRUE(translate(t, key(SDL_KEYDOWN, SDLK_AC_BACK, true)).empty());
    EXPECT_TRUE(translate(t, key(SDL_KEYUP, SDLK_AC_BACK)).empty());
}

TEST(SdlInput, FingersAreNumberedInTouchOrderAndMappedToContent) {
    SdlInputTranslator t;
    // Twice the content size, so the fraction 0.5 becomes 0.5 * 1708 / 2 = 427 across and 0.5 *
    // 960 / 2 = 240 down.
    t.view.window_size = {1708, 960};
    auto a = translate(t, finger(SDL_FINGERDOWN, 1001, 0.5f, 0.5f));
    auto b = translate(t, finger(SDL_FINGERDOWN, 2002, 0.25f, 0.0f));
    auto drag = translate(t, finger(SDL_FINGERMOTION, 2002, 0.5f, 0.25f, 0.25f, 0.25f));
    translate(t, finger(SDL_FINGERUP, 1001, 0.5f, 0.5f));
    auto c = translate(t, finger(SDL_FINGERDOWN, 3003, 0.0f, 0.0f));
    // One event from each of the four calls; this has to hold before their first elements are
    // read.
    ASSERT_EQ(a.size() + b.size() + drag.size() + c.size(), 4u);
    EXPECT_EQ(a[0].index, 0);
    EXPECT_EQ(a[0].position, (Vec2{427, 240}));
    EXPECT_EQ(b[0].index, 1);
    EXPECT_EQ(drag[0].type, InputEventType::Drag);
    EXPECT_EQ(drag[0].index, 1);
    // Movement is scaled like a position but not shifted by the bars: 0.25 * 1708 / 2 = 213.5.
    EXPECT_EQ(drag[0].relative, (Vec2{213.5, 120}));
    // The pressure starts out as a float, so it only comes near 0.8 as a double.
    EXPECT_NEAR(drag[0].pressure, 0.8, 1e-6);
    EXPECT_EQ(c[0].index, 0);  // the freed number is taken again

    SDL_Event resize{};
    resize.type = SDL_WINDOWEVENT;
    resize.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    resize.window.data1 = 854;
    resize.window.data2 = 480;
    // A resize yields no input event; it only changes the view used for later points.
    EXPECT_TRUE(translate(t, resize).empty());
    EXPECT_EQ(t.view.window_size, (Vec2{854, 480}));
}

TEST(SdlInput, PointerEventsMadeByTheOtherPointerAreMarked) {
    SdlInputTranslator t;
    SDL_Event m{};
    m.type = SDL_MOUSEBUTTONDOWN;
    m.button.button = SDL_BUTTON_LEFT;
    // SDL puts this id on mouse events that it makes from touches.
    m.button.which = SDL_TOUCH_MOUSEID;
    m.button.x = 30;
    m.button.y = 40;
    auto ev = translate(t, m);
    ASSERT_EQ(ev.size(), 1u);
    EXPECT_TRUE(ev[0].emulated);  // Input will not make a second touch of it
    EXPECT_EQ(ev[0].position, (Vec2{30, 40}));

    auto made = finger(SDL_FINGERDOWN, 1, 0.1f, 0.1f);
    made.tfinger.touchId = SDL_MOUSE_TOUCHID;
    // The opposite direction is dropped altogether, because the mouse event behind this finger
    // arrives as well.
    EXPECT_TRUE(translate(t, made).empty());

    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    // Two buttons at once, so the translation has to carry over each bit of the mask by itself.
    motion.motion.state = SDL_BUTTON_LMASK | SDL_BUTTON_RMASK;
    motion.motion.xrel = 3;
    auto mv = translate(t, motion);
    ASSERT_EQ(mv.size(), 1u);
    EXPECT_FALSE(mv[0].emulated);
    EXPECT_EQ(mv[0].button_mask, InputEvent::mask_of(MouseButton::Left) | InputEvent::mask_of(MouseButton::Right));
    EXPECT_EQ(mv[0].relative, (Vec2{3, 0}));
}
