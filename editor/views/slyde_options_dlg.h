#pragma once
// The show settings dialog: the current document's show-wide settings, loaded once per
// showing and written into the document only by OK.

#include "editor/option_values.h"
#include "editor/views/dialog_parts.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QToolButton;
class QWidget;

namespace vistrel {

class TVistrel;

class TSlydeOptionsDlg final : public TSettingsDialog {
public:
    explicit TSlydeOptionsDlg(QWidget* parent = nullptr);
    ~TSlydeOptionsDlg() override;

    // Loads the document's settings, shows the dialog modally and returns its result; OK
    // writes the settings into Document.
    int Execute(TVistrel& Document);

    void FormCreate();
    void FormActivate();
    void PlayMusicCheckClick();
    void MusicFilenameEditButtonClick();
    void OKBtnClick() override;
    void HelpBtnClick() override;

    QTabWidget* PageControl = nullptr;
    QWidget* VistrelOptionsPage = nullptr;
    QSpinBox* PauseSpinEdit = nullptr;
    QCheckBox* RandomOrderCheck = nullptr;
    QCheckBox* ShowNoDescriptionCheck = nullptr;
    QCheckBox* ShowFilenameInNavigationBarCheck = nullptr;
    QCheckBox* StartFullScreenCheck = nullptr;
    QCheckBox* ShowNavigationBarCheck = nullptr;
    QCheckBox* ShowCommentsBoxCheck = nullptr;
    QCheckBox* PlayMusicCheck = nullptr;
    QWidget* MusicPanel = nullptr;
    QLineEdit* MusicFilenameEdit = nullptr;
    QToolButton* MusicFilenameButton = nullptr;
    QCheckBox* AutoRewindCheck = nullptr;
    QCheckBox* UseBlendingsCheck = nullptr;

private:
    TVistrel* document_ = nullptr;
    ShowOptionValues values_;
    PauseInSpinEdit pause_;
};

// The show settings dialog of the run, or nullptr.
extern TSlydeOptionsDlg* SlydeOptionsDlg;

} // namespace vistrel
