#pragma once
// The wallpaper settings dialog's decisions: its two settings, the try-out with the
// dialog's values, and the autostart entry that changes the wallpaper at every login.

#include <string>

#include "editor/wallpaper.h"
#include "platform/wallpaper_service.h"

namespace vistrel {

class TPicInfoObject;

struct WallpaperSetupValues {
    bool VistrelPrefs = true; // BackgroundVistrelPrefs
    bool SaveChange = false;  // BackgroundSaveChange

    friend bool operator==(const WallpaperSetupValues&, const WallpaperSetupValues&) = default;
};

// The hint beside "Dauerhaft wechseln" on a desktop that keeps every change whatever the
// box says (the box stays as it is: the setting still counts where feh sets the picture);
// empty elsewhere.
std::string SaveChangeHint(WallpaperDesktop Desktop);

WallpaperSetupValues LoadWallpaperSetup();
void StoreWallpaperSetup(const WallpaperSetupValues& Values);

// SetPictureAsWallpaper with the dialog's values in the two settings; both settings are
// back as they were afterwards, also when it raises.
bool TryWallpaper(const WallpaperSetupValues& Values, const TPicInfoObject& Picture,
                  const std::string& ShowFileName, ScreenSize Screen);

inline const std::string AutostartEntryName = "Vistrel - Hintergrundbild wechseln.desktop";

// The autostart entry that runs ProgramFile with "-b'<show>'", and its messages: an
// untitled show is to be saved first; success is told only once the entry is written.
void SetUpAutomaticWallpaper(const std::string& ShowFileName, bool Untitled,
                             const std::string& ProgramFile);

} // namespace vistrel
