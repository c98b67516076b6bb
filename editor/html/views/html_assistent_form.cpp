/*
 * Builds the wizard's pages from Qt controls and joins them to a controller that holds the state
 * and takes the decisions. While the pages are built, controls are recorded together with the
 * state field they show. Wire then reports user input to the controller under that field, and
 * Refresh copies the state back into the controls. The window also answers the controller's
 * requests for files, colours, texts, sub-dialogs and progress. The constructor's order matters:
 * controller, bindings, pages, wiring, then the first Refresh. While Refresh runs, refreshing_ is
 * set, so that signals it causes itself aren't taken for input.
 */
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

#include <set>
#include <tuple>
#include <utility>
#include <vector>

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
#include "platform/graphics/bitmap_painter.h"
#include "platform/help_service.h"
#include "platform/message_service.h"
#include "platform/qt/context_help.h"
#include "platform/qt/qt_file_dialog.h"
#include "platform/qt/qt_timer.h"

namespace vistrel {

namespace {

using S = HTMLAssistentState;

QLabel* Label(const QString& text, QWidget* buddy = nullptr, const char* name = nullptr) {
    auto* label = new QLabel(text);
    // QLabel turns the "&" of its text into a shortcut only when it has a buddy, and the shortcut
    // then leads to that control.
    if (buddy != nullptr) {
        label->setBuddy(buddy);
    }
    if (name != nullptr) {
        label->setObjectName(QString::fromLatin1(name));
    }
    return label;
}

QLabel* Heading(const QString& text) {
    return WizardHeading(text, 1.2);
}

// The range belongs here, before a value arrives: QSpinBox clamps what it is given, so with 1 to
// 100 a state value of 0 would show as 1.
QSpinBox* Spin(const char* name, int low, int high) {
    auto* spin = Named(new QSpinBox, name);
    spin->setRange(low, high);
    return spin;
}

// Wraps a layout in a widget so that it can be a tab page or be enabled and disabled as a whole.
// setLayout makes the new widget the parent of the controls already in the layout.
QWidget* Holder(QLayout* layout, const char* name = nullptr) {
    auto* widget = new QWidget;
    if (name != nullptr) {
        widget->setObjectName(QString::fromLatin1(name));
    }
    layout->setContentsMargins(0, 0, 0, 0);
    widget->setLayout(layout);
    return widget;
}

// A panel set in under the choice it belongs to.
QWidget* Indented(QWidget* panel) {
    // These are the widget's own margins; Holder has set only the layout's to zero, so the 20
    // pixels on the left are the whole indent.
    panel->setContentsMargins(20, 0, 0, 0);
    return panel;
}

} // namespace

// The controls and the fields of the wizard's state they show, recorded as the pages are
// built: the one place where a control meets its state.
struct THTMLAssistent::Bindings {
    template <class Control, class Field> using Binding = std::pair<Control*, Field>;

    // The lists hold plain pointers and own nothing; the controls belong to their Qt parents.
    // Check boxes and radio buttons share one list through their common base class, and WireBoxes
    // tells them apart again.
    std::vector<Binding<QAbstractButton, HTMLAssistentField<HTMLBoxState>>> Boxes;
    std::vector<Binding<QLineEdit, HTMLAssistentField<HTMLTextState>>> Texts;
    std::vector<Binding<QLineEdit, HTMLAssistentField<HTMLColorState>>> Colors;
    std::vector<Binding<QSpinBox, HTMLAssistentField<HTMLNumberState>>> Numbers;
    std::vector<Binding<QWidget, HTMLAssistentField<HTMLControlState>>> Controls;
    std::vector<Binding<QListWidget, HTMLAssistentField<std::vector<std::string>>>> Lists;

    // The type of the state field picks the overload and with it the list, and so decides what
    // Refresh copies: a box has Enabled and Checked, a plain control only Enabled. The control is
    // returned so that the call can stand inside an addWidget.
    template <class Control> Control* Bind(Control* control, HTMLAssistentField<HTMLBoxState> f) {
        Boxes.emplace_back(control, f);
        return control;
    }
    QLineEdit* Bind(QLineEdit* edit, HTMLAssistentField<HTMLTextState> f) {
        Texts.emplace_back(edit, f);
        return edit;
    }
    QLineEdit* Bind(QLineEdit* edit, HTMLAssistentField<HTMLColorState> f) {
        Colors.emplace_back(edit, f);
        return edit;
    }
    QSpinBox* Bind(QSpinBox* spin, HTMLAssistentField<HTMLNumberState> f) {
        Numbers.emplace_back(spin, f);
        return spin;
    }
    template <class Control>
    Control* Bind(Control* control, HTMLAssistentField<HTMLControlState> f) {
        Controls.emplace_back(control, f);
        return control;
    }
    QListWidget* Bind(QListWidget* list, HTMLAssistentField<std::vector<std::string>> f) {
        Lists.emplace_back(list, f);
        return list;
    }

    // A named control, made and bound at once.
    template <class Control, class Field>
    Control* Make(const char* text, const char* name, HTMLAssistentField<Field> f) {
        // The texts are UTF-8 because of their umlauts; reading them as Latin-1 would garble
        // "einfügen".
        return Bind(Named(new Control(QString::fromUtf8(text)), name), f);
    }
    template <class Control, class Field>
    Control* Make(const char* name, HTMLAssistentField<Field> f) {
        return Bind(Named(new Control, name), f);
    }
};

THTMLAssistent::THTMLAssistent(const PictureList& List, const std::string& ShowFileName,
                               QWidget* parent)
    : TWizardFrame("HTMLAssistent", "HTML-Assistent", parent) {
    // RunHTMLAssistent makes the wizard as a local variable, so Qt must not delete it when it
    // closes.
    setAttribute(Qt::WA_DeleteOnClose, false);
    HTMLAssistentView& view = *this;
    controller_ = std::make_unique<THTMLAssistentController>(
        view, List, ShowFileName, std::make_unique<QtTimer>(), FirstDocumentDialogFolder());
    // The bindings must exist before BuildPages, which fills them control by control, and the
    // pages before Wire, which runs through the filled lists.
    bound_ = std::make_unique<Bindings>();
    BuildPages();
    Wire();
    // The object name is the key to a control's help, so renaming a control in the page code also
    // cuts it off from its context. A context of 0 means that there is none.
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
    // The state goes into the controls before the frame is fitted around them.
    Refresh();
    FitFrame();
}

// Defined here because Bindings is a complete type only in this file, and deleting it through its
// smart pointer needs that.
THTMLAssistent::~THTMLAssistent() = default;

void THTMLAssistent::BuildPages() {
    PageControl->addWidget(Page("StartPage", "HTMLASSIST", StartPageContent()));
    PageControl->addWidget(Page("TabSheet1", nullptr, SettingsPageContent()));
    PageControl->addWidget(Page("ConvertTabSheet", "HTMLASSISTCONVERT", ConvertPageContent()));
    PageControl->addWidget(Page("FilePage", "HTMLASSISTDIRS", FilePageContent()));
    PageControl->addWidget(Page("ReadyTabSheet", "HTMLASSISTFERTIG", ReadyPageContent()));

    // The bar's buttons have to be there before Wire, which binds them to their state and connects
    // their clicks.
    AddButtonBar(CancelPlace::Left);
    GotoCreateWebPageBtn = AddBarButton("GotoCreateWebPageBtn", "&Fertigstellen");
}

QLayout* THTMLAssistent::StartPageContent() {
    auto* content = new QVBoxLayout;
    content->addWidget(Heading(QStringLiteral("HTML-Assistent")));
    content->addWidget(WizardParagraph(QStringLiteral(
        "Dieser Assistent erstellt aus Ihrer Bilderliste Webseiten: eine Übersicht mit "
        "Minivorschauen und auf Wunsch für jedes Bild eine eigene Seite.")));
    content->addWidget(WizardParagraph(QStringLiteral(
        "Es werden nur die Bilder benutzt, die mit einem grünen Häkchen markiert sind.")));
    content->addWidget(WizardParagraph(QStringLiteral(
        "Klicken Sie auf \"Weiter\", um die Webseiten Schritt für Schritt einzurichten, oder "
        "auf \"Fertigstellen\", um sie gleich zu erstellen.")));
    content->addStretch(1);
    auto* back = new QHBoxLayout;
    back->addWidget(
        WizardParagraph(QStringLiteral("Wenn Sie die Bilderliste noch einmal bearbeiten "
                                       "wollen klicken Sie hier:")),
        1);
    // This button has no state field and is never disabled by Refresh; WireButtons finds it by its
    // object name.
    back->addWidget(Named(new QPushButton(QStringLiteral("Z&urück")), "BackToPicListBtn"));
    content->addLayout(back);
    content->addWidget(
        bound_->Make<QPushButton>("HTML-Einstellungen &laden", "LoadPresetBtn", &S::LoadPresetBtn),
        0, Qt::AlignLeft);
    return content;
}

QLayout* THTMLAssistent::SettingsPageContent() {
    auto* content = new QVBoxLayout;
    content->addWidget(Heading(QStringLiteral("HTML-Einstellungen (Aussehen der Webseite)")));
    HTMLPageControl = Named(new QTabWidget, "HTMLPageControl");
    content->addWidget(HTMLPageControl, 1);
    // The order of the tabs is part of the contract with the controller: Refresh matches
    // InnerTabVisible and ActiveInnerTab to them by index, so "Art der Seite(n)" must stay 0,
    // "Farben" 1, the table overview 2 and the picture pages 3.
    HTMLPageControl->addTab(PageKindTab(), QStringLiteral("Art der Seite(n)"));
    HTMLPageControl->addTab(ColorTab(), QStringLiteral("Farben"));
    HTMLPageControl->addTab(IndexTab(), QStringLiteral("Tabellarische Übersicht"));
    HTMLPageControl->addTab(PictureTab(), QStringLiteral("Bilderseiten"));
    return content;
}

QWidget* THTMLAssistent::PageKindTab() {
    auto* kinds = new QVBoxLayout;
    kinds->addWidget(
        bound_->Make<QCheckBox>("&Tabellarische Übersicht mit Thumbnails (Minivorschau) generieren",
                                "TabIndexCheck", &S::TabIndexCheck));
    kinds->addWidget(bound_->Make<QCheckBox>("Für jedes &Bild eine eigene Webseite erstellen",
                                             "PicturePageCheck", &S::PicturePageCheck));
    kinds->addStretch(1);
    return Holder(kinds, "TabSheet5");
}

QWidget* THTMLAssistent::ColorTab() {
    auto* colors = new QGridLayout;
    // The five colours take the grid rows 0 to 4; the rows below are numbered by hand from 5, so a
    // sixth colour here would land on the background picture's row.
    const std::tuple<const char*, const char*, HTMLAssistentField<HTMLColorState>> edits[] = {
        {"&Hintergrundfarbe:", "BGColorEdit", &S::BGColorEdit},
        {"&Textfarbe:", "TextColorEdit", &S::TextColorEdit},
        {"&Linkfarbe:", "LinkColorEdit", &S::LinkColorEdit},
        {"Linkfarbe (&Klick):", "ALinkColorEdit", &S::ALinkColorEdit},
        {"L&inkfarbe (alt):", "VLinkColorEdit", &S::VLinkColorEdit},
    };
    int row = 0;
    for (const auto& [label, name, field] : edits) {
        // The text is only a start value; Refresh replaces it with the state's.
        auto* edit = bound_->Make<QLineEdit>("#000000", name, field);
        // The picker must stay the edit's first action: WireEdits connects the front one, and
        // Alt+Down triggers the same.
        edit->addAction(ColorPickerIcon(), QLineEdit::TrailingPosition)
            ->setObjectName(QStringLiteral("picker"));
        colors->addWidget(Label(QString::fromUtf8(label), edit), row, 0);
        colors->addWidget(edit, row++, 1);
    }
    auto* picture = bound_->Make<QLineEdit>("BGPicEdit", &S::BGPicEdit);
    // EditButton tells the edits' buttons apart by this object name, not by the icon.
    picture->addAction(style()->standardIcon(QStyle::SP_DirOpenIcon), QLineEdit::TrailingPosition)
        ->setObjectName(QStringLiteral("browse"));
    colors->addWidget(Label(QStringLiteral("Hintergrund&bild:"), picture), 5, 0);
    colors->addWidget(picture, 5, 1);
    colors->addWidget(Label(QStringLiteral("Beispiel (ohne\nHintergrundbild):")), 6, 0);
    colors->addWidget(ColorExample(), 6, 1);
    // Row 7 is empty and takes the spare height, so the rows above stay together at the top.
    colors->setRowStretch(7, 1);
    return Holder(colors, "ColorTabSheet");
}

QWidget* THTMLAssistent::ColorExample() {
    auto* example = Named(new QFrame, "ExBgPanel");
    example->setFrameStyle(QFrame::Box | QFrame::Plain);
    // RefreshColorExample sets the panel's colour through its palette, and a child widget paints
    // that background only with this switched on.
    example->setAutoFillBackground(true);
    example->setMinimumSize(305, 33);
    auto* row = new QHBoxLayout(example);
    row->addWidget(Named(new QLabel(QStringLiteral("Besuchen Sie mal")), "ExTextLabel"));
    ExLinkLabel = Named(new QLabel(QStringLiteral("die Beispielseite")), "ExLinkLabel");
    QFont underlined = ExLinkLabel->font();
    underlined.setUnderline(true);
    ExLinkLabel->setFont(underlined);
    ExLinkLabel->setCursor(Qt::PointingHandCursor);
    row->addWidget(ExLinkLabel);
    row->addStretch(1);
    return example;
}

// Fills the grid rows 0 to 2, so the callers go on at row 3. The edits span columns 1 and 2; as
// the callers let column 2 stretch, the texts get the width while a spin box in column 1 stays
// narrow.
void THTMLAssistent::EditorTextRows(QGridLayout& grid, const TextRow (&rows)[3]) {
    int row = 0;
    for (const auto& [label, name, field] : rows) {
        auto* edit = bound_->Make<QLineEdit>(name, field);
        edit->addAction(style()->standardIcon(QStyle::SP_FileDialogDetailedView),
                        QLineEdit::TrailingPosition)
            ->setObjectName(QStringLiteral("editor"));
        grid.addWidget(Label(QString::fromUtf8(label), edit), row, 0);
        grid.addWidget(edit, row++, 1, 1, 2);
    }
}

// Puts each box in a row of its own across all three columns, beginning at the given row.
void THTMLAssistent::BoxRows(QGridLayout& grid, int row, std::span<const BoxRow> boxes) {
    for (const auto& [text, name, field] : boxes) {
        grid.addWidget(bound_->Make<QCheckBox>(text, name, field), row++, 0, 1, 3);
    }
}

// The box and its button have separate state fields, so the controller decides on its own when the
// button can be used; nothing here ties it to the box.
void THTMLAssistent::BoxWithButton(QGridLayout& grid, int row, const BoxRow& box,
                                   const ButtonRow& button) {
    const auto& [boxText, boxName, boxField] = box;
    grid.addWidget(bound_->Make<QCheckBox>(boxText, boxName, boxField), row, 0);
    const auto& [text, name, field] = button;
    grid.addWidget(bound_->Make<QPushButton>(text, name, field), row, 1);
}

QWidget* THTMLAssistent::IndexTab() {
    auto* index = new QGridLayout;
    EditorTextRows(
        *index,
        {{"Über&schrift der Seite:", "TabHeadLineEdit", &S::TabHeadLineEdit},
         {"&Benutzerdef. Text über der Tabelle", "TabUserText1Edit", &S::TabUserText1Edit},
         {"Benutzerdef. Text &unter der Tabelle", "TabUserText2Edit", &S::TabUserText2Edit}});
    QSpinBox* cols = bound_->Bind(Spin("TabColsEdit", 1, 100), &S::TabColsEdit);
    index->addWidget(Label(QStringLiteral("S&paltenanzahl der Tabelle:"), cols), 3, 0);
    index->addWidget(cols, 3, 1);
    QSpinBox* border = bound_->Bind(Spin("TabBorderWidthEdit", 0, 100), &S::TabBorderWidthEdit);
    index->addWidget(Label(QStringLiteral("&Rahmenbreite der Tabelle:"), border), 4, 0);
    index->addWidget(border, 4, 1);
    BoxWithButton(
        *index, 5,
        {"&Thumbnails erstellen und anzeigen", "ShowThumbNailsCheck", &S::ShowThumbNailsCheck},
        {"&Einstellungen...", "ThumbNailOptionsBtn", &S::ThumbNailOptionsBtn});
    const BoxRow boxes[] = {
        {"Bild&dateinamen anzeigen", "ShowPicNamesCheck", &S::ShowPicNamesCheck},
        {"Bildbeschreibunge&n anzeigen", "ShowDescriptionCheck", &S::ShowDescriptionCheck},
        {"Trennstriche zw&ischen jedem Seitenteil einfügen", "TabDeviderCheck",
         &S::TabDeviderCheck},
    };
    // Three boxes from row 6 on fill the rows 6 to 8, which leaves row 9 for the stretch below.
    // Another box means moving that number too.
    BoxRows(*index, 6, boxes);
    index->setRowStretch(9, 1);
    index->setColumnStretch(2, 1);
    return Holder(index, "TabIndexPage");
}

QWidget* THTMLAssistent::PictureTab() {
    auto* pictures = new QGridLayout;
    EditorTextRows(*pictures,
                   {{"Über&schrift jeder Seite:", "PicHeadLineEdit", &S::PicHeadLineEdit},
                    {"&Text über dem Bild:", "PicUserText1Edit", &S::PicUserText1Edit},
                    {"Text &unter dem Bild:", "PicUserText2Edit", &S::PicUserText2Edit}});
    pictures->addWidget(
        bound_->Make<QCheckBox>("Bild ein&rahmen", "PicShowBorderCheck", &S::PicShowBorderCheck), 3,
        0);
    QSpinBox* frame = bound_->Bind(Spin("PicBorderWidthEdit", 1, 100), &S::PicBorderWidthEdit);
    auto* frameRow = new QHBoxLayout;
    // Disabling a spin box doesn't grey the label it is buddy of, so the label has a state field
    // of its own.
    frameRow->addWidget(
        bound_->Bind(Label(QStringLiteral("Ra&hmenbreite:"), frame, "PicBorderWidthLabel"),
                     &S::PicBorderWidthLabel));
    frameRow->addWidget(frame);
    frameRow->addStretch(1);
    pictures->addLayout(frameRow, 3, 1, 1, 2);
    const BoxRow boxes[] = {
        {"Bildbeschreibu&ng anzeigen", "PicShowDescriptionCheck", &S::PicShowDescriptionCheck},
        {"Trennstriche zw&ischen jedem Seitenteil einfügen", "PicDeviderCheck",
         &S::PicDeviderCheck},
    };
    // The two boxes take the rows 4 and 5, so the navigation links follow at 6 and the stretch at
    // 7.
    BoxRows(*pictures, 4, boxes);
    BoxWithButton(
        *pictures, 6,
        {"Na&vigationslinks einfügen", "CreateNavigationCheck", &S::CreateNavigationCheck},
        {"Einstellungen", "NavigationLinkPrefsBtn", &S::NavigationLinkPrefsBtn});
    pictures->setRowStretch(7, 1);
    pictures->setColumnStretch(2, 1);
    return Holder(pictures, "PicturePage");
}

QLayout* THTMLAssistent::ConvertPageContent() {
    auto* content = new QVBoxLayout;
    content->addWidget(Heading(QStringLiteral("Automatisches Konvertieren")));
    auto* convertRow = new QHBoxLayout;
    // The radio button has no text because Qt doesn't wrap one; the long sentence stands beside it
    // in a label that does. The label is then made to act as part of the button: its buddy gives
    // the shortcut, the event filter the click.
    auto* convertCheck = bound_->Make<QRadioButton>("ConvertCheck", &S::ConvertCheck);
    convertRow->addWidget(convertCheck, 0, Qt::AlignTop);
    auto* convertLabel = WizardParagraph(QStringLiteral(
        "F&olgende Bildformate sollen automatisch in das JPEG-Format konvertiert werden:"));
    // eventFilter recognises the label by this name.
    convertLabel->setObjectName(QStringLiteral("ConvertLabel"));
    convertLabel->setBuddy(convertCheck);
    convertLabel->installEventFilter(this);
    convertRow->addWidget(convertLabel, 1);
    content->addLayout(convertRow);
    content->addWidget(ConvertPanel(), 1);
    content->addWidget(bound_->Make<QRadioButton>("&Schatten erstellen", "GenerateShadowCheck",
                                                  &S::GenerateShadowCheck));
    content->addWidget(ShadowPanel());
    content->addWidget(
        Named(new QPushButton(QStringLiteral("&JPEG-Kompression einstellen")), "SetupJPEGBtn"), 0,
        Qt::AlignLeft);
    return content;
}

QWidget* THTMLAssistent::ConvertPanel() {
    auto* lists = new QGridLayout;
    auto* copyList = bound_->Make<QListWidget>("CopyExtListBox", &S::CopyExtListBox);
    auto* convertList = bound_->Make<QListWidget>("ConvertExtListBox", &S::ConvertExtListBox);
    for (QListWidget* list : {copyList, convertList}) {
        // Several formats can be picked with Ctrl or Shift and moved with one click.
        list->setSelectionMode(QAbstractItemView::ExtendedSelection);
        // Room for about four lines: with a font 16 pixels high the list gets at least 64.
        list->setMinimumHeight(4 * list->fontMetrics().height());
    }
    lists->addWidget(Label(QStringLiteral("&nur kopieren"), copyList, "CopyExtLabel"), 0, 0);
    lists->addWidget(Label(QStringLiteral("&konvertieren"), convertList, "ConvertExtLabel"), 0, 2);
    lists->addWidget(copyList, 1, 0);
    auto* moves = new QVBoxLayout;
    moves->addWidget(Named(new QPushButton(QStringLiteral(">>")), "AddConvertExtBtn"));
    moves->addWidget(Named(new QPushButton(QStringLiteral("<<")), "AddCopyExtBtn"));
    moves->addWidget(Named(new QPushButton(QStringLiteral("A&lle")), "AddAllConvertExtBtn"));
    moves->addWidget(Named(new QPushButton(QStringLiteral("K&eine")), "DelAllConvertExtBtn"));
    moves->addStretch(1);
    lists->addLayout(moves, 1, 1);
    lists->addWidget(convertList, 1, 2);
    // The panel is bound as a whole because Qt disables everything inside a disabled widget. The
    // two lists and the buttons between them therefore need no Enabled of their own, and
    // RefreshControls sets none for the lists.
    return Indented(bound_->Bind(Holder(lists, "ConvertPanel"), &S::ConvertPanel));
}

QWidget* THTMLAssistent::ShadowPanel() {
    auto* shadow = new QGridLayout;
    QSpinBox* width = bound_->Bind(Spin("ShadowWidthEdit", 1, 100), &S::ShadowWidthEdit);
    shadow->addWidget(Label(QStringLiteral("Schatten&breite:"), width, "ShadowWidthLabel"), 0, 0);
    shadow->addWidget(width, 0, 1);
    shadow->addWidget(Label(QStringLiteral("(Dabei werden alle Formate in JPEG konvertiert.)"),
                            nullptr, "ShadowNoteLabel"),
                      1, 0, 1, 3);
    shadow->setColumnStretch(2, 1);
    return Indented(bound_->Bind(Holder(shadow, "ShadowPanel"), &S::ShadowPanel));
}

QLayout* THTMLAssistent::FilePageContent() {
    auto* content = new QVBoxLayout;
    content->addWidget(Heading(QStringLiteral("Zielverzeichnisse u. -Dateien")));
    content->addWidget(WizardParagraph(QStringLiteral("Wie möchten Sie Webseite(n) verwenden?")));
    content->addWidget(bound_->Make<QRadioButton>("Zum Veröffentlichen im &Internet/Intranet",
                                                  "InternetCheck", &S::InternetCheck));
    content->addWidget(bound_->Make<QRadioButton>("Zum Anschauen auf der lokalen F&estplatte",
                                                  "LocalCheck", &S::LocalCheck));
    auto* fileRow = new QGridLayout;
    auto* mainFile = bound_->Make<QLineEdit>("MainFilenameEdit", &S::MainFilenameEdit);
    fileRow->addWidget(
        Label(QStringLiteral("&Dateiname der Hauptseite:"), mainFile, "MainFilenameLabel"), 0, 0);
    fileRow->addWidget(mainFile, 0, 1);
    // The name and its label sit in a holder so that one state field can enable or disable the
    // row.
    content->addWidget(bound_->Bind(Holder(fileRow, "MainFilenamePanel"), &S::MainFilenamePanel));
    auto* mainDir = bound_->Make<QLineEdit>("MainDirEdit", &S::MainDirEdit);
    // EditButton opens the folder dialog for this edit because of its field; the name "browse"
    // only says that it isn't the small editor.
    mainDir->addAction(style()->standardIcon(QStyle::SP_DirOpenIcon), QLineEdit::TrailingPosition)
        ->setObjectName(QStringLiteral("browse"));
    content->addWidget(Label(QStringLiteral("&Hauptverzeichnis:"), mainDir));
    content->addWidget(mainDir);
    content->addWidget(bound_->Make<QCheckBox>("&Unterverzeichnisse benutzen", "UseSubDirsCheck",
                                               &S::UseSubDirsCheck));
    content->addWidget(SubDirsPanel());
    content->addStretch(1);
    return content;
}

QWidget* THTMLAssistent::SubDirsPanel() {
    auto* subDirs = new QGridLayout;
    // The two folder names have no button; they are typed by hand.
    auto* picDir = bound_->Make<QLineEdit>("PicDirEdit", &S::PicDirEdit);
    auto* htmlDir = bound_->Make<QLineEdit>("HTMLDirEdit", &S::HTMLDirEdit);
    subDirs->addWidget(Label(QStringLiteral("&Bilder"), picDir, "PicDirLabel"), 0, 0);
    subDirs->addWidget(picDir, 0, 1);
    subDirs->addWidget(Label(QStringLiteral("H&TML-Seiten"), htmlDir, "HTMLDirLabel"), 1, 0);
    subDirs->addWidget(htmlDir, 1, 1);
    return Indented(bound_->Bind(Holder(subDirs, "SubDirsPanel"), &S::SubDirsPanel));
}

QLayout* THTMLAssistent::ReadyPageContent() {
    auto* content = new QVBoxLayout;
    content->addWidget(Heading(QStringLiteral("Webseite(n) fertig stellen")));
    content->addWidget(WizardParagraph(
        QStringLiteral("Sie haben nun alle Einstellungen gemacht. Sie können sie jetzt "
                       "zur späteren Wiederverwendung abspeichern.")));
    content->addWidget(bound_->Make<QPushButton>("HTML-Einstellungen &speichern", "SavePresetBtn",
                                                 &S::SavePresetBtn),
                       0, Qt::AlignLeft);
    content->addWidget(
        WizardParagraph(QStringLiteral("Klicken Sie hier, um die Webseiten erstellen zu lassen.")));
    // The status panel lies over the create button while the pages are made; the button
    // keeps the focus beneath it.
    auto* createCell = new QGridLayout;
    CreateWebPageBtn =
        Named(new QPushButton(QStringLiteral(" Webseiten erstellen")), "CreateWebPageBtn");
    createCell->addWidget(CreateWebPageBtn, 0, 0, Qt::AlignLeft | Qt::AlignTop);
    // Both widgets are in cell 0, 0 on purpose. Which one is on top is settled in Refresh, which
    // raises the panel whenever it is visible.
    createCell->addWidget(BuildStatusPanel(), 0, 0);
    content->addLayout(createCell);
    content->addStretch(1);
    return content;
}

QWidget* THTMLAssistent::BuildStatusPanel() {
    auto* panel = Named(new QFrame, "StatusPanel");
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    // Without its own background the panel would let the create button beneath it show through.
    panel->setAutoFillBackground(true);
    StatusPanel = panel;
    auto* status = new QGridLayout(StatusPanel);
    status->addWidget(new QLabel(QStringLiteral("Webseiten werden erstellt...")), 0, 0, 1, 2);
    FilenameLabel = Named(new TFileLabel, "FilenameLabel");
    status->addWidget(FilenameLabel, 1, 0, 1, 2);
    WholeProgressBar = Named(new QProgressBar, "WholeProgressBar");
    WholeProgressBar->setRange(0, 100);
    WholeProgressBar->setTextVisible(false);
    ProgressLabel = Named(new QLabel(QStringLiteral("100%")), "ProgressLabel");
    // The label is measured with "100%", its widest text, so the bar beside it keeps its length
    // while the number grows from one digit to three.
    ProgressLabel->setMinimumWidth(ProgressLabel->sizeHint().width());
    ProgressLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    status->addWidget(WholeProgressBar, 2, 0);
    status->addWidget(ProgressLabel, 2, 1);
    FileProgressbar = Named(new QProgressBar, "FileProgressbar");
    // Only a start range; ShowFileProgress sets the maximum again with each report, as
    // ShowWholeProgress does for the bar above.
    FileProgressbar->setRange(0, 200);
    FileProgressbar->setTextVisible(false);
    status->addWidget(FileProgressbar, 3, 0, 1, 2);
    return StatusPanel;
}

void THTMLAssistent::Wire() {
    // The bottom bar's buttons show the controller's state too.
    for (const auto& [button, field] :
         {std::pair{CancelBtn, &S::CancelBtn}, std::pair{BackBtn, &S::BackBtn},
          std::pair{NextBtn, &S::NextBtn},
          std::pair{GotoCreateWebPageBtn, &S::GotoCreateWebPageBtn}}) {
        // This must come before anything reads the lists, and after AddButtonBar has made the
        // buttons.
        bound_->Bind(button, field);
    }
    WireBoxes();
    WireEdits();
    WireButtons();
    connect(HTMLPageControl, &QTabWidget::currentChanged, this, [this](int index) {
        // Refresh hides tabs and switches between them, and Qt reports that with the same signal
        // as a click. Without the check, a half-done refresh would write a passing tab index back
        // into the controller.
        if (!refreshing_) {
            controller_->SetActiveInnerTab(index);
        }
    });
    ExLinkLabel->installEventFilter(this);
}

void THTMLAssistent::WireBoxes() {
    // The lambdas outlive this function, but c is a reference, so capturing it refers to the
    // controller itself, which the window owns, and not to this local name. The same holds in
    // WireEdits and WireButtons.
    THTMLAssistentController& c = *controller_;
    for (const auto& [box, field] : bound_->Boxes) {
        if (auto* radio = qobject_cast<QRadioButton*>(box)) {
            radio->setAutoExclusive(false); // the controller keeps each pair exclusive
            // Without Qt's exclusion a click on a checked radio button unchecks it, so the
            // signal's own value is left out and the controller is told true.
            connect(radio, &QRadioButton::clicked, this,
                    [&c, field = field] { c.Click(field, true); });
        } else {
            // clicked comes only from the user and not from setChecked, so Refresh can set the
            // boxes without a check of refreshing_.
            connect(box, &QAbstractButton::clicked, this,
                    [&c, field = field](bool on) { c.Click(field, on); });
        }
    }
    for (const auto& [spin, field] : bound_->Numbers) {
        connect(spin, &QSpinBox::valueChanged, this, [this, &c, field = field](int value) {
            // Unlike clicked, valueChanged also comes when Refresh calls setValue; that echo must
            // not count as a change by the user.
            if (!refreshing_) {
                c.ValueChanged(field, value);
            }
        });
    }
}

void THTMLAssistent::WireEdits() {
    THTMLAssistentController& c = *controller_;
    for (const auto& [edit, field] : bound_->Colors) {
        // textEdited is sent for typing but not for setText, so replacing the text inside the
        // handler doesn't call it again.
        connect(edit, &QLineEdit::textEdited, this,
                [&c, edit = edit, field = field](const QString& text) {
                    // Upper-case input, the caret where it was.
                    const int caret = edit->cursorPosition();
                    edit->setText(text.toUpper());
                    // setText puts the caret at the end. With "#1F00" and the caret after a just
                    // typed "f", the next character would otherwise go behind the last zero.
                    edit->setCursorPosition(caret);
                    // The edit's text is passed on, not the signal's argument, which still has the
                    // lower-case letters.
                    c.TextChanged(field, edit->text().toStdString());
                });
        // The colour is checked only on Enter or when the edit loses the focus, since a half-typed
        // value such as "#FF0" on the way to "#FF0000" shouldn't be judged yet.
        connect(edit, &QLineEdit::editingFinished, this, [&c, edit = edit, field = field] {
            c.CheckHTMLColorInput(field, edit->text().toStdString());
        });
        connect(edit->actions().front(), &QAction::triggered, this, [this, &c, field = field] {
            // The dialog starts with the colour picked last, not with the one in this edit, so the
            // same colour can be given to several edits quickly. PickColor answers false on
            // Cancel, and the field stays as it is.
            TColor color = c.LastPickedColor();
            if (PickColor(color)) {
                c.ColorPicked(field, color);
            }
        });
        PressButtonByAltDown(*edit);
    }
    for (const auto& [edit, field] : bound_->Texts) {
        connect(edit, &QLineEdit::textEdited, this, [&c, field = field](const QString& text) {
            c.TextChanged(field, text.toStdString());
        });
        // Edits without an action get the filter too; it looks for an action at each key press and
        // lets the key pass when there is none.
        PressButtonByAltDown(*edit);
        for (QAction* action : edit->actions()) {
            // The action is handed over as well, because EditButton decides by its name what to
            // open.
            connect(action, &QAction::triggered, this, [this, edit = edit, field = field, action] {
                EditButton(*edit, field, *action);
            });
        }
    }
}

// The button of a text edit: the small editor, or a file or folder dialog.
void THTMLAssistent::EditButton(QLineEdit& edit, HTMLAssistentField<HTMLTextState> field,
                                const QAction& action) {
    THTMLAssistentController& c = *controller_;
    if (action.objectName() == QLatin1String("editor")) {
        c.ComboEditorFor(field);
        return;
    }
    // Two text edits carry a "browse" button, the main folder and the background picture.
    // Everything that isn't the main folder gets the picture dialog, so a further edit of this
    // kind needs its own case here.
    const std::string chosen = field == &S::MainDirEdit
                                   ? ChooseFolder(edit.text().toStdString())
                                   : ChooseFile("Hintergrundbild", {},
                                                "Jpeg (*.JPEG)|*.JPEG;*.JPG|GIF (*.GIF)|*.GIF|"
                                                "Portable Networks Graphics (*.PNG)|*.PNG|"
                                                "Alle Dateien|*.*",
                                                false);
    // An empty answer means that the dialog was cancelled, and the old text stays.
    if (!chosen.empty()) {
        c.TextChanged(field, chosen);
        // Nothing was typed, so the edit still shows the old text until the state is copied back
        // into it.
        Refresh();
    }
}

void THTMLAssistent::WireButtons() {
    THTMLAssistentController& c = *controller_;
    // The lookup goes by object name at run time. A name that doesn't match a button gives null,
    // and connect then only logs a warning, so a button renamed on its page goes dead without a
    // compile error.
    const auto button = [this](const char* name) {
        return findChild<QPushButton*>(QString::fromLatin1(name));
    };
    // Commands without arguments, whose methods the loop can call through one pointer type. The
    // two buttons that move single formats need the selected rows and are connected separately
    // below.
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
    // Reads the selection at the moment of the click. The row numbers can serve as indexes into
    // the state's list because RefreshControls shows its entries in the same order; the set
    // delivers them ascending and without duplicates.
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
}

// Copies the whole state into the window, whatever has changed; the steps below avoid touching
// what already agrees where that would disturb the user.
void THTMLAssistent::Refresh() {
    const THTMLAssistentController& c = *controller_;
    const HTMLAssistentState& s = c.State();
    refreshing_ = true;
    ShowPage(THTMLAssistentController::Pages()[static_cast<size_t>(c.ActivePage())]);
    // The visibility comes before the current tab: when Qt hides the current tab it moves to
    // another by itself, and the index set afterwards puts that right.
    for (int i = 0; i < HTMLPageControl->count(); ++i) {
        HTMLPageControl->setTabVisible(i, s.InnerTabVisible[static_cast<size_t>(i)]);
    }
    HTMLPageControl->setCurrentIndex(c.ActiveInnerTab());
    RefreshControls(s);
    StatusPanel->setVisible(s.StatusPanelVisible);
    if (StatusPanel->isVisible()) {
        // The panel shares its grid cell with the create button and has to be lifted above it.
        StatusPanel->raise();
    }
    RefreshColorExample();
    refreshing_ = false;
}

void THTMLAssistent::RefreshControls(const HTMLAssistentState& s) {
    // Panels and the controls in them can both have a state. Qt lets a control work only when it
    // and all its parents are enabled, so a box set to Enabled inside a disabled panel stays grey,
    // and the order of these loops doesn't matter.
    for (const auto& [widget, field] : bound_->Controls) {
        widget->setEnabled((s.*field).Enabled);
    }
    for (const auto& [box, field] : bound_->Boxes) {
        box->setEnabled((s.*field).Enabled);
        box->setChecked((s.*field).Checked);
    }
    for (const auto& [spin, field] : bound_->Numbers) {
        spin->setEnabled((s.*field).Enabled);
        // This sends valueChanged when the number differs; refreshing_ keeps WireBoxes from
        // passing it on.
        spin->setValue((s.*field).Value);
    }
    const auto showText = [](QLineEdit& edit, bool enabled, const std::string& text) {
        edit.setEnabled(enabled);
        // setText moves the caret to the end and clears the selection and the undo steps, so an
        // edit that already shows the text is left alone. That matters when a refresh comes while
        // the user is typing in it.
        if (edit.text() != QString::fromStdString(text)) {
            edit.setText(QString::fromStdString(text));
        }
    };
    for (const auto& [edit, field] : bound_->Texts) {
        showText(*edit, (s.*field).Enabled, (s.*field).Text);
    }
    for (const auto& [edit, field] : bound_->Colors) {
        const HTMLColorState& color = s.*field;
        showText(*edit, color.Enabled, color.Text);
        QPalette palette = edit->palette();
        // The edit shows its colour as its own background, and the text takes the inverted colour
        // to stand out from it.
        palette.setColor(QPalette::Base, ToQColor(color.Color));
        palette.setColor(QPalette::Text, ToQColor(InvertColor(color.Color)));
        edit->setPalette(palette);
    }
    for (const auto& [list, field] : bound_->Lists) {
        QStringList items;
        for (const std::string& entry : s.*field) {
            items << QString::fromStdString(entry);
        }
        QStringList shown;
        for (int row = 0; row < list->count(); ++row) {
            shown << list->item(row)->text();
        }
        // Filling the list anew would drop the user's selection, so it happens only when the
        // entries or their order have changed.
        if (shown != items) {
            list->clear();
            list->addItems(items);
        }
    }
}

void THTMLAssistent::RefreshColorExample() {
    // The example shows the preset's colours as they stand now, so a changed colour appears with
    // the next Refresh.
    const TMyHTMLPreset& p = controller_->FPreset;
    auto* example = findChild<QWidget*>(QStringLiteral("ExBgPanel"));
    QPalette background = example->palette();
    background.setColor(QPalette::Window, ToQColor(p.BGColor));
    example->setPalette(background);
    auto* text = findChild<QLabel*>(QStringLiteral("ExTextLabel"));
    QPalette textPalette = text->palette();
    textPalette.setColor(QPalette::WindowText, ToQColor(p.TextColor));
    text->setPalette(textPalette);
    QPalette linkPalette = ExLinkLabel->palette();
    // The link's colour is asked from the controller and not read from the preset, because the
    // controller also hears the mouse presses on the link.
    linkPalette.setColor(QPalette::WindowText, ToQColor(controller_->ExLinkColor()));
    ExLinkLabel->setPalette(linkPalette);
}

void THTMLAssistent::showEvent(QShowEvent* event) {
    TWizardFrame::showEvent(event);
    // A spontaneous show comes from the window system, for example when a minimised window is
    // restored. Only a show by the program counts as activation, otherwise each restore would run
    // it again and move the focus.
    if (!event->spontaneous()) {
        controller_->FormActivate();
        FocusNext();
    }
}

// Esc and CloseWindow come through here, so the controller can refuse them; the window then simply
// stays open.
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
    reject();
}

bool THTMLAssistent::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ExLinkLabel && event->type() == QEvent::MouseButtonPress) {
        // Qt sends the release to the widget that got the press, even if the mouse has left it
        // meanwhile, so the controller also hears the end of a press that was dragged off the
        // link.
        controller_->ExLinkLabelMouseDown();
    } else if (watched == ExLinkLabel && event->type() == QEvent::MouseButtonRelease) {
        controller_->ExLinkLabelMouseUp();
    } else if (watched->objectName() == QLatin1String("ConvertLabel") &&
               event->type() == QEvent::MouseButtonRelease) {
        // A click on the label should do what a click on the radio button does, so the focus goes
        // there and the controller is called directly; the button's own clicked signal isn't sent.
        findChild<QRadioButton*>(QStringLiteral("ConvertCheck"))->setFocus();
        controller_->ConvertLabelClick();
    }
    // The filter only listens: the labels still get their events.
    return QDialog::eventFilter(watched, event);
}

std::string THTMLAssistent::ChooseFile(const std::string& Title, const std::string& Folder,
                                       const std::string& Filter, bool Save) {
    QFileDialog dialog(this, QString::fromStdString(Title), QString::fromStdString(Folder));
    SetUpFileDialog(dialog, Filter);
    if (Save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // Saving is used for presets alone, so the suffix can be fixed here: a typed "Urlaub"
        // becomes "Urlaub.HTMLPreset".
        dialog.setDefaultSuffix(QStringLiteral("HTMLPreset"));
    } else {
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        // The empty string stands for Cancel; the callers test for it instead of getting a
        // separate flag.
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
    // QColorDialog answers Cancel with an invalid colour. Color is then left untouched, which the
    // callers may rely on.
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
    // The editor belongs to the dialog it was opened from: normally the wizard, but the navigation
    // link dialog while RunNavigationLinksDlg has set editorOwner_.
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
    // Written back only after OK, so a cancelled edit leaves the caller's text as it was.
    Text = editor.Text;
    return true;
}

bool THTMLAssistent::EditCompression(TCompressionWord& Compression) {
    // The component keeps a reference to the runner, so the runner is declared first and destroyed
    // last.
    QtJPEGCompressPrefsRunner runner(this);
    TJPEGCompressionDlg dialog(runner);
    dialog.SetCompression(Compression);
    if (!dialog.Execute()) {
        return false;
    }
    // The word carries both settings, the quality in the high byte and the progressive flag in the
    // low one: quality 70 without progressive encoding is 70 * 256 + 0 = 17920.
    Compression = dialog.Compression();
    return true;
}

int THTMLAssistent::RunExitDialog(const TGalleryResult& Result) {
    THTMLExitDlg dialog(Result, this);
    // Closing the dialog with Esc counts as No, like every ending other than acceptance.
    return dialog.exec() == QDialog::Accepted ? mrYes : mrNo;
}

void THTMLAssistent::RunThumbNailSizeDlg() {
    TThumbNailSizeDlg dialog(*controller_, this);
    // The result isn't needed, since the dialog was given the controller and works on its
    // settings.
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
    // The maximum goes first because QProgressBar ignores a value outside its range: with the old
    // maximum 100, position 150 of 200 would be lost.
    WholeProgressBar->setMaximum(Maximum);
    WholeProgressBar->setValue(Position);
    ProgressLabel->setText(QString::fromStdString(Percent));
}

void THTMLAssistent::ShowFileProgress(uint64_t Position, uint64_t Maximum) {
    // The bar counts in int while the positions are 64 bits wide, so both values are converted by
    // helpers instead of being passed on directly.
    FileProgressbar->setMaximum(BarMaximum(Maximum));
    FileProgressbar->setValue(BarPosition(Position, Maximum));
}

void THTMLAssistent::ProcessMessages() {
    // Handles waiting events, user input included, in the middle of the caller's work. Button
    // handlers and close requests can therefore enter the controller again before this returns,
    // and a caller has to reckon with changed state afterwards.
    QCoreApplication::processEvents();
}

void RunHTMLAssistent(const PictureList& List, const std::string& ShowFileName, QWidget* parent) {
    THTMLAssistent wizard(List, ShowFileName, parent);
    // Blocks until the wizard is closed; List and ShowFileName stay valid for that whole time
    // because the caller is still waiting here.
    wizard.exec();
}

} // namespace vistrel
