#pragma once
// The on-screen side of a transition: a widget that holds what it shows and takes copies
// from the finished picture. Every copy is painted at once (a synchronous repaint of the
// changed rectangle), so each step of a transition reaches the screen although the event
// loop does not run, and no input is handled until the transition has ended.

#include <QImage>
#include <QWidget>

#include "engine/show/transitions.h"

namespace vistrel {

class BlendScreen : public QWidget {
public:
    explicit BlendScreen(QWidget* parent = nullptr);

    // What the widget shows; the rest of the widget shows its background.
    const QImage& ScreenImage() const { return screen_; }
    // Copies a part of a picture to a place of the screen and paints it now.
    void CopyFrom(const QImage& picture, const QRect& source, QPoint dest);

protected:
    void paintEvent(QPaintEvent* event) override;
    // The held image shrinks with the widget: after a large picture shown at its own size
    // it would otherwise keep that size for the rest of the show.
    void resizeEvent(QResizeEvent* event) override;

private:
    // Grows the held image to cover the widget and the rectangle, keeping what it shows;
    // what is new outside the rectangle shows the background, the rectangle is the
    // caller's to fill.
    void Cover(const QRect& area);

    QImage screen_;
};

// A transition's target that copies from a finished picture onto a BlendScreen. The
// picture must outlive the target.
class ScreenBlitTarget final : public BlitTarget {
public:
    ScreenBlitTarget(const QImage& picture, BlendScreen& screen)
        : picture_(picture), screen_(screen) {}

    void CopyRect(const TRect& source, TPoint dest) override;

private:
    const QImage& picture_;
    BlendScreen& screen_;
};

} // namespace vistrel
