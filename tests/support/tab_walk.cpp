/*
 * Drives a shown window with key presses and compares where the focus lands with the stops the
 * window's focus chain promises. The promised stops are gathered once; then a Tab round and a
 * Shift+Tab round press their way along, the second beginning where the first left off. Radio
 * buttons that exclude each other are folded into one stop on both sides of the comparison. Faults
 * of both rounds gather in one list, so the result names them together.
 */
#include "tests/support/tab_walk.h"

#include <QApplication>
#include <QRadioButton>
#include <QTest>
#include <QWidget>

#include <set>
#include <string>
#include <vector>

namespace vistrel::testing {

namespace {

// The controls Tab is to reach: Qt's own rule for them.
std::vector<const QWidget*> TabStops(const QWidget& window) {
    std::vector<const QWidget*> stops;
    // The focus chain is a ring, so the walk ends on coming back to the window, which is itself
    // not counted.
    for (const QWidget* w = window.nextInFocusChain(); w != &window; w = w->nextInFocusChain()) {
        if (w->window() == &window && (w->focusPolicy() & Qt::TabFocus) != 0 &&
            w->focusProxy() == nullptr && w->isVisibleTo(&window) && w->isEnabled()) {
            stops.push_back(w);
        }
    }
    return stops;
}

// Of radio buttons that exclude each other Tab reaches one, the arrows the others: they
// count as one stop, named by the first.
const QWidget* StopOf(const QWidget* control) {
    const auto* radio = qobject_cast<const QRadioButton*>(control);
    if (radio == nullptr || !radio->autoExclusive() || radio->parentWidget() == nullptr) {
        return control;
    }
    // Direct children come in one fixed order, so exclusive buttons A and B of one parent both
    // give A, whichever of them holds the focus.
    for (const QRadioButton* first : radio->parentWidget()->findChildren<const QRadioButton*>(
             QString(), Qt::FindDirectChildrenOnly)) {
        if (first->autoExclusive() && first->isVisible() && first->isEnabled()) {
            return first;
        }
    }
    return control;
}

std::string Named(const QWidget* w) {
    if (w == nullptr) {
        return "nothing";
    }
    std::string name = w->metaObject()->className();
    if (!w->objectName().isEmpty()) {
        name += " " + w->objectName().toStdString();
    }
    return name;
}

} // namespace

::testing::AssertionResult TabWalksEveryControl(QWidget& window) {
    window.show();
    window.activateWindow();
    if (!QTest::qWaitFor([&] { return window.isActiveWindow(); }, 1000)) {
        // Offscreen, a window shown again while another is active stays behind it.
        QApplication::setActiveWindow(&window);
    }
    if (!window.isActiveWindow()) {
        return ::testing::AssertionFailure() << Named(&window) << " did not become active";
    }
    // The activation hands the focus on after it.
    QTest::qWaitFor([&] { return window.isAncestorOf(QApplication::focusWidget()); }, 1000);
    const std::vector<const QWidget*> stops = TabStops(window);
    std::vector<std::string> faults;
    const QWidget* start = QApplication::focusWidget();
    // The wait above may run out with the focus on nothing; that is a fault too, and Named() takes
    // the null.
    if (start == nullptr || !start->isVisible()) {
        faults.push_back("the focus starts on " + Named(start) + ", which is not visible");
    }
    for (const bool forward : {true, false}) {
        const char* key = forward ? "Tab" : "Shift+Tab";
        std::set<const QWidget*> reached;
        // With 3 stops up to 4 presses are made: one for each and one to come home. Coming back to
        // the start ends the round earlier.
        for (size_t press = 0; press <= stops.size(); ++press) {
            QWidget* focus = QApplication::focusWidget();
            QTest::keyClick(focus != nullptr ? focus : &window, Qt::Key_Tab,
                            forward ? Qt::NoModifier : Qt::ShiftModifier);
            const QWidget* now = QApplication::focusWidget();
            if (now != nullptr && !now->isVisible()) {
                faults.push_back(std::string(key) + " brings the focus to " + Named(now) +
                                 ", which is not visible");
                break;
            }
            // A null focus passes through StopOf() unchanged and matches no stop.
            reached.insert(StopOf(now));
            if (now == start) {
                break;
            }
        }
        for (const QWidget* stop : stops) {
            if (reached.count(StopOf(stop)) == 0) {
                faults.push_back(std::string(key) + " never reaches " + Named(stop));
            }
        }
    }
    if (faults.empty()) {
        return ::testing::AssertionSuccess();
    }
    ::testing::AssertionResult result = ::testing::AssertionFailure();
    result << Named(&window) << ":";
    for (const std::string& fault : faults) {
        result << "\n  " << fault;
    }
    return result;
}

} // namespace vistrel::testing
