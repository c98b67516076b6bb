/*
 * Builds the main window by hand, joins it to the controller and the picture commands, and turns
 * Qt's events into their calls. The constructor runs in stages: panels, tool bar and menus first,
 * since the list, the views and the connections need the finished widgets, then the objects on top
 * of them, last FormCreate. Menu and button commands come in through ConnectCommand, which runs
 * them under the controller's RunGuarded; results come back through view methods such as
 * SetCaption and ShowCommandStates. The window deletes itself on closing, and its destructor takes
 * the objects down in reverse order.
 */
#include "editor/main_window/views/qx_form.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

#include "editor/main_window/picture_commands.h"
#include "editor/main_window/views/main_glyphs.h"
#include "editor/main_window/views/picture_drop_targets.h"
#include "editor/main_window/views/picture_input.h"
#include "editor/main_window/views/picture_views.h"
#include "editor/main_window/views/qt_picture_list.h"
#include "editor/main_window/views/show_file_dialogs.h"
#include "editor/main_window/views/symbol_check_list_box.h"
#include "editor/views/about_form.h"
#include "editor/views/did_you_know_form.h"
#include "editor/views/logo_animate.h"
#include "engine/settings/settings.h"
#include "engine/views/centre_on_screen.h"
#include "engine/views/logo_form.h"
#include "engine/views/show_form.h"
#include "engine/views/speed_chg_form.h"
#include "platform/graphics/bitmap.h"
#include "platform/qt/virtual_keys.h"

namespace vistrel {

TQXForm* QXForm = nullptr;

namespace {

// Least sizes in pixels, which LayOutPanels exceeds where fonts need more. The panel below the
// tool bar gets at least 373 - 36 - 19 = 318 in height.
constexpr int ClientWidth = 605;
constexpr int ClientHeight = 373;
constexpr int CoolBarHeight = 36;

// Captions and hints are read as UTF-8 because they hold umlauts; a single & in a caption marks
// the access key. The hint goes to the status bar while the item is highlighted, and the default
// shortcut means none.
QAction* Item(QMenu* menu, const char* caption, const char* hint, QKeySequence shortcut = {}) {
    QAction* action = menu->addAction(QString::fromUtf8(caption));
    action->setStatusTip(QString::fromUtf8(hint));
    action->setShortcut(shortcut);
    return action;
}

QKeySequence Ctrl(Qt::Key key) {
    return QKeySequence(Qt::CTRL | key);
}

} // namespace

// Must be created with new, since WA_DeleteOnClose deletes the window once it's closed. Dialogs
// passed in stays the caller's and has to live as long as the window uses it; with null the window
// makes and owns its own.
TQXForm::TQXForm(ShowFileDialogs* Dialogs)
    : QMainWindow(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                               Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      help_(AppDir + "help/") {
    QXForm = this;
    setAttribute(Qt::WA_DeleteOnClose);
    if (Dialogs == nullptr) {
        ownDialogs_ = std::make_unique<QtShowFileDialogs>();
        Dialogs = ownDialogs_.get();
    }
    dialogs_ = Dialogs;
    // help_ is a member, so the destructor withdraws the service before help_ goes.
    SetHelpService(&help_);
    BuildPanels();
    BuildToolBar();
    BuildMenus();
    // The objects from here on build on earlier ones: the list on its control, the controller on
    // the list, the commands on controller and views, input and drop targets on the commands. Keep
    // this order, and the reverse one in the destructor.
    pictures_ = std::make_unique<QtPictureList>(*PicListBox);
    MainWindowView& view = *this;
    controller_ = std::make_unique<MainWindowController>(view, *pictures_);
    views_ = std::make_unique<QtPictureViews>(*this);
    commands_ = std::make_unique<PictureCommands>(
        *controller_, PictureViews{*views_, *views_, *views_, *views_}, scrollTimer_);
    input_ = std::make_unique<PictureInput>(*this, *controller_, *commands_);
    drops_ = std::make_unique<PictureDropTargets>(*this, *controller_, *commands_);
    // Before FormCreate, so the controller already has its picture pane when it starts up.
    controller_->SetPicturePane(commands_.get());
    ConnectCommands();
    FormCreate();
}

TQXForm::~TQXForm() {
    QuitHelp();
    drops_.reset();
    input_.reset();
    // The controller outlives the commands by a few lines, so it lets go of them first.
    controller_->SetPicturePane(nullptr);
    commands_.reset();
    views_.reset();
    controller_.reset();
    pictures_.reset();
    SetHelpService(nullptr);
    // Another window may have taken over QXForm meanwhile; its pointer stays.
    if (QXForm == this) {
        QXForm = nullptr;
    }
}

void TQXForm::FormCreate() {
    TImageResource tick;
    TImageResource cross;
    SetImageResource("Haken", -1, tick);
    SetImageResource("Kreuz", -1, cross);
    // The images go in as tick, then cross. The list box has held a pointer to PicListBoxSymbols
    // since BuildListGroup, so the same object is filled here and not replaced.
    FillImageList(PicListBoxSymbols, ":/symbols/", {tick, cross});
    // The check boxes show the defaults of new pictures from here on.
    controller_->FormCreate();
    LogoAnimate->SetActive(AnimateLogo);
    // The cursor's active point lies 2 pixels from the left and 29 from the top.
    PipetteCursor = QCursor(QPixmap(QStringLiteral(":/cursors/pipette.png")), 2, 29);
    // Fixed in size, centred on the screen.
    adjustSize();
    setFixedSize(sizeHint());
    // Centring needs the final size, so it comes after setFixedSize.
    CentreOnScreen(*this);
}

// Needs Panel2 and CoolBar1 from BuildPanels, with CoolBar1 already laid out, as the logo is
// placed from its width.
void TQXForm::BuildToolBar() {
    struct Button {
        // Address of the form's member that receives the button, so the loop can fill the members
        // from the table.
        QToolButton** field;
        MainGlyph glyph;
        const char* hint;
    };
    const Button buttons[] = {
        {&SpeedButton1, MainGlyph::NewShow, "Neue leere Vistrel erstellen"},
        {&SpeedButton2, MainGlyph::OpenShow, "Vorhandene Vistrel öffnen"},
        {&SpeedButton3, MainGlyph::SaveShow, "Aktuelle Vistrel speichern"},
        {&SpeedButton4, MainGlyph::ShowSettings, "Vistrel-Einstellungen"},
        {&SpeedButton5, MainGlyph::AddPictures, "Bilder zur aktuellen Vistrel hinzufügen"},
        {&SpeedButton6, MainGlyph::RemovePictures,
         "Markierte Bilder aus der aktuellen Vistrel entfernen"},
        {&SortModeBtn, MainGlyph::SortMode, "Sortiermodus ein- bzw. ausschalten"},
        {&SpeedButton8, MainGlyph::StartShow, "Vistrel starten/abspielen"},
        {&SpeedButton9, MainGlyph::CDWizard, "Zusammenstellungs-Assistent starten"},
        {&SpeedButton10, MainGlyph::HTMLWizard, "HTML-Assistent starten"},
        {&SpeedButton11, MainGlyph::Wallpaper,
         "Markiertes Bild als Desktop-Hintergrundbild verwenden"},
    };
    // Buttons are 26 wide and a group's end adds 8 for its line. The first three end at x = 80,
    // the line stands at 82 and the fourth button starts at 88; after eleven buttons and four
    // lines x is 320, so Panel2 is 322 wide.
    int x = 2;
    int index = 0;
    for (const Button& b : buttons) {
        auto* button = new QToolButton(Panel2);
        button->setAutoRaise(true);
        button->setIcon(MainGlyphIcon(b.glyph));
        button->setIconSize(QSize(16, 16));
        button->setToolTip(QString::fromUtf8(b.hint));
        button->setStatusTip(QString::fromUtf8(b.hint));
        button->setFocusPolicy(Qt::NoFocus);
        button->setGeometry(x, 0, 26, 22);
        *b.field = button;
        x += 26;
        ++index;
        // The groups end after the third, fourth, seventh and eighth button.
        if (index == 3 || index == 4 || index == 7 || index == 8) {
            auto* bevel = new QFrame(Panel2);
            bevel->setFrameShape(QFrame::VLine);
            bevel->setFrameShadow(QFrame::Sunken);
            bevel->setGeometry(x + 2, 1, 4, 20);
            x += 8;
        }
    }
    SortModeBtn->setCheckable(true);
    Panel2->setGeometry(2, 7, x + 2, 22);
    LogoAnimate = new TAnimate(CoolBar1);
    LogoAnimate->setToolTip(QStringLiteral("Vistrel"));
    LogoAnimate->move(CoolBar1->width() - LogoAnimate->width() - 4, 2);
}

void TQXForm::BuildMenus() {
    BuildFileMenu();
    BuildPictureMenu();
    BuildOptionsMenu();
    BuildHelpMenu();
    BuildListPopupMenu();
    // These three hold the items ShowCommandStates switches, so their states are refreshed just
    // before they open; SortSubMenu is covered by PictureMenu, which contains it.
    for (QMenu* menu : {PictureMenu, OptionsMenu, PicListBoxPopUpMenu}) {
        connect(menu, &QMenu::aboutToShow, this, [this] { controller_->UpdateCommandStates(); });
    }
}

void TQXForm::BuildFileMenu() {
    FileMenu = menuBar()->addMenu(QStringLiteral("&Datei"));
    NewVistrel = Item(FileMenu, "&Neue Vistrel", "Eine leere Vistrel öffnen", Ctrl(Qt::Key_N));
    OpenVistrel = Item(FileMenu, "Vistrel &öffnen...", "Eine vorhandene Vistrel von Disk laden",
                       Ctrl(Qt::Key_O));
    SaveVistrel =
        Item(FileMenu, "Vistrel &speichern", "Die aktuelle Vistrel speichern", Ctrl(Qt::Key_S));
    SaveVistrelAs =
        Item(FileMenu, "Vistrel speichern &unter...",
             "Speichert die aktuelle Vistrel unter einem anderen Namen", QKeySequence(Qt::Key_F12));
    FileMenu->addSeparator();
    QuitVistrel =
        Item(FileMenu, "&Beenden", "Beendet das Programm", QKeySequence(Qt::ALT | Qt::Key_F4));
}

void TQXForm::BuildPictureMenu() {
    PictureMenu = menuBar()->addMenu(QStringLiteral("&Bild"));
    AddPicture = Item(PictureMenu, "&Hinzufügen...", "Fügt ein oder mehrere Bilder der Liste hinzu",
                      Ctrl(Qt::Key_I));
    DeletePicture = Item(PictureMenu, "&Entfernen...",
                         "Entfernt die markierten Bilder aus der Liste", Ctrl(Qt::Key_D));
    MarkAllPics = Item(PictureMenu, "&Alle Bilder Markieren", "Markiert alle Bilder in der Liste",
                       Ctrl(Qt::Key_A));
    ReversMark = Item(PictureMenu, "Markierung &umkehren", "Kehrt die aktuelle Markierung um.",
                      Ctrl(Qt::Key_U));
    PictureMenu->addSeparator();
    ReverseCheckMark = Item(PictureMenu, "Häkchenmarkierun&g umkehren",
                            "Alle grünen Häkchen werden zu roten Kreuzen und umgekehrt.");
    DeleteUnchecked =
        Item(PictureMenu, "Bilder mit &Kreuz aus der Liste entfernen",
             "Alle Bilder, die mit einem roten Kreuz markiert sind, werden aus der Liste entfernt");
    PictureMenu->addSeparator();
    StartApp1 = Item(PictureMenu, "Bild(er) in Anwendung ö&ffnen",
                     "Öffnet die markierten Bilder in einer entsprechenden Grafikanwendung");
    PrintPicture = Item(PictureMenu, "Bild drucken...", "", Ctrl(Qt::Key_P));
    PictureMenu->addSeparator();
    BuildSortMenu();
    PictureMenu->addSeparator();
    StartVistrel = Item(PictureMenu, "Vistre&l starten...",
                        "Startet die Vistrel mit den aktuellen Einstellungen", Ctrl(Qt::Key_W));
}

void TQXForm::BuildSortMenu() {
    SortSubMenu = PictureMenu->addMenu(QStringLiteral("&Sortieren"));
    SortMode = Item(SortSubMenu, "&Sortiermodus",
                    "Wechselt in den Sortiermodus, dann können Sie die Reihenfolge der Bilder per "
                    "Drag & Drop bestimmen");
    // Checkable, so a click flips the check before SortModeClick runs; ShowSortMode sets item and
    // button to the same value.
    SortMode->setCheckable(true);
    SortSubMenu->addSeparator();
    Alphabetischsortieren1 = SortSubMenu->addMenu(QStringLiteral("Alphabetisch s&ortieren"));
    SortNameUp = Item(Alphabetischsortieren1, "nach Datei&namen (aufsteigend)",
                      "Dateinamen aufsteigend nach Dateinamen sortieren");
    SortExtUp = Item(Alphabetischsortieren1, "nach Datei&erweiterung  (aufsteigend)",
                     "Dateinamen aufsteigend nach Dateierweiterungen sortieren");
    Alphabetischsortieren1->addSeparator();
    SortNameDown = Item(Alphabetischsortieren1, "nach Dateinamen (&absteigend)",
                        "Dateinamen absteigend nach Dateinamen sortieren");
    SortExtDown = Item(Alphabetischsortieren1, "nach Dateier&weiterung (absteigend)",
                       "Dateinamen absteigend nach Dateierweiterungen sortieren");
}

void TQXForm::BuildOptionsMenu() {
    OptionsMenu = menuBar()->addMenu(QStringLiteral("&Optionen"));
    // A menu is shown in the menu bar by its action, so the hint goes on that.
    OptionsMenu->menuAction()->setStatusTip(QStringLiteral("Optionen"));
    SlydeOptionsMenuItem =
        Item(OptionsMenu, "&Vistrel-Einstellungen", "Einstellungen zur aktuellen Vistrel");
    Options = Item(OptionsMenu, "&Programm-Einstellungen", "Einstellungen zum Programm");
    OptionsMenu->addSeparator();
    CDAssistent = Item(OptionsMenu, "Zusammenstellungs-&Assistent",
                       "Hilft Ihnen beim Erstellen einer Vistrel-CD und noch einigem mehr");
    HTMLAssistent1 =
        Item(OptionsMenu, "&HTML-Assistent", "Erstellt aus der Bilderliste eine Webseite");
    WindowsHintergrundbild1 = OptionsMenu->addMenu(QStringLiteral("&Desktop-Hintergrundbild"));
    WinBackground = Item(WindowsHintergrundbild1, "A&ktuelles Bild",
                         "Setzt das aktuelle Bild als Desktop-Hintergrundbild", Ctrl(Qt::Key_B));
    SetupWinBackground = Item(WindowsHintergrundbild1, "&Einstellungen",
                              "Einstellungen zum Desktop-Hintergrundbild");
}

void TQXForm::BuildHelpMenu() {
    HelpMenu = menuBar()->addMenu(QStringLiteral("&Hilfe"));
    Hilfe = Item(HelpMenu, "&Hilfe", "Ruft die Hilfe zum Programm auf", QKeySequence(Qt::Key_F1));
    TipdesTages = Item(HelpMenu, "&Tipp des Tages...", "Zeigt die \"Tipp des Tages\"-Dialogbox an",
                       Ctrl(Qt::Key_F1));
    HelpMenu->addSeparator();
    InfoAbout = Item(HelpMenu, "&Info über...", "Zeigt Informationen über Velm-Software Vistrel");
    HelpMenu->addSeparator();
    Vistrel301 = Item(HelpMenu, "Vistrel 3.0", "");
    VelmSoftwareWebseite1 = Item(HelpMenu, "VelmSoftware-Webseite", "");
}

// Opened by the list's right button.
void TQXForm::BuildListPopupMenu() {
    // Belongs to the window but to no menu bar; QtPictureViews::PopupListMenu opens it at the
    // mouse.
    PicListBoxPopUpMenu = new QMenu(this);
    Bildhinzufuegen1 = Item(PicListBoxPopUpMenu, "Bild(er) &hinzufügen...",
                            "Fügt der Liste ein oder mehrere Bilder hinzu", Ctrl(Qt::Key_I));
    Bildentfernen1 = Item(PicListBoxPopUpMenu, "Bild(er) &entfernen...",
                          "Löscht die markierten Bilder aus der Liste", Ctrl(Qt::Key_D));
    PicListBoxPopUpMenu->addSeparator();
    StartApp = Item(PicListBoxPopUpMenu, "Bild(er) in Anwendung öffnen",
                    "Öffnet die markierten Bilder in einer entsprechenden Grafikanwendung");
    PicListBoxPopUpMenu->addSeparator();
    Listesortieren2 = Item(PicListBoxPopUpMenu, "Sortiermodus", "Die Liste sortieren");
    // The popup shows its shortcuts; the main menu's items with the same keys act on them.
    for (QAction* a : PicListBoxPopUpMenu->actions()) {
        a->setShortcutContext(Qt::WidgetShortcut);
    }
}

// The groups come first and LayOutPanels last, because the layout reads the size hints of the
// finished controls. setCentralWidget hands the client widget to the window, and the first
// statusBar() call creates the status bar.
void TQXForm::BuildPanels() {
    auto* client = new QWidget(this);
    setCentralWidget(client);
    statusBar()->setSizeGripEnabled(false);

    CoolBar1 = new QWidget(client);
    Panel2 = new QWidget(CoolBar1);
    Panel1 = new QFrame(client);
    Panel1->setFrameShape(QFrame::Panel);
    Panel1->setFrameShadow(QFrame::Sunken);
    BuildListGroup();
    BuildSettingsGroup();
    BuildPreviewGroup();
    BuildCommentGroup();
    LayOutPanels(*client);
}

void TQXForm::BuildListGroup() {
    GroupBox4 = new QGroupBox(QStringLiteral(" Bilderliste "), Panel1);
    PicListBox = new TSymbolCheckListBox(GroupBox4);
    PicListBox->SetMultiSelect(true);
    PicListBox->SetImages(&PicListBoxSymbols);
    // Every change of the items, the selection or the focus, by the user or a command.
    const auto changed = [this] {
        // The list is built before the controller exists, and the destructor clears controller_
        // before the widgets go, so a signal may find it null.
        if (controller_) {
            controller_->UpdateCommandStates();
        }
    };
    // The connections hold to this selection model and the item model below; giving the list other
    // ones later would lose them.
    QItemSelectionModel* selection = PicListBox->selectionModel();
    connect(selection, &QItemSelectionModel::selectionChanged, this, changed);
    connect(selection, &QItemSelectionModel::currentChanged, this, changed);
    QAbstractItemModel* items = PicListBox->model();
    connect(items, &QAbstractItemModel::rowsInserted, this, changed);
    connect(items, &QAbstractItemModel::rowsRemoved, this, changed);
    connect(items, &QAbstractItemModel::modelReset, this, changed);
}

void TQXForm::BuildSettingsGroup() {
    GroupBox1 = new QGroupBox(QStringLiteral(" Bildeinstellungen "), Panel1);
    ShowImageCheck = new QCheckBox(QStringLiteral("Bild &anzeigen"), GroupBox1);
    ZoomImageCheck = new QCheckBox(QStringLiteral("Bild auf &Vollbild zoomen"), GroupBox1);
    KeepProportionsCheck =
        new QCheckBox(QStringLiteral("&Seitenverhältnisse beibehalten"), GroupBox1);
    CenterImageCheck = new QCheckBox(QStringLiteral("Bild &zentrieren"), GroupBox1);
    ShowCommentCheck = new QCheckBox(QStringLiteral("&Kommentar zum Bild anzeigen"), GroupBox1);
    BgColorBtn = new QPushButton(QStringLiteral("Hintergrund&farbe"), GroupBox1);
    BGColorPanel = new QFrame(GroupBox1);
    BGColorPanel->setFrameShape(QFrame::Panel);
    BGColorPanel->setFrameShadow(QFrame::Sunken);
    // Without this the palette colour from QtPictureViews::ShowBgColor wouldn't be painted.
    BGColorPanel->setAutoFillBackground(true);
}

void TQXForm::BuildPreviewGroup() {
    GroupBox2 = new QGroupBox(QStringLiteral(" Vorschau und Drag&&Drop "), Panel1);
    SizePanel = new QFrame(GroupBox2);
    SizePanel->setFrameShape(QFrame::Panel);
    SizePanel->setFrameShadow(QFrame::Sunken);
    PreviewImagePanel = new QFrame(SizePanel);
    PreviewImage = new TImage(PreviewImagePanel);
    PreviewImage->Stretch = true;
    // The same text as PreviewHint in the views, where SetPreviewHint clears and restores it.
    PreviewImage->setToolTip(
        QStringLiteral("Klicken hier, um das Bild in normaler Größe zu sehen"));
    ImageSizeLabel = new QLabel(GroupBox2);
    ImageSizeLabel->setAlignment(Qt::AlignCenter);
}

void TQXForm::BuildCommentGroup() {
    GroupBox3 = new QGroupBox(QStringLiteral(" Kommentar zum Bild "), Panel1);
    CommentsMemo = new QPlainTextEdit(GroupBox3);
    CommentsMemo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    CommentsMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Lines break only where the text has a break; longer ones scroll sideways.
    CommentsMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
}

// Places the settings from Top downwards and returns the size the group box needs, at least 212 by
// 168. The indents of 8, 24 and 40 form a tree: KeepProportionsCheck stands under ZoomImageCheck,
// the other boxes under ShowImageCheck.
QSize TQXForm::PlacePictureSettings(int Top) {
    const int row = std::max(21, ShowImageCheck->sizeHint().height() + 2);
    struct Placed {
        QCheckBox* box;
        int indent;
    };
    const Placed checks[] = {{ShowImageCheck, 8},
                             {ZoomImageCheck, 24},
                             {KeepProportionsCheck, 40},
                             {CenterImageCheck, 24},
                             {ShowCommentCheck, 24}};
    int width = std::max(212, GroupBox1->minimumSizeHint().width());
    for (int i = 0; i < 5; ++i) {
        const QSize hint = checks[i].box->sizeHint();
        checks[i].box->setGeometry(checks[i].indent, Top + i * row, hint.width(), row - 2);
        width = std::max(width, checks[i].indent + hint.width() + 8);
    }
    // The tree's branches, in the indentation only.
    const auto branch = [this](QRect r) {
        auto* line = new QFrame(GroupBox1);
        // A piece wider than tall, such as 7 by 2, becomes a horizontal line, otherwise a vertical
        // one.
        line->setFrameShape(r.width() > r.height() ? QFrame::HLine : QFrame::VLine);
        line->setFrameShadow(QFrame::Sunken);
        line->setGeometry(r);
    };
    // With row 21 and Top 18, mid is 9. The trunk at x = 14 starts at y = 37 and runs 75 pixels
    // down to 112, where the twig of the last row (y = 110, 2 high) ends too. The twigs of rows 1,
    // 3 and 4 reach from x = 16 almost to the boxes at 24.
    const int mid = (row - 2) / 2;
    branch(QRect(14, Top + row - 2, 2, 4 * row - mid));
    for (int i : {1, 3, 4}) {
        branch(QRect(16, Top + i * row + mid - 1, 7, 2));
    }
    // Row 2 hangs on row 1, so it gets its own short trunk at x = 30 and a twig towards its box at
    // 40.
    branch(QRect(30, Top + 2 * row - 2, 2, mid + 2));
    branch(QRect(32, Top + 2 * row + mid - 1, 7, 2));
    const QSize buttonSize = BgColorBtn->sizeHint().expandedTo(QSize(105, 25));
    // Below the five rows: 18 + 5 * 21 + 4 = 127. A button 25 high then ends at 152, and with 8
    // below it the group would need 160, so the minimum of 168 wins.
    const int buttonTop = Top + 5 * row + 4;
    BgColorBtn->setGeometry(8, buttonTop, buttonSize.width(), buttonSize.height());
    BGColorPanel->setGeometry(8 + buttonSize.width() + 8, buttonTop, 41, buttonSize.height());
    width = std::max(width, 8 + buttonSize.width() + 8 + 41 + 8);
    return {width, std::max(168, buttonTop + buttonSize.height() + 8)};
}

// Sizes are settled first and positions afterwards, since the settings and preview above and the
// comment below have to share one width. The client widget ends up fixed in size, and FormCreate
// fixes the window around it.
void TQXForm::LayOutPanels(QWidget& Client) {
    // The form's sizes, grown where this desktop's font needs more room.
    const int top = std::max(18, GroupBox1->fontMetrics().height() + 6);
    const QSize settings = PlacePictureSettings(top);
    const int settingsWidth = settings.width();

    const int labelHeight = ImageSizeLabel->sizeHint().height();
    int previewWidth = std::max(178, GroupBox2->minimumSizeHint().width());
    // 124 is the height of SizePanel, 4 and 6 are the gaps above and below the size label.
    const int previewHeight = std::max(168, top + 124 + 4 + labelHeight + 6);
    const int topRow = std::max(settings.height(), previewHeight);

    int commentWidth = std::max(395, GroupBox3->minimumSizeHint().width());
    // The wider of the two rows decides. With the minimum sizes the upper row is 212 + 4 + 178 =
    // 394 and the comment 395, so the preview grows to 179 and both rows measure 395.
    if (commentWidth > settingsWidth + 4 + previewWidth) {
        previewWidth = commentWidth - settingsWidth - 4;
    }
    commentWidth = settingsWidth + 4 + previewWidth;
    const int commentHeight = 143;
    const int listWidth = std::max(195, GroupBox4->minimumSizeHint().width());
    // At least as tall as the two rows beside it; with the minimum sizes 168 + 143 is just 311.
    const int listHeight = std::max(311, topRow + commentHeight);

    GroupBox4->setGeometry(4, 4, listWidth, listHeight);
    PicListBox->setGeometry(8, top, listWidth - 16, listHeight - top - 6);
    const int right = 4 + listWidth + 4;
    GroupBox1->setGeometry(right, 4, settingsWidth, topRow);
    GroupBox2->setGeometry(right + settingsWidth + 4, 4, previewWidth, topRow);
    // The panel stays 164 by 124 and is centred in its group. Inside its 2 pixel edge remain 160
    // by 120 for the preview, the size PreviewWidth and PreviewHeight report.
    SizePanel->setGeometry((previewWidth - 164) / 2, top, 164, 124);
    PreviewImagePanel->setGeometry(2, 2, 160, 120);
    PreviewImage->setGeometry(0, 0, 160, 120);
    ImageSizeLabel->setGeometry(7, top + 124 + 4, previewWidth - 14, labelHeight);
    GroupBox3->setGeometry(right, 4 + topRow, commentWidth, commentHeight);
    CommentsMemo->setGeometry(7, top, commentWidth - 14, commentHeight - top - 6);

    // With the minimum sizes right is 203 and the contents need 203 + 395 + 3 = 601, so 605 holds;
    // the panel's height is 318 either way, and the client becomes 605 by 354.
    const int width = std::max(ClientWidth, right + commentWidth + 3);
    const int panelHeight = std::max(ClientHeight - CoolBarHeight - 19, 4 + listHeight + 3);
    CoolBar1->setGeometry(0, 0, width, CoolBarHeight);
    Panel1->setGeometry(0, CoolBarHeight, width, panelHeight);
    Client.setFixedSize(width, CoolBarHeight + panelHeight);
}

// Each command with its menu items (and their shortcuts) and its tool button. The
// dialogs connect theirs (show and program settings, the wizards, the wallpaper settings,
// info) themselves.
void TQXForm::ConnectCommands() {
    // Raw pointers into objects that controller_ and commands_ own. The connections keep them, so
    // these objects must not be replaced while the window lives.
    MainWindowController* c = controller_.get();
    PictureCommands* p = commands_.get();
    PictureListEditing* e = &commands_->Editing;
    PicturePreview* v = &commands_->Preview;
    ConnectCommand(this, {NewVistrel}, SpeedButton1, [c] { c->NewVistrelClick(); });
    ConnectCommand(this, {OpenVistrel}, SpeedButton2, [c] { c->OpenVistrelClick(); });
    ConnectCommand(this, {SaveVistrel}, SpeedButton3, [c] { c->SaveVistrelClick(); });
    ConnectCommand(this, {SaveVistrelAs}, nullptr, [c] { c->SaveVistrelAsClick(); });
    ConnectCommand(this, {QuitVistrel}, nullptr, [c] { c->QuitVistrelClick(); });
    ConnectCommand(this, {StartVistrel}, SpeedButton8, [c] { c->StartVistrelClick(); });

    ConnectCommand(this, {AddPicture, Bildhinzufuegen1}, SpeedButton5,
                   [e] { e->AddPictureClick(); });
    ConnectCommand(this, {DeletePicture, Bildentfernen1}, SpeedButton6,
                   [e] { e->DeletePictureClick(); });
    ConnectCommand(this, {MarkAllPics}, nullptr, [e] { e->MarkAllPicsClick(); });
    ConnectCommand(this, {ReversMark}, nullptr, [e] { e->ReversMarkClick(); });
    ConnectCommand(this, {ReverseCheckMark}, nullptr, [e] { e->ReverseCheckMarkClick(); });
    ConnectCommand(this, {DeleteUnchecked}, nullptr, [e] { e->DeleteUncheckedClick(); });
    // Three ways into one command, which isn't told which of them was used or what its checked
    // state is.
    ConnectCommand(this, {SortMode, Listesortieren2}, SortModeBtn, [e] { e->SortModeClick(); });
    ConnectCommand(this, {SortNameUp}, nullptr, [e] { e->SortNameUpClick(); });
    ConnectCommand(this, {SortExtUp}, nullptr, [e] { e->SortExtUpClick(); });
    ConnectCommand(this, {SortNameDown}, nullptr, [e] { e->SortNameDownClick(); });
    ConnectCommand(this, {SortExtDown}, nullptr, [e] { e->SortExtDownClick(); });
    ConnectCommand(this, {StartApp1, StartApp}, nullptr, [p] { p->PicListBoxDblClick(); });
    ConnectCommand(this, {PrintPicture}, nullptr, [v] { v->PrintPictureClick(); });
    ConnectCommand(this, {WinBackground}, nullptr, [v] { v->WinBackgroundClick(); });
    // The tool button has a command of its own, apart from the menu's WinBackgroundClick.
    ConnectCommand(this, {}, SpeedButton11, [v] { v->WinBackGroundBtnClick(); });

    ConnectCommand(this, {Hilfe}, nullptr, [c] { c->HilfeClick(); });
    ConnectCommand(this, {TipdesTages}, nullptr, [c] { c->TipdesTagesClick(); });
    ConnectCommand(this, {VelmSoftwareWebseite1}, nullptr,
                   [c] { c->VelmSoftwareWebseite1Click(); });
}

// Runs one command from several menu items and an optional button. Each connection keeps its own
// copy of run, and with it of Command, and ends when Owner is destroyed, so a dialog that passes
// itself as Owner need not disconnect.
void TQXForm::ConnectCommand(QObject* Owner, std::initializer_list<QAction*> Items,
                             QToolButton* Button, std::function<void()> Command) {
    const auto run = [this, command = std::move(Command)] { controller_->RunGuarded(command); };
    for (QAction* item : Items) {
        connect(item, &QAction::triggered, Owner, run);
    }
    if (Button != nullptr) {
        connect(Button, &QToolButton::clicked, Owner, run);
    }
}

bool TQXForm::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::WindowActivate:
        // Only the first: Qt activates the window again after every dialog. The sequence
        // runs after this event, so nothing modal opens inside it.
        if (!activationSeen_) {
            activationSeen_ = true;
            QTimer::singleShot(0, this, [this] { controller_->FormActivate(); });
        }
        break;
    case QEvent::StatusTip:
        // Swallowing the event keeps hints out of the status bar until InstallHintHandler has been
        // called; QMainWindow shows them from then on.
        if (!hintsShown_) {
            return true;
        }
        break;
    default:
        break;
    }
    return QMainWindow::event(event);
}

void TQXForm::closeEvent(QCloseEvent* event) {
    // A refused close leaves the window open, and FormClose isn't run. An accepted one leads to
    // deletion through WA_DeleteOnClose.
    if (!controller_->FormCloseQuery()) {
        event->ignore();
        return;
    }
    controller_->FormClose();
    event->accept();
}

void TQXForm::keyReleaseEvent(QKeyEvent* event) {
    const uint16_t key = VirtualKeyOf(*event);
    // Holding a key down can make Qt report releases too, marked as repeats; the flag lets
    // FormKeyUp tell them from the real one.
    const bool repeat = event->isAutoRepeat();
    controller_->RunGuarded([&] { commands_->Editing.FormKeyUp(key, repeat); });
    QMainWindow::keyReleaseEvent(event);
}

void TQXForm::SetCaption(const std::string& Caption) {
    setWindowTitle(QString::fromStdString(Caption));
}

// A disabled action ignores its shortcut too, so these states matter even with the menus closed;
// the list's signals in BuildListGroup therefore have them refreshed as well.
void TQXForm::ShowCommandStates(const CommandStates& States) {
    DeletePicture->setEnabled(States.DeletePicture);
    StartApp1->setEnabled(States.StartApp1);
    // A submenu is switched through its action, the entry that opens it.
    SortSubMenu->menuAction()->setEnabled(States.SortSubMenu);
    MarkAllPics->setEnabled(States.MarkAllPics);
    ReversMark->setEnabled(States.ReversMark);
    PrintPicture->setEnabled(States.PrintPicture);
    Bildentfernen1->setEnabled(States.Bildentfernen1);
    StartApp->setEnabled(States.StartApp);
    WinBackground->setEnabled(States.WinBackground);
}

std::string TQXForm::ChooseShowToOpen(const std::string& InitialFolder) {
    return dialogs_->ChooseShowToOpen(this, InitialFolder);
}

std::string TQXForm::ChooseShowToSave(const std::string& InitialFolder) {
    return dialogs_->ChooseShowToSave(this, InitialFolder);
}

// Blocks until the show window is destroyed, while the local event loop keeps handling events, so
// Document has to stay valid all that time.
void TQXForm::RunShow(TVistrel& Document) {
    auto delay = std::make_unique<TSpeedChgForm>();
    QPointer<TShowForm> show = new TShowForm();
    show->setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    connect(show.data(), &QObject::destroyed, &loop, &QEventLoop::quit);
    UseAboutFormInShow(*show);
    show->StartShow(&Document, true);
    show->show();
    // If show() already ended in the window's deletion, the loop's quit has come too early to
    // count and exec would wait forever; the QPointer is null then.
    if (show) {
        loop.exec();
    }
}

void TQXForm::ShowLogo() {
    // The logo's time counts from its creation, before the info picture is loaded.
    auto* logo = new TLogoForm();
    // Built here just for its picture, and gone when the method returns.
    const TAboutForm about;
    logo->ShowLogo(about.AboutImage->Picture.Bitmap());
    // Also without a window manager, which hands the focus back.
    activateWindow();
}

std::unique_ptr<TipView> TQXForm::CreateTipView() {
    // DidYouKnowWindows returns a factory, which is called at once.
    return DidYouKnowWindows(this)();
}

void TQXForm::InstallHintHandler() {
    hintsShown_ = true;
}

void TQXForm::CloseWindow() {
    close();
}

} // namespace vistrel
