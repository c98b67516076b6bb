#pragma once
// The user's input around the main window's pictures, forwarded to the picture commands:
// the setting controls' clicks, edits of the comment, the list's clicks, ticks, presses,
// double clicks, Enter and path hint, and the mouse on the preview and the colour panel.

#include <QObject>

namespace vistrel {

class MainWindowController;
class PictureCommands;
class TQXForm;

class PictureInput final : public QObject {
public:
    // Everything must outlive the input.
    PictureInput(TQXForm& Form, MainWindowController& Window, PictureCommands& Commands);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool PreviewMouse(QEvent& event);

    TQXForm& form_;
    MainWindowController& window_;
    PictureCommands& commands_;
};

} // namespace vistrel
