/*
 * Runs the main window's commands: creating, opening, saving and showing a show, and asking before
 * changes are lost. The pictures live in list_; Document receives a copy for a save or a run and
 * is cleared again afterwards, and on opening the copy goes the other way. ShowChanged,
 * ShowFileName and Untitled describe the show as a whole, and they decide whether a question comes
 * up and where a save goes. FormCreate must run before the other commands, because it creates
 * Document.
 */
#include "editor/main_window/main_window_controller.h"

#include <utility>
#include <vector>

#include "editor/close_settings.h"
#include "editor/dialog_filters.h"
#include "editor/main_window/picture_list.h"
#include "editor/option_values.h"
#include "editor/tips.h"
#include "engine/document/document.h"
#include "engine/document/load_messages.h"
#include "engine/maker_site.h"
#include "engine/pictures/picture_file_names.h"
#include "engine/settings/settings.h"
#include "platform/help_service.h"
#include "platform/message_service.h"
#include "platform/shell_open.h"

namespace vistrel {

std::string MainWindowCaption(const std::string& ShowFileName) {
    return "Vistrel [" + ExtractNamePart(ShowFileName) + "]";
}

MainWindowController::MainWindowController(MainWindowView& View, PictureList& List)
    : view_(View), list_(List), tips_([this] { return view_.CreateTipView(); }) {
    tips_.Title = "Tipp des Tages";
    tips_.Caption = "Wussten Sie schon...";
    tips_.RandomTips = false;
    tips_.Font.Name = "MS Sans Serif";
    tips_.Font.Height = -11;
    tips_.StartTipNr = 0;
    tips_.ShowTipNr = false;
    tips_.Tips = VistrelTips();
}

MainWindowController::~MainWindowController() = default;

// A command that throws between filling and clearing the document never reaches its own Clear, so
// that is made up for here. Document is still null if FormCreate fails before creating it.
void MainWindowController::CommandFailed(const std::exception& e) {
    ShowExceptionBox(e);
    if (Document) {
        Document->Clear();
    }
}

void MainWindowController::FormCreate() {
    RunGuarded([this] {
        LoadTipSettings(ShowTips, TipNr);
        OpenDialogFolder = FirstDocumentDialogFolder();
        SaveDialogFolder = FirstDocumentDialogFolder();
        Document = std::make_unique<TVistrel>();
        UpdatePictureControls();
        SetFileName(UntitledShowName);
        // Must follow SetFileName, which resets the flag; the other way round, SaveShow would
        // write to the placeholder name without asking for one.
        Untitled = true;
        PicListBoxClick();
        StartFileName.clear();
        UpdateCommandStates();
    });
}

void MainWindowController::FormActivate() {
    if (activated_) {
        return;
    }
    // Set before the work starts, so that a window activated again after a message box or the tip
    // does not begin all this anew.
    activated_ = true;
    RunGuarded([this] {
        if (!StartFileName.empty()) {
            const std::string name = std::exchange(StartFileName, std::string());
            OpenShow(name);
        }
        view_.InstallHintHandler();
        view_.ShowLogo();
    });
    // Guarded separately, so the tip still comes when opening the start file or showing the logo
    // has failed.
    RunGuarded([this] { TipdesTages(false); });
}

bool MainWindowController::FormCloseQuery() {
    // The save question's Cancel keeps the window already; a second question would ask
    // the same again.
    if (ShowChanged) {
        return QuerySaveChanges();
    }
    return !ConfirmExit || MessageDlg("Wollen Sie wirklich beenden?", TMsgDlgType::mtConfirmation,
                                      mbYes | mbNo, 0) == mrYes;
}

// True means the caller may drop the current show: nothing was changed, the user declined to save,
// or the save succeeded. A failed save or a cancelled file dialog gives false, like Cancel.
bool MainWindowController::QuerySaveChanges() {
    if (!ShowChanged) {
        return true;
    }
    const std::string question = "Die Vistrel \"" + ExtractNamePart(ShowFileName) +
                                 "\" wurde geändert. Wollen Sie die Änderungen speichern?";
    switch (MessageDlg(question, TMsgDlgType::mtConfirmation, mbYes | mbNo | mbCancel, 0)) {
    case mrYes: {
        // Stays false if SaveShow throws inside the guard, so a failed save never lets the show be
        // discarded.
        bool saved = false;
        RunGuarded([&] { saved = SaveShow(); });
        return saved;
    }
    case mrNo:
        return true;
    default:
        return false;
    }
}

void MainWindowController::FormClose() {
    RunGuarded([this] { SaveSettingsOnClose(ShowTips, TipNr); });
}

void MainWindowController::SetFileName(const std::string& Name) {
    ShowFileName = Name;
    view_.SetCaption(MainWindowCaption(Name));
    Untitled = false;
}

void MainWindowController::NewVistrelClick() {
    RunGuarded([this] {
        if (!QuerySaveChanges()) {
            return;
        }
        ShowChanged = false;
        SetFileName(UntitledShowName);
        Untitled = true;
        list_.Clear();
        UpdateCommandStates();
        PicListBoxClick();
        Document = std::make_unique<TVistrel>();
    });
}

void MainWindowController::OpenVistrelClick() {
    RunGuarded([this] {
        if (!QuerySaveChanges()) {
            return;
        }
        const std::string name = view_.ChooseShowToOpen(OpenDialogFolder);
        if (!name.empty()) {
            OpenDialogFolder = DialogFolderOf(name);
            OpenShow(name);
        }
    });
}

bool MainWindowController::OpenShow(const std::string& Name) {
    // Loaded into a document of its own; until the load has succeeded, the current document, list
    // and name stay untouched.
    auto loaded = std::make_unique<TVistrel>();
    const VistrelLoadResult result = LoadShowDocument(*loaded, Name);
    if (!result) {
        // The loader refuses a container of another type (a preset) without a word.
        if (result.Outcome == VistrelLoadOutcome::OtherFileType) {
            ReportLoadResult({VistrelLoadOutcome::NotAVistrelFile}, Name);
        }
        return false;
    }
    Document = std::move(loaded);
    ShowChanged = false;
    SetFileName(Name);
    // The list has to be filled before the Clear below, which takes the pictures out of the
    // document.
    FillListFromDocument();
    Document->Clear();
    if (list_.Count() > 0) {
        list_.SetItemIndex(0);
        list_.SetSelected(0, true);
    }
    UpdateCommandStates();
    PicListBoxClick();
    return true;
}

void MainWindowController::FillListFromDocument() {
    ListUpdate update(list_);
    list_.Clear();
    for (int32_t i = 0; i < Document->Count(); ++i) {
        auto entry = std::make_unique<TPicInfoObject>();
        entry->Assign(*Document->GetPicture(i));
        // Built before the Add call, because entry gives up its object there and its FileName
        // could no longer be read.
        const std::string text = PictureItemText(i, entry->FileName);
        list_.Add(text, std::move(entry));
    }
    UpdatePictureControls();
}

// Returns false for an empty list and leaves the document as it was. The save paths ignore the
// result, so an empty show can be saved; StartVistrelClick uses it to refuse the start.
bool MainWindowController::CopyListToDocument() {
    if (list_.Count() == 0) {
        return false;
    }
    std::vector<TPicInfoObject> pictures;
    pictures.reserve(static_cast<size_t>(list_.Count()));
    for (int32_t i = 0; i < list_.Count(); ++i) {
        pictures.push_back(list_.Entry(i));
    }
    Document->Clear();
    // At once: a show in random order shuffles anew after every single Add.
    Document->AddPictures(pictures);
    Document->Position = -1;
    return true;
}

// Mode 0 counts all entries, 1 those with ShowImage set, 2 those without; other modes give 0. With
// five entries, three of them ticked, the results are 5, 3 and 2.
int32_t MainWindowController::CountPictures(int32_t Mode) const {
    if (Mode < 0 || Mode > 2) {
        return 0;
    }
    int32_t count = 0;
    for (int32_t i = 0; i < list_.Count(); ++i) {
        const bool ticked = list_.Entry(i).ShowImage;
        // The conditional binds last, so the whole comparison chooses between 1 and 0. In mode 2
        // the left side is false and matches the unticked entries.
        count += Mode == 0 || (Mode == 1) == ticked ? 1 : 0;
    }
    return count;
}

void MainWindowController::SaveVistrelClick() {
    RunGuarded([this] { SaveShow(); });
}

void MainWindowController::SaveVistrelAsClick() {
    RunGuarded([this] { SaveShowAsChosen(); });
}

bool MainWindowController::SaveShow() {
    if (Untitled) {
        return SaveShowAsChosen();
    }
    CopyListToDocument();
    const std::string name = ShowFileName;
    const bool saved = Document->SaveToFile(name);
    Document->Clear();
    // After a failed write the show still counts as changed, so closing the window asks again.
    if (saved) {
        ShowChanged = false;
    }
    return saved;
}

bool MainWindowController::SaveShowAsChosen() {
    const std::string name = view_.ChooseShowToSave(SaveDialogFolder);
    // An empty name means that none was chosen and counts as not saved, which also makes
    // QuerySaveChanges return false.
    return !name.empty() && SaveShowAs(name);
}

bool MainWindowController::SaveShowAs(const std::string& Name) {
    CopyListToDocument();
    const bool saved = Document->SaveToFile(Name);
    Document->Clear();
    // The show takes the new name only once it is written there.
    if (saved) {
        SetFileName(Name);
        SaveDialogFolder = DialogFolderOf(Name);
        ShowChanged = false;
    }
    return saved;
}

void MainWindowController::QuitVistrelClick() {
    view_.CloseWindow();
}

void MainWindowController::StartVistrelClick() {
    RunGuarded([this] {
        if (!CopyListToDocument()) {
            ShowMessage("Sie müssen mindestens 1 Bild in der Liste haben, um eine Vistrel starten "
                        "zu können.");
            return;
        }
        // The delay dialog of the show changes the show's delay.
        NoteSettingsChanges([this] { view_.RunShow(*Document); });
        // Reached even when the show fails, since NoteSettingsChanges guards the command itself.
        Document->Clear();
    });
}

void MainWindowController::HilfeClick() {
    RunGuarded([] { ShowContents(); });
}

void MainWindowController::TipdesTagesClick() {
    RunGuarded([this] { TipdesTages(true); });
}

// tips_ works on its own copies of the two settings. They are copied in before and back after, so
// that FormClose saves what the tip window left; Force applies to this one call only.
void MainWindowController::TipdesTages(bool Force) {
    tips_.ShowTip = ShowTips;
    tips_.StartTipNr = TipNr;
    tips_.Force = Force;
    tips_.Execute();
    tips_.Force = false;
    ShowTips = tips_.ShowTip;
    TipNr = tips_.StartTipNr;
}

void MainWindowController::VelmSoftwareWebseite1Click() {
    RunGuarded([] { ShellOpen(MakerSiteURL); });
}

CommandStates MainWindowController::EnabledCommands() const {
    // Qualified because the member of the same name hides the free function here.
    return vistrel::EnabledCommands(StateOf(list_), SortMode);
}

void MainWindowController::UpdateCommandStates() {
    view_.ShowCommandStates(EnabledCommands());
}

void MainWindowController::PicListBoxClick() {
    if (pane_ != nullptr) {
        RunGuarded([this] { pane_->PicListBoxClick(); });
    }
}

void MainWindowController::UpdatePictureControls() {
    if (pane_ != nullptr) {
        RunGuarded([this] { pane_->UpdatePictureControls(); });
    }
}

// Compares the options before and after the command, so a value changed and set back within it
// does not count. An earlier change is never unset.
void MainWindowController::NoteSettingsChanges(const std::function<void()>& Command) {
    const ShowOptionValues before = LoadShowOptions(*Document);
    // Guarded here: what a failed command changed is still noted.
    RunGuarded(Command);
    ShowChanged = ShowChanged || LoadShowOptions(*Document) != before;
}

void MainWindowController::NoteRemovedEntries(const std::function<void()>& Command) {
    const int32_t before = list_.Count();
    RunGuarded(Command);
    // Judged by the number of entries alone: going from 5 to 3 marks the show as changed.
    ShowChanged = ShowChanged || list_.Count() != before;
}

} // namespace vistrel
