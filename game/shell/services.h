#pragma once
#include <cstdint>

namespace qm::game {

// What the shell asks of the program around it. The app and the test driver
// install these as tree services.
class WindowModes {
public:
    virtual ~WindowModes() = default;
    virtual bool is_fullscreen() const = 0;
    // Neither fullscreen nor maximised nor minimised.
    virtual bool is_windowed() const { return !is_fullscreen(); }
    // Off makes the window a plain window again, whatever state it was in.
    virtual void set_fullscreen(bool on) = 0;
};

// The window loop's cap on the frame rate, in frames per second; 0: no cap
// (the display's vsync alone paces the loop). The settings screen changes it
// for the rest of the run; every launch starts at the default.
struct FrameRateLimit {
    static constexpr int kDefault = 60;
    int max_fps = kDefault;
};

// Throws away the root scene with everything in it and starts a fresh one.
class RootSceneHost {
public:
    virtual ~RootSceneHost() = default;
    virtual void restart_root_scene() = 0;
};

// A seed drawn once per launch for the cosmetic draws that should differ
// from launch to launch. The app installs it; headless tests have none, so
// their draws keep their fixed seeds.
struct LaunchSeed {
    std::uint64_t value = 0;
};

}  // namespace qm::game
