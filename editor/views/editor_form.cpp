/*
 * Runs a small modal text editor and reports whether it was left with OK. The caller sets it up
 * through the SmallEditorView setters, calls ShowModal and then reads the text back with GetText;
 * the text is kept only in the edit widget. Border style and status bar should be set before
 * SetSize, which depends on both. Changes of caret or selection lead to UpdateCaretPos, which
 * rewrites the position in the status bar.
 */
#include "editor/views/editor_form.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include <algorithm>

#include "engine/views/centre_on_screen.h"
#include "engine/views/window_flags.h"
#include "platform/graphics/bitmap_painter.h"

namespace vistrel {

TEditorForm::TEditorForm(QWidget* parent) : QDialog(parent, DialogWindowFlags) {
    setObjectName(QStringLiteral("EditorForm"));
    setWindowTitle(QStringLiteral("Editor"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    EditorPanel = new QFrame;
    EditorPanel->setObjectName(QStringLiteral("EditorPanel"));
    EditorPanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* inside = new QVBoxLayout(EditorPanel);
    inside->setContentsMargins(1, 1, 1, 1);
    Editor = new QPlainTextEdit;
    Editor->setObjectName(QStringLiteral("Editor"));
    Editor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Editor->setLineWrapMode(QPlainTextEdit::NoWrap);
    inside->addWidget(Editor);
    layout->addWidget(EditorPanel, 1);

    ButtonResizePanel = new QFrame;
    ButtonResizePanel->setObjectName(QStringLiteral("ButtonResizePanel"));
    auto* centred = new QHBoxLayout(ButtonResizePanel);
    ButtonPanel = new QFrame;
    ButtonPanel->setObjectName(QStringLiteral("ButtonPanel"));
    auto* buttons = new QHBoxLayout(ButtonPanel);
    buttons->setContentsMargins(0, 0, 0, 0);
    OKBtn = new QPushButton(QStringLiteral("&OK"));
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    CancelBtn = new QPushButton(QStringLiteral("&Abbrechen"));
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    // With autoDefault off neither button becomes the default, so Enter does not close the window
    // through one of them.
    for (QPushButton* b : {OKBtn, CancelBtn}) {
        b->setAutoDefault(false);
        b->setMinimumWidth(75);
        buttons->addWidget(b);
    }
    // Centred in its panel however the window is sized.
    centred->addStretch();
    centred->addWidget(ButtonPanel);
    centred->addStretch();
    layout->addWidget(ButtonResizePanel);

    StatusBar = new QStatusBar;
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    CaretPanel = new QLabel;
    CaretPanel->setObjectName(QStringLiteral("CaretPanel"));
    // Wide enough for a sample of two five-digit numbers in the label's font, and at least 100: a
    // sample of 84 pixels gives 100, one of 130 gives 130.
    CaretPanel->setMinimumWidth(std::max(
        100, CaretPanel->fontMetrics().horizontalAdvance(QStringLiteral("99999: 99999 "))));
    StatusBar->addWidget(CaretPanel);
    layout->addWidget(StatusBar);

    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    // Both signals are needed because the position shown is the selection's start. With 3 to 8
    // selected and the caret at 8, dropping the selection leaves the caret in place but moves the
    // start from 3 to 8.
    connect(Editor, &QPlainTextEdit::cursorPositionChanged, this, [this] { UpdateCaretPos(); });
    connect(Editor, &QPlainTextEdit::selectionChanged, this, [this] { UpdateCaretPos(); });
    // Fills the label for the first time, as no signal has come yet.
    UpdateCaretPos();
    CentreOnScreen(*this);
}

void TEditorForm::SetCaption(const std::string& Caption) {
    setWindowTitle(QString::fromStdString(Caption));
}

void TEditorForm::SetEditorFont(const TFont& Font) {
    Editor->setFont(ToQFont(Font));
}

void TEditorForm::SetText(const std::string& Text) {
    Editor->setPlainText(QString::fromStdString(Text));
}

std::string TEditorForm::GetText() const {
    return Editor->toPlainText().toStdString();
}

void TEditorForm::SetWordWrap(bool WordWrap) {
    Editor->setLineWrapMode(WordWrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

void TEditorForm::SetBorderStyle(TFormBorderStyle Style) {
    // Only remembered here; SetSize applies it, so a style set afterwards leaves the size limits
    // as they were.
    sizeable_ = Style == TFormBorderStyle::bsSizeable || Style == TFormBorderStyle::bsSizeToolWin;
    const bool tool =
        Style == TFormBorderStyle::bsToolWindow || Style == TFormBorderStyle::bsSizeToolWin;
    // The window type is one value whose bits Qt::Tool and Qt::Dialog share: it is set
    // whole, so the editor stays a window of its own over its owner.
    Qt::WindowFlags flags = windowFlags() & ~Qt::WindowType_Mask;
    flags |= tool ? Qt::Tool : Qt::Dialog;
    flags.setFlag(Qt::FramelessWindowHint, Style == TFormBorderStyle::bsNone);
    // setWindowFlags hides a window that is showing, so it is called only for a real change.
    if (flags != windowFlags()) {
        setWindowFlags(flags);
    }
}

void TEditorForm::SetSizeGrip(bool Shown) {
    StatusBar->setSizeGripEnabled(Shown);
}

void TEditorForm::SetStatusBarVisible(bool Visible) {
    StatusBar->setVisible(Visible);
}

// A hidden status bar takes no room in the layout's minimum, so its visibility should be settled
// first.
void TEditorForm::SetSize(int32_t Width, int32_t Height) {
    // Never so small that the buttons or the caret's position are cut.
    const QSize least = layout()->minimumSize();
    // Takes the larger value in each direction: 400 by 50 with a least size of 260 by 140 gives
    // 400 by 140.
    const QSize size = QSize(Width, Height).expandedTo(least);
    if (sizeable_) {
        // The floor is the button row's width plus 10 and five times its height, raised to the
        // layout's minimum where that is larger. Lifting the maximum undoes an earlier
        // setFixedSize, which would otherwise still hold the window.
        setMinimumSize(ButtonPanel->sizeHint().width() + 10, ButtonPanel->sizeHint().height() * 5);
        setMinimumSize(minimumSize().expandedTo(least));
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        resize(size);
    } else {
        setFixedSize(size);
    }
}

// Cancel, Escape and closing the window all give false.
bool TEditorForm::ShowModal() {
    return exec() == QDialog::Accepted;
}

// Cursor positions in Qt count UTF-16 units, so the text is passed as UTF-16 to make the index
// fit; in UTF-8 it would be off after the first umlaut. The whole text is copied on each call.
void TEditorForm::UpdateCaretPos() {
    CaretPanel->setText(QString::fromStdString(
        CaretPosText(Editor->toPlainText().toStdU16String(),
                     static_cast<size_t>(Editor->textCursor().selectionStart()))));
}

// A parent destroyed before the factory is called reads as null here, and the editor then opens
// without one.
TSmallEditor::ViewFactory EditorForms(QWidget* parent) {
    QPointer<QWidget> guarded = parent;
    return [guarded]() -> std::unique_ptr<SmallEditorView> {
        return std::make_unique<TEditorForm>(guarded.data());
    };
}

} // namespace vistrel
