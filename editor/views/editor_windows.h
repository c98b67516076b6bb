#pragma once
// The editor's windows for its start-up: the presentation window of the show road with
// its delay dialog, or the main window, and the message loop until the main window is gone.

#include <QPointer>

#include <memory>

#include "editor/editor_run.h"

class QWidget;

namespace vistrel {

class TShowForm;
class TSpeedChgForm;

class QtEditorWindows final : public EditorWindows {
public:
    QtEditorWindows();
    // Frees a main window that is still there, then the companions.
    ~QtEditorWindows() override;
    QtEditorWindows(const QtEditorWindows&) = delete;
    QtEditorWindows& operator=(const QtEditorWindows&) = delete;

    void CreateShowWindow() override;
    void CreateDelayDialog() override;
    bool PlayFile(const std::string& FileName) override;
    void CreateMainWindow(const std::string& StartFileName) override;
    void RunMessageLoop() override;

private:
    QPointer<QWidget> main_;
    QPointer<TShowForm> show_;
    std::unique_ptr<TSpeedChgForm> delayDialog_;
};

} // namespace vistrel
