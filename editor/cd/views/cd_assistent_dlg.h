#pragma once
// The CD wizard's window: ten pages, one shown at a time, with Back, Cancel and Next below.
// The page controller decides where the buttons lead; the actions are the core's, run on
// the main window's list and show inside their start button's click, and the window
// closes after their summary. A request to close while an action runs waits for its end.

#include <functional>
#include <optional>
#include <string>
#include <tuple>

#include "editor/cd/views/file_animate.h"
#include "editor/cd/wizard_pages.h"
#include "editor/views/wizard_frame.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

namespace vistrel {

class MainWindowController;
class TBlinkLabel;
class TBorderLabel;
class TDirectoryListBox;
class TDriveComboBox;
class TFileLabel;
struct ActionProgress;

// The create-folder dialog: asks for a folder relative to Base or absolute and makes it;
// the folder made (absolute), or nothing when cancelled or failed.
using CreateFolderPrompt =
    std::function<std::optional<std::string>(QWidget* Parent, const std::string& Base)>;

class TCDAssistentDlg final : public TWizardFrame {
public:
    // Main must outlive the window; without CreateDir the new-folder buttons do nothing.
    TCDAssistentDlg(MainWindowController& Main, CreateFolderPrompt CreateDir,
                    QWidget* parent = nullptr);
    ~TCDAssistentDlg() override;

    // An action is running.
    bool Working() const { return working_; }

    QPushButton* BackToPicListBtn = nullptr;
    QRadioButton* CDBurnCheck = nullptr;
    QRadioButton* CopyPicturesCheck = nullptr;
    QRadioButton* DeletePicturesCheck = nullptr;
    TFileLabel* DirLabel1 = nullptr;
    TDirectoryListBox* DirectoryListBox1 = nullptr;
    TDriveComboBox* DriveComboBox1 = nullptr;
    QPushButton* CDBurnCreateDirBtn = nullptr;
    TFileLabel* DirLabel2 = nullptr;
    TDirectoryListBox* DirectoryListBox2 = nullptr;
    TDriveComboBox* DriveComboBox2 = nullptr;
    QPushButton* CopyPicturesCreateDirBtn = nullptr;
    QRadioButton* CopyGreenPicturesCheck = nullptr;
    QRadioButton* CopyAllPicturesCheck = nullptr;
    TFileLabel* ShowDirLabel1 = nullptr;
    QPushButton* StartCreateVistrel = nullptr;
    TFileLabel* ShowDirLabel2 = nullptr;
    QPushButton* StartCopyPicturesBtn = nullptr;
    TBlinkLabel* BlinkLabel1 = nullptr;
    TBorderLabel* BorderLabel1 = nullptr;
    QPushButton* DeletePicturesBtn = nullptr;
    TFileAnimate* CreateVistrelAnimate = nullptr;
    QProgressBar* VistrelCreateProgressBar = nullptr;
    QProgressBar* VistrelCreateCopyFileProgressBar = nullptr;
    TFileAnimate* CopyFilesAnimate = nullptr;
    QProgressBar* CopyPicturesProgressBar = nullptr;
    QProgressBar* CopyPicturesFileProgressBar = nullptr;
    TFileAnimate* DeleteFilesAnimate = nullptr;
    QProgressBar* DeleteFilesProgressBar = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;

private:
    // Each builder appends its page to PageControl; a column's stretch keeps it at the top.
    void AddPage(const char* Name, const char* SidePicture, QVBoxLayout* Column);
    void BuildStartPage();
    void BuildChooseActionPage();
    // A folder page: its label, folder list, drive box and new-folder button.
    std::tuple<TFileLabel*, TDirectoryListBox*, TDriveComboBox*, QPushButton*>
    BuildChooseDirPage(const char* Name, const char* Heading, const char* Explanation, int Number,
                       const char* NewFolderBtn);
    void BuildConfirmCreateVistrelPage();
    void BuildConfirmCopyPicturesPage();
    void BuildConfirmDeletePicturesPage();
    // A working page: its animation, its overall bar and, with a FileBar name, its file bar.
    std::tuple<TFileAnimate*, QProgressBar*, QProgressBar*>
    BuildWorkingPage(const char* Name, const char* Explanation, TFileAnimate::Clip Clip,
                     const char* Animate, const char* OverallBar, const char* FileBar);
    void Wire();
    void FormCreate();
    void FormActivate();
    void NextBtnClick();
    void BackBtnClick();
    void PageControlChange();
    void GotoPage(std::string_view Name);
    void CDBurnCreateDirBtnClick(QPushButton* Sender);
    void StartCreateVistrelClick();
    void StartCopyPicturesBtnClick();
    void DeletePicturesBtnClick();
    // Runs an action: Back, Next and Cancel are off, and closing waits for the end.
    void RunAction(std::string_view WorkingPage, const std::function<void()>& Action);
    ActionProgress ProgressOf(QProgressBar* Overall, QProgressBar* File, TFileAnimate* Animate);

    MainWindowController& main_;
    CreateFolderPrompt createDir_;
    CDWizardPages pages_;
    bool activated_ = false;
    bool working_ = false;
    uint64_t fileMaximum_ = 0;
};

// The main window's command: the wizard, shown modally and freed when it closes.
void ShowCDAssistent(MainWindowController& Main, CreateFolderPrompt CreateDir, QWidget* Parent);

} // namespace vistrel
