/*
 * Edits the show-wide settings of one document in a modal dialog. Execute borrows the document,
 * FormActivate copies its settings into values_ and the controls, and only OKBtnClick reads the
 * controls back and stores them in the document. Between those two steps the handlers change
 * nothing but controls, so leaving by Cancel discards the edits. The music controls sit together
 * on one panel that follows the music check box.
 */
#include "editor/views/slyde_options_dlg.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "editor/dialog_filters.h"
#include "editor/views/dialog_parts.h"
#include "engine/document/document.h"
#include "engine/views/centre_on_screen.h"
#include "engine/views/controls_enabled.h"
#include "platform/help_service.h"
#include "platform/qt/context_help.h"
#include "platform/qt/qt_file_dialog.h"

namespace vistrel {

TSlydeOptionsDlg* SlydeOptionsDlg = nullptr;

TSlydeOptionsDlg::TSlydeOptionsDlg(QWidget* parent)
    : TSettingsDialog(parent, "SlydeOptionsDlg", "Vistrel-Einstellungen") {
    // The newest dialog becomes the global one; the destructor clears the pointer only if no later
    // dialog has replaced it.
    SlydeOptionsDlg = this;
    QVBoxLayout* layout = Column();
    PageControl = new QTabWidget;
    PageControl->setObjectName(QStringLiteral("PageControl"));
    PageControl->tabBar()->hide();
    // Its one page has no tab: the page control takes no focus, so Tab starts in the page.
    PageControl->setFocusPolicy(Qt::NoFocus);
    PageControl->tabBar()->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(PageControl);
    VistrelOptionsPage = new QWidget;
    VistrelOptionsPage->setObjectName(QStringLiteral("VistrelOptionsPage"));
    PageControl->addTab(VistrelOptionsPage, QString());
    auto* page = new QVBoxLayout(VistrelOptionsPage);

    QVBoxLayout* group = nullptr;
    // Each OptionGroup call points group at the layout of the new box, so the controls made after
    // it land in that box. Moving a line across such a call moves its control to another group.
    OptionGroup(" Vistrel: ", page, &group);
    // The qualified name is needed: inside the class, plain PauseSpinEdit is the member being
    // assigned, which hides the function of the same name.
    PauseSpinEdit = vistrel::PauseSpinEdit("PauseSpinEdit", 101, group);
    RandomOrderCheck = OptionCheck("RandomOrderCheck", "&Zufällige Reihenfolge", 102, group);
    ShowNoDescriptionCheck = OptionCheck(
        "ShowNoDescriptionCheck", "Überhaupt keine &Kommentare im Bild anzeigen", 103, group);
    OptionGroup(" VistrelPlayer: ", page, &group);
    ShowFilenameInNavigationBarCheck =
        OptionCheck("ShowFilenameInNavigationBarCheck",
                    "&Dateinamen mit in der Navigationsleiste anzeigen", 104, group);
    StartFullScreenCheck =
        OptionCheck("StartFullScreenCheck", "Im &Vollbildmodus starten", 105, group);
    ShowNavigationBarCheck =
        OptionCheck("ShowNavigationBarCheck", "&Navigationsleiste anzeigen", 106, group);
    ShowCommentsBoxCheck =
        OptionCheck("ShowCommentsBoxCheck", "Kommentarbox beim &Start zeigen", 107, group);

    OptionGroup(" Hintergrundmusik: ", page, &group);
    PlayMusicCheck = OptionCheck("PlayMusicCheck", "Hintergrund&musik", 108, group);
    // Everything that depends on the music check box lives in this panel, the repeat box below
    // included, so one call can enable or disable it all.
    MusicPanel = new QWidget;
    MusicPanel->setObjectName(QStringLiteral("MusicPanel"));
    group->addWidget(MusicPanel);
    auto* music = new QVBoxLayout(MusicPanel);
    music->setContentsMargins(0, 0, 0, 0);
    auto* fileRow = new QHBoxLayout;
    auto* fileLabel = new QLabel(QStringLiteral("Datein&ame:"), MusicPanel);
    MusicFilenameEdit = new QLineEdit(MusicPanel);
    MusicFilenameEdit->setObjectName(QStringLiteral("MusicFilenameEdit"));
    // The path is not typed: it comes from the document or from the file dialog.
    MusicFilenameEdit->setReadOnly(true);
    MusicFilenameEdit->setMinimumWidth(MusicFilenameEdit->fontMetrics().averageCharWidth() * 30);
    MusicFilenameButton = new QToolButton(MusicPanel);
    MusicFilenameButton->setObjectName(QStringLiteral("MusicFilenameButton"));
    MusicFilenameButton->setText(QStringLiteral("..."));
    fileLabel->setBuddy(MusicFilenameEdit);
    // Label, edit and button share one help topic, so help is the same wherever in the row it is
    // asked for.
    for (QWidget* w : {static_cast<QWidget*>(fileLabel), static_cast<QWidget*>(MusicFilenameEdit),
                       static_cast<QWidget*>(MusicFilenameButton)}) {
        SetHelpContext(*w, 109);
        fileRow->addWidget(w);
    }
    music->addLayout(fileRow);
    AutoRewindCheck = OptionCheck("AutoRewindCheck", "A&utom. wiederholen", 110, music);

    OptionGroup(" Überblendungen: ", page, &group);
    UseBlendingsCheck = OptionCheck("UseBlendingsCheck", "Über&blendungen nutzen", 111, group);
    page->addStretch();

    AddButtons();
    CancelBtn->setText(QStringLiteral("Abb&rechen")); // Alt+A is the music file's, Alt+B a box's
    connect(PlayMusicCheck, &QCheckBox::toggled, this, [this] { PlayMusicCheckClick(); });
    connect(MusicFilenameButton, &QToolButton::clicked, this,
            [this] { MusicFilenameEditButtonClick(); });
    // The layout dictates the dialog's size, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    CentreOnScreen(*this);
    FormCreate();
}

TSlydeOptionsDlg::~TSlydeOptionsDlg() {
    if (SlydeOptionsDlg == this) {
        SlydeOptionsDlg = nullptr;
    }
}

int TSlydeOptionsDlg::Execute(TVistrel& Document) {
    // Must come before FormActivate, which dereferences the pointer. It is borrowed for this
    // showing only and reset afterwards, so that the dialog never holds on to a document that may
    // be gone by then.
    document_ = &Document;
    FormActivate();
    const int result = exec();
    document_ = nullptr;
    return result;
}

void TSlydeOptionsDlg::FormCreate() {
    PageControl->setCurrentIndex(0);
}

void TSlydeOptionsDlg::FormActivate() {
    values_ = LoadShowOptions(*document_);
    const ShowOptionValues& v = values_;
    RandomOrderCheck->setChecked(v.RandomOrder);
    // The pause goes through pause_ both ways: shown here, taken back by OKBtnClick from the same
    // spin box.
    pause_.Show(*PauseSpinEdit, v.Pause);
    ShowFilenameInNavigationBarCheck->setChecked(v.ShowFilenameInNavigationBar);
    ShowNoDescriptionCheck->setChecked(v.ShowNoDescription);
    StartFullScreenCheck->setChecked(v.StartFullScreen);
    ShowNavigationBarCheck->setChecked(v.ShowNavigationBar);
    ShowCommentsBoxCheck->setChecked(v.ShowCommentsBox);
    PlayMusicCheck->setChecked(v.PlayMusic);
    MusicFilenameEdit->setText(QString::fromStdString(v.MusicFileName));
    AutoRewindCheck->setChecked(v.AutoRewind);
    // Called explicitly because setChecked emits toggled only on a change. On a first showing
    // without music the box is already clear, no signal comes, and the panel would stay enabled.
    PlayMusicCheckClick();
    UseBlendingsCheck->setChecked(v.UseBlendings);
}

void TSlydeOptionsDlg::PlayMusicCheckClick() {
    SetControlsEnabled(MusicPanel, PlayMusicCheck->isChecked());
}

// Lets the user pick the music file; cancelling keeps the current one. The dialog starts in the
// folder of the current file, so "/music/a.mp3" opens "/music", and in the first picture folder
// while none is set.
void TSlydeOptionsDlg::MusicFilenameEditButtonClick() {
    const QString current = MusicFilenameEdit->text();
    QFileDialog dialog(this, QStringLiteral("Musikdatei auswählen"),
                       current.isEmpty() ? QString::fromStdString(FirstPictureDialogFolder())
                                         : QFileInfo(current).absolutePath());
    dialog.setObjectName(QStringLiteral("MusicFileDialog"));
    SetUpFileDialog(dialog, MusicFileFilter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // The list is checked too, since front() needs at least one element.
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
        MusicFilenameEdit->setText(QFileInfo(dialog.selectedFiles().front()).absoluteFilePath());
    }
}

void TSlydeOptionsDlg::OKBtnClick() {
    // Starting from the loaded values lets a setting that no control overwrites go back as it
    // came.
    ShowOptionValues v = values_;
    v.Pause = pause_.Taken(*PauseSpinEdit);
    v.RandomOrder = RandomOrderCheck->isChecked();
    v.ShowFilenameInNavigationBar = ShowFilenameInNavigationBarCheck->isChecked();
    v.ShowNoDescription = ShowNoDescriptionCheck->isChecked();
    v.StartFullScreen = StartFullScreenCheck->isChecked();
    v.ShowNavigationBar = ShowNavigationBarCheck->isChecked();
    v.ShowCommentsBox = ShowCommentsBoxCheck->isChecked();
    v.PlayMusic = PlayMusicCheck->isChecked();
    v.MusicFileName = MusicFilenameEdit->text().toStdString();
    v.AutoRewind = AutoRewindCheck->isChecked();
    v.UseBlendings = UseBlendingsCheck->isChecked();
    // Null outside Execute; then there is nothing to write to and OK merely closes the dialog.
    if (document_ != nullptr) {
        StoreShowOptions(v, *document_);
    }
    accept();
}

void TSlydeOptionsDlg::HelpBtnClick() {
    // The help topic is looked up by the page's object name, so renaming VistrelOptionsPage
    // affects the help. Without a current page an empty name is passed.
    const QWidget* page = PageControl->currentWidget();
    ShowPageHelp(SlydeOptionsPageHelpContext(page ? page->objectName().toStdString() : ""));
}

} // namespace vistrel
