/*
 * Attaches help context numbers to widgets as a dynamic property and turns What's This clicks and
 * F1 into help calls. EnableContextHelp sets up a window and makes sure that one filter on the
 * application object sees the events of its widgets. The filter asks HelpContextOf for the number,
 * so a control without one uses that of its parents within the same window.
 */
#include "platform/qt/context_help.h"

#include <QApplication>
#include <QEvent>
#include <QKeySequence>
#include <QShortcut>
#include <QWhatsThis>
#include <QWidget>

#include "platform/help_service.h"

namespace vistrel {

namespace {

// What's This clicks land on the control under the mouse, whichever window it is in.
class WhatsThisFilter final : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if ((type == QEvent::WhatsThis || type == QEvent::QueryWhatsThis) &&
            watched->isWidgetType()) {
            const int context = HelpContextOf(static_cast<QWidget*>(watched));
            if (context != 0) {
                if (type == QEvent::WhatsThis) {
                    ShowContext(context);
                }
                // Accepting the query tells Qt that there is help here; returning true keeps the
                // event from the widget's own handling.
                event->accept();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

void InstallWhatsThisFilter() {
    static WhatsThisFilter* filter = nullptr;
    if (filter == nullptr) {
        filter = new WhatsThisFilter;
        filter->setParent(qApp);
        qApp->installEventFilter(filter);
        // The filter dies with the application object, and the reset pointer lets a later
        // application get a new one.
        QObject::connect(filter, &QObject::destroyed, [] { filter = nullptr; });
    }
}

} // namespace

void SetHelpContext(QWidget& control, int context) {
    control.setProperty(HelpContextProperty, context);
}

int HelpContextOf(const QWidget* control) {
    for (; control != nullptr; control = control->parentWidget()) {
        // A property that was never set reads as 0, so the search goes on to the parent.
        const int context = control->property(HelpContextProperty).toInt();
        if (context != 0) {
            return context;
        }
        // A dialog does not take over the context of the window that owns it.
        if (control->isWindow()) {
            break;
        }
    }
    return 0;
}

void EnableContextHelp(QWidget& window, std::function<void()> onF1) {
    InstallWhatsThisFilter();
    window.setWindowFlag(Qt::WindowContextHelpButtonHint, true);
    auto* whatsThis = new QShortcut(QKeySequence::WhatsThis, &window);
    QObject::connect(whatsThis, &QShortcut::activated, &window,
                     [] { QWhatsThis::enterWhatsThisMode(); });
    auto* f1 = new QShortcut(QKeySequence::HelpContents, &window);
    QObject::connect(f1, &QShortcut::activated, &window, std::move(onF1));
}

} // namespace vistrel
