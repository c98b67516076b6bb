/*
 * Shows the print window over a controller that holds the margins, options, zoom, preview bitmap
 * and printing state. User actions go to the controller through the connections, and its OnChanged
 * hook leads back to Refresh, which copies the state into the widgets with the edits' and boxes'
 * signals blocked, so nothing is echoed. The preview widget paints the controller's bitmap, while
 * the scroll box reports its room to the controller. The runner builds the window on the stack and
 * runs it modally; the controller must outlive it, because the window's destructor clears the
 * hooks it set there.
 */
#include "editor/print/views/velm_print_form.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QStyle>
#include <QToolButton>

#include <algorithm>
#include <functional>
#include <vector>

#include "editor/print/views/printing_form.h"
#include "engine/views/centre_on_screen.h"
#include "engine/views/controls_enabled.h"
#include "engine/views/named_control.h"
#include "platform/graphics/bitmap_painter.h"
#include "platform/help_service.h"
#include "platform/qt/qt_timer.h"

namespace vistrel {

namespace {

// The window's sizes where the desktop's font needs no more room.
constexpr int kClientWidth = 523;
constexpr int kClientHeight = 403;
// The bar below the page is part of kClientHeight, which leaves 403 - 41 = 362 for the page
// itself.
constexpr int kBarHeight = 41;
constexpr int kLeftColumnWidth = 225;
constexpr int kPreviewWidth = 250;
constexpr int kMargin = 8;
constexpr int kGap = 4;
constexpr int kPad = 8;
constexpr int kEditWidth = 60;
constexpr int kSpinWidth = 16;
constexpr int kIndent = 20;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 25;
constexpr int kZoomButton = 25;

int HintWidth(const QWidget* control) {
    return control->sizeHint().width();
}

// Wide enough for a margin's usual text, "0,555555", whole: the text, the caret, the
// edit's inner margins and its frame.
int MarginEditWidth(const QLineEdit& edit) {
    // The frame's width depends on the widget style, so it is asked for rather than assumed. The
    // result never falls below kEditWidth, however small the font.
    const int frame = edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &edit);
    const QMargins inner = edit.textMargins();
    constexpr int TextMargin = 2; // the edit's own space on either side of its text
    return std::max(kEditWidth, edit.fontMetrics().horizontalAdvance(QStringLiteral("0,555555")) +
                                    2 * (frame + TextMargin) + inner.left() + inner.right() + 2);
}

// The preview page as the controller drew it.
class PreviewPaintBox final : public QWidget {
public:
    PreviewPaintBox(TVelmPrintController& controller, QWidget* parent)
        : QWidget(parent), controller_(controller) {}

protected:
    void paintEvent(QPaintEvent*) override {
        TBitmap& page = controller_.PreviewBitmap();
        // An empty bitmap leaves the background showing; there is nothing to wrap or draw then.
        if (page.GetEmpty()) {
            return;
        }
        QPainter painter(this);
        // Drawn unscaled from the corner: zooming changes the bitmap and the widget's size, which
        // Refresh takes from PaintBoxRect, not the painting.
        painter.drawImage(0, 0, WrapBitmap(page));
    }

private:
    TVelmPrintController& controller_;
};

// The scroll box tells when its room changes.
class PreviewScrollBox final : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    // Empty until the form's constructor has laid everything out, hence the check before the call.
    std::function<void()> OnResize;

protected:
    void resizeEvent(QResizeEvent* event) override {
        QScrollArea::resizeEvent(event);
        if (OnResize) {
            OnResize();
        }
    }
};

// The bevels that draw the fitting options as a tree: a line down from the parent's box
// with a branch to each child row.
class TreeLines final : public QWidget {
public:
    // The branches are y offsets within this widget, one for each child row. They must not be
    // empty and must run from top to bottom, since the last one ends the vertical line.
    TreeLines(std::vector<int> branches, QWidget* parent)
        : QWidget(parent), branches_(std::move(branches)) {
        // The lines are decoration only, so clicks pass through to whatever lies beneath.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawLine(0, 0, 0, branches_.back());
        for (const int y : branches_) {
            painter.drawLine(0, y, width() - 2, y);
        }
    }

private:
    std::vector<int> branches_;
};

// The zoom buttons' glyphs: a magnifier with a plus or a minus, a page fitted in a frame.
QIcon ZoomGlyph(int kind) {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.5));
    // Kind 2 is the fitted page, 0 the plus and 1 the minus. Both magnifiers share the horizontal
    // bar, and only kind 0 adds the vertical one that makes it a plus.
    if (kind == 2) {
        p.drawRect(QRectF(1.5, 1.5, 13, 13));
        p.fillRect(QRectF(5, 3.5, 6, 9), Qt::darkGray);
    } else {
        p.drawEllipse(QRectF(1.5, 1.5, 9, 9));
        p.drawLine(QPointF(9.5, 9.5), QPointF(14.5, 14.5));
        p.drawLine(QPointF(4, 6), QPointF(8, 6));
        if (kind == 0) {
            p.drawLine(QPointF(6, 4), QPointF(6, 8));
        }
    }
    return QIcon(pixmap);
}

QToolButton* NewFlatButton(const char* name, const QString& hint, int kind, QWidget* parent) {
    auto* button = Named(new QToolButton(parent), name);
    button->setAutoRaise(true);
    button->setIcon(ZoomGlyph(kind));
    button->setToolTip(hint);
    return button;
}

} // namespace

// Creates the widgets first, as LayOut measures them and Connect looks up the spin buttons by
// name. The resize hook comes after both, so placing the scroll box does not reach the controller
// from here, and Refresh then fills in the state. Captions carry mnemonics whose letters all
// differ across the window; a new caption needs a letter not yet taken.
TVelmPrintForm::TVelmPrintForm(TVelmPrintController& Controller, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), controller_(Controller) {
    setObjectName(QStringLiteral("VelmPrintForm"));
    setWindowTitle(QStringLiteral("VelmPrint"));

    PageControl = Named(new QStackedWidget(this), "PageControl");
    PrintOnePagePage = Named(new QWidget(PageControl), "PrintOnePagePage");
    PageControl->addWidget(PrintOnePagePage);

    MarginsGroup =
        Named(new QGroupBox(QStringLiteral(" Seitenränder: "), PrintOnePagePage), "MarginsGroup");
    PapersizeLabel = Named(new QLabel(MarginsGroup), "PapersizeLabel");
    BorderEditPanel = Named(new QWidget(MarginsGroup), "BorderEditPanel");
    // Both name tables are indexed by TMarginEdit: left, right, top, bottom. The captions in
    // LayOut follow the same order, so a change to the enumeration has to reach all three.
    static const char* const editNames[] = {"opLeftEdit", "opRightEdit", "opTopEdit",
                                            "opBottomEdit"};
    static const char* const spinNames[] = {"LeftSpin", "RightSpin", "TopSpin", "BottomSpin"};
    for (int i = 0; i < MarginEditCount; ++i) {
        MarginEdits[i] = Named(new QLineEdit(BorderEditPanel), editNames[i]);
        Spins[i] = Named(new QWidget(BorderEditPanel), spinNames[i]);
        // SpinButton finds the two buttons by these names within their own spin widget, so the
        // same pair can serve all four rows. Renaming one here alone would hand LayOut a null
        // pointer.
        auto* up = Named(new QToolButton(Spins[i]), "Up");
        up->setArrowType(Qt::UpArrow);
        // Holding the button down repeats its click, so the margin keeps stepping until it is
        // released.
        up->setAutoRepeat(true);
        auto* down = Named(new QToolButton(Spins[i]), "Down");
        down->setArrowType(Qt::DownArrow);
        down->setAutoRepeat(true);
    }

    FormatGroup =
        Named(new QGroupBox(QStringLiteral(" Formatieren: "), PrintOnePagePage), "FormatGroup");
    StretchCheck = Named(new QCheckBox(QStringLiteral("Auf Blattgröße an&passen"), FormatGroup),
                         "StretchCheck");
    SameBordersCheck = Named(new QCheckBox(QStringLiteral("&gleiche Seitenränder"), FormatGroup),
                             "SameBordersCheck");
    KeepProportionsCheck =
        Named(new QCheckBox(QStringLiteral("Proportionen &beibehalten"), FormatGroup),
              "KeepProportionsCheck");
    CenterCheck = Named(new QCheckBox(QStringLiteral("&Zentrieren"), FormatGroup), "CenterCheck");

    PrinterSetupBtn =
        Named(new QPushButton(QStringLiteral("Drucker &einrichten"), PrintOnePagePage),
              "PrinterSetupBtn");
    PrinterNameEdit = Named(new QLineEdit(PrintOnePagePage), "PrinterNameEdit");
    PrinterNameEdit->setReadOnly(true);
    // A read-only edit still has the white base of an editable one; the window's colour marks it
    // as display only, while its text can still be selected and copied.
    QPalette grey = PrinterNameEdit->palette();
    grey.setColor(QPalette::Base, grey.color(QPalette::Window));
    PrinterNameEdit->setPalette(grey);
    PrintOnePageBtn =
        Named(new QPushButton(QStringLiteral("&Drucken"), PrintOnePagePage), "PrintOnePageBtn");

    PreviewGroup =
        Named(new QGroupBox(QStringLiteral(" Vorschau: "), PrintOnePagePage), "PreviewGroup");
    auto* scrollBox = Named(new PreviewScrollBox(PreviewGroup), "OnePagePreviewScrollBox");
    scrollBox->setFrameShape(QFrame::NoFrame);
    // The paint box keeps the size Refresh gives it. If it is larger than the view, scroll bars
    // appear; if smaller, the alignment centres it.
    scrollBox->setWidgetResizable(false);
    scrollBox->setAlignment(Qt::AlignCenter);
    OnePagePreviewScrollBox = scrollBox;
    OnePagePreviewPaintBox =
        Named(new PreviewPaintBox(controller_, scrollBox), "OnePagePreviewPaintBox");
    scrollBox->setWidget(OnePagePreviewPaintBox);
    ZoomInPreview = NewFlatButton("ZoomInPreview", QStringLiteral("Hineinzoomen"), 0, PreviewGroup);
    ZoomOutPreview =
        NewFlatButton("ZoomOutPreview", QStringLiteral("Hinauszoomen"), 1, PreviewGroup);
    ZoomVisiblePreview =
        NewFlatButton("ZoomVisiblePreview",
                      QStringLiteral("Zoom so einstellen, dass das Bild komplett sichtbar wird."),
                      2, PreviewGroup);

    Button1 = Named(new QPushButton(QStringLiteral("&Schließen"), this), "Button1");
    Button2 = Named(new QPushButton(QStringLiteral("&Abbrechen"), this), "Button2");
    Button3 = Named(new QPushButton(QStringLiteral("&Hilfe"), this), "Button3");
    // The two hidden buttons are still placed and connected, so they need no more than a show() to
    // work.
    Button2->hide();
    Button3->hide();

    LayOut();
    Connect();
    scrollBox->OnResize = [this] { PreviewBoxResized(); };
    Refresh();
    CentreOnScreen(*this);
}

// The hooks capture this window, and the controller lives on after it. Left in place, the next
// state change would call into a destroyed object. ShowHelp is not touched, as it is set by the
// runner and holds no reference to the window.
TVelmPrintForm::~TVelmPrintForm() {
    controller_.OnChanged = nullptr;
    controller_.Beep = nullptr;
    controller_.ProcessMessages = nullptr;
    controller_.Close = nullptr;
}

// Relies on the object names given in the constructor; it finds nothing before the spin widgets
// have their buttons.
QToolButton* TVelmPrintForm::SpinButton(TMarginEdit Edit, bool Up) const {
    return Spins[Edit]->findChild<QToolButton*>(Up ? QStringLiteral("Up") : QStringLiteral("Down"));
}

// The designed sizes, grown where the desktop's font needs more room.
void TVelmPrintForm::LayOut() {
    const int lineHeight = fontMetrics().height();
    // Leaves room for the group box's title above the first row inside it.
    const int groupTop = lineHeight + 6;
    const int editHeight = MarginEdits[0]->sizeHint().height();

    // The margin rows: caption, edit, spin buttons, unit.
    static const char* const captions[] = {"&Links:", "&Rechts:", "&Oben:", "&Unten:"};
    // Captions and units are measured across all rows before anything is placed, so that the
    // widest one sets a common column and the edits line up.
    std::array<QLabel*, MarginEditCount> rowLabels{};
    std::array<QLabel*, MarginEditCount> unitLabels{};
    int captionWidth = 0;
    int unitWidth = 0;
    for (int i = 0; i < MarginEditCount; ++i) {
        rowLabels[i] = new QLabel(QString::fromUtf8(captions[i]), BorderEditPanel);
        // The buddy link makes the caption's mnemonic move the focus to its edit; without it the
        // letter would do nothing.
        rowLabels[i]->setBuddy(MarginEdits[i]);
        unitLabels[i] = new QLabel(QStringLiteral("cm"), BorderEditPanel);
        captionWidth = std::max(captionWidth, HintWidth(rowLabels[i]));
        unitWidth = std::max(unitWidth, HintWidth(unitLabels[i]));
    }
    const int editWidth = MarginEditWidth(*MarginEdits[0]);
    const int rowWidth = captionWidth + kGap + editWidth + kSpinWidth + kGap + unitWidth;
    // A sample as wide as a paper size is expected to get, set only to measure the label. Refresh
    // writes the real text later, when the geometry is already fixed.
    PapersizeLabel->setText(QStringLiteral("Papiergröße: 999,99 x 999,99 cm"));
    const int paperWidth = HintWidth(PapersizeLabel);
    PapersizeLabel->clear();

    const int indicator = style()->pixelMetric(QStyle::PM_IndicatorWidth);
    // The indents added here must match the indents array used to place the boxes, or a long
    // caption would be cut off at the group's edge.
    const int formatWidth =
        std::max({HintWidth(StretchCheck), kIndent + HintWidth(SameBordersCheck),
                  kIndent + HintWidth(KeepProportionsCheck), 2 * kIndent + HintWidth(CenterCheck)});
    const int buttonWidth =
        std::max({kButtonWidth, HintWidth(PrinterSetupBtn), HintWidth(PrintOnePageBtn)});
    const int buttonHeight = std::max(kButtonHeight, PrinterSetupBtn->sizeHint().height());
    // The widest content decides. Group contents need kPad on both sides, while the buttons stand
    // outside the groups and need none. A widest row of 200 gives 216, so 225 stands; one of 240
    // gives 256 and widens the column.
    const int left = std::max({kLeftColumnWidth, std::max(rowWidth, paperWidth) + 2 * kPad,
                               formatWidth + 2 * kPad, buttonWidth});

    // Seitenränder.
    PapersizeLabel->setGeometry(kPad, groupTop, left - 2 * kPad, lineHeight);
    for (int i = 0; i < MarginEditCount; ++i) {
        const int y = i * (editHeight + kGap);
        rowLabels[i]->setGeometry(0, y, captionWidth, editHeight);
        MarginEdits[i]->setGeometry(captionWidth + kGap, y, editWidth, editHeight);
        Spins[i]->setGeometry(captionWidth + kGap + editWidth, y, kSpinWidth, editHeight);
        SpinButton(static_cast<TMarginEdit>(i), true)
            ->setGeometry(0, 0, kSpinWidth, editHeight / 2);
        // The lower button takes the remainder, so an odd height leaves no gap: with 21 the upper
        // gets 10 and the lower 11, starting at 10.
        SpinButton(static_cast<TMarginEdit>(i), false)
            ->setGeometry(0, editHeight / 2, kSpinWidth, editHeight - editHeight / 2);
        unitLabels[i]->setGeometry(Spins[i]->x() + kSpinWidth + kGap, y, unitWidth, editHeight);
    }
    // The last row has no gap below it, hence the subtraction: rows 21 high give 4 * 25 - 4 = 96.
    BorderEditPanel->setGeometry(kPad, groupTop + lineHeight + kGap, rowWidth,
                                 MarginEditCount * (editHeight + kGap) - kGap);
    const int marginsHeight = BorderEditPanel->y() + BorderEditPanel->height() + kPad;
    MarginsGroup->setGeometry(kMargin, kMargin, left, marginsHeight);

    // Formatieren: the boxes as a tree.
    const int checkHeight = StretchCheck->sizeHint().height();
    const int step = checkHeight + 2;
    const std::array<QCheckBox*, 4> boxes = {StretchCheck, SameBordersCheck, KeepProportionsCheck,
                                             CenterCheck};
    const int indents[] = {0, kIndent, kIndent, 2 * kIndent};
    for (int i = 0; i < 4; ++i) {
        boxes[i]->setGeometry(kPad + indents[i], groupTop + i * step, HintWidth(boxes[i]),
                              checkHeight);
    }
    // Draws the lines from one parent box to its children. The offsets count from the parent's
    // lower edge, where the widget starts, and point at the middle of each child. With boxes 17
    // high and a step of 19, the first two children lie at 19 + 8 - 17 = 10 and 38 + 8 - 17 = 29.
    // Children must be given from top to bottom and share one indent, as only the first one's x is
    // used.
    const auto branch = [&](QCheckBox* parentBox, std::vector<QCheckBox*> children) {
        const int x = parentBox->x() + indicator / 2;
        const int top = parentBox->y() + checkHeight;
        std::vector<int> ys;
        for (QCheckBox* child : children) {
            ys.push_back(child->y() + checkHeight / 2 - top);
        }
        auto* lines = new TreeLines(ys, FormatGroup);
        // One pixel more than the last offset, or the lowest branch would fall just outside the
        // widget and be clipped.
        lines->setGeometry(x, top, children.front()->x() - x, ys.back() + 1);
    };
    // The tree mirrors what the controller enables: the first two children need Stretch, and
    // CenterCheck needs KeepProportions as well.
    branch(StretchCheck, {SameBordersCheck, KeepProportionsCheck});
    branch(KeepProportionsCheck, {CenterCheck});
    const int formatHeight = CenterCheck->y() + checkHeight + kPad;
    FormatGroup->setGeometry(kMargin, MarginsGroup->y() + marginsHeight + kGap, left, formatHeight);

    // The printer.
    int y = FormatGroup->y() + formatHeight + kGap;
    PrinterSetupBtn->setGeometry(kMargin, y, buttonWidth, buttonHeight);
    y += buttonHeight + kGap;
    PrinterNameEdit->setGeometry(kMargin, y, left, editHeight);
    y += editHeight + kGap;
    PrintOnePageBtn->setGeometry(kMargin, y, buttonWidth, buttonHeight);
    const int leftBottom = y + buttonHeight + kMargin;

    // Vorschau fills the rest.
    const int previewLeft = kMargin + left + kMargin;
    // With the left column at 225 the preview starts at 241 and needs 241 + 250 + 8 = 499, so 523
    // stands and the preview gets 274. A column of 260 needs 534, which widens the window and
    // leaves the preview its minimum of 250.
    const int width = std::max(kClientWidth, previewLeft + kPreviewWidth + kMargin);
    // A tall font can make the left column higher than the designed page; the preview and the bar
    // below then follow it.
    const int pageHeight = std::max(kClientHeight - kBarHeight, leftBottom);
    const int previewWidth = width - previewLeft - kMargin;
    const int previewHeight = pageHeight - 2 * kMargin;
    PreviewGroup->setGeometry(previewLeft, kMargin, previewWidth, previewHeight);
    const int zoomTop = previewHeight - kPad - kZoomButton;
    OnePagePreviewScrollBox->setGeometry(kPad, groupTop, previewWidth - 2 * kPad,
                                         zoomTop - kGap - groupTop);
    const std::array<QToolButton*, 3> zoom = {ZoomInPreview, ZoomOutPreview, ZoomVisiblePreview};
    for (int i = 0; i < 3; ++i) {
        // Counted from the right edge, so the last button ends kPad before it. In a preview 274
        // wide the three start at 183, 212 and 241.
        zoom[i]->setGeometry(previewWidth - kPad - (3 - i) * kZoomButton - (2 - i) * kGap, zoomTop,
                             kZoomButton, kZoomButton);
    }
    PageControl->setGeometry(0, 0, width, pageHeight);

    // The bar: Schließen on the right, the hidden buttons beside it.
    const int closeWidth = std::max(kButtonWidth, HintWidth(Button1));
    const int barTop = pageHeight + (kBarHeight - buttonHeight) / 2;
    Button1->setGeometry(width - kMargin - closeWidth, barTop, closeWidth, buttonHeight);
    Button2->setGeometry(Button1->x() - kGap - closeWidth, barTop, closeWidth, buttonHeight);
    Button3->setGeometry(Button2->x() - kGap - closeWidth, barTop, closeWidth, buttonHeight);
    // The size is final from here on; a control that gets a longer text later has to cope with the
    // room it was given.
    setFixedSize(width, pageHeight + kBarHeight);
}

// The lambdas refer to the controller itself through c, not to a local of this function, so they
// stay valid after it returns. They are tied to this window as the receiver and end with it.
void TVelmPrintForm::Connect() {
    TVelmPrintController& c = controller_;
    for (int i = 0; i < MarginEditCount; ++i) {
        const auto edit = static_cast<TMarginEdit>(i);
        // textChanged also fires when the program sets the text, not only on typing, which is why
        // Refresh blocks the signal. The same holds for the boxes' toggled signal below.
        connect(MarginEdits[i], &QLineEdit::textChanged, this,
                [&c, edit](const QString& text) { c.EditChange(edit, text.toStdString()); });
        connect(SpinButton(edit, true), &QToolButton::clicked, this,
                [&c, edit] { c.SpinUpClick(edit); });
        connect(SpinButton(edit, false), &QToolButton::clicked, this,
                [&c, edit] { c.SpinDownClick(edit); });
    }
    connect(StretchCheck, &QCheckBox::toggled, this, [&c](bool on) { c.StretchCheckClick(on); });
    connect(SameBordersCheck, &QCheckBox::toggled, this,
            [&c](bool on) { c.SameBordersCheckClick(on); });
    connect(KeepProportionsCheck, &QCheckBox::toggled, this,
            [&c](bool on) { c.KeepProportionsCheckClick(on); });
    connect(CenterCheck, &QCheckBox::toggled, this, [&c](bool on) { c.CenterCheckClick(on); });
    connect(PrinterSetupBtn, &QPushButton::clicked, this, [&c] { c.PrinterSetupBtnClick(); });
    connect(PrintOnePageBtn, &QPushButton::clicked, this, [&c] { c.PrintOnePageBtnClick(); });
    connect(ZoomInPreview, &QToolButton::clicked, this, [&c] { c.aClick(); });
    connect(ZoomOutPreview, &QToolButton::clicked, this, [&c] { c.bClick(); });
    connect(ZoomVisiblePreview, &QToolButton::clicked, this, [&c] { c.cClick(); });
    connect(Button1, &QPushButton::clicked, this, [&c] { c.Button1Click(); });
    // Closes directly instead of asking the controller; closeEvent still refuses during a print
    // run.
    connect(Button2, &QPushButton::clicked, this, [this] { close(); });
    connect(Button3, &QPushButton::clicked, this, [&c] { c.Button3Click(); });

    c.OnChanged = [this] { Refresh(); };
    c.Beep = [] { QApplication::beep(); };
    // Runs pending events in the middle of a print run, so the progress window gets painted. User
    // input is delivered as well, which is why Refresh disables the controls and the close
    // handlers check CloseQuery.
    c.ProcessMessages = [] { QCoreApplication::processEvents(); };
    c.Close = [this] { close(); };
}

// Copies the controller's whole state into the widgets. It runs on every reported change, even
// while the user is typing, so it must not disturb an edit or send anything back to the
// controller.
void TVelmPrintForm::Refresh() {
    const TVelmPrintController& c = controller_;
    for (int i = 0; i < MarginEditCount; ++i) {
        const QString text = QString::fromStdString(c.EditText(static_cast<TMarginEdit>(i)));
        // Text that was just typed already matches the state and is left alone; setting it again
        // would move the caret to the end at each keystroke.
        if (MarginEdits[i]->text() != text) {
            const QSignalBlocker quiet(MarginEdits[i]);
            MarginEdits[i]->setText(text);
            // A long value shows from its start, unless the user is at work in it.
            if (!MarginEdits[i]->hasFocus()) {
                MarginEdits[i]->setCursorPosition(0);
            }
        }
    }
    const std::array<std::pair<QCheckBox*, bool>, 4> checks = {
        std::pair{StretchCheck, c.Options().Stretch},
        std::pair{SameBordersCheck, c.Options().SameBorders},
        std::pair{KeepProportionsCheck, c.Options().KeepProportions},
        std::pair{CenterCheck, c.Options().Center}};
    for (const auto& [box, checked] : checks) {
        // Without the block, setChecked would emit toggled and call the controller's click handler
        // for a change that came from the controller.
        const QSignalBlocker quiet(box);
        box->setChecked(checked);
    }
    SameBordersCheck->setEnabled(c.SameBordersEnabled());
    KeepProportionsCheck->setEnabled(c.KeepProportionsEnabled());
    CenterCheck->setEnabled(c.CenterEnabled());
    SetControlsEnabled(BorderEditPanel, c.BorderEditPanelEnabled());
    // A run keeps its hands off everything; the controls get their own states back after it.
    PageControl->setEnabled(!c.Printing());
    // Button1 lies outside PageControl, so disabling the page does not cover it.
    Button1->setEnabled(!c.Printing());

    const QString printer = QString::fromStdString(c.PrinterNameText());
    if (PrinterNameEdit->text() != printer) {
        // A name longer than the edit (a PDF file's path) shows from its start; the hint
        // holds it whole.
        PrinterNameEdit->setText(printer);
        PrinterNameEdit->setCursorPosition(0);
    }
    PrinterNameEdit->setToolTip(printer);
    PapersizeLabel->setText(QString::fromStdString(c.PapersizeText()));
    const TRect box = c.PaintBoxRect();
    OnePagePreviewPaintBox->resize(box.Width(), box.Height());
    // The page may have been redrawn at an unchanged size, in which case the resize alone would
    // cause no repaint.
    OnePagePreviewPaintBox->update();

    if (c.Printing()) {
        // The first refresh of a run creates the progress window, later ones only change its page
        // line, and the first refresh after the run destroys it.
        if (!printingForm_) {
            printingForm_ = std::make_unique<TPrintingForm>(this);
            PrintingForm = printingForm_.get();
            printingForm_->show();
        }
        printingForm_->PageLabel->setText(QString::fromStdString(c.PageLabelText()));
    } else if (printingForm_) {
        printingForm_.reset();
        // PrintingForm is a plain pointer to the object just deleted and must not outlast it.
        PrintingForm = nullptr;
    }
}

void TVelmPrintForm::PreviewBoxResized() {
    // The room is measured as if no scroll bars were shown. Otherwise a zoom that brings up the
    // bars would shrink the reported size and so feed back into the layout.
    const QSize room = OnePagePreviewScrollBox->maximumViewportSize();
    controller_.FormResize(room.width(), room.height());
}

void TVelmPrintForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A window can be shown again, for instance after being minimised, but only the first time
    // counts as opening. The size is reported before the activation, so the controller knows the
    // preview's room by then.
    if (!shown_) {
        shown_ = true;
        PreviewBoxResized();
        controller_.FormActivate();
    }
}

void TVelmPrintForm::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // Back from a dialog or another window: the printer may have changed.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && shown_ &&
        !controller_.Printing()) {
        controller_.FormActivate();
    }
}

void TVelmPrintForm::closeEvent(QCloseEvent* event) {
    // An ignored close event keeps the window open, so neither the title bar nor a call to close()
    // can end it while pages are still being printed.
    if (!controller_.CloseQuery()) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

// The Escape key arrives here without passing closeEvent first, so the same check is needed again.
void TVelmPrintForm::reject() {
    if (controller_.CloseQuery()) {
        QDialog::reject();
    }
}

std::unique_ptr<TTimer> QtVelmPrintFormRunner::NewPreviewTimer() {
    return std::make_unique<QtTimer>();
}

char QtVelmPrintFormRunner::DecimalSeparator() const {
    const QString point = QLocale::system().decimalPoint();
    // The controller takes a single char, so only a one-character ASCII separator is passed on: a
    // German locale gives ','. Anything else, such as the Arabic decimal separator, falls back to
    // '.'.
    return point.size() == 1 && point.at(0).unicode() < 0x80 ? point.at(0).toLatin1() : '.';
}

void QtVelmPrintFormRunner::ShowModal(TVelmPrintController& Form) {
    // A help hook that is already set stays in place; the standard one only fills the gap.
    if (!Form.ShowHelp) {
        Form.ShowHelp = [] { ShowContents(); };
    }
    // exec() returns once the window is closed. The form is then destroyed at the end of this
    // function and releases its hooks while the controller still exists.
    TVelmPrintForm form(Form, parent_);
    form.exec();
}

} // namespace vistrel
