/*
 * Creates either the show window or the main window and runs the application until that window is
 * destroyed. Whichever is created last is held in main_, so one must exist before RunMessageLoop,
 * which otherwise returns at once. The QPointers turn null when a window deletes itself, which
 * keeps the destructor from deleting it twice.
 */
#include "editor/views/editor_windows.h"

#include <QApplication>

#include "editor/views/about_form.h"
#include "editor/views/editor_dialogs.h"
#include "editor/main_window/views/qx_form.h"
#include "engine/views/show_form.h"
#include "engine/views/speed_chg_form.h"

namespace vistrel {

QtEditorWindows::QtEditorWindows() = default;

QtEditorWindows::~QtEditorWindows() {
    delete main_.data();
}

void QtEditorWindows::CreateShowWindow() {
    show_ = new TShowForm();
    UseAboutFormInShow(*show_);
    main_ = show_.data();
}

void QtEditorWindows::CreateDelayDialog() {
    delayDialog_ = std::make_unique<TSpeedChgForm>();
}

bool QtEditorWindows::PlayFile(const std::string& FileName) {
    return show_ && show_->PlayFile(FileName);
}

void QtEditorWindows::CreateMainWindow(const std::string& StartFileName) {
    auto* window = new TQXForm();
    new EditorDialogs(*window);
    window->Controller().StartFileName = StartFileName;
    main_ = window;
}

void QtEditorWindows::RunMessageLoop() {
    if (!main_) {
        return;
    }
    // Queued, so the quit is handled by the loop after the window's destruction has finished.
    QObject::connect(main_.data(), &QObject::destroyed, qApp, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    main_->show();
    // Also without a window manager, which would otherwise leave it inactive.
    main_->activateWindow();
    QApplication::exec();
}

} // namespace vistrel
