#pragma once
// A music player that plays nothing: it records what it was asked and ends a song when
// the test says so.

#include "platform/music_player.h"

#include <string>

namespace vistrel::testing {

class FakeMusicPlayer final : public MusicPlayer {
public:
    bool Open(const std::string& FileName) override {
        Close();
        ++opens;
        if (!canOpen) {
            return false;
        }
        open = true;
        file = FileName;
        mode = TMPModes::mpStopped;
        return true;
    }
    bool Play() override {
        if (!open || !canPlay) {
            return false;
        }
        ++plays;
        mode = TMPModes::mpPlaying;
        return true;
    }
    bool Stop() override {
        if (!open) {
            return false;
        }
        ++stops;
        mode = TMPModes::mpStopped;
        return true;
    }
    void Close() override {
        open = false;
        file.clear();
        mode = TMPModes::mpNotReady;
    }
    bool IsOpen() const override { return open; }
    TMPModes Mode() const override { return mode; }

    // The song has played to its end.
    void FinishSong() {
        mode = TMPModes::mpStopped;
        Notify();
    }

    bool canOpen = true;
    bool canPlay = true;
    bool open = false;
    std::string file;
    TMPModes mode = TMPModes::mpNotReady;
    int opens = 0;
    int plays = 0;
    int stops = 0;
};

} // namespace vistrel::testing
