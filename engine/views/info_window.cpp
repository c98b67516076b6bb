/*
 * Provides the base dialog and layout helpers for info windows. A derived window first calls
 * CreateInfoPicture, then FormCreate fills the picture and version label made there. Activation
 * starts the marquee and done stops it, and both accept a null Marquee. The helper functions
 * create controls owned by their Qt parent, and three of them place their control through a shared
 * InfoColumn, so they must be called from top to bottom.
 */
#include "engine/views/info_window.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>

#include <algorithm>

#include "engine/settings/settings.h"
#include "engine/views/border_label.h"
#include "engine/views/image_control.h"
#include "engine/views/logo_form.h"
#include "engine/views/scroll_label.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/bitmap_painter.h"

namespace vistrel {

// No blank is put between the two parts: "1.2" and "a" give "Version 1.2a".
std::string VersionText(const std::string& Version, const std::string& Release) {
    return "Version " + Version + Release;
}

void ShowInfoPictureLarge(QWidget* Parent, TImage& Image) {
    auto* logo = new TLogoForm(Parent);
    // The constructor has already started the timer, so it is stopped before ShowLogo blocks. The
    // window frees itself there, and logo must not be used afterwards.
    logo->LogoTimer.SetEnabled(false);
    logo->ShowLogo(Image.Picture.Bitmap());
}

TInfoForm::TInfoForm(QWidget* parent, std::string Version, std::string Release)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), version_(std::move(Version)),
      release_(std::move(Release)) {
    setWindowTitle(QStringLiteral("Info"));
}

void TInfoForm::CreateInfoPicture(QWidget* parent, int left, int top) {
    ImagePanel = InfoPanel(parent, QFrame::Sunken, QRect(left, top, 119, 95));
    AboutImage = new TImage(ImagePanel);
    AboutImage->setObjectName(QStringLiteral("AboutImage"));
    // One pixel in from each side of the 119 by 95 panel, which leaves its bevel visible.
    AboutImage->setGeometry(1, 1, 117, 93);
    AboutImage->Stretch = true;
    AboutImage->OnClick = [this] { AboutImageClick(); };
    VersionLabel = new QLabel(parent);
    VersionLabel->setObjectName(QStringLiteral("VersionLabel"));
    VersionLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void TInfoForm::FormCreate() {
    LoadPictureIntoImage(AppDir + "Vistrel.jpg", "", *AboutImage);
    VersionLabel->setText(QString::fromStdString(VersionText(version_, release_)));
}

void TInfoForm::FormActivate() {
    if (Marquee != nullptr) {
        Marquee->SetActive(true);
    }
}

void TInfoForm::FormClose() {
    if (Marquee != nullptr) {
        Marquee->SetActive(false);
    }
}

void TInfoForm::AboutImageClick() {
    ShowInfoPictureLarge(this, *AboutImage);
}

// Accepting, rejecting and closing a visible dialog all pass through done, so the marquee is
// stopped here and not in a close handler.
void TInfoForm::done(int result) {
    FormClose();
    QDialog::done(result);
}

bool TInfoForm::event(QEvent* event) {
    // Comes at every activation, also on return from the large picture, so FormActivate may run
    // many times.
    if (event->type() == QEvent::WindowActivate) {
        FormActivate();
    }
    return QDialog::event(event);
}

// The top is the design's top plus the shift so far, but never above the previous bottom. For a
// design top of 100 and height of 20 with 32 needed, the control covers 100 to 132 and the shift
// becomes 12; a next design top of 130 then lands at 142. The shift never shrinks, so spare room
// further down is not used up.
void InfoColumn::Place(QWidget& control, const QRect& design, int neededHeight) {
    const int top = std::max(design.y() + shift_, bottom_);
    const int height = std::max(design.height(), neededHeight);
    control.setGeometry(design.x(), top, design.width(), height);
    bottom_ = top + height;
    shift_ = std::max(shift_, bottom_ - (design.y() + design.height()));
}

void InfoColumn::Beside(const QWidget& control) {
    // Only the bottom moves here; the next Place turns any overlap into shift. If the control ends
    // at 150, a design top of 130 moves to 150 and the shift grows to 20.
    bottom_ = std::max(bottom_, control.y() + control.height());
}

QFrame* InfoPanel(QWidget* parent, int shadow, const QRect& geometry) {
    auto* panel = new QFrame(parent);
    panel->setFrameStyle(QFrame::Panel | shadow);
    panel->setLineWidth(1);
    panel->setGeometry(geometry);
    return panel;
}

void InfoSeparator(QWidget* parent, InfoColumn& column, const QRect& design) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    column.Place(*line, QRect(design.x(), design.y(), design.width(), 2));
}

QLabel* InfoText(QWidget* parent, InfoColumn& column, const char* text, const QRect& design) {
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    // Word wrap must be on before this, as heightForWidth gives no usable height without it.
    column.Place(*label, design, label->heightForWidth(design.width()));
    return label;
}

TBorderLabel* InfoOutlined(QWidget* parent, InfoColumn& column, const char* text, int pixelHeight,
                           const QRect& design) {
    auto* label = new TBorderLabel(parent);
    label->setText(QString::fromUtf8(text));
    QFont font(FontFamilyFor("Arial"));
    font.setPixelSize(pixelHeight);
    label->setFont(font);
    QPalette palette = label->palette();
    // TBorderLabel draws its face in the foreground role's colour, which is WindowText by default.
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    label->SetBorderColor(clNavy);
    // sizeHint depends on text and font, so both are set before placing.
    column.Place(*label, design, label->sizeHint().height());
    return label;
}

} // namespace vistrel
