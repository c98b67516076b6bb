/*
 * Paints a small endless animation without image files: two folders or a bin stand still while a
 * white sheet moves across the widget. The timer's callback only advances frame_ and asks for a
 * repaint; paintEvent works out the sheet's place and angle from that number alone. SetActive
 * switches the timer, and the sheet is drawn only while active_ is set.
 */
#include "editor/cd/views/file_animate.h"

#include <QPainter>

#include <cmath>
#include <numbers>

namespace vistrel {

namespace {

void DrawFolder(QPainter& p, const QRectF& r) {
    p.setPen(QPen(QColor(0x78, 0x50, 0x0a), 1));
    p.setBrush(QColor(0xe6, 0xaa, 0x32));
    p.drawRect(QRectF(r.left(), r.top(), r.width() * 0.45, r.height() * 0.3));
    p.setBrush(QColor(0xff, 0xd2, 0x64));
    p.drawRect(QRectF(r.left(), r.top() + r.height() * 0.18, r.width(), r.height() * 0.82));
}

void DrawBin(QPainter& p, const QRectF& r) {
    p.setPen(QPen(QColor(0x32, 0x32, 0x3c), 1));
    p.setBrush(QColor(0xc8, 0xcc, 0xd4));
    QPolygonF body;
    body << QPointF(r.left(), r.top() + 6) << QPointF(r.right(), r.top() + 6)
         << QPointF(r.right() - 5, r.bottom()) << QPointF(r.left() + 5, r.bottom());
    p.drawPolygon(body);
    p.drawRect(QRectF(r.left() - 3, r.top(), r.width() + 6, 6));
}

// The sheet is drawn around the origin, so the angle turns it about its own centre; save and
// restore keep the moved painter from affecting the caller.
void DrawSheet(QPainter& p, const QPointF& centre, double angle) {
    p.save();
    p.translate(centre);
    p.rotate(angle);
    p.setPen(QPen(QColor(0x46, 0x46, 0x50), 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(-8, -10, 16, 20));
    p.setPen(QPen(QColor(0x50, 0x8c, 0xdc), 1));
    for (int line = -5; line <= 5; line += 3) {
        p.drawLine(QPointF(-5, line), QPointF(5, line));
    }
    p.restore();
}

} // namespace

TFileAnimate::TFileAnimate(Clip clip, QWidget* parent) : QWidget(parent), clip_(clip) {
    timer_.SetEnabled(false);
    timer_.SetInterval(60);
    timer_.SetOnTimer([this] {
        frame_ = (frame_ + 1) % FrameCount;
        update();
    });
}

void TFileAnimate::SetActive(bool Value) {
    active_ = Value;
    timer_.SetEnabled(Value);
    if (!Value) {
        frame_ = 0;
        update();
    }
}

void TFileAnimate::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Runs from 0 to 23/24 and never reaches 1, so the loop's end does not repeat its first frame;
    // at 60 ms a frame one round takes 1.44 s.
    const double t = static_cast<double>(frame_) / FrameCount;
    const double h = height();
    if (clip_ == Clip::CopyFiles) {
        const QRectF from(8, h - 40, 44, 32);
        const QRectF to(width() - 52, h - 40, 44, 32);
        DrawFolder(p, from);
        DrawFolder(p, to);
        if (active_) {
            // The sheet flies in an arc from one folder to the other.
            const double x = from.center().x() + t * (to.center().x() - from.center().x());
            // At a height of 60 the folder's top is 20, so the sheet's centre starts at y 24 and
            // peaks halfway at 20 - 16 + 4 = 8.
            const double y = from.top() - std::sin(t * std::numbers::pi) * (h - 44) + 4;
            DrawSheet(p, QPointF(x, y), -20 + 40 * t);
        }
    } else {
        const QRectF bin(width() / 2.0 - 18, h - 34, 36, 30);
        DrawBin(p, bin);
        if (active_) {
            DrawSheet(p, QPointF(bin.center().x(), 12 + t * (bin.top() - 12)), 360 * t);
        }
    }
}

} // namespace vistrel
