#pragma once
// The wallpaper settings dialog: how a picture becomes the wallpaper, a try-out with the
// current picture of the main window, and the autostart entry that changes the wallpaper at
// every login. It reads the main window's list and show file name through its controller.

#include "editor/views/dialog_parts.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace vistrel {

class MainWindowController;

class TWinBackgroundSetupDlg final : public TSettingsDialog {
public:
    explicit TWinBackgroundSetupDlg(MainWindowController& Main, QWidget* parent = nullptr);

    // Loads the settings into the controls, shows the dialog modally and returns its result.
    int Execute();

    void FormCreate();
    void FormActivate();
    void OKBtnClick() override;
    void HelpBtnClick() override;
    void ChangeWinBackgroundNowClick();
    void AutoBackgroundBtnClick();

    QGroupBox* PictureGroup = nullptr;
    QRadioButton* VistrelPrefsCheck = nullptr;
    QRadioButton* WindowsPrefsCheck = nullptr;
    QWidget* TreeLine = nullptr;
    QCheckBox* SaveChangeCheck = nullptr;
    // Beside the box on a desktop that keeps every change; hidden elsewhere.
    QLabel* SaveChangeHintLabel = nullptr;
    QPushButton* ChangeWinBackgroundNow = nullptr;
    QGroupBox* AutostartGroup = nullptr;
    QLabel* AutostartLabel = nullptr;
    QPushButton* AutoBackgroundBtn = nullptr;

private:
    MainWindowController& main_;
};

} // namespace vistrel
