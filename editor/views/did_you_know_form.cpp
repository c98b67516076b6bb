/*
 * Builds the modal tip window and fills it through the setters of TipView. The setters write
 * straight into the widgets, so what is shown lives there; only the owner and the callback for the
 * next tip are kept beside them. The next button changes nothing itself: it calls the stored
 * callback, which can supply new lines through SetTipLines while the window is open. ShowModal
 * fixes the size from the tip's font before the window runs, so the font has to be set before it.
 */
#include "editor/views/did_you_know_form.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "editor/views/dialog_parts.h"
#include "engine/views/centre_on_window.h"
#include "engine/views/window_flags.h"
#include "platform/graphics/bitmap_painter.h"

namespace vistrel {

namespace {

// Our own picture beside the tip: a lit bulb.
QPixmap BulbPicture() {
    // White like the panel it is shown on, so the picture has no visible edge.
    QPixmap pixmap(48, 64);
    pixmap.fill(Qt::white);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(250, 200, 40), 2));
    // Seven rays in steps of 30 degrees: i = 0 gives -90 (up), i = 3 gives 0 (right), i = 6 gives
    // 90 (down). Each starts 17 from the centre, which leaves a gap of 4 to the glass of radius
    // 13. Save and restore keep one ray's rotation from adding to the next.
    for (int i = 0; i < 7; ++i) {
        p.save();
        p.translate(24, 22);
        p.rotate(-90 + i * 30);
        p.drawLine(17, 0, 22, 0);
        p.restore();
    }
    // The light's centre lies 4 to the left of and 4 above the glass's centre (24, 22), so the
    // highlight sits off the middle.
    QRadialGradient glass(QPointF(20, 18), 16);
    glass.setColorAt(0, QColor(255, 255, 210));
    glass.setColorAt(1, QColor(250, 215, 60));
    p.setBrush(glass);
    p.setPen(QPen(QColor(150, 110, 0), 1.5));
    QPainterPath bulb;
    bulb.addEllipse(QPointF(24, 22), 13, 13);
    p.drawPath(bulb);
    p.setBrush(QColor(150, 150, 160));
    p.setPen(QPen(QColor(90, 90, 100), 1));
    p.drawRoundedRect(QRectF(18, 36, 12, 12), 2, 2);
    p.drawLine(18, 40, 30, 40);
    p.drawLine(18, 44, 30, 44);
    return pixmap;
}

} // namespace

TDidYouKnowForm::TDidYouKnowForm(QWidget* owner)
    : QDialog(owner, DialogWindowFlags), owner_(owner) {
    setObjectName(QStringLiteral("DidYouKnowForm"));
    setWindowTitle(QStringLiteral("Tipp des Tages"));
    auto* layout = new QVBoxLayout(this);

    // The widgets are made without a parent; adding them to the layouts gives them one, and the
    // window deletes them with itself.
    Panel = new QFrame;
    Panel->setObjectName(QStringLiteral("Panel"));
    Panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel->setAutoFillBackground(true);
    // The children inherit this palette: Window is the ground behind the labels, Base the one
    // behind the text, so both are needed for one white area.
    QPalette white = Panel->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::Base, Qt::white);
    Panel->setPalette(white);
    auto* inside = new QHBoxLayout(Panel);
    Image1 = new QLabel;
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(BulbPicture());
    Image1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    inside->addWidget(Image1);
    auto* text = new QVBoxLayout;
    DidYouKnowLabel = new QLabel;
    DidYouKnowLabel->setObjectName(QStringLiteral("DidYouKnowLabel"));
    // Plain text, so that a heading containing markup characters is shown as it is written.
    DidYouKnowLabel->setTextFormat(Qt::PlainText);
    DidYouKnowLabel->setAlignment(Qt::AlignCenter);
    QFont heading(FontFamilyFor("Arial"));
    heading.setPixelSize(16);
    heading.setBold(true);
    DidYouKnowLabel->setFont(heading);
    text->addWidget(DidYouKnowLabel);
    DidYouKnowEdit = new QPlainTextEdit;
    DidYouKnowEdit->setObjectName(QStringLiteral("DidYouKnowEdit"));
    DidYouKnowEdit->setReadOnly(true);
    // No caret: the text can be read and selected, never edited.
    DidYouKnowEdit->setTextInteractionFlags(Qt::TextSelectableByMouse);
    DidYouKnowEdit->setFrameShape(QFrame::NoFrame);
    // The bar is there for short tips too, so the width for the text, and with it the wrapping,
    // stays the same from tip to tip.
    DidYouKnowEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    DidYouKnowEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A line longer than the box (a larger font than the tips were broken for) wraps.
    DidYouKnowEdit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    DidYouKnowEdit->setFocusPolicy(Qt::NoFocus);
    text->addWidget(DidYouKnowEdit);
    inside->addLayout(text, 1);
    layout->addWidget(Panel, 1);

    auto* row = new QHBoxLayout;
    ShowTipsCheck = new QCheckBox(QStringLiteral("Tipps zeigen"));
    ShowTipsCheck->setObjectName(QStringLiteral("ShowTipsCheck"));
    row->addWidget(ShowTipsCheck);
    row->addStretch();
    NextBtn = new QPushButton(QStringLiteral("&Nächster Tipp"));
    NextBtn->setObjectName(QStringLiteral("NextBtn"));
    // Without this the button would become the default when it gets the focus, and Enter would ask
    // for a tip instead of closing.
    NextBtn->setAutoDefault(false);
    row->addWidget(NextBtn);
    CloseBtn = new QPushButton(QStringLiteral("&Schließen"));
    CloseBtn->setObjectName(QStringLiteral("CloseBtn"));
    CloseBtn->setDefault(true);
    row->addWidget(CloseBtn);
    layout->addLayout(row);

    // The check is needed because calling an empty std::function throws; without a callback the
    // button does nothing.
    connect(NextBtn, &QPushButton::clicked, this, [this] {
        if (onNextTip_) {
            onNextTip_();
        }
    });
    connect(CloseBtn, &QPushButton::clicked, this, &QDialog::accept);
    CentreOnWindow(*this, owner_);
}

void TDidYouKnowForm::SetWindowCaption(const std::string& Caption) {
    setWindowTitle(QString::fromStdString(Caption));
}

void TDidYouKnowForm::SetHeading(const std::string& Heading) {
    DidYouKnowLabel->setText(QString::fromStdString(Heading));
}

void TDidYouKnowForm::SetTipFont(const TFont& Font) {
    DidYouKnowEdit->setFont(ToQFont(Font));
}

// Replaces the whole text: "a" and "b" become "a\nb", and an empty vector clears the box.
void TDidYouKnowForm::SetTipLines(const std::vector<std::string>& Lines) {
    QStringList lines;
    for (const std::string& line : Lines) {
        lines << QString::fromStdString(line);
    }
    DidYouKnowEdit->setPlainText(lines.join(QLatin1Char('\n')));
    // textCursor() returns a copy, so the move takes effect only when the cursor is set again. The
    // bar is then put to 0 as well, so a tip that follows a scrolled one starts at its first line.
    QTextCursor start = DidYouKnowEdit->textCursor();
    start.movePosition(QTextCursor::Start);
    DidYouKnowEdit->setTextCursor(start);
    DidYouKnowEdit->verticalScrollBar()->setValue(0);
}

void TDidYouKnowForm::SetShowTipsChecked(bool Checked) {
    ShowTipsCheck->setChecked(Checked);
}

bool TDidYouKnowForm::ShowTipsChecked() const {
    return ShowTipsCheck->isChecked();
}

void TDidYouKnowForm::SetOnNextTip(std::function<void()> OnNextTip) {
    onNextTip_ = std::move(OnNextTip);
}

void TDidYouKnowForm::FitToTips() {
    // About as wide as the tips' lines, high enough for ten of them.
    const QFontMetrics metrics(DidYouKnowEdit->font());
    DidYouKnowEdit->setMinimumSize(metrics.averageCharWidth() * 52, metrics.lineSpacing() * 10);
    // The window must first take the size its layout asks for, since the next line freezes
    // whatever size it has.
    adjustSize();
    setFixedSize(size());
}

void TDidYouKnowForm::ShowModal() {
    FitToTips();
    exec();
}

// The factory may be called long after it was made, so it holds the owner through a QPointer: if
// the owner is gone by then, data() is null and the window is made without one.
TDidYouKnow::ViewFactory DidYouKnowWindows(QWidget* owner) {
    QPointer<QWidget> guarded = owner;
    return [guarded]() -> std::unique_ptr<TipView> {
        return std::make_unique<TDidYouKnowForm>(guarded.data());
    };
}

} // namespace vistrel
