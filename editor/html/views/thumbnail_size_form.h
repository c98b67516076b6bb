/*
 * Declares a dialog that owns its controller by value and exposes its widgets as plain pointers,
 * which the constructor fills and Qt's parent-child tree frees.
 */
#pragma once
// The thumbnail settings dialog's window over its controller.

#include <QDialog>

#include <memory>

#include "editor/html/thumbnail_size_dlg.h"

class QButtonGroup;
class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace vistrel {

class THTMLAssistentController;

class TThumbNailSizeDlg final : public QDialog {
public:
    TThumbNailSizeDlg(THTMLAssistentController& Wizard, QWidget* parent = nullptr);
    ~TThumbNailSizeDlg() override;

    TThumbNailSizeController& Controller() { return controller_; }

    QButtonGroup* ThumbNailSizeGroup = nullptr;
    QSpinBox* ThumbNailWidthEdit = nullptr;
    QSpinBox* ThumbNailHeightEdit = nullptr;
    QCheckBox* KeepProportionsCheck = nullptr;
    QCheckBox* ShadowCheck = nullptr;
    QSpinBox* ShadowWidthEdit = nullptr;
    QLabel* ShadowWidthLabel = nullptr;
    QPushButton* SetupCompressionBtn = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

private:
    // Call it after a controller change that can affect other controls; it needs all the widgets
    // to exist.
    void Refresh();

    // Built before the constructor body runs, so the widgets can be set up from it.
    TThumbNailSizeController controller_;
};

} // namespace vistrel
