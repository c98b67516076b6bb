/*
 * Moves the two background settings between their globals and a pair of values, tries such a pair
 * out for one wallpaper call, and creates the autostart entry. The try-out goes through the
 * globals because SetPictureAsWallpaper reads them there; a guard object takes the old pair first
 * and writes it back on leaving.
 */
#include "editor/wallpaper_setup.h"

#include "engine/settings/settings.h"
#include "platform/message_service.h"
#include "platform/shell_link.h"

namespace vistrel {

namespace {

// Puts both settings back when it goes.
class WallpaperSettingsKept {
public:
    WallpaperSettingsKept() : values_(LoadWallpaperSetup()) {}
    ~WallpaperSettingsKept() { StoreWallpaperSetup(values_); }
    WallpaperSettingsKept(const WallpaperSettingsKept&) = delete;
    WallpaperSettingsKept& operator=(const WallpaperSettingsKept&) = delete;

private:
    WallpaperSetupValues values_;
};

} // namespace

std::string SaveChangeHint(WallpaperDesktop Desktop) {
    return KeepsEveryWallpaperChange(Desktop) ? "(dieser Desktop behält jeden Wechsel)" : "";
}

WallpaperSetupValues LoadWallpaperSetup() {
    return {BackgroundVistrelPrefs, BackgroundSaveChange};
}

void StoreWallpaperSetup(const WallpaperSetupValues& Values) {
    BackgroundVistrelPrefs = Values.VistrelPrefs;
    BackgroundSaveChange = Values.SaveChange;
}

bool TryWallpaper(const WallpaperSetupValues& Values, const TPicInfoObject& Picture,
                  const std::string& ShowFileName, ScreenSize Screen) {
    // Has to stand before the store: its constructor takes the values still in force. Declared
    // after it, it would put the dialog's values back.
    const WallpaperSettingsKept kept;
    StoreWallpaperSetup(Values);
    return SetPictureAsWallpaper(Picture, ShowFileName, Screen);
}

void SetUpAutomaticWallpaper(const std::string& ShowFileName, bool Untitled,
                             const std::string& ProgramFile) {
    if (Untitled) {
        ShowMessage("Sie müssen die aktuelle Vistrel erst abspeichern!");
        return;
    }
    std::string folder;
    GetSpecialFolderPath(CSIDL_STARTUP, folder);
    // An empty folder or program name goes to the error message without a link being tried. For
    // the show /a/b the single argument is -b'/a/b', quotes included.
    if (!folder.empty() && !ProgramFile.empty() &&
        CreateShellLink(ProgramFile, {"-b'" + ShowFileName + "'"}, folder + AutostartEntryName,
                        "Vistrel")) {
        ShowMessage("Das automatische Wechseln der Hintergrundbilder wurde im Autostartordner "
                    "eingerichtet.\n\nZum Deaktivieren dieser Einstellung, löschen Sie einfach "
                    "den Eintrag aus dem Autostartordner.");
    } else {
        ShowMessage("Beim Einrichten des automatischen Hintergrundbildwechsels im "
                    "Autostartordner trat ein Fehler auf!");
    }
}

} // namespace vistrel
