#pragma once
// The windows the main window's commands open: the dialogs that live for the whole run
// (program and show settings, the full-size picture, create-folder), the tip of the day,
// the print component, and the windows made for one showing (wallpaper settings, info,
// next version). They are made with the main window, belong to it, and serve its
// controller's hooks.

#include <QObject>

#include <memory>

namespace vistrel {

class EditorPrinter;
class TDidYouKnow;
class TQXForm;

class EditorDialogs final : public QObject {
public:
    // A child of Main: it goes with the main window.
    explicit EditorDialogs(TQXForm& Main);
    ~EditorDialogs() override;

    TDidYouKnow& DidYouKnow() { return *didYouKnow_; }

    // The tip of the day with the main window's tip values; Force shows it also when tips
    // are switched off.
    void TipdesTages(bool Force);

private:
    TQXForm& main_;
    std::unique_ptr<TDidYouKnow> didYouKnow_;
    // The main window's print component.
    std::unique_ptr<EditorPrinter> velmPrinter_;
};

} // namespace vistrel
