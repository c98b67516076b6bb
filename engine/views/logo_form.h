#pragma once
// The logo window: a picture centred on the screen in a borderless window above all
// others, until the logo pause (counted from the window's creation) has passed, a key
// comes up or the picture is clicked. It frees itself when it closes.

#include <QDialog>

#include "platform/qt/qt_timer.h"

class QFrame;

namespace vistrel {

class TBitmap;
class TImage;

class TLogoForm final : public QDialog {
public:
    // The timer runs from here with LogoPause (0: it never fires); a caller may switch it
    // off before ShowLogo.
    explicit TLogoForm(QWidget* parent = nullptr);
    ~TLogoForm() override;

    // Shows a copy of Bitmap modally; the window is gone when this returns.
    void ShowLogo(const TBitmap& Bitmap);

    void LogoTimerTimer();
    void LogoImageClick();

    QFrame* LogoPanel = nullptr;
    TImage* LogoImage = nullptr;
    QtTimer LogoTimer;

protected:
    void keyReleaseEvent(QKeyEvent* event) override;
};

// The logo window while one exists, or nullptr.
extern TLogoForm* LogoForm;

} // namespace vistrel
