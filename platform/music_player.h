#pragma once
// Background music of a show, in place of the class library's media player control: one
// song at a time, the device chosen by the file's extension. Every failure is silent: the
// operation returns false and the show goes on without music.

#include <functional>
#include <string>
#include <string_view>

namespace vistrel {

// The extensions of the formats the music player plays (SDL_mixer's: WAV, MIDI, MP3, OGG,
// FLAC, OPUS), upper case, without the period.
inline constexpr std::string_view MusicFileExtensions[] = {"WAV", "MID", "MIDI", "RMI",
                                                           "MP3", "OGG", "FLAC", "OPUS"};

// Whether the name's extension is one of MusicFileExtensions, in any case.
bool IsMusicFileName(std::string_view FileName);

// The music file dialog's patterns of them: "*.WAV;*.MID;...".
std::string MusicFilePatterns();

// The media player's modes as far as a show asks for them.
enum class TMPModes { mpNotReady, mpStopped, mpPlaying };

class MusicPlayer {
public:
    virtual ~MusicPlayer() = default;

    // Opens a song (closing the one open before); false when it cannot be played.
    virtual bool Open(const std::string& FileName) = 0;
    // Plays from where the song stands; a song that has ended starts from the beginning.
    virtual bool Play() = 0;
    // Stops where the song stands.
    virtual bool Stop() = 0;
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
    // mpNotReady while nothing is open.
    virtual TMPModes Mode() const = 0;

    // Called on the main thread when a song has played to its end (the media player's
    // notification of a finished play command).
    void SetOnNotify(std::function<void()> handler) { onNotify_ = std::move(handler); }

protected:
    void Notify() {
        if (onNotify_) {
            onNotify_();
        }
    }

private:
    std::function<void()> onNotify_;
};

} // namespace vistrel
