#pragma once
// The editor's start-up sequence, from its command line to the end of its message loop,
// over the windows it creates. Three roads: S plays a show in the presentation window, B
// sets a wallpaper from a show without a window, otherwise the main window. No message
// loop runs without a main window: the program ends when it is gone.

#include <string>

namespace vistrel {

class Parameters;
class ShowWallpaper;

inline const std::string EditorTitle = "Velm-Software Vistrel";

// The editor's windows as the start-up uses them.
class EditorWindows {
public:
    virtual ~EditorWindows() = default;

    // Road S: the presentation window, not yet shown; it becomes the main window.
    virtual void CreateShowWindow() = 0;
    virtual void CreateDelayDialog() = 0;
    // Loads the file into the window's own document and starts the show; a file that does
    // not load closes the window. True when the show started.
    virtual bool PlayFile(const std::string& FileName) = 0;
    // The main window road: the main window with the dialogs that live for the whole run;
    // it opens StartFileName (when not empty) at its first activation.
    virtual void CreateMainWindow(const std::string& StartFileName) = 0;
    // Shows the main window and runs until it is gone.
    virtual void RunMessageLoop() = 0;
};

enum EditorExitCode : int {
    EditorExitOK = 0,
    // Road S's show was missing or did not load, road B set no wallpaper, or a road ended
    // with an exception.
    EditorExitFailed = 1,
};

// "Die Datei "<name>" wurde nicht gefunden und kann daher nicht in Velm-Software Vistrel
// angezeigt werden!"
std::string EditorShowMissingText(const std::string& FileName);

// Seeds the random generator from the clock, sets the title and takes the road of the
// command line. Road S reads no program settings. An exception out of a road is shown in
// an error box. Returns the exit code.
int RunEditor(const Parameters& Params, EditorWindows& Windows, ShowWallpaper& Wallpaper);

} // namespace vistrel
