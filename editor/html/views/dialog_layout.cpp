#include "editor/html/views/dialog_layout.h"

#include <QLayout>
#include <QWidget>

#include <algorithm>

#include "engine/views/centre_on_screen.h"

namespace vistrel {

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
