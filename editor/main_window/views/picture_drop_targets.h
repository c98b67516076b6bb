#pragma once
// What is dragged onto the main window: files onto the picture list and the preview panel,
// and in sort mode a row of the list onto another row; and the start of that row's drag.

#include <QObject>

class QDropEvent;

namespace vistrel {

class MainWindowController;
class PictureCommands;
class TQXForm;

class PictureDropTargets final : public QObject {
public:
    // Everything must outlive the targets.
    PictureDropTargets(TQXForm& Form, MainWindowController& Window, PictureCommands& Commands);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void StartSortDrag();
    bool SortRowEvent(QEvent& event);
    bool FileEvent(QEvent& event, bool onPreview);

    TQXForm& form_;
    MainWindowController& window_;
    PictureCommands& commands_;
};

} // namespace vistrel
