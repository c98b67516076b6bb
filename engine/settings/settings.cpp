#include "engine/settings/settings.h"

namespace vistrel {

bool ShowPreview;
bool KeepPreviewProportions;
bool SmoothScale;
bool ConfirmExit;
bool DoublePicsCheck;
bool AnimateLogo;
bool HideMouseCursor;
int32_t LogoPause;
bool BackgroundVistrelPrefs;
bool BackgroundSaveChange;
bool DragFilenames;
bool ShowErrorInShow;
bool DragManyPicsUseFilenames;
bool ConvertDescriptionsTags;
bool SpeedUpJPEGPreview;
bool HTMLAddCopyright;
int32_t StdPause;
bool StdRandomOrder;
bool StdShowFilenameInNavigationBar;
bool StdShowNoDescription;
bool StdStartFullScreen;
bool StdShowNavigationBar;
bool StdShowCommentsBox;

bool ChooseNewVistrelAfterExit;
bool DontShowInfoBtn;

std::string AppDir;
bool JPEGPreviewMode;
int32_t JPEGPreviewWidth;
int32_t JPEGPreviewHeight;
int32_t LastPictureWidth;
int32_t LastPictureHeight;

void RestoreDefaultSettings() {
    ShowPreview = true;
    KeepPreviewProportions = true;
    SmoothScale = true;
    ConfirmExit = true;
    DoublePicsCheck = true;
    AnimateLogo = false;
    HideMouseCursor = false;
    LogoPause = 5000;
    BackgroundVistrelPrefs = true;
    BackgroundSaveChange = false;
    DragFilenames = true;
    ShowErrorInShow = false;
    DragManyPicsUseFilenames = false;
    ConvertDescriptionsTags = true;
    SpeedUpJPEGPreview = true;
    HTMLAddCopyright = true;
    StdPause = 5000;
    StdRandomOrder = false;
    StdShowFilenameInNavigationBar = true;
    StdShowNoDescription = false;
    StdStartFullScreen = true;
    StdShowNavigationBar = true;
    StdShowCommentsBox = false;

    ChooseNewVistrelAfterExit = false;
    DontShowInfoBtn = false;

    JPEGPreviewMode = false;
    JPEGPreviewWidth = 0;
    JPEGPreviewHeight = 0;
    LastPictureWidth = 0;
    LastPictureHeight = 0;
}

} // namespace vistrel
