#include "editor/html/views/dialog_layout.h"

#include <QLayout>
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

void FitWindow(QWidget& window, int designedWidth, int designedHeight) {
    window.adjustSize();
    const int width = std::max(window.width(), designedWidth);
    int height = std::max(window.height(), designedHeight);
    if (QLayout* layout = window.layout(); layout != nullptr && layout->hasHeightForWidth()) {
        height = std::max(height, layout->totalHeightForWidth(width));
        window.setMinimumHeight(layout->totalHeightForWidth(width));
    }
    window.setMinimumWidth(width);
    window.resize(width, height);
    CentreOnScreen(window);
}

} // namespace vistrel
