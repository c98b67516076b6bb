/*
 * Takes the road that the command line chooses and turns its outcome into the exit code. The show
 * and main window roads create their windows first and then run the message loop, while the
 * wallpaper road needs neither. An exception that leaves a road ends in an error box and the
 * failure code.
 */
#include "editor/editor_run.h"

#include <exception>

#include "editor/parameters.h"
#include "editor/wallpaper_from_show.h"
#include "platform/file_names.h"
#include "platform/message_service.h"
#include "platform/random.h"

namespace vistrel {

namespace {

int PlayShow(const std::string& FileName, EditorWindows& Windows) {
    // Checked before any window is created, so a missing show leaves nothing behind but the
    // message.
    if (!IsExistingFile(FileName)) {
        MessageBox(EditorShowMissingText(FileName), ApplicationTitle(), TMsgDlgType::mtError,
                   mbCancel);
        return EditorExitFailed;
    }
    Windows.CreateShowWindow();
    Windows.CreateDelayDialog();
    // The window is closed when the show did not load, so no message loop is started for it.
    if (!Windows.PlayFile(FileName)) {
        return EditorExitFailed;
    }
    Windows.RunMessageLoop();
    return EditorExitOK;
}

} // namespace

std::string EditorShowMissingText(const std::string& FileName) {
    return "Die Datei \"" + FileName +
           "\" wurde nicht gefunden und kann daher nicht in Velm-Software Vistrel angezeigt "
           "werden!";
}

int RunEditor(const Parameters& Params, EditorWindows& Windows, ShowWallpaper& Wallpaper) {
    Randomize();
    // Set before a road is taken, as PlayShow's message box uses it for its title.
    ApplicationTitle() = EditorTitle;
    const EditorRoad road = ChooseEditorRoad(Params);
    try {
        switch (road.kind) {
        case EditorRoad::Kind::Show:
            return PlayShow(road.FileName, Windows);
        case EditorRoad::Kind::Wallpaper:
            return Wallpaper.ChangeWallpaperFromShow(road.FileName) ? EditorExitOK
                                                                    : EditorExitFailed;
        case EditorRoad::Kind::MainWindow:
            Windows.CreateMainWindow(road.FileName);
            Windows.RunMessageLoop();
            return EditorExitOK;
        }
    } catch (const std::exception& e) {
        // After the box, control leaves the switch and reaches the failure code at the end.
        ShowExceptionBox(e);
    }
    return EditorExitFailed;
}

} // namespace vistrel
