#include "engine/views/speed_chg_form.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>

#include "engine/document/document.h"
#include "engine/show/delay_text.h"
#include "platform/graphics/bitmap_painter.h"

namespace vistrel {

TSpeedChgForm* SpeedChgForm = nullptr;

TSpeedChgForm::TSpeedChgForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint) {
    SpeedChgForm = this;
    setWindowTitle(QStringLiteral("Geschwindigkeit"));
    setFixedSize(186, 113);

    QFont large(FontFamilyFor("Arial"));
    large.setPixelSize(24);
    auto* caption = new QLabel(QStringLiteral("Pause zwischen den Bildern:"), this);
    caption->move(8, 8);
    PauseEdit = new QSpinBox(this);
    PauseEdit->setGeometry(8, 24, 129, 37);
    PauseEdit->setFont(large);
    PauseEdit->setRange(1, MaxPause);
    PauseEdit->setSingleStep(500);
    auto* unit = new QLabel(QStringLiteral("ms"), this);
    unit->setFont(large);
    unit->setGeometry(141, 24, 40, 37);
    SecondsLabel = new QLabel(this);
    SecondsLabel->setGeometry(145, 8, 41, 16);
    OKBtn = new QPushButton(QStringLiteral("&OK"), this);
    OKBtn->setGeometry(8, 76, 81, 27);
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton(QStringLiteral("&Abbrechen"), this);
    CancelBtn->setGeometry(97, 76, 81, 27);

    connect(PauseEdit, &QSpinBox::valueChanged, this, [this] { PauseEditChange(); });
    connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { CancelBtnClick(); });
    PauseEdit->installEventFilter(this);
}

TSpeedChgForm::~TSpeedChgForm() {
    if (SpeedChgForm == this) {
        SpeedChgForm = nullptr;
    }
}

int TSpeedChgForm::Execute(TVistrel& Show) {
    show_ = &Show;
    FormActivate();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
    const int result = exec();
    show_ = nullptr;
    return result;
}

void TSpeedChgForm::FormActivate() {
    PauseEdit->setValue(show_->Pause);
    shownPause_ = PauseEdit->value();
    PauseEditChange();
    PauseEdit->setFocus();
    PauseEdit->selectAll();
}

void TSpeedChgForm::PauseEditChange() {
    SecondsLabel->setText(QString::fromStdString(DelaySecondsText(PauseEdit->value())));
}

void TSpeedChgForm::OKBtnClick() {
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
