#pragma once
// Acting inside a modal window's event loop, so that a window that does not show, or does
// not close by itself, fails its test instead of hanging it.

#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <utility>

namespace vistrel::testing {

// Makes the window active and waits until keys go to it: after a modal window closed, the
// window can count as active while Qt still sends keys, and with them shortcuts, to the
// window that closed.
inline bool ActivateForKeys(QWidget& window) {
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window) &&
           QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == window.windowHandle(); });
}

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

// A modal window still open a minute after a test acted on it (an assertion left the act
// early, or it acted on another window) is a failure and is closed, so the test ends.
inline void FailIfModalStaysOpen(QWidget& modal) {
    QTimer::singleShot(60000, &modal, [window = QPointer<QWidget>(&modal)] {
        if (window && window->isVisible()) {
            ADD_FAILURE() << "the modal window " << window->metaObject()->className() << " \""
                          << window->windowTitle().toStdString() << "\" stayed open";
            window->close();
        }
    });
}

// Runs act with the next modal window that matches once it shows, for a modal window that
// a command opens itself. None within a minute is a failure, and closes whatever modal
// window stands then.
inline void WhenModalMatching(std::function<bool(QWidget& modal)> matches,
                              std::function<void(QWidget& modal)> act) {
    auto* poll = new QTimer(qApp);
    const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    QObject::connect(poll, &QTimer::timeout, poll,
                     [poll, end, matches = std::move(matches), act = std::move(act)] {
                         QWidget* modal = QApplication::activeModalWidget();
                         const bool shown =
                             modal != nullptr && modal->isVisible() && matches(*modal);
                         if (!shown && std::chrono::steady_clock::now() < end) {
                             return;
                         }
                         poll->stop();
                         poll->deleteLater();
                         if (shown) {
                             FailIfModalStaysOpen(*modal);
                             act(*modal);
                         } else {
                             ADD_FAILURE() << "no modal window showed";
                             if (modal != nullptr) {
                                 modal->close();
                             }
                         }
                     });
    poll->start(5);
}

// The next modal window other than outer.
inline void WhenModal(std::function<void(QWidget& modal)> act, QWidget* outer = nullptr) {
    WhenModalMatching([outer](QWidget& modal) { return &modal != outer; }, std::move(act));
}

// The next modal window of a class.
template <class Window> void WhenModalOf(std::function<void(Window& modal)> act) {
    WhenModalMatching(
        [](QWidget& modal) { return dynamic_cast<Window*>(&modal) != nullptr; },
        [act = std::move(act)](QWidget& modal) { act(dynamic_cast<Window&>(modal)); });
}

// Runs act with the first visible window of a class under owner once it shows, modal or
// not: a window that opens inside its owner instead of as a window of its own is found too,
// so its test fails instead of hanging.
template <class Window> void WhenShownUnder(QWidget& owner, std::function<void(Window&)> act) {
    auto* poll = new QTimer(&owner);
    QObject::connect(poll, &QTimer::timeout, poll, [&owner, poll, act = std::move(act)] {
        auto* window = owner.findChild<Window*>();
        if (window != nullptr && window->isVisible()) {
            poll->stop();
            poll->deleteLater();
            act(*window);
        }
    });
    poll->start(5);
}

} // namespace vistrel::testing
