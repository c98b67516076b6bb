#pragma once
// The application a command needs to draw text or to print: off screen unless told.

#include <QGuiApplication>

#include <cstdlib>

namespace vistrel::bench {

class OffscreenApplication {
public:
    OffscreenApplication() : application_(OffScreen(argc_), argv_) {}

private:
    static int& OffScreen(int& argc) {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        return argc;
    }

    int argc_ = 1;
    char name_[14] = "vistrel-bench";
    char* argv_[2] = {name_, nullptr};
    QGuiApplication application_;
};

} // namespace vistrel::bench
