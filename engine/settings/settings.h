#pragma once
// The process-wide program settings, the player-only settings, the defaults of new
// picture entries and a few fixed names. All have their defaults after StartUpEngine
// (engine/start_up.h).

#include <array>
#include <cstdint>
#include <string>

#include "platform/types.h"

namespace vistrel {

// Program settings, in the order in which they are saved and loaded.
extern bool ShowPreview;
extern bool KeepPreviewProportions;
extern bool SmoothScale;
extern bool ConfirmExit;
extern bool DoublePicsCheck;
extern bool AnimateLogo;
extern bool HideMouseCursor;
extern int32_t LogoPause;
extern bool BackgroundVistrelPrefs;
extern bool BackgroundSaveChange;
extern bool DragFilenames;
extern bool ShowErrorInShow;
extern bool DragManyPicsUseFilenames;
extern bool ConvertDescriptionsTags;
extern bool SpeedUpJPEGPreview;
extern bool HTMLAddCopyright;
extern int32_t StdPause;
extern bool StdRandomOrder;
extern bool StdShowFilenameInNavigationBar;
extern bool StdShowNoDescription;
extern bool StdStartFullScreen;
extern bool StdShowNavigationBar;
extern bool StdShowCommentsBox;

// Player-only settings; the editor never changes them.
extern bool ChooseNewVistrelAfterExit;
extern bool DontShowInfoBtn;

// Values of a new picture entry; nothing changes them.
constexpr bool DefaultShowImage = true;
constexpr bool DefaultZoomImage = true;
constexpr bool DefaultKeepProportions = true;
constexpr bool DefaultCenterImage = true;
constexpr bool DefaultShowComment = true;
constexpr TColor DefaultBgColor = 0;

// The program folder with a trailing '/'.
extern std::string AppDir;
extern bool JPEGPreviewMode;
extern int32_t JPEGPreviewWidth;
extern int32_t JPEGPreviewHeight;
extern int32_t LastPictureWidth;
extern int32_t LastPictureHeight;

inline const std::array<std::string, 9> PictureExtensions = {"BMP", "JPG", "JPEG", "PNG", "PCX",
                                                             "TGA", "WMF", "EMF",  "ICO"};
// Files of AppDir that go into a CD's player folder; libpng is a system library here.
inline const std::array<std::string, 2> PlayerFiles = {"VistrelPlayer", "Vistrel.jpg"};
inline const std::string ThumbNailPrefix = "tpic";
inline const std::string PagePrefix = "p";
inline const std::string WallpaperFileName = "Vistrel - Hintergrundbild.bmp";

// Puts every setting above back to its default (start-up state).
void RestoreDefaultSettings();

} // namespace vistrel
