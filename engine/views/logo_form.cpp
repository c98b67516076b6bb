/*
 * Shows one picture in a modal, borderless window that the timer, a key release or a click closes.
 * The constructor already starts the timer, so a caller who wants no time limit switches LogoTimer
 * off before ShowLogo. ShowLogo fits the window round the picture and blocks until it closes; the
 * object is deleted by then and must not be used again.
 */
#include "engine/views/logo_form.h"

#include <QFrame>
#include <QKeyEvent>

#include <algorithm>

#include "engine/settings/settings.h"
#include "engine/views/image_control.h"
#include "engine/views/window_placement.h"
#include "platform/graphics/bitmap.h"

namespace vistrel {

TLogoForm* LogoForm = nullptr;

namespace {

constexpr int Bevel = 2;

} // namespace

TLogoForm::TLogoForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    LogoForm = this;
    setAttribute(Qt::WA_DeleteOnClose);
    resize(404, 304);
    LogoPanel = new QFrame(this);
    LogoPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    LogoPanel->setLineWidth(Bevel);
    LogoImage = new TImage(LogoPanel);
    LogoImage->Stretch = true;
    LogoImage->OnClick = [this] { LogoImageClick(); };

    LogoTimer.SetEnabled(false);
    // A negative pause counts as 0; cast to unsigned it would become a huge interval.
    LogoTimer.SetInterval(static_cast<uint32_t>(std::max<int32_t>(LogoPause, 0)));
    LogoTimer.SetOnTimer([this] { LogoTimerTimer(); });
    LogoTimer.SetEnabled(true);
}

TLogoForm::~TLogoForm() {
    LogoTimer.SetEnabled(false);
    LogoImage->Picture.SetGraphic(nullptr);
    // A later logo window may have taken over the pointer, which must then stay.
    if (LogoForm == this) {
        LogoForm = nullptr;
    }
}

void TLogoForm::ShowLogo(const TBitmap& Bitmap) {
    LogoImage->Picture.Assign(&Bitmap);
    LogoImage->PictureChanged();
    // The bevel is added on both sides: a picture 400 wide gives a window 404 wide.
    const int w = Bitmap.Width() + 2 * Bevel;
    const int h = Bitmap.Height() + 2 * Bevel;
    setFixedSize(w, h);
    LogoPanel->setGeometry(0, 0, w, h);
    LogoImage->setGeometry(Bevel, Bevel, Bitmap.Width(), Bitmap.Height());
    PlaceWhenShown(*this, WindowPlace::ScreenCentreOverhanging);
    exec(); // frees the window on return
}

void TLogoForm::LogoTimerTimer() {
    close();
}

void TLogoForm::LogoImageClick() {
    close();
}

void TLogoForm::keyReleaseEvent(QKeyEvent* event) {
    QDialog::keyReleaseEvent(event);
    close();
}

} // namespace vistrel
