#include "editor/main_window/main_window_controller.h"

#include <utility>
#include <vector>

#include "editor/close_settings.h"
#include "editor/dialog_filters.h"
#include "editor/option_values.h"
#include "editor/main_window/picture_list.h"
#include "engine/document/document.h"
#include "engine/maker_site.h"
#include "engine/pictures/picture_file_names.h"
#include "engine/settings/settings.h"
#include "engine/show/show_controller.h"
#include "platform/help_service.h"
#include "platform/message_service.h"
#include "platform/shell_open.h"

namespace vistrel {

namespace {

// Counts the boxes shown while it lives and passes each on, to tell a load that failed
// with a message from one that failed silently.
class CountingMessages final : public MessageService {
public:
    CountingMessages() : inner_(Messages()) { SetMessageService(this); }
    ~CountingMessages() override { SetMessageService(&inner_); }
    CountingMessages(const CountingMessages&) = delete;
    CountingMessages& operator=(const CountingMessages&) = delete;

    int Show(const MessageRequest& request) override {
        ++shown;
        return inner_.Show(request);
    }

    int shown = 0;

private:
    MessageService& inner_;
};

} // namespace

std::string MainWindowCaption(const std::string& ShowFileName) {
    return "Vistrel [" + ExtractNamePart(ShowFileName) + "]";
}

MainWindowController::MainWindowController(MainWindowView& View, PictureList& List)
    : view_(View), list_(List) {}

MainWindowController::~MainWindowController() = default;

template <class Fn> void MainWindowController::Guarded(Fn&& command) {
    try {
        command();
    } catch (const std::exception& e) {
        ShowExceptionBox(e);
        if (Document) {
            Document->Clear();
        }
    }
}

template <class Hook, class... Args>
void MainWindowController::RunHook(const Hook& hook, Args&&... args) {
    if (hook) {
        Guarded([&] { hook(std::forward<Args>(args)...); });
    }
}

void MainWindowController::RunGuarded(const std::function<void()>& Command) {
    Guarded(Command);
}

void MainWindowController::FormCreate() {
    Guarded([this] {
        LoadTipSettings(ShowTips, TipNr);
        OpenDialogFolder = FirstDocumentDialogFolder();
        SaveDialogFolder = FirstDocumentDialogFolder();
        Document = std::make_unique<TVistrel>();
        UpdatePictureControls();
        SetFileName(UntitledShowName);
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
    activated_ = true;
    Guarded([this] {
        if (!StartFileName.empty()) {
            const std::string name = std::exchange(StartFileName, std::string());
            OpenShow(name);
        }
        view_.InstallHintHandler();
        view_.ShowLogo();
    });
    RunHook(Hooks.ShowTip, false);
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

bool MainWindowController::QuerySaveChanges() {
    if (!ShowChanged) {
        return true;
    }
    const std::string question = "Die Vistrel \"" + ExtractNamePart(ShowFileName) +
                                 "\" wurde geändert. Wollen Sie die Änderungen speichern?";
    switch (MessageDlg(question, TMsgDlgType::mtConfirmation, mbYes | mbNo | mbCancel, 0)) {
    case mrYes: {
        bool saved = false;
        Guarded([&] { saved = SaveShow(); });
        return saved;
    }
    case mrNo:
        return true;
    default:
        return false;
    }
}

void MainWindowController::FormClose() {
    Guarded([this] { SaveSettingsOnClose(ShowTips, TipNr); });
}

void MainWindowController::SetFileName(const std::string& Name) {
    ShowFileName = Name;
    view_.SetCaption(MainWindowCaption(Name));
    Untitled = false;
}

void MainWindowController::NewVistrelClick() {
    Guarded([this] {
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
    Guarded([this] {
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
    auto loaded = std::make_unique<TVistrel>();
    bool ok = false;
    int boxes = 0;
    {
        CountingMessages counting;
        ok = LoadShowDocument(*loaded, Name);
        boxes = counting.shown;
    }
    if (!ok) {
        // A container of another type (a preset) is refused without a word.
        if (boxes == 0) {
            MessageDlg(NotAVistrelFileText(Name), TMsgDlgType::mtError, mbOK, 0);
        }
        return false;
    }
    Document = std::move(loaded);
    ShowChanged = false;
    SetFileName(Name);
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
        const std::string text = PictureItemText(i, entry->FileName);
        list_.Add(text, std::move(entry));
    }
    UpdatePictureControls();
}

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

int32_t MainWindowController::CountPictures(int32_t Mode) const {
    if (Mode < 0 || Mode > 2) {
        return 0;
    }
    int32_t count = 0;
    for (int32_t i = 0; i < list_.Count(); ++i) {
        const bool ticked = list_.Entry(i).ShowImage;
        count += Mode == 0 || (Mode == 1) == ticked ? 1 : 0;
    }
    return count;
}

void MainWindowController::SaveVistrelClick() {
    Guarded([this] { SaveShow(); });
}

void MainWindowController::SaveVistrelAsClick() {
    Guarded([this] { SaveShowAsChosen(); });
}

bool MainWindowController::SaveShow() {
    if (Untitled) {
        return SaveShowAsChosen();
    }
    CopyListToDocument();
    const std::string name = ShowFileName;
    const bool saved = Document->SaveToFile(name);
    Document->Clear();
    if (saved) {
        ShowChanged = false;
    }
    return saved;
}

bool MainWindowController::SaveShowAsChosen() {
    const std::string name = view_.ChooseShowToSave(SaveDialogFolder);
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
    Guarded([this] {
        if (!CopyListToDocument()) {
            ShowMessage("Sie müssen mindestens 1 Bild in der Liste haben, um eine Vistrel starten "
                        "zu können.");
            return;
        }
        // The delay dialog of the show changes the show's delay.
        NoteSettingsChanges([this] { view_.RunShow(*Document); });
        Document->Clear();
    });
}

void MainWindowController::WinBackgroundClick() {
    const int32_t index = list_.ItemIndex();
    if (index >= 0 && index < list_.Count()) {
        RunHook(Hooks.SetPictureAsWallpaper, list_.Entry(index), ShowFileName);
    }
}

void MainWindowController::WinBackGroundBtnClick() {
    if (list_.Count() > 0 && list_.ItemIndex() != -1) {
        WinBackgroundClick();
    } else {
        ShowMessage("Sie müssen ein Bild markieren!");
    }
}

void MainWindowController::HilfeClick() {
    Guarded([] { ShowContents(); });
}

void MainWindowController::TipdesTagesClick() {
    RunHook(Hooks.ShowTip, true);
}

void MainWindowController::VelmSoftwareWebseite1Click() {
    Guarded([] { ShellOpen(MakerSiteURL); });
}

CommandStates MainWindowController::EnabledCommands() const {
    return vistrel::EnabledCommands(StateOf(list_), SortMode);
}

void MainWindowController::UpdateCommandStates() {
    view_.ShowCommandStates(EnabledCommands());
}

void MainWindowController::PicListBoxClickCheck(int32_t Index) {
    Guarded([this, Index] {
        if (Index >= 0 && Index < list_.Count()) {
            list_.Entry(Index).ShowImage = list_.Checked(Index);
            ShowChanged = true;
        }
    });
    RunHook(Hooks.PicListBoxClickCheck, Index);
}

void MainWindowController::PicListBoxClick() {
    RunHook(Hooks.PicListBoxClick);
}
void MainWindowController::UpdatePictureControls() {
    RunHook(Hooks.UpdatePictureControls);
}
void MainWindowController::AddPictureClick() {
    RunHook(Hooks.AddPictureClick);
}
void MainWindowController::DeletePictureClick() {
    RunHook(Hooks.DeletePictureClick);
}
void MainWindowController::MarkAllPicsClick() {
    RunHook(Hooks.MarkAllPicsClick);
}
void MainWindowController::ReversMarkClick() {
    RunHook(Hooks.ReversMarkClick);
}
void MainWindowController::ReverseCheckMarkClick() {
    RunHook(Hooks.ReverseCheckMarkClick);
}
void MainWindowController::DeleteUncheckedClick() {
    RunHook(Hooks.DeleteUncheckedClick);
}
void MainWindowController::SortModeClick() {
    RunHook(Hooks.SortModeClick);
}
void MainWindowController::SortNameUpClick() {
    RunHook(Hooks.SortNameUpClick);
}
void MainWindowController::SortExtUpClick() {
    RunHook(Hooks.SortExtUpClick);
}
void MainWindowController::SortNameDownClick() {
    RunHook(Hooks.SortNameDownClick);
}
void MainWindowController::SortExtDownClick() {
    RunHook(Hooks.SortExtDownClick);
}
void MainWindowController::PicListBoxDblClick() {
    RunHook(Hooks.PicListBoxDblClick);
}
void MainWindowController::PrintPictureClick() {
    RunHook(Hooks.PrintPictureClick);
}
void MainWindowController::SlydeOptionsMenuItemClick() {
    // The dialog edits the document's settings in place, or leaves them when cancelled.
    NoteSettingsChanges([this] { RunHook(Hooks.SlydeOptionsMenuItemClick); });
}

void MainWindowController::NoteSettingsChanges(const std::function<void()>& Command) {
    const ShowOptionValues before = LoadShowOptions(*Document);
    Command();
    ShowChanged = ShowChanged || LoadShowOptions(*Document) != before;
}
void MainWindowController::OptionsClick() {
    RunHook(Hooks.OptionsClick);
}
void MainWindowController::CDAssistentClick() {
    // The wizard only removes entries, those whose files it erased.
    const int32_t before = list_.Count();
    RunHook(Hooks.CDAssistentClick);
    ShowChanged = ShowChanged || list_.Count() != before;
}
void MainWindowController::HTMLAssistent1Click() {
    RunHook(Hooks.HTMLAssistent1Click);
}
void MainWindowController::SetupWinBackgroundClick() {
    RunHook(Hooks.SetupWinBackgroundClick);
}
void MainWindowController::InfoAboutClick() {
    RunHook(Hooks.InfoAboutClick);
}
void MainWindowController::Vistrel301Click() {
    RunHook(Hooks.Vistrel301Click);
}

} // namespace vistrel
