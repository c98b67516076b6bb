/*
 * Shows the program's settings on three tabs and stores them on OK. Each Execute loads the stored
 * values into the controls before the dialog runs, so edits that were cancelled are gone the next
 * time. OKBtnClick goes the other way, from the controls through a ProgramOptionValues to
 * StoreProgramOptions. The dialog is built once and reached through the global OptionsDlg, so a
 * setting added here needs its control, its line in FormActivate and its line in OKBtnClick.
 */
#include "editor/views/options_dlg.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "editor/views/dialog_parts.h"
#include "engine/views/centre_on_screen.h"
#include "platform/help_service.h"
#include "platform/qt/context_help.h"

namespace vistrel {

// Set by the constructor and cleared by the destructor; null while no dialog exists.
TOptionsDlg* OptionsDlg = nullptr;

namespace {

// Adds a tab and hands back its layout through column. The object name is more than a label:
// HelpBtnClick picks the help topic by it.
QWidget* Page(QTabWidget* tabs, const char* name, const char* caption, QVBoxLayout** column) {
    auto* page = new QWidget;
    page->setObjectName(QString::fromUtf8(name));
    *column = new QVBoxLayout(page);
    tabs->addTab(page, QString::fromUtf8(caption));
    return page;
}

} // namespace

TOptionsDlg::TOptionsDlg(QWidget* parent) : TSettingsDialog(parent, "OptionsDlg", "Einstellungen") {
    OptionsDlg = this;
    QVBoxLayout* layout = Column();
    PageControl = new QTabWidget;
    PageControl->setObjectName(QStringLiteral("PageControl"));
    layout->addWidget(PageControl);

    // Both pointers are reused: Page moves page to the new tab and OptionGroup moves group to the
    // new box. A control therefore lands in the box opened last before it, and moving a line can
    // move its control to another group.
    QVBoxLayout* page = nullptr;
    QVBoxLayout* group = nullptr;
    ProgramOptionsPage = Page(PageControl, "ProgramOptionsPage", "Programmeinstellungen", &page);
    OptionGroup(" Vorschau: ", page, &group);
    ShowPreviewCheck = OptionCheck("ShowPreviewCheck", "&Vorschau anzeigen", 201, group);
    KeepPreviewProportionsCheck =
        OptionCheck("KeepPreviewProportionsCheck", "&Seitenverhältnisse beibehalten", 202, group);
    OptionGroup(" Verschiedenes: ", page, &group);
    SmoothScaleCheck = OptionCheck(
        "SmoothScaleCheck", "Beim Strecken bzw. Stauchen mit &Interpolation arbeiten", 203, group);
    DoublePicsCheckBtn = OptionCheck(
        "DoublePicsCheckBtn", "Beim Bilderhinzufügen testen, ob Bilder &doppelt in der Liste sind",
        205, group);
    AnimateLogoCheck = OptionCheck("AnimateLogoCheck", "&Logo animieren", 206, group);
    ConfirmExitCheck = OptionCheck("ConfirmExitCheck", "Beim &Beenden bestätigen", 204, group);
    HideMouseCursorCheck =
        OptionCheck("HideMouseCursorCheck",
                    "&Mauscursor während der Vistrel im Vollbildmodus verstecken", 207, group);
    ShowErrorInShowCheck =
        OptionCheck("ShowErrorInShowCheck", "&Fehler während der Vistrel anzeigen", 208, group);
    page->addStretch();

    // "&&" shows as a single ampersand; one alone would mark a shortcut key.
    DragDropOptionsPage = Page(PageControl, "DragDropOptionsPage", "Drag&&Drop", &page);
    OptionGroup(" Drag&&Drop-Objekte: ", page, &group);
    // Radio buttons in one box exclude each other, so choosing one clears the other and a single
    // stored flag is enough for the pair.
    DragFilenamesCheck = OptionRadio("DragFilenamesCheck", "&Dateinamen", 901, group);
    DragPicturesCheck = OptionRadio("DragPicturesCheck", "&Bilder", 902, group);
    DragManyPicsUseFilenamesCheck =
        OptionCheck("DragManyPicsUseFilenamesCheck",
                    "Bei &mehreren markierten Bildern Dateinamen benutzen", 903, group);
    page->addStretch();

    DefaultsOptionsPage = Page(PageControl, "DefaultsOptionsPage", "Standardeinstellung", &page);
    OptionGroup(" Vistrel: ", page, &group);
    StdPauseSpinEdit = PauseSpinEdit("StdPauseSpinEdit", 101, group);
    StdRandomOrderCheck = OptionCheck("StdRandomOrderCheck", "&Zufällige Reihenfolge", 102, group);
    StdShowNoDescriptionCheck = OptionCheck(
        "StdShowNoDescriptionCheck", "überhaupt keine &Kommentare im Bild anzeigen", 103, group);
    StdStartFullScreenCheck =
        OptionCheck("StdStartFullScreenCheck", "Im &Vollbildmodus starten", 105, group);
    StdShowNavigationBarCheck =
        OptionCheck("StdShowNavigationBarCheck", "&Navigationsleiste anzeigen", 106, group);
    StdShowCommentsBoxCheck =
        OptionCheck("StdShowCommentsBoxCheck", "Kommentarbox beim &Start zeigen", 107, group);
    StdShowFilenameInNavigationBarCheck =
        OptionCheck("StdShowFilenameInNavigationBarCheck",
                    "&Dateinamen mit in der Navigationsleiste anzeigen", 104, group);
    auto* note = new QLabel(QStringLiteral(
        "Diese Einstellungen gelten als Standardeinstellungen, d.h. sie werden benutzt, wenn "
        "eine neue Vistrel erstellt wird. Sie haben keinerlei Auswirkungen auf die aktuelle "
        "Vistrel."));
    note->setWordWrap(true);
    page->addWidget(note);
    page->addStretch();

    AddButtons();
    // toggled also comes when code changes the box, not only on a click.
    connect(ShowPreviewCheck, &QCheckBox::toggled, this, [this] { ShowPreviewCheckClick(); });
    // Keeps the dialog at the size its layout asks for, so it cannot be resized by hand.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    CentreOnScreen(*this);
    FormCreate();
}

TOptionsDlg::~TOptionsDlg() {
    // Clears the pointer only if it still means this dialog; one created later has already put
    // itself there.
    if (OptionsDlg == this) {
        OptionsDlg = nullptr;
    }
}

// The values must be loaded before exec, which returns only when the dialog is closed.
int TOptionsDlg::Execute() {
    FormActivate();
    return exec();
}

// Runs once from the constructor, not at each showing, so the dialog reopens on the tab that was
// used last.
void TOptionsDlg::FormCreate() {
    PageControl->setCurrentIndex(0);
}

void TOptionsDlg::FormActivate() {
    // The loaded set is kept as a whole, since OKBtnClick builds its result on it.
    values_ = LoadProgramOptions();
    const ProgramOptionValues& v = values_;
    SmoothScaleCheck->setChecked(v.SmoothScale);
    ConfirmExitCheck->setChecked(v.ConfirmExit);
    DoublePicsCheckBtn->setChecked(v.DoublePicsCheck);
    ShowPreviewCheck->setChecked(v.ShowPreview);
    // Called directly because toggled does not come when the box already had the loaded value; the
    // dependent box would then keep an outdated enabled state.
    ShowPreviewCheckClick();
    KeepPreviewProportionsCheck->setChecked(v.KeepPreviewProportions);
    AnimateLogoCheck->setChecked(v.AnimateLogo);
    HideMouseCursorCheck->setChecked(v.HideMouseCursor);
    ShowErrorInShowCheck->setChecked(v.ShowErrorInShow);
    // One flag sets both buttons: false checks the pictures button and leaves the file names one
    // clear.
    DragFilenamesCheck->setChecked(v.DragFilenames);
    DragPicturesCheck->setChecked(!v.DragFilenames);
    DragManyPicsUseFilenamesCheck->setChecked(v.DragManyPicsUseFilenames);
    // The same stdPause_ that fills the spin edit here is asked for the value on OK, so the two
    // calls belong together.
    stdPause_.Show(*StdPauseSpinEdit, v.StdPause);
    StdRandomOrderCheck->setChecked(v.StdRandomOrder);
    StdShowFilenameInNavigationBarCheck->setChecked(v.StdShowFilenameInNavigationBar);
    StdShowNoDescriptionCheck->setChecked(v.StdShowNoDescription);
    StdStartFullScreenCheck->setChecked(v.StdStartFullScreen);
    StdShowNavigationBarCheck->setChecked(v.StdShowNavigationBar);
    StdShowCommentsBoxCheck->setChecked(v.StdShowCommentsBox);
}

// Only greys the box out: its check mark stays and is still stored on OK, so the choice returns
// when the preview is switched on again.
void TOptionsDlg::ShowPreviewCheckClick() {
    KeepPreviewProportionsCheck->setEnabled(ShowPreviewCheck->isChecked());
}

void TOptionsDlg::OKBtnClick() {
    // Starts from the values loaded at opening, so a field that has no control here is stored
    // again unchanged.
    ProgramOptionValues v = values_;
    v.SmoothScale = SmoothScaleCheck->isChecked();
    v.ConfirmExit = ConfirmExitCheck->isChecked();
    v.DoublePicsCheck = DoublePicsCheckBtn->isChecked();
    v.ShowPreview = ShowPreviewCheck->isChecked();
    v.KeepPreviewProportions = KeepPreviewProportionsCheck->isChecked();
    v.AnimateLogo = AnimateLogoCheck->isChecked();
    v.HideMouseCursor = HideMouseCursorCheck->isChecked();
    v.ShowErrorInShow = ShowErrorInShowCheck->isChecked();
    // The pictures button is not read, as it is the opposite of this one.
    v.DragFilenames = DragFilenamesCheck->isChecked();
    v.DragManyPicsUseFilenames = DragManyPicsUseFilenamesCheck->isChecked();
    v.StdPause = stdPause_.Taken(*StdPauseSpinEdit);
    v.StdRandomOrder = StdRandomOrderCheck->isChecked();
    v.StdShowFilenameInNavigationBar = StdShowFilenameInNavigationBarCheck->isChecked();
    v.StdShowNoDescription = StdShowNoDescriptionCheck->isChecked();
    v.StdStartFullScreen = StdStartFullScreenCheck->isChecked();
    v.StdShowNavigationBar = StdShowNavigationBarCheck->isChecked();
    v.StdShowCommentsBox = StdShowCommentsBoxCheck->isChecked();
    // Stored before accept() ends exec, so the caller finds the new settings in place. LogoAnimate
    // goes along so that the logo can be started or stopped from there.
    StoreProgramOptions(v, LogoAnimate);
    accept();
}

void TOptionsDlg::HelpBtnClick() {
    // The topic follows the page's object name, not its index, so tabs can change places without
    // changing their help. With no current page an empty name is passed.
    const QWidget* page = PageControl->currentWidget();
    ShowPageHelp(OptionsPageHelpContext(page ? page->objectName().toStdString() : ""));
}

} // namespace vistrel
