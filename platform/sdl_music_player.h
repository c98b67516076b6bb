#pragma once
// Background music through SDL_mixer, which picks the decoder by the file (WAV, MIDI, MP3,
// OGG, FLAC ...). The audio device is open only while a song is.
//
// SDL_mixer reports the end of a song on its audio thread; the report is only noted
// there and handed on by DeliverNotifications on the caller's thread, which a poll timer
// calls while a song is open. SDL_mixer has one music channel per process, so one player
// at a time.

#include "platform/music_player.h"

#include <string>

struct _Mix_Music;

namespace vistrel {

struct SdlMixerLibrary;

class TTimer;

class SdlMusicPlayer final : public MusicPlayer {
public:
    // PollTimer (borrowed, may be nullptr) calls DeliverNotifications while a song is open.
    explicit SdlMusicPlayer(TTimer* PollTimer = nullptr);
    ~SdlMusicPlayer() override;
    SdlMusicPlayer(const SdlMusicPlayer&) = delete;
    SdlMusicPlayer& operator=(const SdlMusicPlayer&) = delete;

    bool Open(const std::string& FileName) override;
    bool Play() override;
    bool Stop() override;
    void Close() override;
    bool IsOpen() const override { return music_ != nullptr; }
    TMPModes Mode() const override;

    // Calls the notification here when a song has ended since the last call.
    void DeliverNotifications();

    static constexpr uint32_t PollInterval = 100;

private:
    bool OpenDevice();
    void CloseDevice();

    TTimer* poll_;
    const SdlMixerLibrary* mixer_ = nullptr; // set when the device first opens
    _Mix_Music* music_ = nullptr;
    bool deviceOpen_ = false;
    bool paused_ = false;
};

} // namespace vistrel
