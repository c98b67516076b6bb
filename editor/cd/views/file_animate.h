#pragma once
// The working pages' animations, drawn in code: sheets flying from one folder into another
// while files are copied, and a sheet falling into a bin while files are erased.

#include <QWidget>

#include "platform/qt/qt_timer.h"

namespace vistrel {

class TFileAnimate final : public QWidget {
public:
    enum class Clip { CopyFiles, DeleteFile };
    static constexpr int FrameCount = 24;

    explicit TFileAnimate(Clip clip, QWidget* parent = nullptr);

    bool Active() const { return active_; }
    // Playing runs the frames in a loop; stopping shows the first frame.
    void SetActive(bool Value);
    int Frame() const { return frame_; }

    QSize sizeHint() const override { return {272, 60}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Clip clip_;
    QtTimer timer_;
    bool active_ = false;
    int frame_ = 0;
};

} // namespace vistrel
