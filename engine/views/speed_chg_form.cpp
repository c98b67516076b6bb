/*
 * Lets the user edit a document's Pause in a spin box, with the same delay shown in seconds beside
 * it. Execute lends the document to the dialog for one modal run: FormActivate loads the field,
 * and OKBtnClick writes back only a changed value. The controls are placed by hand in the
 * constructor, each from the edges of those before it, so their order there matters.
 */
#include "engine/views/speed_chg_form.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <algorithm>

#include "engine/document/document.h"
#include "engine/show/delay_text.h"
#include "engine/views/centre_on_screen.h"
#include "platform/graphics/bitmap_painter.h"

namespace vistrel {

// Set by the constructor, so it names the dialog constructed last.
TSpeedChgForm* SpeedChgForm = nullptr;

TSpeedChgForm::TSpeedChgForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint) {
    SpeedChgForm = this;
    setWindowTitle(QStringLiteral("Geschwindigkeit"));

    QFont large(FontFamilyFor("Arial"));
    large.setPixelSize(24);
    auto* caption = new QLabel(QStringLiteral("Pause zwischen den Bildern:"), this);
    PauseEdit = new QSpinBox(this);
    PauseEdit->setObjectName(QStringLiteral("PauseEdit"));
    PauseEdit->setFont(large);
    PauseEdit->setRange(1, MaxPause);
    PauseEdit->setSingleStep(500);
    auto* unit = new QLabel(QStringLiteral("ms"), this);
    unit->setFont(large);
    SecondsLabel = new QLabel(this);
    SecondsLabel->setObjectName(QStringLiteral("SecondsLabel"));
    OKBtn = new QPushButton(QStringLiteral("&OK"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton(QStringLiteral("&Abbrechen"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));

    // The design's places, moved and widened where this desktop's font needs more room:
    // the seconds on the caption's line after it, "ms" after the field, the window grown.
    constexpr int Margin = 8;
    constexpr int Gap = 4;
    const auto right = [](const QWidget* w) { return w->x() + w->width(); };
    const auto bottom = [](const QWidget* w) { return w->y() + w->height(); };
    const QSize captionSize = caption->sizeHint();
    caption->setGeometry(Margin, Margin, captionSize.width(), std::max(16, captionSize.height()));
    // A caption 16 high ends at 24 and the field starts there; one 20 high pushes the field, and
    // all below it, down to 28.
    const int fieldTop = std::max(24, bottom(caption));
    PauseEdit->setGeometry(Margin, fieldTop, std::max(129, PauseEdit->sizeHint().width()),
                           std::max(37, PauseEdit->sizeHint().height()));
    unit->setGeometry(right(PauseEdit) + Gap, fieldTop, unit->sizeHint().width(),
                      PauseEdit->height());
    // The label is measured with the text of the largest delay, then cleared, because the window's
    // size is fixed below and could not grow for a longer text later.
    SecondsLabel->setText(QString::fromStdString(DelaySecondsText(MaxPause))); // the widest
    SecondsLabel->setGeometry(right(caption) + Gap, Margin, SecondsLabel->sizeHint().width(),
                              caption->height());
    SecondsLabel->clear();
    const int buttonTop = bottom(PauseEdit) + 15;
    const int buttonHeight =
        std::max({27, OKBtn->sizeHint().height(), CancelBtn->sizeHint().height()});
    OKBtn->setGeometry(Margin, buttonTop, std::max(81, OKBtn->sizeHint().width()), buttonHeight);
    CancelBtn->setGeometry(right(OKBtn) + Margin, buttonTop,
                           std::max(81, CancelBtn->sizeHint().width()), buttonHeight);
    // The least size is the sum of the least parts: across, 8 + 81 + 8 + 81 + 8 = 186; down, 24 +
    // 37 + 15 + 27 + 10 = 113.
    setFixedSize(
        std::max(186, std::max({right(SecondsLabel), right(unit), right(CancelBtn)}) + Margin),
        std::max(113, bottom(CancelBtn) + 10));

    // Connected after setRange, which already moved the value from 0 to 1 while SecondsLabel was
    // still null.
    connect(PauseEdit, &QSpinBox::valueChanged, this, [this] { PauseEditChange(); });
    connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
    PauseEdit->installEventFilter(this);
    CentreOnScreen(*this);
}

TSpeedChgForm::~TSpeedChgForm() {
    // A dialog constructed later may have taken the pointer over; it must then keep it.
    if (SpeedChgForm == this) {
        SpeedChgForm = nullptr;
    }
}

int TSpeedChgForm::Execute(TVistrel& Show) {
    // Held only while exec() runs, so the dialog, which outlives the run, keeps no pointer to a
    // document that may be gone.
    show_ = &Show;
    FormActivate();
    const int result = exec();
    show_ = nullptr;
    return result;
}

void TSpeedChgForm::FormActivate() {
    PauseEdit->setValue(show_->Pause);
    // Read back from the field, which limits the value to 1..MaxPause: a stored 0 shows as 1, and
    // OK without an edit leaves the 0.
    shownPause_ = PauseEdit->value();
    // setValue signals nothing when the value stays the same, so the seconds are written here as
    // well; otherwise a first run with a Pause of 1 would leave the label empty.
    PauseEditChange();
    PauseEdit->setFocus();
    PauseEdit->selectAll();
}

void TSpeedChgForm::PauseEditChange() {
    SecondsLabel->setText(QString::fromStdString(DelaySecondsText(PauseEdit->value())));
}

void TSpeedChgForm::OKBtnClick() {
    // Turns text still being typed into a value before it is read.
    PauseEdit->interpretText();
    if (show_ != nullptr && PauseEdit->value() != shownPause_) {
        show_->Pause = PauseEdit->value();
    }
    accept();
}

void TSpeedChgForm::CancelBtnClick() {
    reject();
}

bool TSpeedChgForm::eventFilter(QObject* watched, QEvent* event) {
    // Enter in the field is OK, swallowed so that nothing else reacts to it.
    if (watched == PauseEdit && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            OKBtnClick();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace vistrel
