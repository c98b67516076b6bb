/*
 * Copies settings between where they live and plain structs that can be edited apart from them, so
 * a change takes effect only at a Store call. Each Store writes the whole struct back; values
 * should therefore come from the matching Load first, or defaults overwrite the current settings.
 */
#include "editor/option_values.h"

#include "engine/document/document.h"
#include "engine/settings/settings.h"

namespace vistrel {

ProgramOptionValues LoadProgramOptions() {
    ProgramOptionValues values;
// The left Name is the struct's member, the right one the setting itself; a new table row is
// copied without an edit here.
#define VISTREL_COPY_IN(Name, Type, Default, Place) values.Name = Name;
    VISTREL_SETTINGS(VISTREL_COPY_IN)
#undef VISTREL_COPY_IN
    return values;
}

void StoreProgramOptions(const ProgramOptionValues& Values,
                         const std::function<void(bool Animate)>& LogoAnimate) {
#define VISTREL_COPY_OUT(Name, Type, Default, Place) Name = Values.Name;
    VISTREL_SETTINGS(VISTREL_COPY_OUT)
#undef VISTREL_COPY_OUT
    if (LogoAnimate) {
        // Passes the setting just overwritten above; called earlier, it would pass the old value.
        LogoAnimate(AnimateLogo);
    }
}

// Copied by hand: a field missing here keeps its default, which StoreShowOptions could then write
// into the document.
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
    // Runs even when the value is unchanged.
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

// Names must match exactly, including case: "dragdropoptionspage" gives 0.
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
