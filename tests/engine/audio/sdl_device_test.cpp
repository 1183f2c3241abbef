// The SDL device end to end (under SDL's dummy driver in CI): its callbacks
// mix, and the heard position moves forward without running back.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "audio_fixtures.h"
#include "engine/audio/open_audio_device.h"
#include "engine/audio/sdl/sdl_audio_device.h"

using namespace qm;

TEST(SdlAudioDevice, CallbacksAdvanceTheHeardPosition) {
    std::string error;
    auto dev = SdlAudioDevice::open(&error);
    if (!dev) GTEST_SKIP() << "no SDL audio here: " << error;
    Mixer mixer(std::move(dev));
    SceneTree tree;
    tree.set_service<Mixer>(&mixer);
    tree.add_server(&mixer);
    auto* p = tree.root()->make_child<AudioPlayer>("p");
    p->set_stream(test::constant_stream(0.1f, 30.0));
    p->play(1.0);
    double last = p->get_playback_position();
    EXPECT_EQ(last, 1.0);
    // Wall-clock bound only as a safety net; the test waits for movement, not for a time.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (p->get_playback_position() <= 1.05 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        tree.frame(0.005);
        EXPECT_GE(p->get_playback_position(), last);
        last = p->get_playback_position();
    }
    EXPECT_GT(p->get_playback_position(), 1.05);
}

TEST(SdlAudioDevice, NoDeviceFallsBackToTheNullDevice) {
    const char* before = std::getenv("SDL_AUDIODRIVER");
    std::string saved = before ? before : "";
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    testing::internal::CaptureStderr();
    auto dev = open_audio_device();
    std::string said = testing::internal::GetCapturedStderr();
    if (before) setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else unsetenv("SDL_AUDIODRIVER");
    ASSERT_TRUE(dev);
    EXPECT_TRUE(dev->has_virtual_clock());
    EXPECT_NE(said.find("no sound device"), std::string::npos) << said;
}
