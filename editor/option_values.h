#pragma once
// What the two option dialogs edit: the program settings and the show settings of the
// current document, as values the windows copy into their controls and back.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/settings/settings.h"
#include "platform/music_player.h"

namespace vistrel {

class TVistrel;

// Every setting of the table; the program settings dialog edits its own, the others go back
// as they came.
struct ProgramOptionValues {
#define VISTREL_OPTION_VALUE(Name, Type, Default, Place) Type Name = Default;
    VISTREL_SETTINGS(VISTREL_OPTION_VALUE)
#undef VISTREL_OPTION_VALUE

    friend bool operator==(const ProgramOptionValues&, const ProgramOptionValues&) = default;
};

// The program settings as they are now.
ProgramOptionValues LoadProgramOptions();
// Into the program settings; LogoAnimate (when set) runs once they are stored, so that the
// main window's logo follows AnimateLogo at once.
void StoreProgramOptions(const ProgramOptionValues& Values,
                         const std::function<void(bool Animate)>& LogoAnimate);

struct ShowOptionValues {
    bool RandomOrder = false;
    int32_t Pause = 0;
    bool ShowFilenameInNavigationBar = false;
    bool ShowNoDescription = false;
    bool StartFullScreen = false;
    bool ShowNavigationBar = false;
    bool ShowCommentsBox = false;
    bool PlayMusic = false;
    std::string MusicFileName;
    bool AutoRewind = false;
    bool UseBlendings = false;

    friend bool operator==(const ShowOptionValues&, const ShowOptionValues&) = default;
};

ShowOptionValues LoadShowOptions(const TVistrel& Document);
// The delay, then the random order through SetRandomOrder (a new play order), then the rest.
void StoreShowOptions(const ShowOptionValues& Values, TVistrel& Document);

// The music file dialog's filter (platform/file_dialog_filter.h): first what the music
// player plays.
inline const std::string MusicFileFilter = "unterstützte Sounddateien|" + MusicFilePatterns() +
                                           "|Mididateien|*.MID;*.MIDI;*.RMI|Wavedateien|*.WAV|"
                                           "Alle Dateien|*.*";

// The spin edits' range.
constexpr int32_t MinPauseValue = 1;
constexpr int32_t MaxPauseValue = 999999999;

// The help context of a page of the program settings dialog by its name: 200, 600, 900;
// 0 for a page without help.
int OptionsPageHelpContext(const std::string& PageName);
// The show settings dialog's one page has context 100.
int SlydeOptionsPageHelpContext(const std::string& PageName);

} // namespace vistrel
