#pragma once
// The show settings dialog: the current document's show-wide settings, loaded once per
// showing and written into the document only by OK.

#include <QDialog>

#include "editor/option_values.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QToolButton;
class QWidget;

namespace vistrel {

class TVistrel;

class TSlydeOptionsDlg final : public QDialog {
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
    void OKBtnClick();
    void HelpBtnClick();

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
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* HelpBtn = nullptr;

private:
    TVistrel* document_ = nullptr;
    ShowOptionValues values_;
    int32_t shownPause_ = 0;
};

// The show settings dialog of the run, or nullptr.
extern TSlydeOptionsDlg* SlydeOptionsDlg;

} // namespace vistrel
