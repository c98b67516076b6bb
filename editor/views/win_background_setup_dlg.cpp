/*
 * Lets the user choose how a picture is set as the desktop wallpaper, try that out at once and set
 * up the automatic change. Execute has FormActivate load the stored choices into the controls, and
 * only OK stores them again. The two action buttons work straight away, whether or not the dialog
 * is later confirmed, and take the picture and the show's name from the main window's controller.
 * Errors from these actions end in a message box, and the dialog stays open.
 */
#include "editor/views/win_background_setup_dlg.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <exception>

#include "editor/main_window/main_window_controller.h"
#include "editor/main_window/picture_list.h"
#include "editor/views/desktop_wallpaper.h"
#include "editor/views/dialog_parts.h"
#include "editor/wallpaper_setup.h"
#include "engine/views/centre_on_screen.h"
#include "platform/help_service.h"
#include "platform/message_service.h"
#include "platform/program_folder.h"
#include "platform/qt/context_help.h"

namespace vistrel {

namespace {

// The least size of the dialog, applied at the end of the constructor.
constexpr int ClientWidth = 393;
constexpr int ClientHeight = 261;
// The topic of the Help button; the single controls have their own, 801 to 805.
constexpr int HelpContext = 800;

// The line that joins the two radio buttons above it to the check box at its right.
class TreeLineWidget final : public QWidget {
public:
    // Only the width is fixed; the height comes from the grid row, and the drawing follows it.
    TreeLineWidget() { setFixedWidth(20); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const int x = 7;
        const int y = height() / 2;
        // Draws the angle twice, dark and then light, one pixel further right and down, which
        // makes it look engraved. At a height of 21, y is 10: the dark line runs from (7, 0) down
        // to (7, 10) and on to (19, 10), the light one from (8, 0) by (8, 11) to (19, 11).
        for (const auto& [colour, shift] : {std::pair{palette().color(QPalette::Dark), 0},
                                            std::pair{palette().color(QPalette::Light), 1}}) {
            p.setPen(colour);
            p.drawLine(x + shift, 0, x + shift, y + shift);
            p.drawLine(x + shift, y + shift, width() - 1, y + shift);
        }
    }
};

} // namespace

TWinBackgroundSetupDlg::TWinBackgroundSetupDlg(MainWindowController& Main, QWidget* parent)
    : TSettingsDialog(parent, "WinBackgroundSetupDlg", "Desktop-Hintergrundbild - Einstellungen"),
      main_(Main) {
    QVBoxLayout* layout = Column();

    PictureGroup = new QGroupBox(QStringLiteral(" Bildeinstellungen: "));
    auto* grid = new QGridLayout(PictureGroup);
    VistrelPrefsCheck = new QRadioButton(QStringLiteral("&Vistrel-Einstellungen verwenden"));
    VistrelPrefsCheck->setObjectName(QStringLiteral("VistrelPrefsCheck"));
    SetHelpContext(*VistrelPrefsCheck, 801);
    WindowsPrefsCheck = new QRadioButton(QStringLiteral("&Desktop-Einstellungen verwenden"));
    WindowsPrefsCheck->setObjectName(QStringLiteral("WindowsPrefsCheck"));
    SetHelpContext(*WindowsPrefsCheck, 802);
    TreeLine = new TreeLineWidget;
    TreeLine->setObjectName(QStringLiteral("TreeLine"));
    SaveChangeCheck = new QCheckBox(QStringLiteral("Dauer&haft wechseln"));
    SaveChangeCheck->setObjectName(QStringLiteral("SaveChangeCheck"));
    SetHelpContext(*SaveChangeCheck, 803);
    ChangeWinBackgroundNow = new QPushButton(QStringLiteral("&Jetzt wechseln"));
    ChangeWinBackgroundNow->setObjectName(QStringLiteral("ChangeWinBackgroundNow"));
    // Buttons in a dialog are auto-default unless told otherwise; with the focus, this one would
    // then answer Enter by changing the wallpaper.
    ChangeWinBackgroundNow->setAutoDefault(false);
    SetHelpContext(*ChangeWinBackgroundNow, 804);
    // Without a gap between the columns the drawn line reaches right up to the check box.
    grid->setHorizontalSpacing(0);
    grid->addWidget(VistrelPrefsCheck, 0, 0, 1, 2);
    grid->addWidget(WindowsPrefsCheck, 1, 0, 1, 2);
    const QString hint = QString::fromStdString(SaveChangeHint(CurrentWallpaperDesktop()));
    SaveChangeHintLabel = new QLabel(hint);
    SaveChangeHintLabel->setObjectName(QStringLiteral("SaveChangeHintLabel"));
    SaveChangeHintLabel->setVisible(!hint.isEmpty());
    auto* saveChangeRow = new QHBoxLayout;
    saveChangeRow->addWidget(SaveChangeCheck);
    saveChangeRow->addWidget(SaveChangeHintLabel);
    saveChangeRow->addStretch();
    grid->addWidget(TreeLine, 2, 0);
    grid->addLayout(saveChangeRow, 2, 1);
    // Spans all three rows so that it can sit in the bottom right corner beside the options.
    grid->addWidget(ChangeWinBackgroundNow, 0, 2, 3, 1, Qt::AlignRight | Qt::AlignBottom);
    grid->setColumnStretch(1, 1);
    layout->addWidget(PictureGroup);

    AutostartGroup = new QGroupBox(QStringLiteral(" Autostart: "));
    auto* autostart = new QVBoxLayout(AutostartGroup);
    AutostartLabel = new QLabel(QStringLiteral(
        "Die Velm-Software \"Vistrel\" kann Ihren Computer so einrichten, dass bei jeder "
        "Anmeldung, ein anderes Hintergrundbild aus der aktuellen Vistrel ausgewählt wird."));
    AutostartLabel->setObjectName(QStringLiteral("AutostartLabel"));
    AutostartLabel->setWordWrap(true);
    autostart->addWidget(AutostartLabel);
    AutoBackgroundBtn =
        new QPushButton(QStringLiteral("automatischen Hintergrundbildwechsel &einrichten..."));
    AutoBackgroundBtn->setObjectName(QStringLiteral("AutoBackgroundBtn"));
    AutoBackgroundBtn->setAutoDefault(false);
    SetHelpContext(*AutoBackgroundBtn, 805);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    buttonRow->addWidget(AutoBackgroundBtn);
    autostart->addLayout(buttonRow);
    layout->addWidget(AutostartGroup);
    layout->addStretch();

    AddButtons();
    HelpBtn->setText(QStringLiteral("H&ilfe")); // Alt+H is "Dauerhaft wechseln"'s
    connect(ChangeWinBackgroundNow, &QPushButton::clicked, this,
            [this] { ChangeWinBackgroundNowClick(); });
    connect(AutoBackgroundBtn, &QPushButton::clicked, this, [this] { AutoBackgroundBtnClick(); });

    // The design's client area, grown where the font needs more room.
    AutostartLabel->setMinimumWidth(ClientWidth - 40);
    adjustSize();
    // Each dimension is raised on its own: a natural size of 380 by 290 becomes 393 by 290. The
    // result is fixed, so this has to follow adjustSize and come before the centring.
    setFixedSize(size().expandedTo(QSize(ClientWidth, ClientHeight)));
    CentreOnScreen(*this);
    FormCreate();
}

int TWinBackgroundSetupDlg::Execute() {
    FormActivate();
    return exec();
}

// Runs from the constructor, so the button reflects the list as it stands when the dialog is made.
// A multiple-selection list needs at least one selected item, and a current one alone is not
// enough; a single-selection list needs only a current item.
void TWinBackgroundSetupDlg::FormCreate() {
    const PictureList& list = main_.List();
    ChangeWinBackgroundNow->setEnabled(list.SelCount() > 0 ||
                                       (!list.MultiSelect() && list.ItemIndex() != -1));
}

void TWinBackgroundSetupDlg::FormActivate() {
    const WallpaperSetupValues values = LoadWallpaperSetup();
    VistrelPrefsCheck->setChecked(values.VistrelPrefs);
    // Both buttons are written because clearing one does not choose the other: on a first showing
    // neither is checked, and false for the first alone would leave it so.
    WindowsPrefsCheck->setChecked(!values.VistrelPrefs);
    SaveChangeCheck->setChecked(values.SaveChange);
}

void TWinBackgroundSetupDlg::OKBtnClick() {
    // The values are positional: the choice of Vistrel's settings first, the permanent change
    // second, as in the try-out below.
    StoreWallpaperSetup({VistrelPrefsCheck->isChecked(), SaveChangeCheck->isChecked()});
    accept();
}

void TWinBackgroundSetupDlg::HelpBtnClick() {
    ShowContext(HelpContext);
}

// Tries the current picture with the choices as they stand in the controls, so they need not be
// stored by OK first.
void TWinBackgroundSetupDlg::ChangeWinBackgroundNowClick() {
    PictureList& list = main_.List();
    const int32_t index = list.ItemIndex();
    // Covers both no current item (-1) and an index past the end; with five pictures 0 to 4 pass.
    if (index < 0 || index >= list.Count()) {
        return;
    }
    // Qt does not support exceptions leaving a slot, so they are turned into a message here.
    try {
        TryWallpaper({VistrelPrefsCheck->isChecked(), SaveChangeCheck->isChecked()},
                     list.Entry(index), main_.ShowFileName, PrimaryScreenPixels());
    } catch (const std::exception& e) {
        ShowExceptionBox(e);
    }
}

void TWinBackgroundSetupDlg::AutoBackgroundBtnClick() {
    try {
        // The second argument tells whether the show still has the untitled name, that is, no file
        // name of its own yet.
        SetUpAutomaticWallpaper(main_.ShowFileName, main_.ShowFileName == UntitledShowName,
                                ProgramFileName());
    } catch (const std::exception& e) {
        ShowExceptionBox(e);
    }
}

} // namespace vistrel
