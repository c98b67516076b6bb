/*
 * Gives a dialog its F1 help, an Alt+Down shortcut for the buttons inside edits, and its first
 * size and place. The three functions don't depend on one another, but FitWindow measures the
 * layout, so it comes after the controls are in.
 */
#include "editor/html/views/dialog_layout.h"

#include <QAction>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QWidget>

#include <algorithm>

#include "engine/views/centre_on_screen.h"
#include "platform/help_service.h"
#include "platform/qt/context_help.h"

namespace vistrel {

void EnableDialogHelp(QWidget& window, std::function<int()> Fallback) {
    EnableContextHelp(window, [&window, Fallback = std::move(Fallback)] {
        int context = HelpContextOf(window.focusWidget());
        if (context == 0 && Fallback) {
            context = Fallback();
        }
        ShowPageHelp(context); // a missing page or program the help service tells itself
    });
    window.setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

namespace {

class AltDownPressesButton final : public QObject {
public:
    // The edit is the parent and deletes the filter with itself, hence the bare new in
    // PressButtonByAltDown.
    explicit AltDownPressesButton(QLineEdit& edit) : QObject(&edit) {
        edit.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* edit = qobject_cast<QLineEdit*>(watched);
        if (edit == nullptr || event->type() != QEvent::KeyPress || edit->actions().isEmpty()) {
            return false;
        }
        const auto* key = static_cast<const QKeyEvent*>(event);
        // The modifiers must be Alt alone; Alt+Shift+Down goes on to the edit.
        if (key->key() != Qt::Key_Down || key->modifiers() != Qt::AltModifier) {
            return false;
        }
        edit->actions().front()->trigger();
        return true;
    }
};

} // namespace

void PressButtonByAltDown(QLineEdit& edit) {
    new AltDownPressesButton(edit);
}

void FitWindow(QWidget& window, int designedWidth, int designedHeight) {
    window.adjustSize();
    // The width is settled first because the height of wrapped text depends on it.
    const int width = std::max(window.width(), designedWidth);
    int height = std::max(window.height(), designedHeight);
    if (QLayout* layout = window.layout(); layout != nullptr && layout->hasHeightForWidth()) {
        height = std::max(height, layout->totalHeightForWidth(width));
        // The minimum is what the texts need, which may be less than the designed height.
        window.setMinimumHeight(layout->totalHeightForWidth(width));
    }
    window.setMinimumWidth(width);
    window.resize(width, height);
    CentreOnScreen(window);
}

} // namespace vistrel
