/*
 * Declares a dialog that owns its controller by value, so the dialog's settings logic lives
 * exactly as long as the window. The public widget pointers are filled by the constructor and
 * belong to Qt's parent-child tree.
 */
#pragma once
// The navigation link dialog's window over its controller. Enter presses neither button.

#include <QDialog>

#include <array>

#include "editor/html/navigation_links_dlg.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace vistrel {

class THTMLAssistentController;

class THTMLFormatNavigationLinks final : public QDialog {
public:
    THTMLFormatNavigationLinks(THTMLAssistentController& Wizard, QWidget* parent = nullptr);
    ~THTMLFormatNavigationLinks() override;

    THTMLFormatNavigationLinksController& Controller() { return controller_; }

    QCheckBox* NavCenterCheck = nullptr;
    QLineEdit* NavPrevEdit = nullptr;
    QLineEdit* NavNextEdit = nullptr;
    QLineEdit* NavBackEdit = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Refresh();
    // Position in the array equals the numeric value of the controller's Edit, which the callers
    // cast to an index.
    std::array<QLineEdit*, 3> Edits() const { return {NavPrevEdit, NavNextEdit, NavBackEdit}; }

    THTMLFormatNavigationLinksController controller_;
};

} // namespace vistrel
