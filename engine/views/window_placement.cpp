/*
 * Positions top-level windows by watching their events. PlaceWhenShown gives a window one
 * Placement, which places it at each Show event, using the best frame margins known by then. The
 * first paint after that queues a second look, which places the window again if its real frame
 * turned out different.
 */
#include "engine/views/window_placement.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QPointer>
#include <QScreen>
#include <QShowEvent>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace vistrel {

namespace {

bool Frameless(const QWidget& window) {
    const Qt::WindowType type = window.windowType();
    return window.windowFlags().testFlag(Qt::FramelessWindowHint) || type == Qt::Popup ||
           type == Qt::ToolTip || type == Qt::SplashScreen;
}

// Empty margins mean "not known": there is no native window yet, it is hidden, or it has not been
// framed.
QMargins KnownFrameMargins(const QWidget& window) {
    const QWindow* handle = window.windowHandle();
    return handle != nullptr && window.isVisible() ? handle->frameMargins() : QMargins();
}

// Moved as little as it takes to lie within the area, from its top left when it is larger.
QPoint KeptWithin(const QRect& frame, const QRect& area) {
    // QRect::right() is the last column inside, hence the + 1. In an area from 0 to 1919, a frame
    // 300 wide at 1700 moves to 1620; one 2000 wide would get -80, and the outer max puts it at 0.
    const int x = std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width()));
    const int y = std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height()));
    return {x, y};
}

// A size larger than the area gives a negative offset, so it overhangs both sides.
QPoint CentredIn(const QRect& area, const QSize& size) {
    return area.topLeft() +
           QPoint((area.width() - size.width()) / 2, (area.height() - size.height()) / 2);
}

// A child of the window it watches, so it is deleted with it and the reference stays good for its
// events.
class Placement final : public QObject {
public:
    Placement(QWidget& window, WindowPlace place, const QWidget* owner)
        : QObject(&window), window_(window) {
        // PlaceWhenShown finds an existing Placement by this name.
        setObjectName(QStringLiteral("WindowPlacement"));
        Set(place, owner);
        window.installEventFilter(this);
    }

    void Set(WindowPlace place, const QWidget* owner) {
        place_ = place;
        owner_ = owner;
        window_.setProperty(WindowPlaceProperty, static_cast<int>(place));
    }

    void Place() {
        if (place_ == WindowPlace::ScreenCentreOverhanging) {
            const QScreen* screen = QGuiApplication::primaryScreen();
            window_.setGeometry(QRect(
                CentredIn(screen ? screen->geometry() : QRect(), window_.size()), window_.size()));
            placedWith_ = QMargins();
            return;
        }
        const QMargins frame = FrameMarginsOf(window_);
        const QRect area = FreeScreenArea();
        // A fixed-size window is left as it is. For others the minimum size is applied last, so it
        // wins over the room available.
        if (window_.minimumSize() != window_.maximumSize()) {
            const QSize room = area.size().shrunkBy(frame);
            window_.resize(window_.size().boundedTo(room).expandedTo(window_.minimumSize()));
        }
        const QSize outer = window_.size().grownBy(frame);
        const QRect over =
            place_ == WindowPlace::OwnerCentre && owner_ ? owner_->window()->frameGeometry() : area;
        // The frame is centred, not the client area. In a 1000 x 800 area, a 400 x 300 client with
        // margins 2, 30, 2, 2 has a 404 x 332 frame at 298, 234, so the client goes to 300, 264.
        const QPoint client = CentredIn(over, outer) + QPoint(frame.left(), frame.top());
        window_.setGeometry(KeptOnFreeArea(QRect(client, window_.size()), frame));
        placedWith_ = frame;
    }

    void PlaceAgainWhenFramedOtherwise() {
        const QMargins frame = KnownFrameMargins(window_);
        if (place_ != WindowPlace::ScreenCentreOverhanging && !frame.isNull() &&
            frame != placedWith_) {
            Place();
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &window_) {
            return false;
        }
        // Spontaneous shows come from the window system, such as a restore after minimising; the
        // window then stays where the user had it.
        if (event->type() == QEvent::Show && !event->spontaneous()) {
            Place();
            checkFrame_ = true;
        } else if (event->type() == QEvent::Paint && checkFrame_) {
            // Framed by now: placed again when the guess was wrong, after the painting.
            checkFrame_ = false;
            // Queued so that the window is not moved inside its own paint event; the call is
            // dropped if this object is deleted first.
            QMetaObject::invokeMethod(
                this, [this] { PlaceAgainWhenFramedOtherwise(); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    QWidget& window_;
    WindowPlace place_ = WindowPlace::ScreenCentre;
    // Becomes null when the owner is destroyed; Place then centres on the free area.
    QPointer<const QWidget> owner_;
    QMargins placedWith_;
    bool checkFrame_ = false;
};

} // namespace

void PlaceWhenShown(QWidget& window, WindowPlace place, const QWidget* owner) {
    auto* placement =
        window.findChild<Placement*>(QStringLiteral("WindowPlacement"), Qt::FindDirectChildrenOnly);
    if (placement != nullptr) {
        placement->Set(place, owner);
    } else {
        placement = new Placement(window, place, owner);
    }
    // A visible window gets no Show event from this call, so it is placed at once.
    if (window.isVisible()) {
        placement->Place();
    }
}

QMargins FrameMarginsOf(const QWidget& window) {
    if (Frameless(window)) {
        return {};
    }
    if (const QMargins own = KnownFrameMargins(window); !own.isNull()) {
        return own;
    }
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other != &window && !Frameless(*other)) {
            if (const QMargins theirs = KnownFrameMargins(*other); !theirs.isNull()) {
                return theirs;
            }
        }
    }
    return {};
}

QRect FreeScreenArea() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->availableGeometry() : QRect();
}

QRect KeptOnFreeArea(const QRect& client, const QMargins& frame) {
    const QRect outer = client.marginsAdded(frame);
    return QRect(KeptWithin(outer, FreeScreenArea()) + QPoint(frame.left(), frame.top()),
                 client.size());
}

int TitleBarWidth(const QWidget& window) {
    QFont bold = window.font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    // The frame's top can be 0 while no frame is known; the font's height plus 8 then stands in
    // for the bar.
    const int barHeight = std::max(FrameMarginsOf(window).top(), metrics.height() + 8);
    constexpr int IconAndButtons = 4;
    return metrics.horizontalAdvance(window.windowTitle()) + IconAndButtons * barHeight +
           2 * metrics.averageCharWidth();
}

} // namespace vistrel
