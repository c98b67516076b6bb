#pragma once
// A program's application object: Qt with its German texts and the program's title, and
// the Qt message and shell services (opening pictures and the help pages of the program's
// folder), installed while it lives.

#include <QApplication>
#include <QTranslator>

#include <functional>
#include <string>
#include <vector>

#include "platform/qt/qt_message_service.h"
#include "platform/qt/qt_shell_open.h"
#include "platform/work_ahead.h"

namespace vistrel {

class DesktopApplication {
public:
    // argc and argv must outlive the object (Qt keeps them); Qt takes its own options out.
    DesktopApplication(int& argc, char** argv, const std::string& Title);
    ~DesktopApplication();
    DesktopApplication(const DesktopApplication&) = delete;
    DesktopApplication& operator=(const DesktopApplication&) = delete;

    // The arguments after the program's name, as the file system has them.
    const std::vector<std::string>& Arguments() const { return arguments_; }

private:
    // First: the desktop's font configuration is read while the application connects to
    // the display. Fontconfig keeps one configuration per process, so the first text laid
    // out finds it read instead of parsing some dozens of files; should Qt ask first, both
    // read it and fontconfig keeps one of the two.
    WorkAhead fontConfig_;
    QApplication app_;
    // Right after it (Qt's D-Bus wants the application object): the session bus is opened
    // while the first window is made. Qt's accessibility bridge opens it on the main thread
    // at the first widget that changes, and that thread waits for the handshake, and where
    // no bus runs, for D-Bus's try at starting one in a child process (some 2 ms). Qt keeps
    // one connection per process, so the bridge and the screen saver's inhibitor find it
    // made, or its failure known.
    WorkAhead sessionBus_;
    QTranslator qtTexts_;
    QtMessageService messages_;
    QtShellOpenService shell_;
    std::vector<std::string> arguments_;
};

// Runs a program's start-up; an exception that leaves it is shown in an error box, and the
// program then ends with failureCode.
int RunShowingErrors(const std::function<int()>& run, int failureCode);

} // namespace vistrel
