#pragma once
// The main window's print component: the real printer, its dialogs and the print window
// behind the picture printing the main window asks for. The printer is opened at the first
// print, so a start without one costs nothing.

#include <memory>

#include "editor/main_window/print_picture.h"

class QWidget;

namespace vistrel {

class QtPrinter;
class QtPrinterDialogs;
class QtVelmPrintFormRunner;
class TVelmPrinter;

class EditorPrinter final : public PrintPicture {
public:
    explicit EditorPrinter(QWidget* Window);
    ~EditorPrinter() override;
    EditorPrinter(const EditorPrinter&) = delete;
    EditorPrinter& operator=(const EditorPrinter&) = delete;

    void Print(TPicture& Picture) override;

private:
    QWidget* window_;
    std::unique_ptr<QtPrinter> printer_;
    std::unique_ptr<QtPrinterDialogs> dialogs_;
    std::unique_ptr<QtVelmPrintFormRunner> runner_;
    std::unique_ptr<TVelmPrinter> velmPrinter_;
};

} // namespace vistrel
