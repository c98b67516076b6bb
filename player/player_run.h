#pragma once
// The player's start-up sequence, from its arguments to the end of its message loop, over
// the windows it creates. Every road ends: a cancelled dialog at once, a missing file or a
// show that does not load after its message, a show when its window is gone.

#include <cstdint>
#include <string>
#include <vector>

namespace vistrel {

// The player's windows as the start-up uses them.
class PlayerWindows {
public:
    virtual ~PlayerWindows() = default;

    // The open dialog; empty when cancelled.
    virtual std::string ChooseShowFile() = 0;
    // The presentation window, not yet shown; it becomes the main window.
    virtual void CreateShowWindow() = 0;
    // The info picture in the logo window, modally, until LogoPause has passed or a key or
    // click closes it.
    virtual void ShowStartLogo() = 0;
    // Gives the window an empty document, then loads the file into a document of its own
    // and starts the show; a file that does not load closes the window. True when the show
    // started.
    virtual bool PlayFile(const std::string& FileName) = 0;
    // Shows the window and runs until it is gone; the program's exit code.
    virtual int RunMessageLoop() = 0;
};

enum PlayerExitCode : int {
    PlayerExitOK = 0,     // played, or the open dialog was cancelled
    PlayerExitNoShow = 1, // the file was missing or did not load
};

// The start logo is shown for a positive logo pause only: 0 means none, and a negative
// pause would keep the logo until a key or click.
bool ShowsStartLogo(int32_t LogoPause);

// Decides the show from the arguments (without the program's name) or the open dialog,
// tells the user of a missing file, reads the settings file (PlayerSettingsFileToRead)
// before the window exists, then creates the windows and plays. Returns the exit code.
int RunPlayer(const std::vector<std::string>& arguments, PlayerWindows& windows);

} // namespace vistrel
