#pragma once
// The windows the main window's commands open: the dialogs that live for the whole run
// (program and show settings, the full-size picture, create-folder), the print component,
// the wizards, and the windows made for one showing (wallpaper settings, info, next
// version). They are made with the main window, belong to it, own the commands that open
// them and connect those to the window's menu items and tool buttons.

#include <QObject>

#include <memory>

namespace vistrel {

class EditorPrinter;
class TQXForm;

class EditorDialogs final : public QObject {
public:
    // A child of Main: it goes with the main window.
    explicit EditorDialogs(TQXForm& Main);
    ~EditorDialogs() override;

    void SlydeOptionsMenuItemClick();
    void OptionsClick();
    void CDAssistentClick();
    void HTMLAssistent1Click();
    void SetupWinBackgroundClick();
    void InfoAboutClick();
    void Vistrel301Click();

private:
    TQXForm& main_;
    // The main window's print component.
    std::unique_ptr<EditorPrinter> velmPrinter_;
};

} // namespace vistrel
