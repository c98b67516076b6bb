#pragma once
// Where a window stands. It is placed each time it is shown, once its layout has sized it
// and before it reaches the screen: centred as asked, with its frame within the screen's
// free area (the screen less the desktop's panels). A window manager tells a window's frame
// only once it has framed it; until then the frame of another window of the program stands
// in, and a wrong guess is mended when the window first paints. A window that can be
// resized and is larger than the free area is made smaller to fit it.

#include <QMargins>
#include <QRect>
#include <QVariant>
#include <QWidget>

#include <optional>

namespace vistrel {

enum class WindowPlace {
    ScreenCentre, // centred on the primary screen's free area
    OwnerCentre,  // centred on its owner's window (on the screen without one)
    // Centred on the whole primary screen by its client size; a window larger than the
    // screen overhangs it on both sides alike.
    ScreenCentreOverhanging,
};

// Owner: for OwnerCentre; it may go before the window does.
void PlaceWhenShown(QWidget& window, WindowPlace place, const QWidget* owner = nullptr);

// How the window is placed, when PlaceWhenShown was given it: its dynamic property
// "windowPlace", which the tests' window check reads.
inline constexpr char WindowPlaceProperty[] = "windowPlace";

inline std::optional<WindowPlace> WindowPlaceOf(const QWidget& window) {
    const QVariant place = window.property(WindowPlaceProperty);
    if (!place.isValid()) {
        return std::nullopt;
    }
    return static_cast<WindowPlace>(place.toInt());
}

// The window's frame around its client area: its own once the window manager has framed
// it, else that of another framed window of the program; none for a frameless window.
QMargins FrameMarginsOf(const QWidget& window);

// The primary screen's free area.
QRect FreeScreenArea();

// A window's client area moved as little as it takes for its frame to lie within the free
// area (from the area's top left when it is larger).
QRect KeptOnFreeArea(const QRect& client, const QMargins& frame);

// The width a window manager's title bar needs for the window's caption: the caption in a
// bold face of the window's font, with an icon and three buttons about as wide as the bar
// is high.
int TitleBarWidth(const QWidget& window);

} // namespace vistrel
