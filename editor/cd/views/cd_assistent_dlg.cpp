/*
 * Builds the CD wizard's window and runs its three actions: filling a CD folder, copying the
 * ticked pictures and erasing the crossed ones. The constructor makes the pages, then connects the
 * buttons. After that a click asks pages_ where to go, and PageControlChange brings the window in
 * line with the answer. A start button hands its work to RunAction, which shows a working page,
 * runs the work inside the click and closes the window. The work pumps events through the
 * callbacks of ProgressOf, so working_ has to hold off closing until it returns.
 */
#include "editor/cd/views/cd_assistent_dlg.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

#include "editor/cd/action_progress.h"
#include "editor/cd/cd_folder.h"
#include "editor/cd/picture_copy.h"
#include "editor/cd/picture_erase.h"
#include "editor/cd/views/folder_lists.h"
#include "editor/main_window/main_window_controller.h"
#include "engine/document/document.h"
#include "engine/views/blink_label.h"
#include "engine/views/border_label.h"
#include "engine/views/file_label.h"
#include "engine/views/named_control.h"
#include "platform/help_service.h"
#include "platform/message_service.h"

namespace vistrel {

namespace {

// These are pixel sizes. ProgressBarHeight is a lower limit, since AddBars lets a bar grow with
// the labels beside it, and four times its value is a bar's least width.
constexpr int Gap = 6;
constexpr int Indent = 18;
constexpr int FolderTreeHeight = 96;
constexpr int ProgressBarHeight = 16;
constexpr int HelpContext = 400;

// The page texts are literals with umlauts and have to be read as UTF-8. QString keeps its own
// copy, so the pointer need only be valid during the call.
QString Text(const char* text) {
    return QString::fromUtf8(text);
}

// The list's entries in the main window's document while an action reads them.
class ListInDocument {
public:
    explicit ListInDocument(MainWindowController& Main) : main_(Main) {
        main_.CopyListToDocument();
    }
    ~ListInDocument() { main_.Document->Clear(); }
    // A copy would clear the document a second time, perhaps while the first object's action still
    // reads it.
    ListInDocument(const ListInDocument&) = delete;
    ListInDocument& operator=(const ListInDocument&) = delete;

private:
    MainWindowController& main_;
};

// The controls of a page's column stand one below the other, each as high as its text needs
// at the column's width.

QLabel* Paragraph(const char* text) {
    return WizardParagraph(Text(text));
}

// The heading comes with its gap, so a builder adds the next control directly. The scale enlarges
// the start page's title to 1.4; the other pages keep 1.0.
void AddTitle(QVBoxLayout* column, const char* text, qreal scale = 1.0) {
    column->addWidget(WizardHeading(Text(text), scale));
    column->addSpacing(Gap);
}

// Under a radio button, the text that explains it.
void AddIndented(QVBoxLayout* column, QWidget* control) {
    auto* row = new QHBoxLayout;
    row->addSpacing(Indent);
    row->addWidget(control, 1);
    column->addLayout(row);
}

// The button is made without a parent. In Qt, radio buttons exclude one another when they share a
// parent widget, so the buttons of one page form a group by themselves, whatever stands between
// them in the column.
QRadioButton* AddRadio(QVBoxLayout* column, const char* name, const char* text) {
    auto* radio = Named(new QRadioButton(Text(text)), name);
    column->addWidget(radio);
    return radio;
}

// A button at the column's right edge.
QPushButton* AddButton(QVBoxLayout* column, const char* name, const char* text) {
    QPushButton* button = WizardButton(name, text);
    // With an alignment given, the layout leaves the button at its preferred width; without one it
    // would stretch it across the column.
    column->addWidget(button, 0, Qt::AlignRight);
    return button;
}

// A text with a button at its right, on one line.
QPushButton* AddTextWithButton(QVBoxLayout* column, const char* text, const char* name,
                               const char* buttonText) {
    QPushButton* button = WizardButton(name, buttonText);
    auto* row = new QHBoxLayout;
    row->addWidget(Paragraph(text), 1);
    row->addWidget(button, 0, Qt::AlignVCenter);
    column->addLayout(row);
    return button;
}

// One line for a folder, shortened to the column (ShowFolderInLabel).
TFileLabel* AddFolderLine(QVBoxLayout* column, const char* name, Qt::Alignment alignment) {
    auto* label = Named(new TFileLabel, name);
    label->setAlignment(alignment | Qt::AlignVCenter);
    // The height comes from the font and not from the text, so a line that is still empty takes
    // the same room as one with a folder in it and the controls below don't move.
    label->setFixedHeight(label->fontMetrics().height() + 2);
    column->addWidget(label);
    return label;
}

// A confirm page's folder between the texts before and after it, and its start button.
std::pair<TFileLabel*, QPushButton*> AddFolderToStart(QVBoxLayout* column, const char* before,
                                                      const char* label, const char* after,
                                                      const char* button) {
    column->addWidget(Paragraph(before));
    TFileLabel* folder = AddFolderLine(column, label, Qt::AlignHCenter);
    column->addWidget(Paragraph(after));
    return {folder, AddButton(column, button, "&Starten")};
}

// The overall bar between the labels "0%" and "100%", and with a name the file bar below it.
std::pair<QProgressBar*, QProgressBar*> AddBars(QVBoxLayout* column, const char* overallName,
                                                const char* fileName) {
    auto* grid = new QGridLayout;
    auto* zero = new QLabel(QStringLiteral("0%"));
    auto* hundred = new QLabel(QStringLiteral("100%"));
    // The narrower "0%" gets the width of "100%", so both side columns are equally wide and the
    // bar stands in the middle.
    zero->setMinimumWidth(hundred->sizeHint().width());
    // The larger of the two wins: beside a label 20 pixels high the bar is 20 high, beside one of
    // 13 it stays at 16.
    const int height = std::max(ProgressBarHeight, hundred->sizeHint().height());
    const auto bar = [&](const char* name, int row) {
        auto* progress = Named(new QProgressBar, name);
        progress->setTextVisible(false);
        progress->setFixedHeight(height);
        progress->setMinimumWidth(4 * ProgressBarHeight);
        grid->addWidget(progress, row, 1);
        return progress;
    };
    grid->addWidget(zero, 0, 0);
    QProgressBar* overall = bar(overallName, 0);
    grid->addWidget(hundred, 0, 2);
    // Without a name there is no second bar and the caller gets nullptr, which ProgressOf takes as
    // "no file progress".
    QProgressBar* file = fileName != nullptr ? bar(fileName, 1) : nullptr;
    column->addLayout(grid);
    return {overall, file};
}

} // namespace

TCDAssistentDlg::TCDAssistentDlg(MainWindowController& Main, CreateFolderPrompt CreateDir,
                                 QWidget* parent)
    : TWizardFrame("CDAssistentDlg", "Zusammenstellungs-Assistent", parent), main_(Main),
      createDir_(std::move(CreateDir)) {
    // The builders fill the control pointers that Wire and FormCreate use, so they run first.
    // Connecting a button that is still null would only give a Qt warning, and its click would do
    // nothing.
    BuildStartPage();
    BuildChooseActionPage();
    std::tie(DirLabel1, DirectoryListBox1, DriveComboBox1, CDBurnCreateDirBtn) =
        BuildChooseDirPage("BurnCDChooseDirPage", "Zum CD-Brennen vorbereiten.",
                           "Geben Sie das Verzeichnis an, in das die Dateien, die für die "
                           "selbststartende Vistrel-CD nötig sind, kopiert werden sollen.",
                           1, "CDBurnCreateDirBtn");
    std::tie(DirLabel2, DirectoryListBox2, DriveComboBox2, CopyPicturesCreateDirBtn) =
        BuildChooseDirPage("CopyPicturesChooseDirPage", "Verzeichnis zum Kopieren auswählen",
                           "Geben Sie das Verzeichnis an, in das Sie die Bilder kopieren möchten.",
                           2, "CopyPicturesCreateDirBtn");
    BuildConfirmCreateVistrelPage();
    BuildConfirmCopyPicturesPage();
    BuildConfirmDeletePicturesPage();
    std::tie(CreateVistrelAnimate, VistrelCreateProgressBar, VistrelCreateCopyFileProgressBar) =
        BuildWorkingPage("CreateVistrelWorkingPage",
                         "Die Dateien für die Vistrel-CD werden jetzt kopiert.",
                         TFileAnimate::Clip::CopyFiles, "CreateVistrelAnimate",
                         "VistrelCreateProgressBar", "VistrelCreateCopyFileProgressBar");
    std::tie(CopyFilesAnimate, CopyPicturesProgressBar, CopyPicturesFileProgressBar) =
        BuildWorkingPage("CopyingFilesWorkingPage", "Die markierten Bilder werden jetzt kopiert.",
                         TFileAnimate::Clip::CopyFiles, "CopyFilesAnimate",
                         "CopyPicturesProgressBar", "CopyPicturesFileProgressBar");
    // This page has no file bar: the null name makes the third result nullptr, and std::ignore
    // drops it.
    std::tie(DeleteFilesAnimate, DeleteFilesProgressBar, std::ignore) = BuildWorkingPage(
        "DeleteFilesWorkingPage",
        "Die Bilder die mit dem roten Häkchen markiert sind, werden gelöscht.",
        TFileAnimate::Clip::DeleteFile, "DeleteFilesAnimate", "DeleteFilesProgressBar", nullptr);
    AddButtonBar(CancelPlace::BetweenBackAndNext);
    Wire();
    FormCreate();
    // The size is frozen last, once the pages and the button bar are in place; from then on the
    // user can't resize the window.
    FitFrame();
    setFixedSize(size());
}

TCDAssistentDlg::~TCDAssistentDlg() = default;

// The stretch has to be the column's last item, so a builder calls this when its column is
// complete. A control added later would stand below the stretch, at the foot of the page.
void TCDAssistentDlg::AddPage(const char* Name, const char* SidePicture, QVBoxLayout* Column) {
    Column->addStretch(1);
    PageControl->addWidget(Page(Name, SidePicture, Column));
}

void TCDAssistentDlg::BuildStartPage() {
    auto* c = new QVBoxLayout;
    AddTitle(c, "Zusammenstellungs- Assistent", 1.4);
    c->addWidget(Paragraph("Dieser Assistent hilft Ihnen, eine Vistrel so vorzubereiten, dass "
                           "Sie sie einfach auf CD brennen können. Sie können ihn auch dazu "
                           "benutzen, um einfach Ihre Bilder zu sortieren."));
    c->addWidget(Paragraph("Der Assistent benutzt die Einstellungen, die Sie in der Bilderliste "
                           "gemacht haben. D.h. er bezieht sich auf die Bilder, die mit einem "
                           "grünen Häkchen markiert sind."));
    c->addSpacing(Gap);
    // This button leaves the wizard altogether: Wire connects it to close(), not to a page change.
    BackToPicListBtn = AddTextWithButton(
        c, "Wenn Sie die Bilderliste noch einmal bearbeiten wollen klicken Sie hier:",
        "BackToPicListBtn", "Z&urück");
    AddPage("StartPage", "CDASSIST", c);
}

void TCDAssistentDlg::BuildChooseActionPage() {
    auto* c = new QVBoxLayout;
    c->addWidget(Paragraph("Was wollen Sie mit den markierten Bildern machen?"));
    CDBurnCheck = AddRadio(c, "CDBurnCheck", "Auf &CD brennen");
    // The temporary string lives until the end of this statement, and Paragraph has turned it into
    // a QString by then.
    AddIndented(c, Paragraph(CDBurnExplanation().c_str()));
    CopyPicturesCheck = AddRadio(c, "CopyPicturesCheck", "nur die Bilder &kopieren");
    AddIndented(c, Paragraph("Hierbei kopiert der  Assistent nur die ausgewählten Bilder in ein "
                             "Verzeichnis."));
    DeletePicturesCheck = AddRadio(c, "DeletePicturesCheck", "nicht markierte Dateien &löschen");
    AddPage("ChooseActionPage", "CHOOSEACTION", c);
}

std::tuple<TFileLabel*, TDirectoryListBox*, TDriveComboBox*, QPushButton*>
TCDAssistentDlg::BuildChooseDirPage(const char* Name, const char* Heading, const char* Explanation,
                                    int Number, const char* NewFolderBtn) {
    // The number completes the object names: 2 gives DirLabel2, DirectoryListBox2 and
    // DriveComboBox2, the same as the members that receive the controls.
    const std::string n = std::to_string(Number);
    auto* c = new QVBoxLayout;
    AddTitle(c, Heading);
    c->addWidget(Paragraph(Explanation));
    TFileLabel* label = AddFolderLine(c, ("DirLabel" + n).c_str(), Qt::AlignLeft);
    auto* list = Named(new TDirectoryListBox, ("DirectoryListBox" + n).c_str());
    list->setFixedHeight(FolderTreeHeight);
    c->addWidget(list);
    auto* drives = Named(new TDriveComboBox, ("DriveComboBox" + n).c_str());
    QPushButton* button = WizardButton(NewFolderBtn, "&neues Verzeichnis");
    // However long the volumes' names, the box takes the room the button leaves it.
    drives->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    // The Ignored policy also drops the width the box would ask for at least, so a tight row could
    // squeeze it to nothing. This sets a floor: beside a button 25 pixels high the box keeps 100.
    drives->setMinimumWidth(4 * button->sizeHint().height());
    auto* row = new QHBoxLayout;
    row->addWidget(drives, 1);
    row->addWidget(button);
    c->addLayout(row);
    // The three controls are linked in a chain, drive box to folder list to label. The rest of the
    // window therefore reads the folder from the list alone.
    drives->SetDirList(list);
    list->SetDirLabel(label);
    AddPage(Name, "CHOOSEDIR", c);
    return {label, list, drives, button};
}

// The two radio buttons are a group of their own, apart from those of the action page.
// StartCreateVistrelClick reads only CopyAllPicturesCheck, because the other one is then its
// opposite.
void TCDAssistentDlg::BuildConfirmCreateVistrelPage() {
    auto* c = new QVBoxLayout;
    AddTitle(c, "Bestätigen");
    CopyGreenPicturesCheck =
        AddRadio(c, "CopyGreenPicturesCheck", "Bilder mit &grünem Häkchen kopieren");
    CopyAllPicturesCheck = AddRadio(c, "CopyAllPicturesCheck", "Alle Bilder &kopieren");
    AddIndented(c, Paragraph("Wählen Sie diese Einstellung, wenn Sie möchten, dass alle Bilder "
                             "inklusive der, die Sie als \"nicht anzeigen\" gekennzeichnet haben "
                             "(rotes Kreuz), kopiert werden."));
    std::tie(ShowDirLabel1, StartCreateVistrel) =
        AddFolderToStart(c,
                         "Klicken Sie nun auf \"Starten\", wenn jetzt alle benötigten Dateien "
                         "für die Vistrel-CD in das Verzeichnis:",
                         "ShowDirLabel1", "kopiert werden sollen.", "StartCreateVistrel");
    AddPage("ConfirmCreateVistrelPage", "CDCREATE", c);
}

void TCDAssistentDlg::BuildConfirmCopyPicturesPage() {
    auto* c = new QVBoxLayout;
    AddTitle(c, "Bestätigen");
    std::tie(ShowDirLabel2, StartCopyPicturesBtn) =
        AddFolderToStart(c,
                         "Klicken Sie nun auf \"Starten\", wenn Sie alle Bilder, die mit einem "
                         "grünen Häkchen markiert sind, in das Verzeichnis:",
                         "ShowDirLabel2", "kopieren möchten.", "StartCopyPicturesBtn");
    AddPage("ConfirmCopyPicturesPage", "COPYPICS", c);
}

void TCDAssistentDlg::BuildConfirmDeletePicturesPage() {
    auto* c = new QVBoxLayout;
    AddTitle(c, "Bestätigen");
    c->addWidget(Paragraph("Klicken Sie nun auf \"Löschen\", wenn Sie alle Dateien, die mit "
                           "einem ROTEN KREUZ markiert sind, löschen möchten."));
    BlinkLabel1 = Named(new TBlinkLabel, "BlinkLabel1");
    BlinkLabel1->setText(QStringLiteral("Achtung:"));
    // The bold font is derived from the blinking label's own and used again for the bordered text
    // below, so both parts of the warning match.
    QFont bold = BlinkLabel1->font();
    bold.setBold(true);
    BlinkLabel1->setFont(bold);
    QPalette red = BlinkLabel1->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    BlinkLabel1->setPalette(red);
    BlinkLabel1->SetInterval(500);
    // Its blinking leaves the texts below where they are.
    QSizePolicy keepsPlace = BlinkLabel1->sizePolicy();
    keepsPlace.setRetainSizeWhenHidden(true);
    BlinkLabel1->setSizePolicy(keepsPlace);
    c->addWidget(BlinkLabel1);
    BorderLabel1 = Named(new TBorderLabel, "BorderLabel1");
    BorderLabel1->setText(Text("Die Dateien werden unwiderruflich gelöscht!!!"));
    BorderLabel1->setFont(bold);
    BorderLabel1->setWordWrap(true);
    BorderLabel1->setTextFormat(Qt::PlainText);
    QPalette white = BorderLabel1->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    BorderLabel1->setPalette(white);
    BorderLabel1->SetBorderColor(clRed);
    c->addWidget(BorderLabel1);
    DeletePicturesBtn = AddButton(c, "DeletePicturesBtn", "&Löschen");
    AddPage("ConfirmDeletePicturesPage", "DELPICS", c);
}

// With a null FileBar the page shows the overall bar alone and the third result is nullptr.
std::tuple<TFileAnimate*, QProgressBar*, QProgressBar*>
TCDAssistentDlg::BuildWorkingPage(const char* Name, const char* Explanation,
                                  TFileAnimate::Clip Clip, const char* Animate,
                                  const char* OverallBar, const char* FileBar) {
    auto* c = new QVBoxLayout;
    AddTitle(c, "Bitte warten...");
    c->addWidget(Paragraph(Explanation));
    auto* animate = Named(new TFileAnimate(Clip), Animate);
    // The animation is pinned to its preferred 272 by 60 pixels, so the layout can't stretch or
    // squeeze the drawing.
    animate->setFixedSize(animate->sizeHint());
    c->addWidget(animate, 0, Qt::AlignHCenter);
    c->addWidget(Paragraph("Fortschritt:"));
    const auto [overall, file] = AddBars(c, OverallBar, FileBar);
    AddPage(Name, nullptr, c);
    return {animate, overall, file};
}

// The lambdas read the members at the time of the click. With the window as context object, the
// connections end when it is destroyed. Cancel goes through reject() and the picture-list button
// through close(), and both of these check working_.
void TCDAssistentDlg::Wire() {
    connect(NextBtn, &QPushButton::clicked, this, [this] { NextBtnClick(); });
    connect(BackBtn, &QPushButton::clicked, this, [this] { BackBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { reject(); });
    connect(BackToPicListBtn, &QPushButton::clicked, this, [this] { close(); });
    // Both new-folder buttons share one handler; the button passed along tells it which folder
    // list to use.
    connect(CDBurnCreateDirBtn, &QPushButton::clicked, this,
            [this] { CDBurnCreateDirBtnClick(CDBurnCreateDirBtn); });
    connect(CopyPicturesCreateDirBtn, &QPushButton::clicked, this,
            [this] { CDBurnCreateDirBtnClick(CopyPicturesCreateDirBtn); });
    connect(StartCreateVistrel, &QPushButton::clicked, this, [this] { StartCreateVistrelClick(); });
    connect(StartCopyPicturesBtn, &QPushButton::clicked, this,
            [this] { StartCopyPicturesBtnClick(); });
    connect(DeletePicturesBtn, &QPushButton::clicked, this, [this] { DeletePicturesBtnClick(); });
}

// Gives each radio group its initial choice, so one button is checked in both before the user
// touches anything.
void TCDAssistentDlg::FormCreate() {
    CDBurnCheck->setChecked(true);
    CopyGreenPicturesCheck->setChecked(true);
}

void TCDAssistentDlg::showEvent(QShowEvent* event) {
    TWizardFrame::showEvent(event);
    // Qt sends a show event each time the window appears. The flag lets only the first one
    // through, so a later one doesn't start the wizard afresh in the middle of its pages. The
    // timer is tied to the window and doesn't fire once that is gone.
    if (!activated_) {
        activated_ = true;
        // After the window is on the screen, so that the message stands over it.
        QTimer::singleShot(0, this, [this] { FormActivate(); });
    }
}

// Hands the numbers of all, ticked and crossed pictures to the page controller and applies what it
// allows. The message comes last because it blocks: by then the window behind it is in its final
// state.
void TCDAssistentDlg::FormActivate() {
    const WizardActivation activation =
        pages_.FormActivate(main_.CountPictures(AllPictures), main_.CountPictures(TickedPictures),
                            main_.CountPictures(CrossedPictures));
    PageControlChange();
    CDBurnCheck->setEnabled(activation.CDBurnEnabled);
    CopyPicturesCheck->setEnabled(activation.CopyPicturesEnabled);
    DeletePicturesCheck->setEnabled(activation.DeletePicturesEnabled);
    // This has to follow PageControlChange, which sets the same button by the page alone and would
    // overwrite the result. The focus comes after it, since Qt gives none to a disabled button.
    NextBtn->setEnabled(activation.NextEnabled);
    FocusNext();
    if (activation.ShowEmptyListMessage) {
        MessageDlg("Sie können den Assistenten erst benutzen, wenn Sie mindestens ein Bild in der "
                   "Liste haben",
                   TMsgDlgType::mtInformation, mbOK | mbHelp, 411);
    }
}

// Carries the controller's state over to the window. Whoever moves pages_ has to call this
// afterwards, or the old page and its button states stay on the screen.
void TCDAssistentDlg::PageControlChange() {
    ShowPage(pages_.ActivePage());
    const WizardButtons buttons = pages_.PageControlChange();
    BackBtn->setEnabled(buttons.Back);
    NextBtn->setEnabled(buttons.Next);
    CancelBtn->setEnabled(buttons.Cancel);
}

void TCDAssistentDlg::GotoPage(std::string_view Name) {
    pages_.GotoPage(Name);
    PageControlChange();
}

// The CD folder is tested only when Next is clicked on its own page; elsewhere the refusal stays
// empty. The controller learns just whether there is a refusal, while the text is kept here for
// the message. The folder labels are filled before PageControlChange shows the page they stand on.
void TCDAssistentDlg::NextBtnClick() {
    const std::string refusal =
        pages_.ActivePage() == "BurnCDChooseDirPage"
            ? CDFolderRefusal(DirectoryListBox1->Directory(), main_.ShowFileName)
            : std::string();
    const WizardChoices choices{CDBurnCheck->isChecked(), CopyPicturesCheck->isChecked(),
                                DeletePicturesCheck->isChecked()};
    switch (pages_.NextBtnClick(choices, !refusal.empty())) {
    case NextEffect::ShowCDFolder:
        ShowFolderInLabel(*ShowDirLabel1, DirectoryListBox1->Directory());
        break;
    case NextEffect::ShowCopyFolder:
        ShowFolderInLabel(*ShowDirLabel2, DirectoryListBox2->Directory());
        break;
    case NextEffect::RefuseCDFolder:
        MessageDlg(refusal, TMsgDlgType::mtError, mbOK, 0);
        break;
    case NextEffect::None:
        break;
    }
    PageControlChange();
}

void TCDAssistentDlg::BackBtnClick() {
    pages_.BackBtnClick();
    PageControlChange();
}

void TCDAssistentDlg::CDBurnCreateDirBtnClick(QPushButton* Sender) {
    // Any sender other than the CD page's button means the copy page's list.
    TDirectoryListBox* list = Sender == CDBurnCreateDirBtn ? DirectoryListBox1 : DirectoryListBox2;
    if (createDir_) {
        // The list's current folder is the base for a relative name. With no result the list stays
        // where it is, and the focus returns to it in either case.
        if (const std::optional<std::string> made = createDir_(this, list->Directory())) {
            list->SetDirectory(*made);
        }
    }
    list->setFocus();
}

// Ties an action's progress to the controls of one working page. The callbacks hold plain pointers
// to the controls and to this window, so the result may not outlive it; the callers here use it up
// within their click.
ActionProgress TCDAssistentDlg::ProgressOf(QProgressBar* Overall, QProgressBar* File,
                                           TFileAnimate* Animate) {
    ActionProgress progress;
    progress.SetMaximum = [Overall](int32_t maximum) { Overall->setMaximum(maximum); };
    progress.SetPosition = [Overall](int32_t position) { Overall->setValue(position); };
    // The action runs in the GUI thread, so without this the bars and the animation would stand
    // still. It also lets clicks, keys and close requests in while the action is under way, which
    // is why reject and closeEvent look at working_.
    progress.ProcessMessages = [] { QApplication::processEvents(); };
    progress.Animate = [Animate](bool active) { Animate->SetActive(active); };
    // Without a file bar the File callbacks stay unset.
    if (File) {
        progress.File.SetMaximum = [this, File](uint64_t maximum) {
            // A QProgressBar counts in int, up to 2147483647, while a file may be larger. The true
            // size is kept so that each position can be converted against it; the maximum
            // therefore has to be set before the first position of a file.
            fileMaximum_ = maximum;
            File->setMaximum(BarMaximum(maximum));
        };
        progress.File.SetPosition = [this, File](uint64_t position) {
            File->setValue(BarPosition(position, fileMaximum_));
        };
        progress.File.ProcessMessages = progress.ProcessMessages;
    }
    return progress;
}

// The action runs synchronously, so it may capture the caller's locals by reference. The window
// closes after a failure just as after a success.
void TCDAssistentDlg::RunAction(std::string_view WorkingPage, const std::function<void()>& Action) {
    GotoPage(WorkingPage);
    working_ = true;
    try {
        Action();
    } catch (const std::exception& e) {
        // working_ is still set while this box is open, so the wizard can't be closed underneath
        // it.
        ShowExceptionBox(e);
    }
    working_ = false;
    accept();
}

void TCDAssistentDlg::StartCreateVistrelClick() {
    const std::string folder = DirectoryListBox1->Directory();
    // The same test as on Next, repeated directly before the writing. A refusal returns before
    // RunAction, so the wizard stays on the confirm page and the user can go back and choose
    // another folder.
    if (const std::string refusal = CDFolderRefusal(folder, main_.ShowFileName); !refusal.empty()) {
        MessageDlg(refusal, TMsgDlgType::mtError, mbOK, 0);
        return;
    }
    RunAction("CreateVistrelWorkingPage", [&] {
        // The object needs its name: an unnamed temporary would be destroyed at the end of this
        // line and clear the document before the action reads it.
        const ListInDocument show(main_);
        BuildCDFolder(*main_.Document, main_.ShowFileName, folder,
                      CopyAllPicturesCheck->isChecked(),
                      ProgressOf(VistrelCreateProgressBar, VistrelCreateCopyFileProgressBar,
                                 CreateVistrelAnimate));
    });
}

// The folder list keeps its choice although its page is no longer shown, so the folder can be read
// while the action starts.
void TCDAssistentDlg::StartCopyPicturesBtnClick() {
    RunAction("CopyingFilesWorkingPage", [&] {
        const ListInDocument show(main_);
        CopyTickedPictures(
            *main_.Document, main_.ShowFileName, DirectoryListBox2->Directory(),
            ProgressOf(CopyPicturesProgressBar, CopyPicturesFileProgressBar, CopyFilesAnimate));
    });
}

// Unlike the two copying actions this one works on the main window's list itself, since entries
// are removed from it, and so needs no ListInDocument. The returned number of files not erased
// isn't used here; the call shows its own summary.
void TCDAssistentDlg::DeletePicturesBtnClick() {
    RunAction("DeleteFilesWorkingPage", [&] {
        DeleteCrossedPictures(main_.List(), main_.ShowFileName,
                              ProgressOf(DeleteFilesProgressBar, nullptr, DeleteFilesAnimate));
    });
}

void TCDAssistentDlg::reject() {
    // Esc or Cancel while an action runs: the window closes after the summary anyway.
    if (!working_) {
        TWizardFrame::reject();
    }
}

void TCDAssistentDlg::closeEvent(QCloseEvent* event) {
    if (working_) {
        // Qt treats a close event as accepted unless told otherwise. Ignoring it keeps the window,
        // whose bars and animation the running action still drives, on the screen.
        event->ignore();
        return;
    }
    TWizardFrame::closeEvent(event);
}

void TCDAssistentDlg::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        ShowHelp(HelpContext);
        // Returning here keeps F1 from the base class; all other keys go on to it, among them Esc,
        // which a dialog turns into reject().
        return;
    }
    TWizardFrame::keyPressEvent(event);
}

void ShowCDAssistent(MainWindowController& Main, CreateFolderPrompt CreateDir, QWidget* Parent) {
    auto* dialog = new TCDAssistentDlg(Main, std::move(CreateDir), Parent);
    // exec() puts this attribute aside while its loop runs and deletes the dialog before it
    // returns. An action can therefore close the window from inside its own click handler, but the
    // dialog has to come from new and the pointer is dead after exec().
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->exec();
}

} // namespace vistrel
