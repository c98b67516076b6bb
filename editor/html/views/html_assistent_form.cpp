#include "editor/html/views/html_assistent_form.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QColorDialog>
#include <QFileDialog>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <set>

#include "editor/dialog_filters.h"
#include "editor/html/jpeg_compression.h"
#include "editor/html/views/color_picker_glyph.h"
#include "editor/html/views/dialog_layout.h"
#include "editor/html/views/html_exit_form.h"
#include "editor/html/views/jpeg_compress_prefs_form.h"
#include "editor/html/views/navigation_links_form.h"
#include "editor/html/views/thumbnail_size_form.h"
#include "editor/small_editor.h"
#include "editor/views/editor_form.h"
#include "engine/pictures/file_copy.h"
#include "engine/routines/color_routines.h"
#include "engine/views/file_label.h"
#include "engine/views/image_control.h"
#include "engine/views/jpeg_resource.h"
#include "platform/graphics/jpeg_image.h"
#include "platform/help_service.h"
#include "platform/message_service.h"
#include "platform/qt/context_help.h"
#include "platform/qt/qt_file_dialog.h"
#include "platform/qt/qt_timer.h"

namespace vistrel {

namespace {

// The designed client area, grown where the desktop's font needs more room.
constexpr int kClientWidth = 427;
constexpr int kClientHeight = 300;
constexpr int kBarHeight = 34;
constexpr int kSideWidth = 145;
constexpr int kSideHeight = 239;

const char* const kColorEdits[] = {"BGColorEdit", "TextColorEdit", "LinkColorEdit",
                                   "ALinkColorEdit", "VLinkColorEdit"};
const char* const kEditorEdits[] = {"TabHeadLineEdit", "TabUserText1Edit", "TabUserText2Edit",
                                    "PicHeadLineEdit", "PicUserText1Edit", "PicUserText2Edit"};

bool IsColorEdit(const QString& name) {
    return std::any_of(std::begin(kColorEdits), std::end(kColorEdits),
                       [&name](const char* edit) { return name == QLatin1String(edit); });
}

QColor ToQColor(TColor color) {
    return QColor(GetRValue(color), GetGValue(color), GetBValue(color));
}

QLabel* Label(const QString& text, QWidget* buddy = nullptr, const char* name = nullptr) {
    auto* label = new QLabel(text);
    if (buddy != nullptr) {
        label->setBuddy(buddy);
    }
    if (name != nullptr) {
        label->setObjectName(QString::fromLatin1(name));
    }
    return label;
}

QLabel* Heading(const QString& text) {
    auto* label = new QLabel(text);
    QFont font = label->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.2);
    label->setFont(font);
    label->setWordWrap(true);
    return label;
}

QLabel* Paragraph(const QString& text) {
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    return label;
}

QSpinBox* Spin(const char* name, int low, int high) {
    auto* spin = Named(new QSpinBox, name);
    spin->setRange(low, high);
    return spin;
}

// A side picture: our own art from the resources, stretched into a lowered panel.
QWidget* SidePicture(const char* resource) {
    auto* panel = new QFrame;
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setFixedSize(kSideWidth, kSideHeight);
    auto* image = new TImage(panel);
    image->Stretch = true;
    const int border = panel->frameWidth();
    image->setGeometry(border, border, kSideWidth - 2 * border, kSideHeight - 2 * border);
    std::unique_ptr<TJPEGImage> jpeg;
    LoadJPEGResource(resource, jpeg);
    image->Picture.Assign(jpeg.get());
    image->PictureChanged();
    return panel;
}

// A page: its side picture (if any) at the left, its content beside it.
QWidget* Page(const char* name, const char* sidePicture, QLayout* content) {
    auto* page = Named(new QWidget, name);
    auto* row = new QHBoxLayout(page);
    if (sidePicture != nullptr) {
        row->addWidget(SidePicture(sidePicture), 0, Qt::AlignTop);
    }
    row->addLayout(content, 1);
    return page;
}

QWidget* Holder(QLayout* layout, const char* name = nullptr) {
    auto* widget = new QWidget;
    if (name != nullptr) {
        widget->setObjectName(QString::fromLatin1(name));
    }
    layout->setContentsMargins(0, 0, 0, 0);
    widget->setLayout(layout);
    return widget;
}

} // namespace

THTMLAssistent::THTMLAssistent(const PictureList& List, const std::string& ShowFileName,
                               QWidget* parent)
    : QDialog(parent, DialogWindowFlags) {
    setObjectName(QStringLiteral("HTMLAssistent"));
    setWindowTitle(QStringLiteral("HTML-Assistent"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    HTMLAssistentView& view = *this;
    controller_ = std::make_unique<THTMLAssistentController>(
        view, List, ShowFileName, std::make_unique<QtTimer>(), FirstDocumentDialogFolder());
    BuildPages();
    Wire();
    for (QWidget* widget : findChildren<QWidget*>()) {
        if (const int context =
                THTMLAssistentController::HelpContext(widget->objectName().toStdString())) {
            SetHelpContext(*widget, context);
        }
    }
    // F1 without a control's help: the help of the page's first control that has one.
    EnableDialogHelp(*this, [this] {
        for (QWidget* widget : PageControl->currentWidget()->findChildren<QWidget*>()) {
            if (const int context = HelpContextOf(widget)) {
                return context;
            }
        }
        return 0;
    });
    Refresh();
    FitWindow(*this, kClientWidth, kClientHeight);
}

THTMLAssistent::~THTMLAssistent() = default;

void THTMLAssistent::BuildPages() {
    auto* outer = new QVBoxLayout(this);
    PageControl = Named(new QStackedWidget, "PageControl");
    outer->addWidget(PageControl, 1);

    // Start page.
    {
        auto* content = new QVBoxLayout;
        content->addWidget(Heading(QStringLiteral("HTML-Assistent")));
        content->addWidget(Paragraph(QStringLiteral(
            "Dieser Assistent erstellt aus Ihrer Bilderliste Webseiten: eine Übersicht mit "
            "Minivorschauen und auf Wunsch für jedes Bild eine eigene Seite.")));
        content->addWidget(Paragraph(QStringLiteral(
            "Es werden nur die Bilder benutzt, die mit einem grünen Häkchen markiert sind.")));
        content->addWidget(Paragraph(QStringLiteral(
            "Klicken Sie auf \"Weiter\", um die Webseiten Schritt für Schritt einzurichten, oder "
            "auf \"Fertigstellen\", um sie gleich zu erstellen.")));
        content->addStretch(1);
        auto* back = new QHBoxLayout;
        back->addWidget(Paragraph(QStringLiteral(
                            "Wenn Sie die Bilderliste noch einmal bearbeiten wollen klicken Sie "
                            "hier:")),
                        1);
        back->addWidget(Named(new QPushButton(QStringLiteral("Z&urück")), "BackToPicListBtn"));
        content->addLayout(back);
        content->addWidget(
            Named(new QPushButton(QStringLiteral("HTML-Einstellungen &laden")), "LoadPresetBtn"), 0,
            Qt::AlignLeft);
        PageControl->addWidget(Page("StartPage", "HTMLASSIST", content));
    }

    // Page settings with the inner tabs.
    {
        auto* content = new QVBoxLayout;
        content->addWidget(Heading(QStringLiteral("HTML-Einstellungen (Aussehen der Webseite)")));
        HTMLPageControl = Named(new QTabWidget, "HTMLPageControl");
        content->addWidget(HTMLPageControl, 1);

        auto* kinds = new QVBoxLayout;
        kinds->addWidget(
            Named(new QCheckBox(QStringLiteral(
                      "&Tabellarische Übersicht mit Thumbnails (Minivorschau) generieren")),
                  "TabIndexCheck"));
        kinds->addWidget(
            Named(new QCheckBox(QStringLiteral("Für jedes &Bild eine eigene Webseite erstellen")),
                  "PicturePageCheck"));
        kinds->addStretch(1);
        HTMLPageControl->addTab(Holder(kinds, "TabSheet5"), QStringLiteral("Art der Seite(n)"));

        auto* colors = new QGridLayout;
        const char* colorLabels[] = {"&Hintergrundfarbe:", "&Textfarbe:", "&Linkfarbe:",
                                     "Linkfarbe (&Klick):", "L&inkfarbe (alt):"};
        for (int i = 0; i < 5; ++i) {
            auto* edit = Named(new QLineEdit(QStringLiteral("#000000")), kColorEdits[i]);
            edit->addAction(ColorPickerIcon(), QLineEdit::TrailingPosition)
                ->setObjectName(QStringLiteral("picker"));
            colors->addWidget(Label(QString::fromUtf8(colorLabels[i]), edit), i, 0);
            colors->addWidget(edit, i, 1);
        }
        auto* picture = Named(new QLineEdit, "BGPicEdit");
        picture
            ->addAction(style()->standardIcon(QStyle::SP_DirOpenIcon), QLineEdit::TrailingPosition)
            ->setObjectName(QStringLiteral("browse"));
        colors->addWidget(Label(QStringLiteral("Hintergrund&bild:"), picture), 5, 0);
        colors->addWidget(picture, 5, 1);
        colors->addWidget(Label(QStringLiteral("Beispiel (ohne\nHintergrundbild):")), 6, 0);
        auto* example = Named(new QFrame, "ExBgPanel");
        example->setFrameStyle(QFrame::Box | QFrame::Plain);
        example->setAutoFillBackground(true);
        example->setMinimumSize(305, 33);
        auto* exampleRow = new QHBoxLayout(example);
        exampleRow->addWidget(Named(new QLabel(QStringLiteral("Besuchen Sie mal")), "ExTextLabel"));
        ExLinkLabel = Named(new QLabel(QStringLiteral("die Beispielseite")), "ExLinkLabel");
        QFont underlined = ExLinkLabel->font();
        underlined.setUnderline(true);
        ExLinkLabel->setFont(underlined);
        ExLinkLabel->setCursor(Qt::PointingHandCursor);
        exampleRow->addWidget(ExLinkLabel);
        exampleRow->addStretch(1);
        colors->addWidget(example, 6, 1);
        colors->setRowStretch(7, 1);
        HTMLPageControl->addTab(Holder(colors, "ColorTabSheet"), QStringLiteral("Farben"));

        auto* index = new QGridLayout;
        const auto textRow = [](QGridLayout* grid, int row, const char* label, const char* name) {
            auto* edit = Named(new QLineEdit, name);
            edit->addAction(QApplication::style()->standardIcon(QStyle::SP_FileDialogDetailedView),
                            QLineEdit::TrailingPosition)
                ->setObjectName(QStringLiteral("editor"));
            grid->addWidget(Label(QString::fromUtf8(label), edit), row, 0);
            grid->addWidget(edit, row, 1, 1, 2);
        };
        textRow(index, 0, "Über&schrift der Seite:", "TabHeadLineEdit");
        textRow(index, 1, "&Benutzerdef. Text über der Tabelle", "TabUserText1Edit");
        textRow(index, 2, "Benutzerdef. Text &unter der Tabelle", "TabUserText2Edit");
        QSpinBox* cols = Spin("TabColsEdit", 1, 100);
        index->addWidget(Label(QStringLiteral("S&paltenanzahl der Tabelle:"), cols), 3, 0);
        index->addWidget(cols, 3, 1);
        QSpinBox* border = Spin("TabBorderWidthEdit", 0, 100);
        index->addWidget(Label(QStringLiteral("&Rahmenbreite der Tabelle:"), border), 4, 0);
        index->addWidget(border, 4, 1);
        index->addWidget(Named(new QCheckBox(QStringLiteral("&Thumbnails erstellen und anzeigen")),
                               "ShowThumbNailsCheck"),
                         5, 0);
        index->addWidget(
            Named(new QPushButton(QStringLiteral("&Einstellungen...")), "ThumbNailOptionsBtn"), 5,
            1);
        index->addWidget(
            Named(new QCheckBox(QStringLiteral("Bild&dateinamen anzeigen")), "ShowPicNamesCheck"),
            6, 0, 1, 3);
        index->addWidget(Named(new QCheckBox(QStringLiteral("Bildbeschreibunge&n anzeigen")),
                               "ShowDescriptionCheck"),
                         7, 0, 1, 3);
        index->addWidget(
            Named(new QCheckBox(QStringLiteral("Trennstriche zw&ischen jedem Seitenteil einfügen")),
                  "TabDeviderCheck"),
            8, 0, 1, 3);
        index->setRowStretch(9, 1);
        index->setColumnStretch(2, 1);
        HTMLPageControl->addTab(Holder(index, "TabIndexPage"),
                                QStringLiteral("Tabellarische Übersicht"));

        auto* pictures = new QGridLayout;
        textRow(pictures, 0, "Über&schrift jeder Seite:", "PicHeadLineEdit");
        textRow(pictures, 1, "&Text über dem Bild:", "PicUserText1Edit");
        textRow(pictures, 2, "Text &unter dem Bild:", "PicUserText2Edit");
        pictures->addWidget(
            Named(new QCheckBox(QStringLiteral("Bild ein&rahmen")), "PicShowBorderCheck"), 3, 0);
        QSpinBox* frame = Spin("PicBorderWidthEdit", 1, 100);
        auto* frameRow = new QHBoxLayout;
        frameRow->addWidget(Label(QStringLiteral("Ra&hmenbreite:"), frame, "PicBorderWidthLabel"));
        frameRow->addWidget(frame);
        frameRow->addStretch(1);
        pictures->addLayout(frameRow, 3, 1, 1, 2);
        pictures->addWidget(Named(new QCheckBox(QStringLiteral("Bildbeschreibu&ng anzeigen")),
                                  "PicShowDescriptionCheck"),
                            4, 0, 1, 3);
        pictures->addWidget(
            Named(new QCheckBox(QStringLiteral("Trennstriche zw&ischen jedem Seitenteil einfügen")),
                  "PicDeviderCheck"),
            5, 0, 1, 3);
        pictures->addWidget(Named(new QCheckBox(QStringLiteral("Na&vigationslinks einfügen")),
                                  "CreateNavigationCheck"),
                            6, 0);
        pictures->addWidget(
            Named(new QPushButton(QStringLiteral("Einstellungen")), "NavigationLinkPrefsBtn"), 6,
            1);
        pictures->setRowStretch(7, 1);
        pictures->setColumnStretch(2, 1);
        HTMLPageControl->addTab(Holder(pictures, "PicturePage"), QStringLiteral("Bilderseiten"));

        PageControl->addWidget(Page("TabSheet1", nullptr, content));
    }

    // Conversion.
    {
        auto* content = new QVBoxLayout;
        content->addWidget(Heading(QStringLiteral("Automatisches Konvertieren")));
        auto* convertRow = new QHBoxLayout;
        auto* convertCheck = Named(new QRadioButton, "ConvertCheck");
        convertRow->addWidget(convertCheck, 0, Qt::AlignTop);
        auto* convertLabel = Paragraph(QStringLiteral(
            "F&olgende Bildformate sollen automatisch in das JPEG-Format konvertiert werden:"));
        convertLabel->setObjectName(QStringLiteral("ConvertLabel"));
        convertLabel->setBuddy(convertCheck);
        convertLabel->installEventFilter(this);
        convertRow->addWidget(convertLabel, 1);
        content->addLayout(convertRow);

        auto* lists = new QGridLayout;
        auto* copyList = Named(new QListWidget, "CopyExtListBox");
        auto* convertList = Named(new QListWidget, "ConvertExtListBox");
        for (QListWidget* list : {copyList, convertList}) {
            list->setSelectionMode(QAbstractItemView::ExtendedSelection);
            list->setMinimumHeight(4 * list->fontMetrics().height());
        }
        lists->addWidget(Label(QStringLiteral("&nur kopieren"), copyList, "CopyExtLabel"), 0, 0);
        lists->addWidget(Label(QStringLiteral("&konvertieren"), convertList, "ConvertExtLabel"), 0,
                         2);
        lists->addWidget(copyList, 1, 0);
        auto* moves = new QVBoxLayout;
        moves->addWidget(Named(new QPushButton(QStringLiteral(">>")), "AddConvertExtBtn"));
        moves->addWidget(Named(new QPushButton(QStringLiteral("<<")), "AddCopyExtBtn"));
        moves->addWidget(Named(new QPushButton(QStringLiteral("A&lle")), "AddAllConvertExtBtn"));
        moves->addWidget(Named(new QPushButton(QStringLiteral("K&eine")), "DelAllConvertExtBtn"));
        moves->addStretch(1);
        lists->addLayout(moves, 1, 1);
        lists->addWidget(convertList, 1, 2);
        auto* convertPanel = Holder(lists, "ConvertPanel");
        convertPanel->setContentsMargins(20, 0, 0, 0);
        content->addWidget(convertPanel, 1);

        content->addWidget(
            Named(new QRadioButton(QStringLiteral("&Schatten erstellen")), "GenerateShadowCheck"));
        auto* shadow = new QGridLayout;
        QSpinBox* width = Spin("ShadowWidthEdit", 1, 100);
        shadow->addWidget(Label(QStringLiteral("Schatten&breite:"), width, "ShadowWidthLabel"), 0,
                          0);
        shadow->addWidget(width, 0, 1);
        shadow->addWidget(Label(QStringLiteral("(Dabei werden alle Formate in JPEG konvertiert.)"),
                                nullptr, "ShadowNoteLabel"),
                          1, 0, 1, 3);
        shadow->setColumnStretch(2, 1);
        auto* shadowPanel = Holder(shadow, "ShadowPanel");
        shadowPanel->setContentsMargins(20, 0, 0, 0);
        content->addWidget(shadowPanel);
        content->addWidget(
            Named(new QPushButton(QStringLiteral("&JPEG-Kompression einstellen")), "SetupJPEGBtn"),
            0, Qt::AlignLeft);
        PageControl->addWidget(Page("ConvertTabSheet", "HTMLASSISTCONVERT", content));
    }

    // Folders and files.
    {
        auto* content = new QVBoxLayout;
        content->addWidget(Heading(QStringLiteral("Zielverzeichnisse u. -Dateien")));
        content->addWidget(Paragraph(QStringLiteral("Wie möchten Sie Webseite(n) verwenden?")));
        content->addWidget(
            Named(new QRadioButton(QStringLiteral("Zum Veröffentlichen im &Internet/Intranet")),
                  "InternetCheck"));
        content->addWidget(
            Named(new QRadioButton(QStringLiteral("Zum Anschauen auf der lokalen F&estplatte")),
                  "LocalCheck"));
        auto* fileRow = new QGridLayout;
        auto* mainFile = Named(new QLineEdit, "MainFilenameEdit");
        fileRow->addWidget(
            Label(QStringLiteral("&Dateiname der Hauptseite:"), mainFile, "MainFilenameLabel"), 0,
            0);
        fileRow->addWidget(mainFile, 0, 1);
        content->addWidget(Holder(fileRow, "MainFilenamePanel"));
        auto* mainDir = Named(new QLineEdit, "MainDirEdit");
        mainDir
            ->addAction(style()->standardIcon(QStyle::SP_DirOpenIcon), QLineEdit::TrailingPosition)
            ->setObjectName(QStringLiteral("browse"));
        content->addWidget(Label(QStringLiteral("&Hauptverzeichnis:"), mainDir));
        content->addWidget(mainDir);
        content->addWidget(Named(new QCheckBox(QStringLiteral("&Unterverzeichnisse benutzen")),
                                 "UseSubDirsCheck"));
        auto* subDirs = new QGridLayout;
        auto* picDir = Named(new QLineEdit, "PicDirEdit");
        auto* htmlDir = Named(new QLineEdit, "HTMLDirEdit");
        subDirs->addWidget(Label(QStringLiteral("&Bilder"), picDir, "PicDirLabel"), 0, 0);
        subDirs->addWidget(picDir, 0, 1);
        subDirs->addWidget(Label(QStringLiteral("H&TML-Seiten"), htmlDir, "HTMLDirLabel"), 1, 0);
        subDirs->addWidget(htmlDir, 1, 1);
        auto* subDirsPanel = Holder(subDirs, "SubDirsPanel");
        subDirsPanel->setContentsMargins(20, 0, 0, 0);
        content->addWidget(subDirsPanel);
        content->addStretch(1);
        PageControl->addWidget(Page("FilePage", "HTMLASSISTDIRS", content));
    }

    // Ready.
    {
        auto* content = new QVBoxLayout;
        content->addWidget(Heading(QStringLiteral("Webseite(n) fertig stellen")));
        content->addWidget(Paragraph(
            QStringLiteral("Sie haben nun alle Einstellungen gemacht. Sie können sie jetzt zur "
                           "späteren Wiederverwendung abspeichern.")));
        content->addWidget(Named(new QPushButton(QStringLiteral("HTML-Einstellungen &speichern")),
                                 "SavePresetBtn"),
                           0, Qt::AlignLeft);
        content->addWidget(
            Paragraph(QStringLiteral("Klicken Sie hier, um die Webseiten erstellen zu lassen.")));
        // The status panel lies over the create button while the pages are made; the button
        // keeps the focus beneath it.
        auto* createCell = new QGridLayout;
        CreateWebPageBtn =
            Named(new QPushButton(QStringLiteral(" Webseiten erstellen")), "CreateWebPageBtn");
        createCell->addWidget(CreateWebPageBtn, 0, 0, Qt::AlignLeft | Qt::AlignTop);
        StatusPanel = Named(new QFrame, "StatusPanel");
        static_cast<QFrame*>(StatusPanel)->setFrameStyle(QFrame::Panel | QFrame::Raised);
        StatusPanel->setAutoFillBackground(true);
        auto* status = new QGridLayout(StatusPanel);
        status->addWidget(new QLabel(QStringLiteral("Webseiten werden erstellt...")), 0, 0, 1, 2);
        FilenameLabel = Named(new TFileLabel, "FilenameLabel");
        status->addWidget(FilenameLabel, 1, 0, 1, 2);
        WholeProgressBar = Named(new QProgressBar, "WholeProgressBar");
        WholeProgressBar->setRange(0, 100);
        WholeProgressBar->setTextVisible(false);
        ProgressLabel = Named(new QLabel(QStringLiteral("100%")), "ProgressLabel");
        ProgressLabel->setMinimumWidth(ProgressLabel->sizeHint().width());
        ProgressLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        status->addWidget(WholeProgressBar, 2, 0);
        status->addWidget(ProgressLabel, 2, 1);
        FileProgressbar = Named(new QProgressBar, "FileProgressbar");
        FileProgressbar->setRange(0, 200);
        FileProgressbar->setTextVisible(false);
        status->addWidget(FileProgressbar, 3, 0, 1, 2);
        createCell->addWidget(StatusPanel, 0, 0);
        content->addLayout(createCell);
        content->addStretch(1);
        PageControl->addWidget(Page("ReadyTabSheet", "HTMLASSISTFERTIG", content));
    }

    auto* bar = new QHBoxLayout;
    CancelBtn = Named(new QPushButton(QStringLiteral("&Abbrechen")), "CancelBtn");
    BackBtn = Named(new QPushButton(QStringLiteral("&Zurück")), "BackBtn");
    NextBtn = Named(new QPushButton(QStringLiteral("&Weiter")), "NextBtn");
    GotoCreateWebPageBtn =
        Named(new QPushButton(QStringLiteral("&Fertigstellen")), "GotoCreateWebPageBtn");
    bar->addWidget(CancelBtn);
    bar->addStretch(1);
    bar->addWidget(BackBtn);
    bar->addWidget(NextBtn);
    bar->addWidget(GotoCreateWebPageBtn);
    auto* barPanel = Holder(bar, "BottomPanel");
    barPanel->setMinimumHeight(kBarHeight);
    outer->addWidget(barPanel);
    for (QPushButton* button : findChildren<QPushButton*>()) {
        button->setAutoDefault(false);
    }
}

void THTMLAssistent::Wire() {
    THTMLAssistentController& c = *controller_;
    for (QCheckBox* box : findChildren<QCheckBox*>()) {
        const std::string name = box->objectName().toStdString();
        connect(box, &QCheckBox::clicked, this, [&c, name](bool on) { c.Click(name, on); });
    }
    for (QRadioButton* radio : findChildren<QRadioButton*>()) {
        radio->setAutoExclusive(false); // the controller keeps each pair exclusive
        const std::string name = radio->objectName().toStdString();
        connect(radio, &QRadioButton::clicked, this, [&c, name] { c.Click(name, true); });
    }
    for (QSpinBox* spin : findChildren<QSpinBox*>()) {
        const std::string name = spin->objectName().toStdString();
        connect(spin, &QSpinBox::valueChanged, this, [this, &c, name](int value) {
            if (!refreshing_) {
                c.ValueChanged(name, value);
            }
        });
    }
    for (QLineEdit* edit : findChildren<QLineEdit*>()) {
        const QString objectName = edit->objectName();
        if (objectName.isEmpty() || objectName.startsWith(QLatin1String("qt_"))) {
            continue;
        }
        const std::string name = objectName.toStdString();
        if (IsColorEdit(objectName)) {
            connect(edit, &QLineEdit::textEdited, this, [&c, edit, name](const QString& text) {
                // Upper-case input, the caret where it was.
                const int caret = edit->cursorPosition();
                edit->setText(text.toUpper());
                edit->setCursorPosition(caret);
                c.TextChanged(name, edit->text().toStdString());
            });
            connect(edit, &QLineEdit::editingFinished, this,
                    [&c, edit, name] { c.CheckHTMLColorInput(name, edit->text().toStdString()); });
        } else {
            connect(edit, &QLineEdit::textEdited, this,
                    [&c, name](const QString& text) { c.TextChanged(name, text.toStdString()); });
        }
        PressButtonByAltDown(*edit);
        for (QAction* action : edit->actions()) {
            connect(action, &QAction::triggered, this, [this, &c, edit, name, action] {
                if (action->objectName() == QLatin1String("picker")) {
                    TColor color = c.LastPickedColor();
                    if (PickColor(color)) {
                        c.ColorPicked(name, color);
                    }
                } else if (action->objectName() == QLatin1String("editor")) {
                    c.ComboEditorFor(name);
                } else {
                    const std::string chosen =
                        name == "MainDirEdit"
                            ? ChooseFolder(edit->text().toStdString())
                            : ChooseFile("Hintergrundbild", {},
                                         "Jpeg (*.JPEG)|*.JPEG;*.JPG|GIF (*.GIF)|*.GIF|"
                                         "Portable Networks Graphics (*.PNG)|*.PNG|"
                                         "Alle Dateien|*.*",
                                         false);
                    if (!chosen.empty()) {
                        c.TextChanged(name, chosen);
                        Refresh();
                    }
                }
            });
        }
    }
    const auto button = [this](const char* name) {
        return findChild<QPushButton*>(QString::fromLatin1(name));
    };
    const std::pair<const char*, void (THTMLAssistentController::*)()> commands[] = {
        {"CancelBtn", &THTMLAssistentController::CancelBtnClick},
        {"BackBtn", &THTMLAssistentController::BackBtnClick},
        {"NextBtn", &THTMLAssistentController::NextBtnClick},
        {"GotoCreateWebPageBtn", &THTMLAssistentController::GotoCreateWebPageBtnClick},
        {"BackToPicListBtn", &THTMLAssistentController::BackToPicListBtnClick},
        {"LoadPresetBtn", &THTMLAssistentController::LoadPresetBtnClick},
        {"SavePresetBtn", &THTMLAssistentController::SavePresetBtnClick},
        {"CreateWebPageBtn", &THTMLAssistentController::CreateWebPageBtnClick},
        {"ThumbNailOptionsBtn", &THTMLAssistentController::ThumbNailOptionsBtnClick},
        {"NavigationLinkPrefsBtn", &THTMLAssistentController::NavigationLinkPrefsBtnClick},
        {"SetupJPEGBtn", &THTMLAssistentController::SetupJPEGBtnClick},
        {"AddAllConvertExtBtn", &THTMLAssistentController::AddAllConvertExtBtnClick},
        {"DelAllConvertExtBtn", &THTMLAssistentController::DelAllConvertExtBtnClick},
    };
    for (const auto& [name, command] : commands) {
        connect(button(name), &QPushButton::clicked, this,
                [&c, command = command] { (c.*command)(); });
    }
    const auto selected = [this](const char* list) {
        std::set<int32_t> rows;
        for (const QModelIndex& index :
             findChild<QListWidget*>(QString::fromLatin1(list))->selectionModel()->selectedRows()) {
            rows.insert(index.row());
        }
        return rows;
    };
    connect(button("AddConvertExtBtn"), &QPushButton::clicked, this,
            [&c, selected] { c.AddConvertExitClick(selected("CopyExtListBox")); });
    connect(button("AddCopyExtBtn"), &QPushButton::clicked, this,
            [&c, selected] { c.AddCopyExtClick(selected("ConvertExtListBox")); });
    connect(HTMLPageControl, &QTabWidget::currentChanged, this, [this, &c](int index) {
        if (!refreshing_) {
            c.SetActiveInnerTab(index);
        }
    });
    ExLinkLabel->installEventFilter(this);
}

void THTMLAssistent::Refresh() {
    const THTMLAssistentController& c = *controller_;
    refreshing_ = true;
    PageControl->setCurrentIndex(c.ActivePage());
    const auto& tabs = THTMLAssistentController::InnerTabs();
    for (int i = 0; i < static_cast<int>(tabs.size()); ++i) {
        HTMLPageControl->setTabVisible(i, c.TabVisible(tabs[static_cast<size_t>(i)]));
    }
    HTMLPageControl->setCurrentIndex(c.ActiveInnerTab());
    for (QWidget* widget : findChildren<QWidget*>()) {
        const QString objectName = widget->objectName();
        if (objectName.isEmpty() || !objectName.at(0).isUpper()) {
            continue; // Qt's own parts
        }
        const std::string name = objectName.toStdString();
        widget->setEnabled(c.Enabled(name));
        if (auto* box = qobject_cast<QAbstractButton*>(widget); box && box->isCheckable()) {
            box->setChecked(c.Checked(name));
        } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            const QString text = QString::fromStdString(c.Text(name));
            if (edit->text() != text) {
                edit->setText(text);
            }
            if (IsColorEdit(objectName)) {
                QPalette palette = edit->palette();
                palette.setColor(QPalette::Base, ToQColor(c.EditColor(name)));
                palette.setColor(QPalette::Text, ToQColor(InvertColor(c.EditColor(name))));
                edit->setPalette(palette);
            }
        } else if (auto* spin = qobject_cast<QSpinBox*>(widget)) {
            spin->setValue(c.Value(name));
        } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
            const auto& entries = name == "CopyExtListBox" ? c.CopyExts() : c.ConvertExts();
            QStringList items;
            for (const std::string& entry : entries) {
                items << QString::fromStdString(entry);
            }
            QStringList shown;
            for (int row = 0; row < list->count(); ++row) {
                shown << list->item(row)->text();
            }
            if (shown != items) {
                list->clear();
                list->addItems(items);
            }
        }
    }
    StatusPanel->setVisible(c.Visible("StatusPanel"));
    if (StatusPanel->isVisible()) {
        StatusPanel->raise();
    }
    const TMyHTMLPreset& p = c.FPreset;
    auto* example = findChild<QWidget*>(QStringLiteral("ExBgPanel"));
    QPalette background = example->palette();
    background.setColor(QPalette::Window, ToQColor(p.BGColor));
    example->setPalette(background);
    auto* text = findChild<QLabel*>(QStringLiteral("ExTextLabel"));
    QPalette textPalette = text->palette();
    textPalette.setColor(QPalette::WindowText, ToQColor(p.TextColor));
    text->setPalette(textPalette);
    QPalette linkPalette = ExLinkLabel->palette();
    linkPalette.setColor(QPalette::WindowText, ToQColor(c.ExLinkColor()));
    ExLinkLabel->setPalette(linkPalette);
    refreshing_ = false;
}

void THTMLAssistent::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) {
        controller_->FormActivate();
        // Enter or Space goes on to the next page, never out of the wizard.
        if (NextBtn->isEnabled()) {
            NextBtn->setFocus();
        }
    }
}

void THTMLAssistent::keyPressEvent(QKeyEvent* event) {
    // Enter presses the button with the focus; there is no default button, so that Enter
    // in an edit stays the edit's.
    auto* button = qobject_cast<QPushButton*>(focusWidget());
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && button != nullptr &&
        button->isEnabled()) {
        button->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void THTMLAssistent::reject() {
    if (controller_->FormCloseQuery()) {
        QDialog::reject();
    }
}

void THTMLAssistent::closeEvent(QCloseEvent* event) {
    if (!controller_->FormCloseQuery()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void THTMLAssistent::CloseWindow() {
    if (controller_->FormCloseQuery()) {
        QDialog::reject();
    }
}

bool THTMLAssistent::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ExLinkLabel && event->type() == QEvent::MouseButtonPress) {
        controller_->ExLinkLabelMouseDown();
    } else if (watched == ExLinkLabel && event->type() == QEvent::MouseButtonRelease) {
        controller_->ExLinkLabelMouseUp();
    } else if (watched->objectName() == QLatin1String("ConvertLabel") &&
               event->type() == QEvent::MouseButtonRelease) {
        findChild<QRadioButton*>(QStringLiteral("ConvertCheck"))->setFocus();
        controller_->ConvertLabelClick();
    }
    return QDialog::eventFilter(watched, event);
}

std::string THTMLAssistent::ChooseFile(const std::string& Title, const std::string& Folder,
                                       const std::string& Filter, bool Save) {
    QFileDialog dialog(this, QString::fromStdString(Title), QString::fromStdString(Folder));
    SetUpFileDialog(dialog, Filter);
    if (Save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(QStringLiteral("HTMLPreset"));
    } else {
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().front().toStdString();
}

std::string THTMLAssistent::ChooseFolder(const std::string& Start) {
    return ChooseFolderName(this, QStringLiteral("Hauptverzeichnis für die Webseite(n) auswählen"),
                            QString::fromStdString(Start))
        .toStdString();
}

bool THTMLAssistent::PickColor(TColor& Color) {
    const QColor chosen = QColorDialog::getColor(ToQColor(Color), this);
    if (!chosen.isValid()) {
        return false;
    }
    Color = RGBColor(static_cast<uint8_t>(chosen.red()), static_cast<uint8_t>(chosen.green()),
                     static_cast<uint8_t>(chosen.blue()));
    return true;
}

std::string THTMLAssistent::ChoosePresetToLoad(const std::string& Folder) {
    return ChooseFile("HTML-Einstellungen laden", Folder, "HTML-Einstellungen|*.HTMLPreset", false);
}

std::string THTMLAssistent::ChoosePresetToSave(const std::string& Folder) {
    return ChooseFile("HTML-Einstellungen speichern", Folder, "HTML-Einstellungen|*.HTMLPreset",
                      true);
}

bool THTMLAssistent::EditText(std::string& Text) {
    TSmallEditor editor(EditorForms(editorOwner_ != nullptr ? editorOwner_ : this));
    editor.Caption = "Editor";
    editor.BorderStyle = TFormBorderStyle::bsSizeable;
    editor.Width = 400;
    editor.Height = 260;
    editor.ShowStatusBar = true;
    editor.WordWrap = false;
    editor.Text = Text;
    if (!editor.Execute()) {
        return false;
    }
    Text = editor.Text;
    return true;
}

bool THTMLAssistent::EditCompression(TCompressionWord& Compression) {
    QtJPEGCompressPrefsRunner runner(this);
    TJPEGCompressionDlg dialog(runner);
    dialog.SetCompression(Compression);
    if (!dialog.Execute()) {
        return false;
    }
    Compression = dialog.Compression();
    return true;
}

int THTMLAssistent::RunExitDialog(const TGalleryResult& Result) {
    THTMLExitDlg dialog(Result, this);
    return dialog.exec() == QDialog::Accepted ? mrYes : mrNo;
}

void THTMLAssistent::RunThumbNailSizeDlg() {
    TThumbNailSizeDlg dialog(*controller_, this);
    dialog.exec();
}

void THTMLAssistent::RunNavigationLinksDlg() {
    THTMLFormatNavigationLinks dialog(*controller_, this);
    // Its edits' small editor belongs to it, so that Esc there closes only the editor.
    const QScopedValueRollback<QWidget*> owner(editorOwner_, &dialog);
    dialog.exec();
}

void THTMLAssistent::ShowFileName(const std::string& FileName) {
    FilenameLabel->SetFileName(FileName);
}

void THTMLAssistent::ShowWholeProgress(int32_t Position, int32_t Maximum,
                                       const std::string& Percent) {
    WholeProgressBar->setMaximum(Maximum);
    WholeProgressBar->setValue(Position);
    ProgressLabel->setText(QString::fromStdString(Percent));
}

void THTMLAssistent::ShowFileProgress(uint64_t Position, uint64_t Maximum) {
    FileProgressbar->setMaximum(BarMaximum(Maximum));
    FileProgressbar->setValue(BarPosition(Position, Maximum));
}

void THTMLAssistent::ProcessMessages() {
    QCoreApplication::processEvents();
}

void RunHTMLAssistent(const PictureList& List, const std::string& ShowFileName, QWidget* parent) {
    THTMLAssistent wizard(List, ShowFileName, parent);
    wizard.exec();
}

} // namespace vistrel
