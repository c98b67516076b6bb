/*
 * Copies the shared program settings and a document's show settings into plain value structs and
 * back, so that edits stay detached until they are stored. Each Load function has a Store function
 * covering the same fields, and a store writes all of them, changed or not. The two help functions
 * stand apart and only map a page's name to a number.
 */
#include "editor/option_values.h"

#include "engine/document/document.h"
#include "engine/settings/settings.h"

namespace vistrel {

// The result is a snapshot. A new setting belongs here as well as in StoreProgramOptions: stored
// but not loaded, it would overwrite the real setting with the struct's default.
ProgramOptionValues LoadProgramOptions() {
    ProgramOptionValues v;
    v.SmoothScale = SmoothScale;
    v.ConfirmExit = ConfirmExit;
    v.DoublePicsCheck = DoublePicsCheck;
    v.ShowPreview = ShowPreview;
    v.KeepPreviewProportions = KeepPreviewProportions;
    v.AnimateLogo = AnimateLogo;
    v.HideMouseCursor = HideMouseCursor;
    v.ShowErrorInShow = ShowErrorInShow;
    v.DragFilenames = DragFilenames;
    v.DragManyPicsUseFilenames = DragManyPicsUseFilenames;
    v.StdPause = StdPause;
    v.StdRandomOrder = StdRandomOrder;
    v.StdShowFilenameInNavigationBar = StdShowFilenameInNavigationBar;
    v.StdShowNoDescription = StdShowNoDescription;
    v.StdStartFullScreen = StdStartFullScreen;
    v.StdShowNavigationBar = StdShowNavigationBar;
    v.StdShowCommentsBox = StdShowCommentsBox;
    return v;
}

void StoreProgramOptions(const ProgramOptionValues& Values,
                         const std::function<void(bool Animate)>& LogoAnimate) {
    SmoothScale = Values.SmoothScale;
    ConfirmExit = Values.ConfirmExit;
    DoublePicsCheck = Values.DoublePicsCheck;
    ShowPreview = Values.ShowPreview;
    KeepPreviewProportions = Values.KeepPreviewProportions;
    AnimateLogo = Values.AnimateLogo;
    // Calling an empty std::function throws, which would leave the settings below unstored. While
    // the callback runs, those settings still hold their old values.
    if (LogoAnimate) {
        LogoAnimate(AnimateLogo);
    }
    HideMouseCursor = Values.HideMouseCursor;
    ShowErrorInShow = Values.ShowErrorInShow;
    DragFilenames = Values.DragFilenames;
    DragManyPicsUseFilenames = Values.DragManyPicsUseFilenames;
    StdPause = Values.StdPause;
    StdRandomOrder = Values.StdRandomOrder;
    StdShowFilenameInNavigationBar = Values.StdShowFilenameInNavigationBar;
    StdShowNoDescription = Values.StdShowNoDescription;
    StdStartFullScreen = Values.StdStartFullScreen;
    StdShowNavigationBar = Values.StdShowNavigationBar;
    StdShowCommentsBox = Values.StdShowCommentsBox;
}

// Everything is copied, the music file name included, so the values outlive later changes to
// Document.
ShowOptionValues LoadShowOptions(const TVistrel& Document) {
    ShowOptionValues v;
    v.RandomOrder = Document.RandomOrder;
    v.Pause = Document.Pause;
    v.ShowFilenameInNavigationBar = Document.ShowFilenameInNavigationBar;
    v.ShowNoDescription = Document.ShowNoDescription;
    v.StartFullScreen = Document.StartFullScreen;
    v.ShowNavigationBar = Document.ShowNavigationBar;
    v.ShowCommentsBox = Document.ShowCommentsBox;
    v.PlayMusic = Document.PlayMusic;
    v.MusicFileName = Document.MusicFileName;
    v.AutoRewind = Document.AutoRewind;
    v.UseBlendings = Document.UseBlendings;
    return v;
}

void StoreShowOptions(const ShowOptionValues& Values, TVistrel& Document) {
    Document.Pause = Values.Pause;
    // The one field stored through a method: assigning RandomOrder directly would change the flag
    // without making a new play order. The call is made even when the value is the same as before.
    Document.SetRandomOrder(Values.RandomOrder);
    Document.ShowFilenameInNavigationBar = Values.ShowFilenameInNavigationBar;
    Document.ShowNoDescription = Values.ShowNoDescription;
    Document.StartFullScreen = Values.StartFullScreen;
    Document.ShowNavigationBar = Values.ShowNavigationBar;
    Document.ShowCommentsBox = Values.ShowCommentsBox;
    Document.PlayMusic = Values.PlayMusic;
    Document.MusicFileName = Values.MusicFileName;
    Document.AutoRewind = Values.AutoRewind;
    Document.UseBlendings = Values.UseBlendings;
}

// The comparison is exact and case-sensitive: "DefaultsOptionsPage" gives 600,
// "defaultsoptionspage" gives 0.
int OptionsPageHelpContext(const std::string& PageName) {
    if (PageName == "ProgramOptionsPage") {
        return 200;
    }
    if (PageName == "DefaultsOptionsPage") {
        return 600;
    }
    if (PageName == "DragDropOptionsPage") {
        return 900;
    }
    return 0;
}

int SlydeOptionsPageHelpContext(const std::string& PageName) {
    return PageName == "VistrelOptionsPage" ? 100 : 0;
}

} // namespace vistrel
