/*
 * Plays one song at a time through the function table from SdlMixer and reports its end on the
 * thread that polls. Open closes whatever was open, opens the device, loads the song, sets the
 * hook and starts the timer; Close undoes all of it and does no harm when nothing is open. The
 * hook on the audio thread sets SongFinished, and DeliverNotifications turns that flag into
 * Notify. The flag is shared by the whole process, so two open players would mix up their reports.
 */
#include "platform/sdl_music_player.h"

#include <atomic>

#include "platform/sdl_mixer_library.h"
#include "platform/timer.h"

namespace vistrel {

namespace {

// Set on SDL_mixer's audio thread, read on the main thread.
std::atomic<bool> SongFinished{false};

void OnMusicFinished() {
    SongFinished.store(true);
}

} // namespace

SdlMusicPlayer::SdlMusicPlayer(TTimer* PollTimer) : poll_(PollTimer) {
    if (poll_ != nullptr) {
        // A new timer is enabled with 1000 ms, so it is switched off first; otherwise assigning
        // the handler would start it with no song open.
        poll_->SetEnabled(false);
        poll_->SetInterval(PollInterval);
        poll_->SetOnTimer([this] { DeliverNotifications(); });
    }
}

SdlMusicPlayer::~SdlMusicPlayer() {
    Close();
    if (poll_ != nullptr) {
        // The handler holds this, and the borrowed timer can outlive the player.
        poll_->SetOnTimer(nullptr);
    }
}

bool SdlMusicPlayer::OpenDevice() {
    mixer_ = SdlMixer();
    if (mixer_ == nullptr || mixer_->InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return false;
    }
    // Decoders that are missing only make their files fail to open.
    mixer_->Init(MIX_INIT_FLAC | MIX_INIT_MP3 | MIX_INIT_OGG | MIX_INIT_MID | MIX_INIT_OPUS);
    if (mixer_->OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
        // Undone by hand, because CloseDevice does nothing until deviceOpen_ is true.
        mixer_->Quit();
        mixer_->QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    deviceOpen_ = true;
    return true;
}

void SdlMusicPlayer::CloseDevice() {
    if (!deviceOpen_) {
        return;
    }
    mixer_->CloseAudio();
    mixer_->Quit();
    mixer_->QuitSubSystem(SDL_INIT_AUDIO);
    deviceOpen_ = false;
}

bool SdlMusicPlayer::Open(const std::string& FileName) {
    Close();
    if (!OpenDevice()) {
        return false;
    }
    music_ = mixer_->LoadMUS(FileName.c_str());
    if (music_ == nullptr) {
        CloseDevice();
        return false;
    }
    SongFinished.store(false);
    mixer_->HookMusicFinished(OnMusicFinished);
    if (poll_ != nullptr) {
        poll_->SetEnabled(true);
    }
    return true;
}

bool SdlMusicPlayer::Play() {
    if (music_ == nullptr) {
        return false;
    }
    // Checked before PlayingMusic, which also counts a paused song as playing and would leave it
    // silent.
    if (paused_) {
        mixer_->ResumeMusic();
        paused_ = false;
        return true;
    }
    if (mixer_->PlayingMusic()) {
        return true;
    }
    // A song that ended starts from the beginning.
    return mixer_->PlayMusic(music_, 0) == 0;
}

bool SdlMusicPlayer::Stop() {
    if (music_ == nullptr) {
        return false;
    }
    if (mixer_->PlayingMusic() && !mixer_->PausedMusic()) {
        mixer_->PauseMusic();
        paused_ = true;
    }
    return true;
}

void SdlMusicPlayer::Close() {
    if (poll_ != nullptr) {
        poll_->SetEnabled(false);
    }
    if (music_ != nullptr) {
        // Halting calls the hook too; that is no end of a song.
        mixer_->HookMusicFinished(nullptr);
        mixer_->HaltMusic();
        mixer_->FreeMusic(music_);
        music_ = nullptr;
    }
    paused_ = false;
    SongFinished.store(false);
    CloseDevice();
}

TMPModes SdlMusicPlayer::Mode() const {
    if (music_ == nullptr) {
        return TMPModes::mpNotReady;
    }
    return mixer_->PlayingMusic() && !mixer_->PausedMusic() ? TMPModes::mpPlaying
                                                            : TMPModes::mpStopped;
}

void SdlMusicPlayer::DeliverNotifications() {
    // exchange reads and clears in one step, so an end reported meanwhile is not lost; two ends
    // between polls give one Notify.
    if (SongFinished.exchange(false) && music_ != nullptr) {
        Notify();
    }
}

} // namespace vistrel
