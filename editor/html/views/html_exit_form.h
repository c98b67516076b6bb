#pragma once
// The closing question after a gallery was made. It has no close button; Esc is "Nein".

#include <QDialog>

#include "editor/html/html_exit_dlg.h"

class QPushButton;

namespace vistrel {

class THTMLExitDlg final : public QDialog {
public:
    // Accepted is "Ja", rejected "Nein".
    explicit THTMLExitDlg(const TGalleryResult& Result, QWidget* parent = nullptr);

    QPushButton* YesBtn = nullptr;
    QPushButton* NoBtn = nullptr;
    QPushButton* StartBrowserBtn = nullptr;
    QPushButton* HelpBtn = nullptr;

private:
    THTMLExitController controller_;
};

} // namespace vistrel
