#pragma once
// The program settings dialog: three pages of the program settings, loaded once per
// showing and stored only by OK; its help opens the topic of the active page.

#include <functional>

#include "editor/option_values.h"
#include "editor/views/dialog_parts.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QWidget;

namespace vistrel {

class TOptionsDlg final : public TSettingsDialog {
public:
    explicit TOptionsDlg(QWidget* parent = nullptr);
    ~TOptionsDlg() override;

    // Loads the settings into the controls, shows the dialog modally and returns its result.
    int Execute();

    void FormCreate();
    void FormActivate();
    void ShowPreviewCheckClick();
    void OKBtnClick() override;
    void HelpBtnClick() override;

    // Switches the main window's logo animation when OK stores AnimateLogo.
    std::function<void(bool Animate)> LogoAnimate;

    QTabWidget* PageControl = nullptr;
    QWidget* ProgramOptionsPage = nullptr;
    QCheckBox* ShowPreviewCheck = nullptr;
    QCheckBox* KeepPreviewProportionsCheck = nullptr;
    QCheckBox* SmoothScaleCheck = nullptr;
    QCheckBox* DoublePicsCheckBtn = nullptr;
    QCheckBox* AnimateLogoCheck = nullptr;
    QCheckBox* ConfirmExitCheck = nullptr;
    QCheckBox* HideMouseCursorCheck = nullptr;
    QCheckBox* ShowErrorInShowCheck = nullptr;
    QWidget* DragDropOptionsPage = nullptr;
    QRadioButton* DragFilenamesCheck = nullptr;
    QRadioButton* DragPicturesCheck = nullptr;
    QCheckBox* DragManyPicsUseFilenamesCheck = nullptr;
    QWidget* DefaultsOptionsPage = nullptr;
    QSpinBox* StdPauseSpinEdit = nullptr;
    QCheckBox* StdRandomOrderCheck = nullptr;
    QCheckBox* StdShowNoDescriptionCheck = nullptr;
    QCheckBox* StdStartFullScreenCheck = nullptr;
    QCheckBox* StdShowNavigationBarCheck = nullptr;
    QCheckBox* StdShowCommentsBoxCheck = nullptr;
    QCheckBox* StdShowFilenameInNavigationBarCheck = nullptr;

private:
    ProgramOptionValues values_;
    PauseInSpinEdit stdPause_;
};

// The program settings dialog of the run, or nullptr.
extern TOptionsDlg* OptionsDlg;

} // namespace vistrel
