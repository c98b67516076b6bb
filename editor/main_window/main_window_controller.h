#pragma once
// The editor's main window's state and commands: the show's file name and document, the
// show file commands, starting the show, help and the tip of the day, and the window's
// creation, first activation and closing. The window forwards its events here; the
// picture list, the picture side and the window are reached through interfaces. The
// picture commands and the dialogs own their commands; they share this state and guard.
//
// The list owns the picture entries; Document keeps the show-wide settings while the show
// is open and holds copies of the pictures only inside a command that needs them.
// Every command runs guarded: an exception is shown in an error box and clears the
// document's pictures, so none reaches the event loop.
//
// ShowChanged tells that the show holds edits its file does not: New, Open and closing ask
// whether to save them first.

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "editor/did_you_know.h"
#include "editor/main_window/command_states.h"

namespace vistrel {

class PictureList;
class TVistrel;

inline const std::string UntitledShowName = "Unbenannt.vsq";

// What the commands ask of the window.
class MainWindowView {
public:
    virtual ~MainWindowView() = default;

    virtual void SetCaption(const std::string& Caption) = 0;
    virtual void ShowCommandStates(const CommandStates& States) = 0;
    // The show's open and save dialogs, starting in InitialFolder; empty when cancelled.
    virtual std::string ChooseShowToOpen(const std::string& InitialFolder) = 0;
    virtual std::string ChooseShowToSave(const std::string& InitialFolder) = 0;
    // The presentation window and the delay dialog with Document running; returns when
    // the window is gone. The window only borrows the document.
    virtual void RunShow(TVistrel& Document) = 0;
    // The info picture in the logo window, until the logo pause has passed or a key or
    // click closes it.
    virtual void ShowLogo() = 0;
    // A tip of the day window, shown modally by the tip component.
    virtual std::unique_ptr<TipView> CreateTipView() = 0;
    // From now on the status bar shows the current hint.
    virtual void InstallHintHandler() = 0;
    // Closes the window, asking FormCloseQuery first.
    virtual void CloseWindow() = 0;
};

// The picture side of the window: the settings, controls and preview of the current
// picture, which the commands refresh after they changed the list or its selection.
class PicturePane {
public:
    virtual ~PicturePane() = default;

    // The selection changed or the list was rebuilt: settings and preview of the picture.
    virtual void PicListBoxClick() = 0;
    virtual void UpdatePictureControls() = 0;
};

class MainWindowController {
public:
    // Both are borrowed and must outlive the controller.
    MainWindowController(MainWindowView& View, PictureList& List);
    ~MainWindowController();
    MainWindowController(const MainWindowController&) = delete;
    MainWindowController& operator=(const MainWindowController&) = delete;

    // Creation: the tip values and program settings, the dialogs' folder, a new document,
    // an untitled show.
    void FormCreate();
    // The first activation only (later ones come back from dialogs): opens StartFileName,
    // installs the hint handler, shows the logo, then the tip.
    void FormActivate();
    // Whether the window may close: a changed show after the save question (Yes saved, or
    // No), else with ConfirmExit only after Yes.
    bool FormCloseQuery();
    // Saves the tip values, the program settings, the registration and the player's
    // settings file; failures are silent.
    void FormClose();

    void NewVistrelClick();
    void OpenVistrelClick();
    void SaveVistrelClick();
    void SaveVistrelAsClick();
    void QuitVistrelClick();
    void StartVistrelClick();
    void HilfeClick();
    void TipdesTagesClick();
    void VelmSoftwareWebseite1Click();

    // The show's file name and the caption "Vistrel [<name without folder>]".
    void SetFileName(const std::string& Name);
    // Loads a show file into a document of its own and takes it only when it loaded, so a
    // failed open keeps the show as it was. True when the show is open.
    bool OpenShow(const std::string& Name);
    // While the show is changed, the question whether to save it: Yes saves (through the
    // save dialog when untitled), No goes on, Cancel stops. True when the command that
    // asks may go on: not after Cancel, nor when the save was cancelled or failed.
    bool QuerySaveChanges();
    void FillListFromDocument();
    // Copies every entry into Document; false, changing nothing, for an empty list.
    bool CopyListToDocument();
    // Mode 0: all items; 1: ticked; 2: crossed; any other: 0.
    int32_t CountPictures(int32_t Mode) const;

    CommandStates EnabledCommands() const;
    // Applies EnabledCommands to the window; run after every change of the list, its
    // selection or the sort mode, and when a menu opens.
    void UpdateCommandStates();

    // The picture side, borrowed until it is replaced; without one both do nothing.
    void SetPicturePane(PicturePane* Pane) { pane_ = Pane; }
    void PicListBoxClick();
    void UpdatePictureControls();

    // Runs Command guarded, the show settings' dialog or the running show: the show is
    // changed when its settings differ afterwards, even when Command failed.
    void NoteSettingsChanges(const std::function<void()>& Command);
    // Runs Command guarded, the CD wizard, which only removes entries (those whose files it
    // erased): the show is changed when the list is shorter afterwards, even when Command
    // failed.
    void NoteRemovedEntries(const std::function<void()>& Command);

    PictureList& List() const { return list_; }
    // Runs a command of the window as every command runs: an exception ends in an error
    // box and clears the document's pictures, so none reaches the event loop.
    template <class Fn> void RunGuarded(Fn&& Command) {
        try {
            Command();
        } catch (const std::exception& e) {
            CommandFailed(e);
        }
    }

    std::string ShowFileName;
    bool Untitled = true;
    // Set by every edit of the list, of a picture's settings or of the show's settings;
    // cleared by New and by a load or save that succeeded.
    bool ShowChanged = false;
    std::unique_ptr<TVistrel> Document;
    // The show named on the command line, opened at the first activation.
    std::string StartFileName;
    // Sort mode: single selection, and marking all or reversing the marks is off.
    bool SortMode = false;
    // The start folders of the open and the save dialog.
    std::string OpenDialogFolder;
    std::string SaveDialogFolder;
    // The tip of the day's values until its window holds them: shown at the first
    // activation, and the tip to show first.
    bool ShowTips = true;
    int32_t TipNr = 0;

private:
    void CommandFailed(const std::exception& e);
    // The tip of the day with the tip values; Force shows it also when tips are switched
    // off.
    void TipdesTages(bool Force);
    // Save and Save as; true when the show was written.
    bool SaveShow();
    bool SaveShowAsChosen();
    bool SaveShowAs(const std::string& Name);

    MainWindowView& view_;
    PictureList& list_;
    PicturePane* pane_ = nullptr;
    TDidYouKnow tips_;
    bool activated_ = false;
};

// "Vistrel [<name without its folder>]"
std::string MainWindowCaption(const std::string& ShowFileName);

} // namespace vistrel
