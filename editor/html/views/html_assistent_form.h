#pragma once
// The HTML wizard's window: five pages with hidden tabs, the inner tabs of the page
// settings, the bottom bar and the last page's progress display, over the wizard's
// controller, which holds every state and makes every decision. User events go to the
// controller; Refresh shows what it holds.

#include <QDialog>

#include <memory>
#include <string>

#include "editor/html/gallery_progress.h"
#include "editor/html/html_assistent.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class QWidget;

namespace vistrel {

class PictureList;
class TFileLabel;

class THTMLAssistent : public QDialog, private HTMLAssistentView, private GallerySink {
public:
    // Reads the list and the show's file name; both must outlive the window.
    THTMLAssistent(const PictureList& List, const std::string& ShowFileName,
                   QWidget* parent = nullptr);
    ~THTMLAssistent() override;

    THTMLAssistentController& Controller() { return *controller_; }

    QStackedWidget* PageControl = nullptr;
    QTabWidget* HTMLPageControl = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* BackBtn = nullptr;
    QPushButton* NextBtn = nullptr;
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
    void keyPressEvent(QKeyEvent* event) override;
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

    void BuildPages();
    void Wire();

    std::unique_ptr<THTMLAssistentController> controller_;
    bool refreshing_ = false;
    // The window the small editor opens over while a sub-dialog runs; else the wizard.
    QWidget* editorOwner_ = nullptr;
};

// The main window's gallery command: the wizard for one use, modal over parent.
void RunHTMLAssistent(const PictureList& List, const std::string& ShowFileName, QWidget* parent);

} // namespace vistrel
