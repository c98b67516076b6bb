#pragma once
// Acting inside a modal window's event loop, so that a window that does not show, or does
// not close by itself, fails its test instead of hanging it.

#include <QTest>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace vistrel::testing {

// Runs act once the window shows (call it before the window's event loop starts). A window
// that does not show is a failure and is closed.
inline void WhenShown(QWidget* window, std::function<void()> act) {
    QTimer::singleShot(0, window, [window, act = std::move(act)] {
        if (QTest::qWaitForWindowExposed(window)) {
            act();
        } else {
            ADD_FAILURE() << "the window did not show";
            window->close();
        }
    });
}

// For a window that is to close by itself: still open after a minute, it fails and is closed.
inline void FailIfStillOpenAfterAMinute(QWidget* window) {
    QTimer::singleShot(60000, window, [window] {
        ADD_FAILURE() << "the window did not close by itself";
        window->close();
    });
}

} // namespace vistrel::testing
