// Background music through SDL_mixer: a generated WAV plays into SDL's disk driver, the
// end of the song arrives on the polling thread, and every failure is a quiet false.
#include "platform/sdl_music_player.h"

#include "tests/support/fake_timer.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_dir.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include "tests/support/little_endian.h"
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <thread>

namespace vistrel::testing {
namespace {

// A 16-bit stereo WAV at 44100 Hz with a 440 Hz tone.
std::string ToneWav(double seconds) {
    const uint32_t rate = 44100;
    const uint32_t frames = static_cast<uint32_t>(rate * seconds);
    const uint32_t dataBytes = frames * 4;
    std::string wav = "RIFF";
    PutLE(wav, 36 + dataBytes, 4);
    wav += "WAVEfmt ";
    PutLE(wav, 16, 4);
    PutLE(wav, 1, 2); // PCM
    PutLE(wav, 2, 2);
    PutLE(wav, rate, 4);
    PutLE(wav, rate * 4, 4);
    PutLE(wav, 4, 2);
    PutLE(wav, 16, 2);
    wav += "data";
    PutLE(wav, dataBytes, 4);
    for (uint32_t i = 0; i < frames; ++i) {
        const auto s = static_cast<int16_t>(12000 * std::sin(2 * M_PI * 440 * i / rate));
        PutLE(wav, static_cast<uint16_t>(s), 2);
        PutLE(wav, static_cast<uint16_t>(s), 2);
    }
    return wav;
}

// Polls like the window's timer until the condition holds or ten seconds have passed.
template <class Condition> bool PollUntil(FakeTimer& poll, Condition done) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done() && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        poll.Advance(SdlMusicPlayer::PollInterval);
    }
    return done();
}

// What the open device writes for a second of sound, in the format it got.
uintmax_t DeviceBytesPerSecond() {
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    EXPECT_NE(Mix_QuerySpec(&frequency, &format, &channels), 0);
    return static_cast<uintmax_t>(frequency) * channels * SDL_AUDIO_BITSIZE(format) / 8;
}

uintmax_t FileSize(const std::string& name) {
    std::error_code ec;
    const uintmax_t size = std::filesystem::file_size(name, ec);
    return ec ? 0 : size;
}

size_t NonZeroBytes(const std::string& bytes) {
    size_t n = 0;
    for (char c : bytes) {
        n += c != 0 ? 1 : 0;
    }
    return n;
}

TEST(SdlMusicPlayer, PlaysASongToTheDiskDriverAndReportsItsEndOnThePollingThread) {
    TempDir dir;
    const std::string output = dir.file("ausgabe.raw");
    ScopedEnv driver("SDL_AUDIODRIVER", "disk");
    ScopedEnv file("SDL_DISKAUDIOFILE", output.c_str());
    const std::string song = dir.write("lied.wav", ToneWav(0.3));

    FakeTimer poll;
    SdlMusicPlayer music(&poll);
    int notified = 0;
    const auto mainThread = std::this_thread::get_id();
    bool onMainThread = true;
    music.SetOnNotify([&] {
        ++notified;
        onMainThread = onMainThread && std::this_thread::get_id() == mainThread;
    });
    EXPECT_FALSE(poll.Enabled());

    ASSERT_TRUE(music.Open(song));
    EXPECT_TRUE(poll.Enabled());
    EXPECT_EQ(music.Mode(), TMPModes::mpStopped);
    ASSERT_TRUE(music.Play());
    EXPECT_EQ(music.Mode(), TMPModes::mpPlaying);
    ASSERT_TRUE(PollUntil(poll, [&] { return notified == 1; }));
    EXPECT_TRUE(onMainThread);
    EXPECT_EQ(music.Mode(), TMPModes::mpStopped);

    // Played again after its end, it starts from the beginning.
    ASSERT_TRUE(music.Play());
    EXPECT_TRUE(PollUntil(poll, [&] { return notified == 2; }));
    music.Close();
    EXPECT_FALSE(poll.Enabled());
    EXPECT_EQ(music.Mode(), TMPModes::mpNotReady);

    const std::string written = ReadFileBytes(output);
    // Two rounds of 0.3 s of 16-bit stereo at 44100 Hz at the least (the device's own
    // format may be wider), most of it not silence.
    EXPECT_GE(written.size(), 2u * 13230 * 4);
    EXPECT_GT(NonZeroBytes(written), written.size() / 4);
    EXPECT_EQ(notified, 2); // closing is no end of a song
}

TEST(SdlMusicPlayer, StopHoldsTheSongAndPlayGoesOn) {
    TempDir dir;
    const std::string output = dir.file("ausgabe.raw");
    ScopedEnv driver("SDL_AUDIODRIVER", "disk");
    ScopedEnv file("SDL_DISKAUDIOFILE", output.c_str());
    FakeTimer poll;
    SdlMusicPlayer music(&poll);
    int notified = 0;
    music.SetOnNotify([&] { ++notified; });
    const double seconds = 0.2;
    ASSERT_TRUE(music.Open(dir.write("lied.wav", ToneWav(seconds))));
    ASSERT_TRUE(music.Play());
    EXPECT_TRUE(music.Stop());
    EXPECT_EQ(music.Mode(), TMPModes::mpStopped);
    // The device goes on writing silence: once it has written twice the song's length since
    // the stop, a song that was not held would have ended.
    const uintmax_t held =
        FileSize(output) + static_cast<uintmax_t>(2 * seconds * DeviceBytesPerSecond());
    ASSERT_TRUE(PollUntil(poll, [&] { return notified != 0 || FileSize(output) >= held; }));
    EXPECT_EQ(notified, 0); // held, not ended
    EXPECT_TRUE(music.Play());
    EXPECT_EQ(music.Mode(), TMPModes::mpPlaying);
    EXPECT_TRUE(PollUntil(poll, [&] { return notified == 1; }));
}

TEST(SdlMusicPlayer, EveryFailureIsAQuietFalse) {
    TempDir dir;
    const std::string song = dir.write("lied.wav", ToneWav(0.1));
    const std::string noSong = dir.write("kein.wav", "Das ist keine Musik.");
    {
        ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
        SdlMusicPlayer music;
        EXPECT_FALSE(music.Play());
        EXPECT_FALSE(music.Stop());
        EXPECT_FALSE(music.Open(dir.file("fehlt.mid")));
        EXPECT_FALSE(music.Open(noSong));
        EXPECT_FALSE(music.IsOpen());
        EXPECT_EQ(music.Mode(), TMPModes::mpNotReady);
        music.Close();
    }
    {
        ScopedEnv driver("SDL_AUDIODRIVER", "kein-solcher-treiber");
        SdlMusicPlayer music;
        EXPECT_FALSE(music.Open(song));
        EXPECT_FALSE(music.Play());
    }
}

} // namespace
} // namespace vistrel::testing
