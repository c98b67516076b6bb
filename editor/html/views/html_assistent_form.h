#pragma once
// The HTML wizard's window: five pages with hidden tabs, the inner tabs of the page
// settings, the bottom bar and the last page's progress display, over the wizard's
// controller, which holds every state and makes every decision. Each control is bound to
// its field in the controller's state as it is built; user events go to the controller,
// and Refresh shows what it holds.

#include <memory>
#include <span>
#include <string>
#include <tuple>

#include "editor/html/gallery_progress.h"
#include "editor/html/html_assistent.h"
#include "editor/views/wizard_frame.h"

class QAction;
class QGridLayout;
class QLabel;
class QLayout;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QWidget;

namespace vistrel {

class PictureList;
class TFileLabel;

class THTMLAssistent : public TWizardFrame, private HTMLAssistentView, private GallerySink {
public:
    // Reads the list and the show's file name; both must outlive the window.
    THTMLAssistent(const PictureList& List, const std::string& ShowFileName,
                   QWidget* parent = nullptr);
    ~THTMLAssistent() override;

    THTMLAssistentController& Controller() { return *controller_; }

    QTabWidget* HTMLPageControl = nullptr;
    QPushButton* GotoCreateWebPageBtn = nullptr;
    QPushButton* CreateWebPageBtn = nullptr;
    QWidget* StatusPanel = nullptr;
    TFileLabel* FilenameLabel = nullptr;
    QProgressBar* WholeProgressBar = nullptr;
    QProgressBar* FileProgressbar = nullptr;
    QLabel* ProgressLabel = nullptr;
    QLabel* ExLinkLabel = nullptr;

    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The dialogs of Qt and of other windows; a test replaces them.
    virtual std::string ChooseFile(const std::string& Title, const std::string& Folder,
                                   const std::string& Filter, bool Save);
    virtual std::string ChooseFolder(const std::string& Start);
    virtual bool PickColor(TColor& Color);
    bool EditText(std::string& Text) override;
    bool EditCompression(TCompressionWord& Compression) override;
    int RunExitDialog(const TGalleryResult& Result) override;
    void RunThumbNailSizeDlg() override;
    void RunNavigationLinksDlg() override;

private:
    void Refresh() override;
    void CloseWindow() override;
    GallerySink& Sink() override { return *this; }
    std::string ChoosePresetToLoad(const std::string& Folder) override;
    std::string ChoosePresetToSave(const std::string& Folder) override;

    void ShowFileName(const std::string& FileName) override;
    void ShowWholeProgress(int32_t Position, int32_t Maximum, const std::string& Percent) override;
    void ShowFileProgress(uint64_t Position, uint64_t Maximum) override;
    void ProcessMessages() override;

    // The pages' contents, page by page and group by group.
    void BuildPages();
    QLayout* StartPageContent();
    QLayout* SettingsPageContent();
    QWidget* PageKindTab();
    QWidget* ColorTab();
    QWidget* ColorExample();
    QWidget* IndexTab();
    QWidget* PictureTab();
    // The three text edits of a tab, each with the small editor's button and its label.
    using TextRow = std::tuple<const char*, const char*, HTMLAssistentField<HTMLTextState>>;
    void EditorTextRows(QGridLayout& grid, const TextRow (&rows)[3]);
    // Check boxes across the grid from Row down: caption, name and field.
    using BoxRow = std::tuple<const char*, const char*, HTMLAssistentField<HTMLBoxState>>;
    void BoxRows(QGridLayout& grid, int row, std::span<const BoxRow> boxes);
    // A check box and the settings button it enables, side by side.
    using ButtonRow = std::tuple<const char*, const char*, HTMLAssistentField<HTMLControlState>>;
    void BoxWithButton(QGridLayout& grid, int row, const BoxRow& box, const ButtonRow& button);
    QLayout* ConvertPageContent();
    QWidget* ConvertPanel();
    QWidget* ShadowPanel();
    QLayout* FilePageContent();
    QWidget* SubDirsPanel();
    QLayout* ReadyPageContent();
    QWidget* BuildStatusPanel();

    void Wire();
    void WireBoxes();
    void WireEdits();
    void WireButtons();
    void EditButton(QLineEdit& edit, HTMLAssistentField<HTMLTextState> field,
                    const QAction& action);
    void RefreshControls(const HTMLAssistentState& s);
    void RefreshColorExample();

    struct Bindings;
    std::unique_ptr<Bindings> bound_;
    std::unique_ptr<THTMLAssistentController> controller_;
    bool refreshing_ = false;
    // The window the small editor opens over while a sub-dialog runs; else the wizard.
    QWidget* editorOwner_ = nullptr;
};

// The main window's gallery command: the wizard for one use, modal over parent.
void RunHTMLAssistent(const PictureList& List, const std::string& ShowFileName, QWidget* parent);

} // namespace vistrel
