#pragma once
// The animation control of the main window's tool bar: the program's logo in motion,
// 96 frames drawn in code; stopped, it shows its stop frame.

#include <QWidget>

#include "platform/qt/qt_timer.h"

namespace vistrel {

class TAnimate final : public QWidget {
public:
    static constexpr int FrameCount = 96;
    static constexpr int StopFrame = 95;

    explicit TAnimate(QWidget* parent = nullptr);

    bool Active() const { return active_; }
    // Playing runs the frames in a loop; stopping shows the stop frame.
    void SetActive(bool Value);
    int Frame() const { return frame_; }

    QSize sizeHint() const override { return {48, 32}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void NextFrame();

    QtTimer timer_;
    bool active_ = false;
    int frame_ = StopFrame;
};

} // namespace vistrel
