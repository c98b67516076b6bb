/*
 * Steps a frame counter from a timer and paints the picture from that counter alone, so a repaint
 * between two ticks changes nothing.
 */
#include "editor/views/logo_animate.h"

#include <QPainter>

#include <cmath>
#include <numbers>

namespace vistrel {

TAnimate::TAnimate(QWidget* parent) : QWidget(parent) {
    setFixedSize(48, 32);
    timer_.SetEnabled(false);
    timer_.SetInterval(60);
    timer_.SetOnTimer([this] { NextFrame(); });
}

void TAnimate::SetActive(bool Value) {
    active_ = Value;
    timer_.SetEnabled(Value);
    if (!Value) {
        frame_ = StopFrame;
        update();
    }
}

void TAnimate::NextFrame() {
    // After a stop at frame 95 the next tick gives 96 % 96 = 0, the loop's start.
    frame_ = (frame_ + 1) % FrameCount;
    update();
}

// Three slide frames pass before a sun that rises and sets once per loop.
void TAnimate::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double phase = static_cast<double>(frame_) / FrameCount;
    // Runs from 0 at frame 0 to 1 at frame 48 and back, so the sun's centre moves from y 30 up to
    // 10.
    const double sunHeight = std::sin(phase * std::numbers::pi);
    QLinearGradient sky(0, 0, 0, 32);
    sky.setColorAt(0, QColor::fromHsvF(0.6, 0.6, 0.45 + 0.5 * sunHeight));
    sky.setColorAt(1, QColor::fromHsvF(0.08, 0.7, 0.6 + 0.4 * sunHeight));
    p.fillRect(rect(), sky);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0xc8, 0x30));
    p.drawEllipse(QPointF(24, 30 - 20 * sunHeight), 6, 6);
    p.setBrush(QColor(0x20, 0x30, 0x20));
    p.drawRect(QRectF(0, 27, 48, 5));
    for (int i = 0; i < 3; ++i) {
        // At frame 0 the squares start at -6, 10 and 26.
        const double x = std::fmod(phase * 48 + i * 16, 48.0) - 6;
        p.setPen(QPen(QColor(0xf0, 0xf0, 0xf0), 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(x, 8, 12, 10));
    }
}

} // namespace vistrel
